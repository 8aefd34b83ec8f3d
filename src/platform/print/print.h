// Printers: the registry of printers the layer knows, printer DCs that write PDF documents,
// the document and page calls, and the spooler calls (winspool) on top of the registry.
#pragma once

#include <zodorodu_host.h>
#include <zodorodu_types.h>

#include <cstddef>
#include <string>
#include <vector>

#ifdef __cplusplus
static_assert(sizeof(DEVMODEA) == 148, "DEVMODE layout (dmSpecVersion 0x400)");
static_assert(offsetof(DEVMODEA, dmFields) == 40, "DEVMODE layout");
static_assert(offsetof(DEVMODEA, dmOrientation) == 44, "DEVMODE layout");
static_assert(offsetof(DEVMODEA, dmFormName) == 70, "DEVMODE layout");
static_assert(offsetof(DEVMODEA, dmBitsPerPel) == 104, "DEVMODE layout");
#endif

namespace zu::print {

constexpr const char kPdfPrinterName[] = "Zodorodu PDF";
constexpr const char kPdfDriverName[] = "zupdf";
constexpr const char kPdfPortName[] = "FILE:";

struct Paper {
  short id;         // DMPAPER_*
  const char* name;
  int width;        // 0.1 mm, portrait
  int length;
};
const std::vector<Paper>& Papers();
const Paper* FindPaper(int id);

struct PrinterInfo {
  std::string name;
  std::string driver = kPdfDriverName;
  std::string port = kPdfPortName;
  int paperWidth = 2159;   // 0.1 mm: US letter
  int paperLength = 2794;
  short paperSize = DMPAPER_LETTER;  // 0 for a custom sheet
  int dpiX = 300;
  int dpiY = 300;
  int technology = 2;  // DT_RASPRINTER
  int orientation = DMORIENT_PORTRAIT;
};

// The printers in the order they were defined (the built-in one first); a copy.
std::vector<PrinterInfo> Printers();
// The printer of that name (compared without regard to case), or false.
bool FindPrinter(const char* name, PrinterInfo* out);

// The printer's current settings as a DEVMODE with dmSpecVersion 0x400.
DEVMODEA DefaultDevMode(const PrinterInfo& p);
// Applies the fields a DEVMODE marks in dmFields (orientation, paper, resolution) to p;
// false for a DEVMODE whose size is not plausible.
bool ApplyDevMode(const DEVMODEA* dm, PrinterInfo* p);

// The directory documents go to, as the settings say now.
std::string OutputDirectory();
void SetLastOutput(const std::string& path);

}  // namespace zu::print

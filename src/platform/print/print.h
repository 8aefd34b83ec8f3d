// Printers: the registry of printers the layer knows, printer DCs that write PDF documents,
// the document and page calls, and the spooler calls (winspool) on top of the registry.
#pragma once

#include <zodorodu_gdi.h>
#include <zodorodu_print.h>
#include <zodorodu_user.h>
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
// Queues of a CUPS server.
constexpr const char kCupsDriverName[] = "cups";
constexpr const char kCupsPortName[] = "CUPS:";

struct Paper {
  short id;         // DMPAPER_*
  const char* name;
  int width;        // 0.1 mm, portrait
  int length;
};
const std::vector<Paper>& Papers();

// A sheet or a paper source a printer offers beside the built-in lists.
struct PaperEntry {
  short id;           // DMPAPER_*, or from DMPAPER_USER up
  std::string name;
  int width, length;  // 0.1 mm, portrait
  std::string media;  // the name the printer's server knows it by
};
struct BinEntry {
  short id;  // DMBIN_*, or from DMBIN_USER up
  std::string name;
  std::string source;  // the server's name of the source
};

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
  std::vector<PaperEntry> papers;  // empty: the built-in list (Papers)
  std::vector<BinEntry> bins;      // empty: automatic selection only
  short bin = DMBIN_AUTO;
  int copies = 1;
};

bool IsCups(const PrinterInfo& p);
// The sheets the printer offers: its own list, else the built-in one.
std::vector<PaperEntry> PapersOf(const PrinterInfo& p);

// CUPS (cups.cpp). The queues of the server that answers now, server and local ones only;
// empty, quickly, when none answers. defaultQueue receives the server's default queue.
std::vector<PrinterInfo> CupsQueues(std::string* defaultQueue);
// Submits a finished PDF document to the queue as one job named title, with the settings'
// sheet and copies; the job's id, or 0 when the server refused it or did not answer.
int CupsSubmit(const PrinterInfo& p, const std::string& pdfPath, const std::string& title);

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

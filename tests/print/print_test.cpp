// Printer DCs writing PDF documents, checked with poppler's pdfinfo and pdftoppm, and the
// spooler calls.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "gdi/block_compare.h"
#include "gdi/files_tools.h"
#include "gdi/metafile_scene.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/print/print.h"

namespace {

std::string Tmp(const std::string& name) {
  // An empty variable counts as unset, and then the build directory is used. The function just
  // joins the path; it does not create the directory.
  const char* dir = std::getenv("ZU_TEST_TMP");
  return (dir && *dir ? std::string(dir) : std::string(ZU_BINARY_DIR) + "/testtmp") + "/" + name;
}

bool Have(const char* tool) {
  // The shell's own lookup decides; tests that need an outside program skip themselves when this
  // is false.
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The program's standard output; a failing run fails the test with the program's stderr.
std::string RunTool(const std::string& cmd) {
  int status = 0;
  std::string out = zu::test::RunTool(cmd, &status);
  EXPECT_EQ(status, 0) << zu::test::ToolFailure(cmd);
  return out;
}

bool Exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

// The value of a "Key: value" line of pdfinfo's output.
std::string PdfInfo(const std::string& path, const std::string& key) {
  const std::string out = RunTool("pdfinfo '" + path + "'");
  // The colon is part of the search, so that asking for Page cannot find the line for Pages. A
  // missing key gives an empty string.
  const std::size_t at = out.find(key + ":");
  if (at == std::string::npos) return {};
  // pdfinfo pads its values: in a line with Pages, a colon, spaces and 3, the spaces are skipped
  // and the text up to the line end, 3, is returned.
  std::size_t v = out.find_first_not_of(' ', at + key.size() + 1);
  return out.substr(v, out.find('\n', v) - v);
}

// A test printer at a low resolution, so that pages stay small.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sheet is given in tenths of a millimetre: 2159 × 2794 is letter size, 8.5 × 11 inches,
    // which at 100 dpi makes 850 × 1100 dots.
    HOSTPRINTER p{"Test Printer", 2159, 2794, 100, 100, DT_RASPRINTER, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&p));
  }
  // Printers are known by name beyond the life of one fixture, so each test takes its own away
  // again.
  void TearDown() override { HostRemovePrinter("Test Printer"); }
  static HDC Open(const DEVMODEA* dm = nullptr) { return CreateDC("zupdf", "Test Printer", "FILE:", dm); }
  // Prints pages, each with a black square whose place tells the page.
  static int PrintPages(HDC dc, int pages, const std::string& out) {
    // Returns -1 when the document cannot start and -2 when a page cannot; a failing EndPage
    // passes its own code on, and otherwise the result of EndDoc counts. A positive result thus
    // means that the whole job went through.
    DOCINFOA di{sizeof di, "Pages test", out.c_str(), nullptr, 0};
    if (StartDoc(dc, &di) <= 0) return -1;
    for (int i = 0; i < pages; ++i) {
      if (StartPage(dc) <= 0) return -2;
      HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_BRUSH));
      Rectangle(dc, 100 + 200 * i, 100, 300 + 200 * i, 300);
      SelectObject(dc, old);
      const int r = EndPage(dc);
      if (r <= 0) {
        // EndDoc closes what is left of the job, and its result is ignored so that the caller sees
        // why the page failed, such as SP_APPABORT.
        EndDoc(dc);
        return r;
      }
    }
    return EndDoc(dc);
  }
};

TEST_F(PrintTest, DeviceCapsFollowSheetResolutionAndOrientation) {
  struct Case {
    const char* what;
    short orientation, paper, dpi;
    int horz, vert, sizeX, sizeY;
  } cases[] = {
      {"printer's own settings", 0, 0, 0, 850, 1100, 216, 279},
      {"landscape", DMORIENT_LANDSCAPE, 0, 0, 1100, 850, 279, 216},
      {"A4 at 150 dpi", 0, DMPAPER_A4, 150, 1240, 1754, 210, 297},
      {"A5 landscape at 72 dpi", DMORIENT_LANDSCAPE, DMPAPER_A5, 72, 595, 420, 210, 148},
  };
  for (const Case& c : cases) {
    // A 0 in the table leaves the setting out: a DEVMODE member counts just when its bit in
    // dmFields is set, so the printer's own value stays.
    DEVMODEA dm{};
    dm.dmSize = sizeof dm;
    dm.dmSpecVersion = DM_SPECVERSION;
    if (c.orientation) {
      dm.dmFields |= DM_ORIENTATION;
      dm.dmOrientation = c.orientation;
    }
    if (c.paper) {
      dm.dmFields |= DM_PAPERSIZE;
      dm.dmPaperSize = c.paper;
    }
    if (c.dpi) {
      dm.dmFields |= DM_PRINTQUALITY;
      dm.dmPrintQuality = c.dpi;
    }
    HDC dc = Open(&dm);
    ASSERT_NE(dc, 0u) << c.what;
    // Dots come from millimetres and resolution, rounded: A4 at 150 dpi gives 210 / 25.4 × 150 =
    // 1240 and 297 / 25.4 × 150 = 1753.9, so 1754. The sizes are whole millimetres: 215.9 becomes
    // 216 and 279.4 becomes 279.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horz) << c.what;
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vert) << c.what;
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), c.sizeX) << c.what;
    EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), c.sizeY) << c.what;
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), c.dpi ? c.dpi : 100) << c.what;
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_TRUE(DeleteDC(dc));
  }
}

TEST_F(PrintTest, TechnologyIsTheDevicesSoThatNonRasterDevicesCanBeRefused) {
  struct Case {
    const char* name;
    int technology;
    bool raster;
  } cases[] = {{"Plotter", DT_PLOTTER, false}, {"Line Printer", DT_CHARSTREAM, false},
               {"Raster", DT_RASPRINTER, true}, {"Camera", DT_RASCAMERA, true}};
  for (const Case& c : cases) {
    HOSTPRINTER p{c.name, 2100, 2970, 50, 50, c.technology, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&p));
    HDC dc = CreateDC(nullptr, c.name, nullptr, nullptr);
    ASSERT_NE(dc, 0u) << c.name;
    // The raster kinds are those with one of the two low bits set: DT_RASPRINTER is 2 and
    // DT_RASCAMERA 3, while DT_PLOTTER is 0 and DT_CHARSTREAM 4.
    const int tech = GetDeviceCaps(dc, TECHNOLOGY);
    EXPECT_EQ(tech, c.technology);
    EXPECT_EQ((tech & 3) != 0, c.raster) << c.name;  // the raster check printing makes
    DeleteDC(dc);
    EXPECT_TRUE(HostRemovePrinter(c.name));
  }
}

TEST_F(PrintTest, BadPrintersAndSettingsAreRefused) {
  EXPECT_EQ(CreateDC(nullptr, "No Such Printer", nullptr, nullptr), 0u);
  // Names are compared without regard to case.
  HDC lower = CreateDC(nullptr, "test printer", nullptr, nullptr);
  EXPECT_NE(lower, 0u);
  DeleteDC(lower);
  EXPECT_EQ(CreateDC("nodriver", nullptr, nullptr, nullptr), 0u);
  DEVMODEA dm{};
  dm.dmSize = 10;  // not a DEVMODE
  EXPECT_EQ(Open(&dm), 0u);
  dm.dmSize = sizeof dm;
  dm.dmFields = DM_PRINTQUALITY;
  // On this sheet of 8.5 × 11 inches that would be 255000 × 330000 dots.
  dm.dmPrintQuality = 30000;  // a page of billions of dots
  EXPECT_EQ(Open(&dm), 0u);
  // The first two fail by their name, the next two by a width of 0 and a resolution of 0, and the
  // last by orientation 7, which is neither portrait nor landscape.
  const HOSTPRINTER bad[] = {
      {nullptr, 2100, 2970, 100, 100, DT_RASPRINTER, 0},
      {"", 2100, 2970, 100, 100, DT_RASPRINTER, 0},
      {"Zero", 0, 2970, 100, 100, DT_RASPRINTER, 0},
      {"NoDpi", 2100, 2970, 0, 100, DT_RASPRINTER, 0},
      {"Sideways", 2100, 2970, 100, 100, DT_RASPRINTER, 7},
  };
  for (const HOSTPRINTER& p : bad) EXPECT_FALSE(HostDefinePrinter(&p));
  EXPECT_FALSE(HostDefinePrinter(nullptr));
  EXPECT_FALSE(HostRemovePrinter("Zodorodu PDF"));  // the built-in printer stays
}

TEST_F(PrintTest, DocumentHasOnePdfPagePerPageAtTheSheetSize) {
  if (!Have("pdfinfo")) GTEST_SKIP() << "pdfinfo is missing";
  struct Case {
    short orientation;
    int pages;
    const char* size;
  } cases[] = {{DMORIENT_PORTRAIT, 1, "612 x 792 pts (letter)"},
               {DMORIENT_PORTRAIT, 3, "612 x 792 pts (letter)"},
               {DMORIENT_LANDSCAPE, 2, "792 x 612 pts (letter)"}};
  // Page sizes in PDF are points of 1/72 inch, so letter is 8.5 × 72 = 612 by 11 × 72 = 792, and
  // landscape turns the two round.
  for (const Case& c : cases) {
    DEVMODEA dm{};
    dm.dmSize = sizeof dm;
    dm.dmFields = DM_ORIENTATION;
    dm.dmOrientation = c.orientation;
    HDC dc = Open(&dm);
    ASSERT_NE(dc, 0u);
    const std::string out = Tmp("print_" + std::to_string(c.pages) + "_" + std::to_string(c.orientation) + ".pdf");
    // A file left by an earlier run would satisfy the existence check below.
    std::remove(out.c_str());
    EXPECT_GT(PrintPages(dc, c.pages, out), 0);
    DeleteDC(dc);
    ASSERT_TRUE(Exists(out));
    EXPECT_EQ(PdfInfo(out, "Pages"), std::to_string(c.pages));
    EXPECT_EQ(PdfInfo(out, "Page size"), c.size);
    char last[512];
    EXPECT_EQ(HostGetPrintOutput(last, sizeof last), static_cast<int>(out.size()));
    EXPECT_EQ(std::string(last), out);
  }
}

TEST_F(PrintTest, PagesShowWhatWasDrawnOnThem) {
  if (!Have("pdftoppm") || !Have("convert")) GTEST_SKIP() << "pdftoppm or convert is missing";
  HDC dc = Open();
  const std::string out = Tmp("print_content.pdf");
  ASSERT_GT(PrintPages(dc, 2, out), 0);
  DeleteDC(dc);
  // At 100 dpi the square of page k covers dots 100 + 200k .. 300 + 200k; rendered at 50 dpi
  // that is pixels 50 + 100k .. 150 + 100k.
  const std::string prefix = Tmp("print_content");
  // pdftoppm adds the page number to the prefix, giving names ending in -1.png and -2.png, which
  // the lambda below rebuilds.
  RunTool("pdftoppm -r 50 -png '" + out + "' '" + prefix + "'");
  auto pixel = [&](int page, int x, int y) {
    return RunTool("convert '" + prefix + "-" + std::to_string(page) + ".png' -format '%[hex:u.p{" +
               std::to_string(x) + "," + std::to_string(y) + "}]' info:");
  };
  // Page 1 is black from 50 to 150 and page 2 from 150 to 250, so each of the two probe points is
  // black on one page and white on the other.
  EXPECT_EQ(pixel(1, 100, 100), "000000");
  EXPECT_EQ(pixel(1, 200, 100), "FFFFFF");
  EXPECT_EQ(pixel(2, 200, 100), "000000");
  EXPECT_EQ(pixel(2, 100, 100), "FFFFFF");  // a new page starts blank
}

TEST_F(PrintTest, DocumentsGoToTheOutputDirectoryUnderTheirName) {
  const std::string dir = Tmp("print_dir");
  ::mkdir(dir.c_str(), 0755);
  // Both names must be free at the start, or the numbering would go on from the leftovers of an
  // earlier run.
  std::remove((dir + "/Sales_2026.pdf").c_str());
  std::remove((dir + "/Sales_2026-2.pdf").c_str());
  HostSetPrintDirectory(dir.c_str());
  for (int i = 0; i < 2; ++i) {
    HDC dc = Open();
    // With no output name given, the file takes the document's title, with the space turned into
    // an underscore.
    DOCINFOA di{sizeof di, "Sales 2026", nullptr, nullptr, 0};
    ASSERT_GT(StartDoc(dc, &di), 0);
    ASSERT_GT(StartPage(dc), 0);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
  }
  EXPECT_TRUE(Exists(dir + "/Sales_2026.pdf"));
  EXPECT_TRUE(Exists(dir + "/Sales_2026-2.pdf"));  // an existing document is not overwritten
  // Without a host setting, the environment names the directory.
  HostSetPrintDirectory(nullptr);
  // The variable is set before the DC is opened and removed after the job, so that no later test
  // inherits the directory.
  const std::string envDir = Tmp("print_env");
  ::mkdir(envDir.c_str(), 0755);
  std::remove((envDir + "/Env.pdf").c_str());
  ::setenv("ZU_PRINT_DIR", envDir.c_str(), 1);
  HDC dc = Open();
  DOCINFOA di{sizeof di, "Env", nullptr, nullptr, 0};
  ASSERT_GT(StartDoc(dc, &di), 0);
  StartPage(dc);
  EndPage(dc);
  EXPECT_GT(EndDoc(dc), 0);
  DeleteDC(dc);
  ::unsetenv("ZU_PRINT_DIR");
  EXPECT_TRUE(Exists(envDir + "/Env.pdf"));
}

// The state is static because an abort procedure is a bare function pointer with no place for user
// data. It outlives a test, so calls and cancelAt must be set anew before each job.
struct AbortLog {
  static inline int calls = 0;
  static inline int cancelAt = 0;  // the call that answers FALSE; 0 = never
  static inline HDC lastDc = 0;
  static BOOL Proc(HDC hdc, int error) {
    lastDc = hdc;
    ++calls;
    // With cancelAt 2 the first call answers TRUE and the second FALSE; later calls would also
    // refuse.
    return !(cancelAt && calls >= cancelAt);
  }
};

TEST_F(PrintTest, AbortProcedureRunsForEveryPageAndCanCancel) {
  struct Case {
    int cancelAt;
    bool written;
  } cases[] = {{0, true}, {2, false}, {1, false}};
  for (const Case& c : cases) {
    AbortLog::calls = 0;
    AbortLog::cancelAt = c.cancelAt;
    HDC dc = Open();
    ASSERT_GT(SetAbortProc(dc, &AbortLog::Proc), 0);
    const std::string out = Tmp("print_abort_" + std::to_string(c.cancelAt) + ".pdf");
    std::remove(out.c_str());
    const int r = PrintPages(dc, 3, out);
    EXPECT_EQ(r > 0, c.written) << c.cancelAt;
    if (!c.written) { EXPECT_EQ(r, SP_APPABORT); }
    // Three pages make three calls. After a refusal PrintPages stops and EndDoc asks no more, so
    // the count equals cancelAt.
    EXPECT_EQ(AbortLog::calls, c.cancelAt ? c.cancelAt : 3);
    EXPECT_EQ(AbortLog::lastDc, dc);
    EXPECT_EQ(Exists(out), c.written);
    // After a cancel the job is over.
    EXPECT_LE(StartPage(dc), 0);
    DeleteDC(dc);
  }
}

TEST_F(PrintTest, CallsOutOfOrderFail) {
  HDC dc = Open();
  const std::string out = Tmp("print_order.pdf");
  std::remove(out.c_str());
  EXPECT_LE(StartPage(dc), 0);  // no document
  EXPECT_LE(EndPage(dc), 0);
  EXPECT_LE(EndDoc(dc), 0);
  EXPECT_LE(AbortDoc(dc), 0);
  DOCINFOA di{sizeof di, "Order", out.c_str(), nullptr, 0};
  ASSERT_GT(StartDoc(dc, &di), 0);
  // The refused second call must leave the running job usable, since StartPage has to succeed
  // after it.
  EXPECT_LE(StartDoc(dc, &di), 0);  // one document at a time
  EXPECT_LE(EndPage(dc), 0);        // no page
  ASSERT_GT(StartPage(dc), 0);
  EXPECT_LE(StartPage(dc), 0);  // already in a page
  EXPECT_GT(AbortDoc(dc), 0);
  EXPECT_FALSE(Exists(out));
  DeleteDC(dc);
  // Not a printer DC, or none at all.
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(StartDoc(screen, &di), SP_ERROR);
  EXPECT_EQ(SetAbortProc(screen, &AbortLog::Proc), SP_ERROR);
  DeleteDC(screen);
  EXPECT_EQ(StartDoc(0x7FFFFFF0, &di), SP_ERROR);
  EXPECT_EQ(EndPage(0), SP_ERROR);
  // An information context answers queries and prints nothing.
  HDC ic = CreateIC(nullptr, "Test Printer", nullptr, nullptr);
  ASSERT_NE(ic, 0u);
  EXPECT_EQ(GetDeviceCaps(ic, HORZRES), 850);
  EXPECT_EQ(StartDoc(ic, &di), SP_ERROR);
  DeleteDC(ic);
}

TEST_F(PrintTest, DeletingTheDCMidJobWritesNothing) {
  const std::string out = Tmp("print_deleted.pdf");
  std::remove(out.c_str());
  HDC dc = Open();
  DOCINFOA di{sizeof di, "Deleted", out.c_str(), nullptr, 0};
  ASSERT_GT(StartDoc(dc, &di), 0);
  StartPage(dc);
  EndPage(dc);
  // The second page is still open when the DC goes; even the finished first page must not reach
  // the file.
  StartPage(dc);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(Exists(out));
  EXPECT_LE(EndDoc(dc), 0);
}

TEST_F(PrintTest, UnwritableOutputFailsTheDocument) {
  HDC dc = Open();
  EXPECT_LE(PrintPages(dc, 1, "/nonexistent-dir/x.pdf"), 0);
  DeleteDC(dc);
}

TEST_F(PrintTest, EnumPrintersTwoCallsLevelTwo) {
  DWORD needed = 0, returned = 0;
  // Clearing the error first ensures that the code read below stems from this call.
  SetLastError(0);
  EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0,
                            &needed, &returned));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  ASSERT_GT(needed, 0u);
  std::vector<BYTE> buf(needed);
  // One byte short is still too small.
  EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), needed - 1, &needed, &returned));
  ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buf.data(),
                           needed, &needed, &returned));
  // The built-in printer and the fixture's own make at least two; the built-in one comes first.
  ASSERT_GE(returned, 2u);
  std::vector<PRINTER_INFO_2A> infos(returned);
  // The copy gives properly aligned structures, but their pointers still lead into buf, which must
  // therefore stay alive.
  std::memcpy(infos.data(), buf.data(), returned * sizeof(PRINTER_INFO_2A));
  EXPECT_STREQ(infos[0].pPrinterName, "Zodorodu PDF");
  EXPECT_STREQ(infos[0].pDriverName, "zupdf");
  EXPECT_STREQ(infos[0].pPortName, "FILE:");
  bool found = false;
  for (const auto& p : infos) {
    // Every pointer lies inside the caller's buffer.
    EXPECT_GE(reinterpret_cast<const BYTE*>(p.pPrinterName), buf.data());
    EXPECT_LT(reinterpret_cast<const BYTE*>(p.pDevMode), buf.data() + buf.size());
    EXPECT_EQ(p.pDevMode->dmSize, sizeof(DEVMODEA));
    found |= std::strcmp(p.pPrinterName, "Test Printer") == 0;
  }
  EXPECT_TRUE(found);
  // Level 3 is refused even with a large enough buffer, and so is a call without a place for the
  // needed size.
  EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 3, buf.data(), needed, &needed, &returned));
  EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), needed, nullptr, &returned));
}

TEST_F(PrintTest, OpenGetPrinterAndDocumentProperties) {
  HANDLE h = 0;
  char name[] = "Test Printer";
  ASSERT_TRUE(OpenPrinter(name, &h, nullptr));
  ASSERT_NE(h, 0u);
  DWORD needed = 0;
  EXPECT_FALSE(GetPrinter(h, 2, nullptr, 0, &needed));
  std::vector<BYTE> buf(needed);
  ASSERT_TRUE(GetPrinter(h, 2, buf.data(), needed, &needed));
  PRINTER_INFO_2A info;
  std::memcpy(&info, buf.data(), sizeof info);
  EXPECT_STREQ(info.pPrinterName, "Test Printer");
  ASSERT_NE(info.pDevMode, nullptr);
  EXPECT_EQ(info.pDevMode->dmSpecVersion, DM_SPECVERSION);
  EXPECT_EQ(info.pDevMode->dmPrintQuality, 100);

  // Size first, then the settings, changed by an input DEVMODE.
  const LONG size = DocumentProperties(0, h, name, nullptr, nullptr, 0);
  // Mode 0 asks for the size alone. The literal 148 pins down the layout, which a comparison with
  // sizeof would follow silently.
  ASSERT_EQ(size, 148);
  DEVMODEA in{};
  in.dmSize = 148;
  in.dmSpecVersion = 0x400;
  std::strcpy(reinterpret_cast<char*>(in.dmDeviceName), name);
  DEVMODEA out{};
  // Without DM_IN_BUFFER the printer's own settings come back; the result 1 is IDOK, as if a
  // dialog had been confirmed.
  EXPECT_EQ(DocumentProperties(0, h, name, &out, &in, DM_OUT_BUFFER), 1);
  EXPECT_EQ(out.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(out.dmSize, 148);
  EXPECT_STREQ(reinterpret_cast<const char*>(out.dmDeviceName), "Test Printer");
  in.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
  in.dmOrientation = DMORIENT_LANDSCAPE;
  in.dmPaperSize = DMPAPER_A4;
  EXPECT_EQ(DocumentProperties(0, h, name, &out, &in, DM_IN_BUFFER | DM_OUT_BUFFER), 1);
  EXPECT_EQ(out.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(out.dmPaperSize, DMPAPER_A4);
  // Paper width is in tenths of a millimetre and names the short side of A4 even in landscape,
  // whereas the DC below is 297 / 25.4 × 100 = 1169 dots wide.
  EXPECT_EQ(out.dmPaperWidth, 2100);
  // The settings it hands out make a DC of that sheet.
  HDC dc = CreateDC(nullptr, name, nullptr, &out);
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1169);  // 297 mm at 100 dpi
  DeleteDC(dc);
  EXPECT_EQ(DocumentProperties(0, h, name, nullptr, &in, DM_OUT_BUFFER), -1);

  EXPECT_TRUE(ClosePrinter(h));
  // A closed handle is dead: closing it again and reading through it both fail.
  EXPECT_FALSE(ClosePrinter(h));
  EXPECT_FALSE(GetPrinter(h, 2, buf.data(), needed, &needed));
  HANDLE none = 0;
  char unknown[] = "Nobody";
  EXPECT_FALSE(OpenPrinter(unknown, &none, nullptr));
  EXPECT_EQ(none, 0u);
  EXPECT_FALSE(OpenPrinter(name, nullptr, nullptr));
  // Without an open printer the device name is enough.
  EXPECT_EQ(DocumentProperties(0, 0, name, nullptr, nullptr, 0), 148);
  EXPECT_EQ(DocumentProperties(0, 0, unknown, nullptr, nullptr, 0), -1);
}

TEST_F(PrintTest, DeviceCapabilitiesListPapersAndBins) {
  const int n = DeviceCapabilities("Test Printer", "FILE:", DC_PAPERS, nullptr, nullptr);
  ASSERT_GT(n, 0);
  std::vector<WORD> ids(n);
  EXPECT_EQ(DeviceCapabilities("Test Printer", "FILE:", DC_PAPERS, reinterpret_cast<LPSTR>(ids.data()), nullptr), n);
  std::vector<char> names(64 * n);
  EXPECT_EQ(DeviceCapabilities("Test Printer", "FILE:", DC_PAPERNAMES, names.data(), nullptr), n);
  // The number list and the name list run in the same order, and each name fills a fixed 64 bytes,
  // so the name for ids[i] starts at 64 × i.
  for (int i = 0; i < n; ++i)
    if (ids[i] == DMPAPER_A4) { EXPECT_STREQ(names.data() + 64 * i, "A4"); }
  EXPECT_EQ(DeviceCapabilities("Test Printer", "FILE:", DC_BINS, nullptr, nullptr), 1);
  char bin[24];
  EXPECT_EQ(DeviceCapabilities("Test Printer", "FILE:", DC_BINNAMES, bin, nullptr), 1);
  EXPECT_GT(std::strlen(bin), 0u);
  EXPECT_NE(DeviceCapabilities("Test Printer", "FILE:", DC_ORIENTATION, nullptr, nullptr), 0);
  EXPECT_EQ(DeviceCapabilities("Nobody", "FILE:", DC_PAPERS, nullptr, nullptr), -1);
  EXPECT_EQ(DeviceCapabilities("Test Printer", "FILE:", 999, nullptr, nullptr), -1);
}

}  // namespace

namespace {

// A printer DC the program never deletes is let go of at exit without harm.
void ExitWithAJobOpen() {
  HDC dc = CreateDC("zupdf", nullptr, nullptr, nullptr);
  DOCINFOA di{sizeof di, "Left open", nullptr, nullptr, 0};
  StartDoc(dc, &di);
  StartPage(dc);
  // std::exit still runs the destructors of static objects, with the DC and its page open at that
  // moment; code 3 would show that no DC was made at all.
  std::exit(dc ? 0 : 3);
}

TEST(PrintExit, ADCLeftOpenAtExitIsHarmless) {
  EXPECT_EXIT(ExitWithAJobOpen(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// Ends the job from within EndPage, in the way chosen by what, and then refuses to go on. EndPage
// therefore cannot count on the DC or the document still being there once the procedure returns.
struct Meddler {
  static inline int what = 0;  // 1: delete the DC, 2: abort the document
  static BOOL Proc(HDC hdc, int) {
    if (what == 1) DeleteDC(hdc);
    if (what == 2) AbortDoc(hdc);
    return FALSE;
  }
};

// The abort procedure runs the message loop, where anything may happen to the job.
TEST(PrintAbort, AProcedureThatEndsTheJobItselfIsSurvived) {
  for (int what : {1, 2}) {
    Meddler::what = what;
    HDC dc = CreateDC("zupdf", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, 0u);
    SetAbortProc(dc, &Meddler::Proc);
    const std::string out = Tmp("print_meddler.pdf");
    std::remove(out.c_str());
    DOCINFOA di{sizeof di, "Meddler", out.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(dc, &di), 0);
    ASSERT_GT(StartPage(dc), 0);
    // The answer FALSE still counts as a cancel, even though the job was gone before it was given.
    EXPECT_EQ(EndPage(dc), SP_APPABORT) << what;
    EXPECT_LE(EndDoc(dc), 0);
    EXPECT_FALSE(Exists(out));
    // In case 1 the procedure has already deleted the DC.
    if (what != 1) { EXPECT_TRUE(DeleteDC(dc)); }
  }
}

}  // namespace

namespace {

// Every printing call on handles that are not printers, or no longer: the failure result,
// nothing else.
TEST(PrintHandles, BrokenHandlesGetTheFailureResult) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC gone = CreateDC("zupdf", nullptr, nullptr, nullptr);
  ASSERT_NE(gone, 0u);
  DeleteDC(gone);
  HANDLE closed = 0;
  char name[] = "Zodorodu PDF";
  ASSERT_TRUE(OpenPrinter(name, &closed, nullptr));
  ClosePrinter(closed);
  DOCINFOA di{sizeof di, "x", nullptr, nullptr, 0};
  // Four kinds of bad handle: none at all, a DC of another device, a deleted printer DC and a
  // made-up value.
  for (HDC dc : {HDC(0), screen, gone, HDC(0x7FFFFFFF)}) {
    EXPECT_EQ(StartDoc(dc, &di), SP_ERROR);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(AbortDoc(dc), SP_ERROR);
    EXPECT_EQ(SetAbortProc(dc, nullptr), SP_ERROR);
  }
  BYTE buf[4096];
  DWORD needed = 0;
  for (HANDLE h : {HANDLE(0), closed, HANDLE(screen)}) {
    EXPECT_FALSE(GetPrinter(h, 2, buf, sizeof buf, &needed));
    EXPECT_FALSE(ClosePrinter(h));
    // With neither a valid handle nor a device name there is nothing to look up; a name alone
    // would do.
    EXPECT_EQ(DocumentProperties(0, h, nullptr, nullptr, nullptr, 0), -1);
  }
  EXPECT_EQ(DeviceCapabilities(nullptr, nullptr, DC_PAPERS, nullptr, nullptr), -1);
  EXPECT_GE(HostGetPrintOutput(nullptr, 0), 0);
  HostSetPrintDirectory(nullptr);
  EXPECT_FALSE(HostRemovePrinter(nullptr));
  DeleteDC(screen);
}

}  // namespace

namespace {

// A metafile played onto a printer page comes out as it plays onto a bitmap of the same
// size: the printer is the screen at the printer's resolution.
TEST_F(PrintTest, PlayedMetafileOnAPageMatchesTheBitmap) {
  if (!Have("pdftocairo") || !Have("convert")) GTEST_SKIP() << "pdftocairo or convert is missing";
  // The one metafile is played twice, to the page and to the bitmap, so it is deleted after both.
  HMETAFILE mf = zu::test::RecordScene();
  HDC dc = Open();  // 100 dpi
  const std::string out = Tmp("print_scene.pdf");
  DOCINFOA di{sizeof di, "Scene", out.c_str(), nullptr, 0};
  ASSERT_GT(StartDoc(dc, &di), 0);
  ASSERT_GT(StartPage(dc), 0);
  // The mode comes first, because viewport extents are ignored in the fixed-scale modes. The
  // extents then map the picture to 400 × 300 dots, the size of the bitmap.
  SetMapMode(dc, MM_ANISOTROPIC);
  // Hatches and patterns keep to the device's brush origin: a multiple of 8 keeps them in
  // step with the bitmap's.
  SetViewportOrgEx(dc, 48, 64, nullptr);
  SetViewportExtEx(dc, 400, 300, nullptr);
  ASSERT_TRUE(PlayMetaFile(dc, mf));
  ASSERT_GT(EndPage(dc), 0);
  ASSERT_GT(EndDoc(dc), 0);
  DeleteDC(dc);

  zu::test::Bitmap32 bmp(400, 300);
  ASSERT_TRUE(bmp.Play(mf));
  DeleteMetaFile(mf);
  const zu::test::Image want{400, 300, bmp.Pixels()};
  // The page at its own resolution, cut to where the picture went. The page is drawn as
  // vectors, so poppler's pixels agree with the bitmap's within the renderers' tolerance.
  const std::string png = Tmp("print_scene");
  // Rendering at 100 dpi gives one pixel for each printer dot, so the cut-out at (48, 64) needs no
  // scaling. With -singlefile no page number is added to the name.
  RunTool("pdftocairo -png -r 100 -x 48 -y 64 -W 400 -H 300 -singlefile '" + out + "' '" + png + "'");
  zu::test::Image got;
  ASSERT_TRUE(zu::test::Load(png + ".png", &got));
  ASSERT_EQ(got.w, 400);
  ASSERT_EQ(got.h, 300);
  EXPECT_LE(zu::test::DifferingBlocks(want, got), 0.15) << "compare " << png << ".png with the bitmap playback";
}

}  // namespace

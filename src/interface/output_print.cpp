// The exported print and text-export functions: the print dialog, printing without dialogs
// and the text export.
#include <zodorodu.h>
#include <zodorodu_gdi.h>
#include <zodorodu_host.h>

#include <cstring>
#include <memory>
#include <string>

#include "chartbase/Printing.h"
#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "platform/kernel/kernel.h"

namespace {

// Written in the "device,driver,port" form of the profile entry, so the same parsing below handles
// both.
constexpr char kBuiltInDefaultPrinter[] = "Zodorodu PDF,zupdf,FILE:";

// The default printer's device context with its settings block (orientation applied).
class DefaultPrinter {
 public:
  // Each step that fails returns early and leaves the device context at 0, which ZUprintgraph
  // tests. Whatever was allocated by then is released by the destructor, while the printer handle
  // is closed on each path here.
  explicit DefaultPrinter(int orientation) {
    // The profile names the default printer; without an entry the layer's built-in printer is it.
    char entry[256] = {};
    GetProfileString("windows", "device", kBuiltInDefaultPrinter, entry, sizeof entry);
    const std::string e = entry;
    // Splitting at the first and last comma turns the built-in entry into device "Zodorodu PDF",
    // driver "zupdf" and port "FILE:". An entry with fewer than two commas is refused.
    const size_t first = e.find(','), last = e.rfind(',');
    if (first == std::string::npos || first == last) return;
    std::string device = e.substr(0, first).substr(0, 99);
    const std::string driver = e.substr(first + 1, last - first - 1);
    const std::string port = e.substr(last + 1);

    HANDLE printer = 0;
    if (!OpenPrinter(device.data(), &printer, nullptr)) return;
    DWORD needed = 0;
    // This first call just asks for the size; the second one fills a buffer of that many bytes.
    GetPrinter(printer, 2, nullptr, 0, &needed);
    bool infoOk = false;
    if (needed > 0) {
      std::string info(needed, '\0');
      infoOk = GetPrinter(printer, 2, reinterpret_cast<LPBYTE>(info.data()), needed, &needed) != 0;
    }
    // Mode 0 asks for the size of the settings block. It can exceed sizeof(DEVMODEA), because a
    // driver may append private data, so the block is allocated from this answer.
    const LONG size = infoOk ? DocumentProperties(0, printer, device.data(), nullptr, nullptr, 0) : 0;
    if (size < 1) {
      ClosePrinter(printer);
      return;
    }
    block_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(size));
    devMode_ = block_ ? static_cast<DEVMODEA*>(GlobalLock(block_)) : nullptr;
    if (!devMode_) {
      ClosePrinter(printer);
      return;
    }
    DEVMODEA in{};
    // Copying one byte less than the field holds keeps the last zero of the cleared structure as
    // the terminator of a long name.
    std::strncpy(reinterpret_cast<char*>(in.dmDeviceName), device.c_str(), sizeof in.dmDeviceName - 1);
    in.dmSpecVersion = DM_SPECVERSION;
    in.dmSize = sizeof(DEVMODEA);
    const LONG filled = DocumentProperties(0, printer, device.data(), devMode_, &in, DM_OUT_BUFFER);
    ClosePrinter(printer);
    if (filled < 0) return;
    if (orientation == ZUPO_PORTRAIT) devMode_->dmOrientation = DMORIENT_PORTRAIT;
    else if (orientation != ZUPO_DEFAULT) devMode_->dmOrientation = DMORIENT_LANDSCAPE;
    // The driver heeds dmOrientation only when this bit is set. Any orientation other than default
    // or portrait has become landscape above.
    if (orientation != ZUPO_DEFAULT) devMode_->dmFields |= DM_ORIENTATION;
    dc_ = CreateDC(driver.c_str(), device.c_str(), port.c_str(), devMode_);
  }
  ~DefaultPrinter() {
    // The device context goes first, then the settings block is unlocked and freed; each part is
    // skipped if the constructor did not get that far.
    if (dc_) DeleteDC(dc_);
    if (block_) {
      if (devMode_) GlobalUnlock(block_);
      GlobalFree(block_);
    }
  }
  // A copy would release the same handles a second time.
  DefaultPrinter(const DefaultPrinter&) = delete;
  DefaultPrinter& operator=(const DefaultPrinter&) = delete;
  HDC dc() const { return dc_; }

 private:
  HGLOBAL block_ = 0;
  DEVMODEA* devMode_ = nullptr;
  HDC dc_ = 0;
};

}  // namespace

ZU_API int32_t ZUlaunchprintdialog(int32_t hObject, BOOL bFullPage, const SIZE* lpSize) {
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    // Lives until the dialog has returned, so the object stays marked for the whole call.
    zu::registry::Busy busy(o);
    return o->LaunchPrintDialog(lpSize ? lpSize->cx : 0, lpSize ? lpSize->cy : 0, bFullPage);
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUlaunchtextexport(int32_t hObject, BOOL bToFile, const char* lpszFilename) {
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    zu::registry::Busy busy(o);
    return o->ExportText(bToFile, lpszFilename);
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUprintgraph(int32_t hObject, HDC hDC, int32_t nWidth, int32_t nHeight,
                            int32_t nOrientation) {
  bool started = false;
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    zu::registry::Busy busy(o);
    // Only 0 x 0 means the full page. A single zero, such as 0 x 500, goes through the size check.
    const bool fullPage = nWidth == 0 && nHeight == 0;
    if (!fullPage) {
      if (const int id = zu::chartbase::CheckPrintSize(nWidth, nHeight, true)) {
        ZUDebugOutput(id);
        return 0;
      }
    }
    // Kept in a local because the document info below holds just a pointer to its characters.
    const std::string docName = zu::chartbase::DocumentName(*o);
    // Declared outside the branch so that our own device context lasts until the function returns.
    // A context passed in by the host is not deleted here, and nOrientation has no effect on it.
    std::unique_ptr<DefaultPrinter> ours;
    HDC dc = hDC;
    if (!dc) {
      ours = std::make_unique<DefaultPrinter>(nOrientation);
      dc = ours->dc();
      if (!dc) return 0;
    }
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = docName.c_str();
    if (StartDoc(dc, &info) <= 0) return 0;
    started = true;
    StartPage(dc);
    // The anisotropic mode lets both axes scale independently. The old mode is kept because the
    // context may be the host's, and it is put back before the job ends or is aborted.
    const int oldMode = SetMapMode(dc, MM_ANISOTROPIC);
    const zu::chartbase::SheetRect sheet = zu::chartbase::SheetGeometry(
        GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, LOGPIXELSX),
        GetDeviceCaps(dc, LOGPIXELSY), fullPage, nWidth, nHeight);
    zu::chartbase::ClipToSheet(dc, sheet);
    // The picture is rebuilt at the sheet's size before its metafile is fetched and played.
    ZUresetimage(hObject, sheet.width, sheet.height);
    zu::chartbase::MapToSheet(dc, sheet);
    HMETAFILE meta = ZUgetmeta(hObject);
    if (!meta) {
      // No image to print: the job is abandoned rather than a blank page handed on as the chart.
      ZUDebugOutput(ZUDBG_INVALIDDATA);
      SetMapMode(dc, oldMode);
      AbortDoc(dc);
      ZUresetimage(hObject, 0, 0);
      return 0;
    }
    PlayMetaFile(dc, meta);
    SetMapMode(dc, oldMode);
    EndPage(dc);
    EndDoc(dc);
    // Replaces the sheet-sized picture once the job is closed. The result is not looked at, so the
    // answer stays 1 even if this rebuild fails.
    ZUresetimage(hObject, 0, 0);
    return 1;
  } catch (...) {
    // Once the document has started the page is the spooler's: the answer stays 1.
    return started ? 1 : 0;
  }
}

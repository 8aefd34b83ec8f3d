// Printing through the print dialog: the printer chosen, the raster check, the progress
// window with its cancel button, one sheet per subset page, and the state put back after.
#include <zodorodu.h>
#include <zodorodu_gdi.h>
#include <zodorodu_host.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chartbase/Printing.h"
#include "chartbase/RBaseEnt.h"
#include "chartbase/dialogfactory.h"
#include "chartbase/framelink.h"
#include "platform/afx/afx.h"
#include "platform/kernel/kernel.h"
#include "resources/resources.h"

// Printing runs in two stages. CPrintDlg picks a printer and owns its handle and settings block;
// RBaseEnt::LaunchPrintDialog shows it modally, opens a device context from its names and
// settings, then rebuilds the chart as a metafile for each sheet and plays it into a sheet
// rectangle. While the job runs, PrintAbortProc pumps messages so that the progress window can
// react, and g_bPrintCancelled carries a cancel to that callback and to the end of the job. Small
// guard objects put back the printing flag, the progress handle and the disabled windows, also
// when an exception is thrown.
int g_bPrintCancelled = 0;

namespace {
// Zero outside a job, which makes the abort procedure skip the dialog keys; only
// ProgressWindowScope writes it.
HWND g_hPrintProgress = 0;  // the progress window of the job under way
}  // namespace

// Registered through SetAbortProc and called by GDI while the job is spooled. It empties the
// message queue without waiting, which lets a cancel click be handled while this thread is busy
// printing. The result tells GDI whether to go on; FALSE ends the job.
BOOL PrintAbortProc(HDC, int) {
  MSG msg;
  // The flag is tested before each message, so once a handler has set it the rest of the queue is
  // left alone.
  while (!g_bPrintCancelled && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The host's loop ends after the job: the quit is left for it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      // Staying in the loop would fetch the reposted quit again and again, without end.
      break;
    }
    // The progress window's keys (Esc, Enter, Tab) work as in any dialog.
    if (g_hPrintProgress && IsWindow(g_hPrintProgress) && IsDialogMessage(g_hPrintProgress, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return g_bPrintCancelled ? FALSE : TRUE;
}

namespace zu::chartbase {

// Gives the image's rectangle in printer dots. A full page ignores cx and cy and leaves a margin;
// otherwise cx and cy are in hundredths of a millimetre, 2540 to the inch, and the image is
// centred on the page.
SheetRect SheetGeometry(int horzRes, int vertRes, int logPixelsX, int logPixelsY, bool fullPage,
                        int cx, int cy) {
  SheetRect r{};
  if (fullPage) {
    // The single-precision 2 % lies just below 0.02; widened and multiplied it makes a
    // 4800-dot side's margin 95.
    const double margin = static_cast<double>(0.02f);
    const int mx = static_cast<int>(horzRes * margin);
    const int my = static_cast<int>(vertRes * margin);
    r.x = mx;
    r.y = my;
    // The truncated margin is taken off twice, so both sides stay equal: 4800 dots with a margin
    // of 95 leave 4610.
    r.width = horzRes - 2 * mx;
    r.height = vertRes - 2 * my;
    return r;
  }
  // At 600 dots per inch a cx of 10000 gives 2362 dots, the fraction being dropped.
  r.width = static_cast<int>(static_cast<float>(logPixelsX) * static_cast<float>(cx) / 2540.0f);
  r.height = static_cast<int>(static_cast<float>(logPixelsY) * static_cast<float>(cy) / 2540.0f);
  // A 2362-dot image on a 4800-dot page starts at 1219. An image wider than the page gets a
  // negative start and runs off on both sides.
  r.x = static_cast<int>(static_cast<float>(horzRes - r.width) / 2.0f);
  r.y = static_cast<int>(static_cast<float>(vertRes - r.height) / 2.0f);
  return r;
}

// Clip regions are in device dots, so the mapping mode has no effect on them. SelectClipRgn works
// on a copy, which is why the region can be deleted at once.
void ClipToSheet(HDC dc, const SheetRect& sheet) {
  HRGN clip = CreateRectRgn(sheet.x, sheet.y, sheet.x + sheet.width, sheet.y + sheet.height);
  SelectClipRgn(dc, clip);
  if (clip) DeleteObject(clip);
}

// Scales and moves what is played next onto the sheet. The fixed mapping modes ignore viewport
// extents, so the caller must have set MM_ANISOTROPIC before.
void MapToSheet(HDC dc, const SheetRect& sheet) {
  SetViewportOrgEx(dc, sheet.x, sheet.y, nullptr);
  SetViewportExtEx(dc, sheet.width, sheet.height, nullptr);
}

// Returns 0 for a usable size, else the id that LaunchPrintDialog hands to Debug. A zero height is
// refused before it can become a divisor. A zero width is refused either way: zeroWidthIsAspect
// only lets it reach the aspect test, which answers 50006 instead of 50005.
int CheckPrintSize(int cx, int cy, bool zeroWidthIsAspect) {
  if (cy == 0 || (cx == 0 && !zeroWidthIsAspect)) return 50005;
  // Width over height must lie between 0.333 and 10: 1000 by 3000 gives 0.3333 and passes, 1000 by
  // 3100 gives 0.3226 and does not.
  const float aspect = static_cast<float>(cx) / static_cast<float>(cy);
  // Two negative sides make a plausible aspect but a mirrored image: refused as well.
  if (aspect < 0.333f || aspect > 10.0f || cx < 0 || cy < 0) return 50006;
  return 0;
}

// The subtitle stands in for an empty main title; with both empty the name is empty too. The limit
// of 30 counts bytes.
std::string DocumentName(const RBaseEnt& chart) {
  std::string name = static_cast<const char*>(chart.m_szMainTitle);
  if (name.empty()) name = static_cast<const char*>(chart.m_szSubTitle);
  if (name.size() > 30) name.resize(30);
  return name;
}

}  // namespace zu::chartbase

// ---- the print dialog ----

namespace {

// "name,driver,port": the name before the first comma, the port after the last one.
bool SplitPrinterEntry(const std::string& entry, std::string* name, std::string* driver,
                       std::string* port) {
  // "Laser,winspool,LPT1:" splits into three parts. With one comma both positions are equal and
  // there is no driver part, so the entry is refused and the outputs stay untouched.
  const size_t first = entry.find(',');
  const size_t last = entry.rfind(',');
  if (first == std::string::npos || first == last) return false;
  *name = entry.substr(0, first);
  *driver = entry.substr(first + 1, last - first - 1);
  *port = entry.substr(last + 1);
  return true;
}

// Holds copies, because the strings EnumPrinters returns lie in a buffer that is gone when
// SystemPrinters returns.
struct PrinterEntry {
  std::string name, driver, port;
};

std::vector<PrinterEntry> SystemPrinters() {
  std::vector<PrinterEntry> list;
  DWORD needed = 0, returned = 0;
  // The first call has no buffer and only reports the bytes needed; the second one fills the list.
  EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed,
               &returned);
  if (needed == 0) return list;
  std::vector<BYTE> buffer(needed);
  // The second call can still fail, for instance when the list has grown in between; callers then
  // see no printers.
  if (!EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer.data(), needed,
                    &needed, &returned))
    return list;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < returned; ++i) {
    list.push_back({info[i].pPrinterName ? info[i].pPrinterName : "",
                    info[i].pDriverName ? info[i].pDriverName : "",
                    info[i].pPortName ? info[i].pPortName : ""});
  }
  return list;
}

}  // namespace

CPrintDlg::CPrintDlg(const char* title, int revolveAllowed, int revolveMaximum, int orientation,
                     int noHelp, const char* helpFile, CWnd* parent)
    : CPrintDlg(title, revolveAllowed, revolveMaximum, orientation, noHelp, helpFile, parent, true) {}

// Loads a printer during construction, so the names and m_pDevMode are set before the dialog is
// shown. standIn decides whether the class supplies its own items or leaves the template to
// CDialog.
CPrintDlg::CPrintDlg(const char* title, int revolveAllowed, int revolveMaximum, int orientation,
                     int noHelp, const char* helpFile, CWnd* parent, bool standIn)
    : CDialog(kTemplate, parent),
      m_bStandIn(standIn),
      m_nRevolveAllowed(revolveAllowed),
      m_nRevolveMaximum(revolveMaximum),
      m_nOrientation(orientation) {
  (void)noHelp;
  (void)helpFile;
  std::string t = title ? title : "";
  if (t.size() > 48) t.resize(48);
  m_strCaption = (zu::resources::Text(62122) + t).c_str();
  m_nRevolveCount = revolveMaximum;
  // The default printer of the profile, else the layer's own default printer.
  char entry[200] = {};
  // The entry has the form "name,driver,port", but only its name is used; LoadPrinter takes driver
  // and port from the system's list.
  GetProfileString("windows", "device", "", entry, sizeof entry);
  std::string name, driver, port;
  const std::vector<PrinterEntry> printers = SystemPrinters();
  bool chosen = false;
  if (SplitPrinterEntry(entry, &name, &driver, &port)) {
    for (const PrinterEntry& p : printers)
      if (!chosen && p.name == name) chosen = LoadPrinter(p.name.c_str());
  }
  // Reached when the default is absent, no longer listed or cannot be opened. If the first listed
  // printer fails too, the names stay empty.
  if (!chosen && !printers.empty()) LoadPrinter(printers.front().name.c_str());
  if (!m_bStandIn) return;
  AddItem(kCurrent, "1");
  AddItem(kRevolve, "0");
  ShowChoice();
}

bool CPrintDlg::BuildTemplate(zu::kernel::DialogTemplate* out) {
  if (!m_bStandIn) return CDialog::BuildTemplate(out);
  EmptyFrame(kTemplate, out);
  return true;
}

void CPrintDlg::ShowChoice() {
  if (!m_bStandIn) return;
  SetItemText(kPrinterList, m_strPrinterName.c_str());
  // With no printer loaded there is no settings block, and the text for "not landscape" is shown.
  const bool landscape = m_pDevMode && m_pDevMode->dmOrientation == DMORIENT_LANDSCAPE;
  SetItemText(kOrientation, zu::resources::Text(landscape ? 62126 : 62125).c_str());
  SetItemText(kRevolveCount, std::to_string(m_nRevolveCount).c_str());
}

void CPrintDlg::OnOK() {
  const std::string name = static_cast<const char*>(GetItemText(kPrinterList));
  // Selecting a printer throws away the loaded settings block, so the same name is not selected
  // again.
  if (name != m_strPrinterName) SelectPrinter(name.c_str());
  // Paging needs both the caller's permission and the checked item.
  m_nPrintMode = m_nRevolveAllowed && IsItemChecked(kRevolve) ? 1 : 0;
  const int count = std::atoi(GetItemText(kRevolveCount));
  // With a maximum of 3, 7 becomes 3 and -2 becomes 0; text that is no number counts as 0. The
  // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  m_nRevolveCount = std::clamp(count, 0, std::max(m_nRevolveMaximum, 0));
  CDialog::OnOK();
}

// Handle and settings block belong to the dialog, so m_pDevMode may be used only while the dialog
// lives.
CPrintDlg::~CPrintDlg() {
  FreeDevMode();
  if (m_hPrinter) ClosePrinter(m_hPrinter);
}

// The block is unlocked before it is freed, and both members are cleared, so a second call does
// nothing.
void CPrintDlg::FreeDevMode() {
  if (m_hDevMode) {
    if (m_pDevMode) GlobalUnlock(m_hDevMode);
    GlobalFree(m_hDevMode);
  }
  m_hDevMode = 0;
  m_pDevMode = nullptr;
}

bool CPrintDlg::SelectPrinter(const char* name) {
  const bool ok = LoadPrinter(name);
  ShowChoice();
  return ok;
}

// The old printer is dropped first. Afterwards handle, names and settings are either all set or
// all empty, so a failed call leaves no printer chosen rather than the previous one. A null name
// just clears the choice.
bool CPrintDlg::LoadPrinter(const char* name) {
  FreeDevMode();
  if (m_hPrinter) ClosePrinter(m_hPrinter);
  m_hPrinter = 0;
  m_strPrinterName.clear();
  m_strDriverName.clear();
  m_strPortName.clear();
  if (!name) return false;
  for (const PrinterEntry& p : SystemPrinters()) {
    if (p.name != name) continue;
    m_strPrinterName = p.name;
    m_strDriverName = p.driver;
    m_strPortName = p.port;
    // The first entry with the name decides; if its settings cannot be loaded, the search does not
    // go on.
    if (LoadDevMode()) return true;
    m_strPrinterName.clear();
    m_strDriverName.clear();
    m_strPortName.clear();
    return false;
  }
  return false;
}

bool CPrintDlg::LoadDevMode() {
  HANDLE printer = 0;
  // The printer calls take a non-const name, so they get a writable copy, cut to 99 characters.
  std::string name = m_strPrinterName.substr(0, 99);
  if (!OpenPrinter(name.data(), &printer, nullptr)) return false;
  m_hPrinter = printer;
  // With mode 0 the call returns the size of the settings block including the driver's private
  // part, which is why sizeof DEVMODEA would not do; a negative result is an error.
  const LONG size = DocumentProperties(0, printer, name.data(), nullptr, nullptr, 0);
  bool ok = false;
  if (size > 0) {
    m_hDevMode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(size) + 100);
    m_pDevMode = m_hDevMode ? static_cast<DEVMODEA*>(GlobalLock(m_hDevMode)) : nullptr;
    if (m_pDevMode &&
        DocumentProperties(0, printer, name.data(), m_pDevMode, nullptr, DM_OUT_BUFFER) >= 0) {
      // Zero keeps the driver's own orientation, 2 means portrait and other values mean landscape.
      if (m_nOrientation != 0) {
        m_pDevMode->dmOrientation = m_nOrientation == 2 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
        // The driver heeds a field only if its bit is set in dmFields.
        m_pDevMode->dmFields |= DM_ORIENTATION;
      }
      ok = true;
    }
  }
  // m_hPrinter was set early, so a failure has to undo it along with the block.
  if (!ok) {
    FreeDevMode();
    ClosePrinter(printer);
    m_hPrinter = 0;
  }
  return ok;
}

// ---- the print routine ----

namespace {

constexpr UINT kMsgDriverFailed = 61737;
constexpr UINT kMsgNoRaster = 61738;
constexpr UINT kMsgStartFailed = 61739;

bool Live(HWND h) { return h && IsWindow(h); }

// Names the window PrintAbortProc offers the job's messages to, for the time of the job.
class ProgressWindowScope {
 public:
  // The earlier handle is remembered and put back, not replaced by zero, so scopes can nest.
  explicit ProgressWindowScope(HWND progress) : previous_(g_hPrintProgress) { g_hPrintProgress = progress; }
  ~ProgressWindowScope() { g_hPrintProgress = previous_; }
  ProgressWindowScope(const ProgressWindowScope&) = delete;
  ProgressWindowScope& operator=(const ProgressWindowScope&) = delete;

 private:
  HWND previous_;
};

void ShowError(const RBaseEnt& chart, UINT textId) {
  const std::string text = zu::resources::Text(textId);
  MessageBox(Live(chart.m_hWnd) ? chart.m_hWnd : 0, text.c_str(), "Error", MB_OK | MB_ICONHAND);
}

// A host paint window that no longer exists counts as none.
void FocusBack(const RBaseEnt& chart) {
  HWND focus = chart.ViewWnd();
  if (Live(focus)) SetFocus(focus);
}

// The chart's and the host paint window's enabled state during the job; put back (enabled,
// repainted, focused) once, on whatever way the job ends.
class DisabledWindows {
 public:
  // The abort procedure dispatches messages in the middle of the job; disabled windows keep the
  // user from changing the chart or starting another print from them.
  explicit DisabledWindows(RBaseEnt& chart) : chart_(chart) {
    if (HWND notify = chart_.NotifyWnd()) EnableWindow(notify, FALSE);
    if (Live(chart_.m_hWnd)) EnableWindow(chart_.m_hWnd, FALSE);
  }
  ~DisabledWindows() {
    // The windows are looked up again, since messages handled during the job may have destroyed
    // them.
    if (HWND notify = chart_.NotifyWnd()) EnableWindow(notify, TRUE);
    if (Live(chart_.m_hWnd)) EnableWindow(chart_.m_hWnd, TRUE);
    HWND paint = chart_.ViewWnd();
    if (Live(paint)) {
      InvalidateRect(paint, nullptr, FALSE);
      SetFocus(paint);
    }
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  RBaseEnt& chart_;
};

}  // namespace

// Returns 1 for a finished job and also for one cancelled or broken off at the start or end of a
// page. It returns 0 when printing is not allowed, the size is refused, the dialog is dismissed,
// the printer or document fails, or there is no image.
int RBaseEnt::LaunchPrintDialog(int cx, int cy, BOOL fullPage) {
  using namespace zu::chartbase;
  if (m_nAllowExport == 0) return 0;
  if (!fullPage) {
    if (const int id = CheckPrintSize(cx, cy)) {
      zu::chartbase::Debug(id);
      return 0;
    }
  }
  const std::string docName = DocumentName(*this);

  // Sheets needed after the first, rounded up: position 3 of 10 with 4 subsets in use leaves 7,
  // and (7 + 3) / 4 gives 2.
  int further = 0;
  if (m_bSubsetScrolling && m_bScrollRedraws && m_nScrollingSubsetsInUse > 0) {
    const int remaining = m_nSubsetScrollMax - m_nSubsetScrollPos;
    if (remaining > 0) further = (remaining + m_nScrollingSubsetsInUse - 1) / m_nScrollingSubsetsInUse;
  }
  // Paging is not offered when the scrolling subsets in use and RandomSubsetCount already add up
  // to m_nSubsets, such as 4 and 2 of 6.
  const int offerPaging = m_bSubsetScrolling && further >= 1 && m_bScrollRedraws &&
                                  m_nScrollingSubsetsInUse + RandomSubsetCount() != m_nSubsets
                              ? 1
                              : 0;

  // Declared outside the try block so that the handler can delete it.
  HDC printer = 0;
  try {
    std::unique_ptr<CPrintDlg> made;
    if (auto make = GetDialogFactory().printDialog)
      made = make(docName.c_str(), offerPaging, further, m_nPrintOrientation, m_nNoHelp, m_szHelpFile, DialogParent());
    if (!made)
      made = std::make_unique<CPrintDlg>(docName.c_str(), offerPaging, further, m_nPrintOrientation, m_nNoHelp,
                                         m_szHelpFile, DialogParent());
    CPrintDlg& dialog = *made;
    dialog.m_nDialogFlag = m_nDialogFlag;
    const int chosen = RunModalDialog(&dialog);
    if (chosen != IDOK) return 0;  // the dialog frees its settings block
    // The job is under way until this frame is left (animation ticks wait meanwhile).
    struct PrintingFlag {
      int& flag;
      explicit PrintingFlag(int& f) : flag(f) { flag = 1; }
      ~PrintingFlag() { flag = 0; }
    } printing(m_bPrinting);

    printer = CreateDC(dialog.m_strDriverName.c_str(), dialog.m_strPrinterName.c_str(),
                       dialog.m_strPortName.c_str(), dialog.m_pDevMode);
    if (!printer) {
      ShowError(*this, kMsgDriverFailed);
      FocusBack(*this);
      return 0;
    }
    const int technology = GetDeviceCaps(printer, TECHNOLOGY);
    // Of the device codes, plotter (0) and character stream (4) have both low bits clear and are
    // refused; a raster printer (2) passes.
    if ((technology & 3) == 0) {
      ShowError(*this, kMsgNoRaster);
      FocusBack(*this);
      DeleteDC(printer);
      return 0;
    }

    int pages = 0;
    bool cancelled = false;
    // Kept apart from cancelled, because an abandoned job without an image returns 0 where a
    // cancelled one returns 1.
    bool noImage = false;
    bool ended = false;
    {
      DisabledWindows disabled(*this);
      // A value left from an earlier cancelled job would make the abort procedure end this one at
      // once.
      g_bPrintCancelled = 0;
      std::unique_ptr<CDialog> progress;
      if (auto make = GetDialogFactory().progressDialog) progress = make(docName.c_str(), Live(m_hWnd) ? this : nullptr);
      const HWND progressWnd = progress ? progress->m_hWnd : 0;
      // Declared after the window's owner and so destroyed before it: on leaving the block the
      // handle is forgotten first, then the window goes.
      ProgressWindowScope progressScope(progressWnd);
      // GDI wants the abort procedure set before StartDoc.
      SetAbortProc(printer, PrintAbortProc);
      DOCINFOA info{};
      info.cbSize = sizeof info;
      info.lpszDocName = docName.c_str();
      if (StartDoc(printer, &info) <= 0) {
        progress.reset();
        ShowError(*this, kMsgStartFailed);
        DeleteDC(printer);
        return 0;
      }
      // The window is painted at once, because its messages are otherwise handled only when GDI
      // calls the abort procedure.
      if (Live(progressWnd)) {
        ::ShowWindow(progressWnd, SW_SHOW);
        ::UpdateWindow(progressWnd);
        ::SetFocus(progressWnd);
      }
      // Counts the sheets after the first, so 2 prints three. A negative count would skip the loop
      // and print nothing.
      pages = dialog.m_nPrintMode == 1 ? std::max(dialog.m_nRevolveCount, 0) : 0;
      const int savedPos = m_nSubsetScrollPos;
      const int bar = m_nHorizontal ? SB_HORZ : SB_VERT;
      for (int k = 0; k <= pages; ++k) {
        if (StartPage(printer) <= 0) {
          cancelled = true;
          break;
        }
        const int oldMode = SetMapMode(printer, MM_ANISOTROPIC);
        GetPrinterMetrics(CDC::FromHandle(printer));
        const SheetRect sheet = SheetGeometry(m_nPrinterHorzRes, m_nPrinterVertRes, m_nPrinterLogPixelsX,
                                              m_nPrinterLogPixelsY, fullPage != 0, cx, cy);
        ClipToSheet(printer, sheet);
        // Built anew for each sheet, since the scroll position has moved since the last one.
        ResetImage(kResetExport, sheet.width, sheet.height);
        MapToSheet(printer, sheet);
        if (!m_hExportMeta) {
          // No image to print: the job is abandoned, no blank page.
          zu::chartbase::Debug(ZUDBG_INVALIDDATA);
          SetMapMode(printer, oldMode);
          noImage = cancelled = true;
          break;
        }
        PlayMetaFile(printer, m_hExportMeta);
        DeleteMetaFile(m_hExportMeta);
        // Clearing the handle keeps the later clean-up and the exception handler from deleting the
        // metafile twice.
        m_hExportMeta = 0;
        SetMapMode(printer, oldMode);
        if (EndPage(printer) <= 0) {
          cancelled = true;
          break;
        }
        if (k < pages) {
          // The last step is cut short at the maximum: from 3 with 4 in use and a maximum of 10
          // the sheets start at 3, 7 and 10.
          m_nSubsetScrollPos = std::min(m_nSubsetScrollPos + m_nScrollingSubsetsInUse, m_nSubsetScrollMax);
          if (Live(m_hWnd)) ::SetScrollPos(m_hWnd, bar, m_nSubsetScrollPos, FALSE);
          // Sent, not posted, so the progress window has handled it before the next sheet is
          // built.
          if (Live(progressWnd)) ::SendMessage(progressWnd, ZUWM_NEXTPAGE, 0, 0);
        }
      }
      // A cancelled or failed job is abandoned, not finished: ending it would hand the
      // spooler a part of the document.
      if (cancelled || g_bPrintCancelled) AbortDoc(printer);
      else ended = EndDoc(printer) > 0;
      if (m_hExportMeta) DeleteMetaFile(m_hExportMeta);
      m_hExportMeta = 0;
      if (m_bSubsetScrolling) {
        m_nSubsetScrollPos = savedPos;
        if (Live(m_hWnd)) ::SetScrollPos(m_hWnd, bar, m_nSubsetScrollPos, TRUE);
      }
      // Done after the scroll position is back, so the chart's image is not built from the last
      // printed page.
      ResetImage(kResetTotal, 0, 0);
    }
    DeleteDC(printer);
    // A document that could not be written, or had no image, is no print.
    return noImage || (!ended && !cancelled && !g_bPrintCancelled) ? 0 : 1;
  } catch (...) {
    // Unwinding has already run the guards; the device context and the metafile are plain handles
    // and must be released here.
    m_nDialogActive = 0;
    if (printer) DeleteDC(printer);
    if (m_hExportMeta) DeleteMetaFile(m_hExportMeta);
    m_hExportMeta = 0;
    return 0;
  }
}

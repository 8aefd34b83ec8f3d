// Printing: the print dialog and the printing-progress window the print routine uses, the
// library-wide cancel flag and abort procedure, and the sheet geometry shared by the print
// routine and the dialog-less ZUprintgraph.
#pragma once

#include <zodorodu_host.h>

#include <string>

#include "platform/afx/afx.h"

class RBaseEnt;

// Set by the progress window's "Cancel Printing", cleared when a print job or a progress
// window starts, read by PrintAbortProc.
extern int g_bPrintCancelled;

// Serves every waiting message of the thread (without waiting for new ones), the progress
// window's through its dialog keyboard; TRUE while the job goes on, FALSE once it was
// cancelled.
BOOL PrintAbortProc(HDC dc, int error);

namespace zu::chartbase {

// Where a sheet's image goes on the page, in printer device units.
struct SheetRect {
  int x, y, width, height;
};

// Full page: the page less margins of 2 % of each side. Otherwise the size cx by cy
// (hundredths of a millimetre) at the printer's resolution, centred (it may exceed the page:
// x or y is then negative and the clip cuts the image).
SheetRect SheetGeometry(int horzRes, int vertRes, int logPixelsX, int logPixelsY, bool fullPage,
                        int cx, int cy);
// Clips a printer DC to the sheet, and maps the image's extent onto it (after MM_ANISOTROPIC).
void ClipToSheet(HDC dc, const SheetRect& sheet);
void MapToSheet(HDC dc, const SheetRect& sheet);

// The size checks of a given print size: 0 when fine, else the debug message id: 50005 for
// a zero side, 50006 for an aspect below 0.333 or above 10. ZUprintgraph counts a zero
// width among the aspects (zeroWidthIsAspect).
int CheckPrintSize(int cx, int cy, bool zeroWidthIsAspect = false);

// The document name: the first 30 characters of the main title, or of the subtitle when
// the main title is empty.
std::string DocumentName(const RBaseEnt& chart);

}  // namespace zu::chartbase

// The "Print" dialog: the printer (the default printer of the profile's "device" entry when
// it names a known printer, else the built-in file printer) with its settings block, the
// requested orientation applied, and for paging charts whether to print one sheet per
// subset page. Items as a person leaves them: the printer's name, "Portrait" or
// "Landscape", current graph or revolve ("1" when checked), the number of further pages to
// revolve. On OK a changed printer name selects that printer.
class CPrintDlg : public CDialog {
 public:
  static constexpr UINT kTemplate = 130;
  // The template's controls that hold the choice; the stand-in's items have the same ids.
  static constexpr int kPrinterList = 1067;
  static constexpr int kOrientation = 1079;
  static constexpr int kCurrent = 1531;
  static constexpr int kRevolve = 1532;
  static constexpr int kRevolveCount = 1533;
  CPrintDlg(const char* title, int revolveAllowed, int revolveMaximum, int orientation, int noHelp,
            const char* helpFile, CWnd* parent);
  ~CPrintDlg() override;

  // Makes the named printer the choice and reads its settings; false when it is unknown or
  // its settings cannot be had (the choice is then empty).
  bool SelectPrinter(const char* name);
  // Unlocks and frees the settings block (the caller does this on every way out).
  void FreeDevMode();

  int RevolveAllowed() const { return m_nRevolveAllowed; }
  int RevolveMaximum() const { return m_nRevolveMaximum; }

  std::string m_strPrinterName;
  std::string m_strDriverName;
  std::string m_strPortName;
  HGLOBAL m_hDevMode = 0;
  DEVMODEA* m_pDevMode = nullptr;
  // The chosen printer, open from its choice to the next one or the dialog's end, for the
  // settings and the setup dialog.
  HANDLE m_hPrinter = 0;
  int m_nPrintMode = 0;      // 1: one sheet per subset page
  int m_nRevolveCount = 0;   // further pages to print when revolving
  int m_nDialogFlag = 0;     // the chart's ZUP_nDIALOGFLAG, kept and not used

 protected:
  // For a dialog with controls of its own, which shows the choice itself.
  CPrintDlg(const char* title, int revolveAllowed, int revolveMaximum, int orientation, int noHelp,
            const char* helpFile, CWnd* parent, bool standIn);
  void OnOK() override;
  // The stand-in keeps its choice in items of its own: a frame without the template's controls.
  bool BuildTemplate(zu::kernel::DialogTemplate* out) override;
  bool m_bStandIn = true;

 private:
  bool LoadPrinter(const char* name);
  bool LoadDevMode();
  void ShowChoice();

  int m_nRevolveAllowed;
  int m_nRevolveMaximum;
  int m_nOrientation;
};

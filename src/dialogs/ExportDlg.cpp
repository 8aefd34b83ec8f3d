// The "Export Control" dialog: format, destination, file name and size with its unit, checked
// on Export before the driver runs.
#include <zodorodu.h>
#include <zodorodu_gdi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chartbase/ExportDlg.h"
#include "chartbase/RBaseEnt.h"
#include "dialogs/controls.h"
#include "dialogs/helpentries.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/exportdlg.h"
#include "graph3d/SGraph3D.h"
#include "platform/afx/commdlg.h"
#include "platform/afx/dc.h"
#include "platform/kernel/notbuilt.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kBrowse = 1030;
constexpr int kSizeGroup = 1556;
constexpr int kUnitLabel = 1043;

// Seven significant digits without trailing zeros; a whole number keeps its point. Values
// below 0.1 or from ten million up take the exponent form "1.5e-02".
std::string SizeText(double v) {
  char buffer[64];
  const double a = std::fabs(v);
  // Cuts trailing zeros but stops after the point: "12.500" becomes "12.5" and "3.000000" becomes
  // "3.". A text without a point gets one at its end.
  auto trim = [](std::string s) {
    const size_t point = s.find('.');
    if (point == std::string::npos) return s + ".";
    size_t end = s.size();
    while (end > point + 1 && s[end - 1] == '0') --end;
    return s.substr(0, end);
  };
  // Zero is kept out of the exponent form although it is below 0.1; it comes out as "0.".
  if (v != 0.0 && (a < 0.1 || a >= 1e7)) {
    std::snprintf(buffer, sizeof buffer, "%.6e", v);
    std::string s = buffer;
    const size_t e = s.find('e');
    std::string mantissa = trim(s.substr(0, e));
    // The exponent form drops a bare point, so 20000000 reads "2e+07", not "2.e+07".
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    // The exponent is parsed and written again so that it has a sign and at least two digits,
    // however wide the runtime printed it.
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + buffer;
  }
  // Digits before the point, which leave 7 minus that many decimals. For 25.4 the floor of log10
  // is 1, so whole is 2, five decimals give "25.40000" and trim makes it "25.4". Values below 1
  // count as one digit, which also keeps zero away from log10.
  const int whole = a < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 7 - whole), v);
  return trim(buffer);
}

// The edit's number as the focus leaves it: leading blanks skipped, what follows the number
// ignored, no number 0.
double LooseNumber(HWND edit) { return std::strtod(WindowText(edit, 9).c_str(), nullptr); }

// The edit's number as OK exchanges it: the whole text must be one number.
bool StrictNumber(HWND edit, float* out) {
  // On failure *out keeps its old value, so a caller can pass a variable that already holds a
  // default.
  const std::string text = WindowText(edit, 255);
  const char* p = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  // strtod leaves end at the start when it finds no number, as in an empty field.
  if (end == p) return false;
  while (*end == ' ' || *end == '\t') ++end;
  // Only blanks and tabs may follow the number, so "12 mm" is refused here although LooseNumber
  // reads it as 12. The finite test turns away "inf", "nan" and numbers too large for a double.
  if (*end != '\0' || !std::isfinite(v)) return false;
  *out = static_cast<float>(v);
  return true;
}

// The radio buttons hold the dialog's state. OnInitDialog sets their defaults, OnCommand adjusts
// what depends on a click and UpdateControls then redraws labels and visibility from them. OnOK
// reads them once more into the members of CExportChoice, and the dialog closes with IDOK only
// after the size and file name checks pass.
class CExportDlg : public CExportChoice {
 public:
  CExportDlg(CWnd* parent, RBaseEnt* chart) : CExportChoice(parent, chart, false) {}
  ~CExportDlg() override { RemoveHelp(); }

  void ReadChoice() override {}  // OnOK stored it

 protected:
  BOOL OnInitDialog() override {
    RBaseEnt& c = *m_pChart;
    const HWND self = m_hWnd;
    std::string title = static_cast<const char*>(c.m_szMainTitle);
    if (title.empty()) title = static_cast<const char*>(c.m_szSubTitle);
    // Keeps the caption short: at most 48 characters of the chart's title follow the prefix.
    if (title.size() > 48) title.resize(48);
    ::SetWindowText(self, (zu::resources::TextOr(62108, "Exporting ") + title).c_str());

    CheckRadioRange(self, ZUIDC_FMTMETAFILE, ZUIDC_FMTTEXT, ZUIDC_FMTMETAFILE);
    CheckRadioRange(self, ZUIDC_DESTCLIPBOARD, ZUIDC_DESTPRINTER, ZUIDC_DESTCLIPBOARD);
    CheckRadioRange(self, ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT, ZUIDC_NOSPECIFICSIZE);
    // The clipboard is the starting destination, so the file controls start disabled.
    EnableItem(kBrowse, false);
    EnableItem(ZUIDC_FILENAME, false);
    ShowItem(ZUIDC_FMTOLE, false);
    if (!c.m_nAllowJpegExport) ShowItem(ZUIDC_FMTJPEG, false);
    // The object type is tested first because the cast to SGraph3D holds only for that type.
    if (c.m_nObjectType == ZUOT_SGRAPH3D && static_cast<SGraph3D&>(c).m_nPolygonMode == 3)
      ShowItem(ZUIDC_FMTTEXT, false);

    c.UpdateClientSize();
    // A device context needs a live window, so a chart without one skips the printer scale.
    if (c.m_hWnd && ::IsWindow(c.m_hWnd)) {
      CClientDC dc(CWnd::FromHandle(c.m_hWnd));
      c.UpdatePrinterScale(&dc);
    }
    // Stays all zero when the chart has no window, which leads to the fixed height of 750 below.
    RECT client{};
    if (c.m_hWnd && ::IsWindow(c.m_hWnd)) ::GetClientRect(c.m_hWnd, &client);
    // The suggested width is 1000 and the height keeps the chart's proportions: a client area of
    // 1024 by 512 gives 500.
    const int cw = client.right - client.left, ch = client.bottom - client.top;
    // No client area: the height follows the width as on a 4:3 window.
    const int height = cw > 0 ? static_cast<int>(static_cast<float>(ch) * (1.0f / static_cast<float>(cw)) * 1000.0f) : 750;
    ::SetWindowText(Item(ZUIDC_WIDTH), "1000");
    ::SetWindowText(Item(ZUIDC_HEIGHT), std::to_string(height).c_str());
    // Must follow the radio defaults above, since it reads the checked buttons to choose labels
    // and visible controls.
    UpdateControls();

    Help(self);
    for (int id : {1500, 1501, 1503, 1504, 1024, 1025, 1026, 1030, 1055, 1056, 1057, 1058, 1037, 1038, 1, 2, 3})
      Help(Item(id));
    if (c.m_nNoHelp) ShowItem(3, false);
    return TRUE;
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Leaving a size field stores both sizes on the chart in inches. A later click on another unit
    // rewrites the fields from those values, so a skipped store would bring back the older size.
    if (code == EN_KILLFOCUS && (id == ZUIDC_WIDTH || id == ZUIDC_HEIGHT)) {
      StoreInches();
      return TRUE;
    }
    // The name is picked, not typed: entering the field opens the file dialog. The focus moves to
    // the Browse button first, so that the field does not get it back when the file dialog closes
    // and open it again.
    if (code == EN_SETFOCUS && id == ZUIDC_FILENAME) {
      ::SetFocus(Item(kBrowse));
      Browse();
      return TRUE;
    }
    // OK and Cancel clicks, and notifications other than clicks, take the base class's route.
    if (code != BN_CLICKED || id == IDOK || id == IDCANCEL) return CExportChoice::OnCommand(wParam, lParam);
    switch (id) {
      case ZUIDC_FMTMETAFILE:
        // A metafile may go to any of the three destinations.
        for (int d : {1024, 1025, 1026}) EnableItem(d, true);
        break;
      case ZUIDC_FMTBITMAP:
      case ZUIDC_FMTJPEG:
      case ZUIDC_FMTTEXT: {
        EnableItem(1024, true);
        EnableItem(1025, true);
        // These formats do not go to the printer, so a checked printer is exchanged for the file
        // destination before its radio is cleared and disabled.
        if (IsOn(ZUIDC_DESTPRINTER)) CheckRadioRange(m_hWnd, 1024, 1026, ZUIDC_DESTFILE);
        // Read after the exchange above, so the file controls also come on when the destination
        // has just moved from printer to file.
        const bool file = IsOn(ZUIDC_DESTFILE);
        EnableItem(kBrowse, file);
        EnableItem(ZUIDC_FILENAME, file);
        ::SendMessage(Item(ZUIDC_DESTPRINTER), BM_SETCHECK, 0, 0);
        EnableItem(ZUIDC_DESTPRINTER, false);
        break;
      }
      case ZUIDC_FMTOLE:
        EnableItem(1024, true);
        // This format goes to the clipboard only, so the choice is moved there before the other
        // destinations and the file controls are disabled.
        CheckRadioRange(m_hWnd, 1024, 1026, ZUIDC_DESTCLIPBOARD);
        EnableItem(1025, false);
        EnableItem(1026, false);
        EnableItem(kBrowse, false);
        EnableItem(ZUIDC_FILENAME, false);
        break;
      case ZUIDC_DESTCLIPBOARD:
      case ZUIDC_DESTPRINTER:
        EnableItem(kBrowse, false);
        EnableItem(ZUIDC_FILENAME, false);
        break;
      case ZUIDC_DESTFILE:
        EnableItem(kBrowse, true);
        EnableItem(ZUIDC_FILENAME, true);
        break;
      // The numbers in the fields stay as they are; only the labels change in UpdateControls.
      case ZUIDC_NOSPECIFICSIZE: break;
      case ZUIDC_UNITMM:
      case ZUIDC_UNITINCH:
      case ZUIDC_UNITPOINT: {
        // The chart holds its size in inches, so the factor is units per inch: 2 inches show as
        // "50.8" in millimeters, "2." in inches and "144." in points.
        const double factor = id == ZUIDC_UNITMM ? 25.4 : id == ZUIDC_UNITINCH ? 1.0 : 72.0;
        ::SetWindowText(Item(ZUIDC_WIDTH), SizeText(m_pChart->m_fPrintScaleX * factor).c_str());
        ::SetWindowText(Item(ZUIDC_HEIGHT), SizeText(m_pChart->m_fPrintScaleY * factor).c_str());
        break;
      }
      case kBrowse: Browse(); break;
      case 3: {
        ::WinHelp(::GetWindow(m_hWnd, GW_OWNER), static_cast<const char*>(m_pChart->m_szHelpFile), HELP_CONTEXT,
                  kHelpExport);
        break;
      }
      default: return CExportChoice::OnCommand(wParam, lParam);
    }
    // Reached by the cases that break; it brings labels and visibility in line with the radios
    // just changed.
    UpdateControls();
    return TRUE;
  }

  void OnOK() override {
    const int format = Checked(ZUIDC_FMTMETAFILE, ZUIDC_FMTTEXT);
    // The locals start from the present members, so an export of text or data keeps the earlier
    // size. A field that is not a number returns before any member has changed.
    float width = m_fWidth, height = m_fHeight;
    // Text and data take no size: their size fields are not exchanged.
    if (format != ZUIDC_FMTTEXT) {
      for (int id : {ZUIDC_WIDTH, ZUIDC_HEIGHT}) {
        if (!StrictNumber(Item(id), id == ZUIDC_WIDTH ? &width : &height)) {
          ::MessageBox(m_hWnd, zu::resources::TextOr(61713, "Please enter a number.").c_str(), nullptr,
                       MB_OK | MB_ICONEXCLAMATION);
          ::SetFocus(Item(id));
          return;
        }
      }
    }
    m_strFileName = WindowText(Item(ZUIDC_FILENAME), 1024).c_str();
    m_fWidth = width;
    m_fHeight = height;
    m_nFormat = format;
    m_nDestination = Checked(ZUIDC_DESTCLIPBOARD, ZUIDC_DESTPRINTER);
    m_nUnits = Checked(ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT);
    // SizeMessage works on the members, so they are stored before this check. A refusal leaves the
    // dialog open with the new values in them, and the next OK overwrites them.
    if (format != ZUIDC_FMTTEXT) {
      if (UINT message = SizeMessage()) {
        Refuse(message);
        ::SetFocus(Item(ZUIDC_WIDTH));
        return;
      }
    }
    // A file export cannot go ahead without a name; the other destinations ignore an empty one.
    if (m_nDestination == ZUIDC_DESTFILE && m_strFileName.IsEmpty()) {
      Refuse(61748);
      return;
    }
    EndDialog(IDOK);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Closing the window drops the help entries before the base class handles the message. After
    // OK or Cancel the destructor does it.
    if (message == WM_CLOSE) RemoveHelp();
    return CExportChoice::WindowProc(message, wParam, lParam);
  }

 private:
  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
  bool IsOn(int id) const { return ::SendMessage(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  int Checked(int first, int last) const {
    const int offset = CheckedOffset(m_hWnd, first, last);
    // With no radio checked the first id is answered, so callers get an id from the group and need
    // no case for "none".
    return offset < 0 ? first : first + offset;
  }
  void EnableItem(int id, bool on) {
    EnableControl(Item(id), on);
  }
  void ShowItem(int id, bool on) {
    if (HWND h = Item(id)) ::ShowWindow(h, on ? SW_SHOW : SW_HIDE);
  }
  void Relabel(const std::string& text) {
    // Redrawing is off while the text changes, and a single invalidation afterwards paints the new
    // label, which avoids flicker.
    HWND radio = Item(ZUIDC_NOSPECIFICSIZE);
    ::SendMessage(radio, WM_SETREDRAW, FALSE, 0);
    ::SetWindowText(radio, text.c_str());
    ::SendMessage(radio, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(radio, nullptr, TRUE);
  }

  // Rebuilds labels, visibility and the enabled state of the unit radios from the checked buttons.
  // It has to run after a change of format, destination or unit, since nothing else here updates
  // them together.
  void UpdateControls() {
    const int format = Checked(ZUIDC_FMTMETAFILE, ZUIDC_FMTTEXT);
    const int dest = Checked(ZUIDC_DESTCLIPBOARD, ZUIDC_DESTPRINTER);
    const int unit = Checked(ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT);
    const bool printer = IsOn(ZUIDC_DESTPRINTER);
    (void)dest;
    ::SetWindowText(Item(IDOK), printer ? zu::resources::TextOr(62109, "Print...").c_str()
                                : format == ZUIDC_FMTTEXT ? zu::resources::TextOr(62110, "Export...").c_str()
                                                          : zu::resources::TextOr(62111, "Export").c_str());
    const int sizeIds[] = {kSizeGroup, 1055, 1056, 1057, 1058, 1041, 1037, 1042, 1038, kUnitLabel};
    // Text and data have no size, so the whole size group is hidden and the unit labels need no
    // update.
    if (format == ZUIDC_FMTTEXT) {
      for (int id : sizeIds) ShowItem(id, false);
      return;
    }
    // The first letter of the radio's present text tells which label it carries: P for pixels, F
    // for full page, N for no specific size. A label that already fits is not set again.
    const std::string first = WindowText(Item(ZUIDC_NOSPECIFICSIZE), 80);
    if (format == ZUIDC_FMTBITMAP || format == ZUIDC_FMTJPEG) {
      if (first.empty() || first[0] != 'P') Relabel(zu::resources::TextOr(62112, "Pixels") + std::string(23, ' '));
      // Pixels are the only unit for bitmap and JPEG, so the choice goes back to the first radio
      // before the others are disabled. SizeMessage relies on this, as it also checks the range of
      // the checked unit.
      CheckRadioRange(m_hWnd, ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT, ZUIDC_NOSPECIFICSIZE);
      for (int id : {1056, 1057, 1058}) EnableItem(id, false);
      ::SetWindowText(Item(kUnitLabel), zu::resources::TextOr(62112, "Pixels").c_str());
    } else {
      if (printer) {
        if (first.empty() || first[0] != 'F') Relabel(zu::resources::TextOr(62113, "Full Page") + std::string(20, ' '));
      } else if (first.empty() || first[0] != 'N') {
        Relabel(zu::resources::TextOr(62114, "No Specific Size") + std::string(20, ' '));
      }
      std::string label;
      switch (unit) {
        case ZUIDC_UNITMM: label = zu::resources::TextOr(62116, "Millimeters"); break;
        case ZUIDC_UNITINCH: label = zu::resources::TextOr(62117, "Inches"); break;
        case ZUIDC_UNITPOINT: label = zu::resources::TextOr(62118, "Points"); break;
        // On the printer the first radio means a full page, which has no unit to name.
        default: label = printer ? " " : zu::resources::TextOr(62115, "Units"); break;
      }
      ::SetWindowText(Item(kUnitLabel), label.c_str());
      for (int id : {1056, 1057, 1058}) EnableItem(id, true);
    }
    // A full page takes its size from the paper, so the five controls of the second loop are
    // hidden, while those of the first stay visible for another choice.
    const bool fullPage = printer && Checked(ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT) == ZUIDC_NOSPECIFICSIZE;
    for (int id : {kSizeGroup, 1055, 1056, 1057, 1058}) ShowItem(id, true);
    for (int id : {1041, 1037, 1042, 1038, kUnitLabel}) ShowItem(id, !fullPage);
  }

  // The reverse of the unit clicks in OnCommand: 50.8 millimeters or 144 points are stored as 2
  // inches. With the first radio checked the numbers are pixels or have no unit, so nothing is
  // stored. An emptied field counts as 0.
  void StoreInches() {
    const double w = LooseNumber(Item(ZUIDC_WIDTH)), h = LooseNumber(Item(ZUIDC_HEIGHT));
    switch (Checked(ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT)) {
      case ZUIDC_UNITMM:
        m_pChart->m_fPrintScaleX = static_cast<float>(w / 25.4);
        m_pChart->m_fPrintScaleY = static_cast<float>(h / 25.4);
        break;
      case ZUIDC_UNITINCH:
        m_pChart->m_fPrintScaleX = static_cast<float>(w);
        m_pChart->m_fPrintScaleY = static_cast<float>(h);
        break;
      case ZUIDC_UNITPOINT:
        m_pChart->m_fPrintScaleX = static_cast<float>(w / 72.0);
        m_pChart->m_fPrintScaleY = static_cast<float>(h / 72.0);
        break;
      default: break;
    }
  }

  // The save-file dialog for the checked format; its path becomes the file name.
  void Browse() {
    // The defaults serve the text format, which has no case of its own below.
    const char* ext = "dat";
    UINT filter = 61751;
    switch (Checked(ZUIDC_FMTMETAFILE, ZUIDC_FMTTEXT)) {
      case ZUIDC_FMTMETAFILE: ext = "wmf", filter = 61749; break;
      case ZUIDC_FMTBITMAP: ext = "bmp", filter = 61750; break;
      case ZUIDC_FMTJPEG: ext = "jpg", filter = 62140; break;
      default: break;
    }
    CFileDialog dialog(FALSE, ext, nullptr, 0, zu::resources::TextOr(filter, "").c_str(), this);
    // Cancel keeps the earlier file name.
    if (dialog.DoModal() != IDOK) return;
    // The edit must receive the path as well, because OnOK takes the name from there and
    // overwrites this member.
    m_strFileName = dialog.GetPathName();
    ::SetWindowText(Item(ZUIDC_FILENAME), m_strFileName);
  }

  // The first size check that fails, or 0.
  UINT SizeMessage() const {
    const float w = m_fWidth, h = m_fHeight;
    // Both limits are allowed values, and one side out of range is enough to fail.
    auto outside = [&](float lo, float hi) { return w < lo || w > hi || h < lo || h > hi; };
    // An image that passes goes on to the unit and ratio checks below, so 2000 by 100 pixels is
    // still refused for its ratio of 20.
    if ((m_nFormat == ZUIDC_FMTBITMAP || m_nFormat == ZUIDC_FMTJPEG) && outside(32, 2000)) return 61741;
    // Each unit's range, and the message for a size outside it.
    struct UnitRange {
      int units;
      float lo, hi;
      UINT message;
    };
    // The three real units describe about the same span, 1 to 17 inches: 17 inches are 431.8
    // millimeters, rounded up to 432, and exactly 1224 points.
    static constexpr UnitRange kRanges[] = {{ZUIDC_NOSPECIFICSIZE, 1, 10000, 61742},
                                            {ZUIDC_UNITINCH, 1, 17, 61743},
                                            {ZUIDC_UNITMM, 25, 432, 61744},
                                            {ZUIDC_UNITPOINT, 72, 1224, 61745}};
    for (const UnitRange& r : kRanges)
      if (m_nUnits == r.units && outside(r.lo, r.hi)) return r.message;
    // The matching unit range has already put h at 1 or more, so the division cannot meet zero.
    // The ratio may run from about 1:3 to 10:1: 100 by 400 gives 0.25 and is refused as too
    // narrow.
    const float ratio = w / h;
    if (ratio > 10.0f) return 61746;
    if (ratio < 0.33333f) return 61747;
    return 0;
  }

  void Refuse(UINT message) {
    ::MessageBox(m_hWnd, zu::resources::TextOr(message, "").c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
  }

  void Help(HWND h) { m_help.Add(h, kHelpExport); }
  void RemoveHelp() { m_help.Clear(); }
  HelpEntries m_help;
};

}  // namespace

std::unique_ptr<CExportChoice> MakeExportDialog(CWnd* parent, RBaseEnt* chart) {
  // OnInitDialog uses the chart without a test, so no dialog is made for a null one.
  if (!chart) return nullptr;
  return std::make_unique<CExportDlg>(parent, chart);
}

}  // namespace zu::dialogs

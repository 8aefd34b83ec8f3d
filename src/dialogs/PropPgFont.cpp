// The Font page: face and styles of the main title, subtitle and labels, and the table face,
// from the installed TrueType faces, with a sample of the face being chosen.
#include <zodorodu.h>
#include <zodorodu_gdi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "dialogs/apply.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/pages.h"

namespace zu::dialogs {

namespace {

// Lets the user pick a face and styles for each text line and stores them when the page is left.
// Opening the dialog enumerates the installed fonts; the callback sends each accepted face to the
// page window, whose message handler fills the lists. Activation then selects the chart's working
// faces, so enumeration has to come first. A change in a list or style box redraws the sample,
// while the chart is written in OnKillActive, which ends with ApplyChange. The rows of kLines
// drive these steps.
constexpr UINT kAddFontFace = 0xF7B;
constexpr int kSample = 1084;

// One line of the page: the list and its three style boxes (none for the table).
struct Line {
  int list;
  // Id of the bold box; italic and underline are the next two ids, as in 1010, 1011, 1012. Zero
  // means no boxes, and the style member pointers of that row are null, so their use must stay
  // behind a test of this field.
  int bold;
  CTrimString RBaseEnt::*faceInUse;
  int RBaseEnt::*boldInUse;
  int RBaseEnt::*italicInUse;
  int RBaseEnt::*underlineInUse;
  CTrimString RBaseEnt::*face[2];  // end user's copy, host value
  // Indexed like face: 0 is the end user's copy, 1 the host value.
  int RBaseEnt::*boldField[2];
  int RBaseEnt::*italicField[2];
  int RBaseEnt::*underlineField[2];
};

const Line kLines[4] = {
    {1009, 1010, &RBaseEnt::m_szMainTitleFontInUse, &RBaseEnt::m_nMainTitleBoldInUse, &RBaseEnt::m_nMainTitleItalicInUse,
     &RBaseEnt::m_nMainTitleUnderlineInUse, {&RBaseEnt::m_szCustomMainTitleFont, &RBaseEnt::m_szMainTitleFont},
     {&RBaseEnt::m_nCustomMainTitleBold, &RBaseEnt::m_nMainTitleBold},
     {&RBaseEnt::m_nCustomMainTitleItalic, &RBaseEnt::m_nMainTitleItalic},
     {&RBaseEnt::m_nCustomMainTitleUnderline, &RBaseEnt::m_nMainTitleUnderline}},
    {1013, 1014, &RBaseEnt::m_szSubTitleFontInUse, &RBaseEnt::m_nSubTitleBoldInUse, &RBaseEnt::m_nSubTitleItalicInUse,
     &RBaseEnt::m_nSubTitleUnderlineInUse, {&RBaseEnt::m_szCustomSubTitleFont, &RBaseEnt::m_szSubTitleFont},
     {&RBaseEnt::m_nCustomSubTitleBold, &RBaseEnt::m_nSubTitleBold},
     {&RBaseEnt::m_nCustomSubTitleItalic, &RBaseEnt::m_nSubTitleItalic},
     {&RBaseEnt::m_nCustomSubTitleUnderline, &RBaseEnt::m_nSubTitleUnderline}},
    {1017, 1018, &RBaseEnt::m_szLabelFontInUse, &RBaseEnt::m_nLabelBoldInUse, &RBaseEnt::m_nLabelItalicInUse,
     &RBaseEnt::m_nLabelUnderlineInUse, {&RBaseEnt::m_szCustomLabelFont, &RBaseEnt::m_szLabelFont},
     {&RBaseEnt::m_nCustomLabelBold, &RBaseEnt::m_nLabelBold},
     {&RBaseEnt::m_nCustomLabelItalic, &RBaseEnt::m_nLabelItalic},
     {&RBaseEnt::m_nCustomLabelUnderline, &RBaseEnt::m_nLabelUnderline}},
    {1021, 0, &RBaseEnt::m_szTableFontInUse, nullptr, nullptr, nullptr,
     {&RBaseEnt::m_szCustomTableFont, &RBaseEnt::m_szTableFont}, {nullptr, nullptr}, {nullptr, nullptr},
     {nullptr, nullptr}},
};

// A stored face is the name alone or "name|charset".
void SplitFace(std::string& face, unsigned& charset) {
  // "Name|238" becomes "Name" with charset 238; a face without a bar keeps its text and gets
  // charset 0.
  charset = 0;
  const size_t bar = face.find('|');
  if (bar == std::string::npos) return;
  charset = static_cast<unsigned>(std::strtoul(face.c_str() + bar + 1, nullptr, 10));
  face.resize(bar);
}

std::string JoinFace(const std::string& face, unsigned charset, int chartCharset) {
  // The suffix is written just when it tells something: charset 238 gives "Name|238" in a chart of
  // charset 0 but plain "Name" in a chart of charset 238. Values of 256 and up do not fit a
  // charset byte and are dropped.
  if (static_cast<int>(charset) == chartCharset || charset >= 256) return face;
  return face + "|" + std::to_string(charset);
}

class CPropPgFont : public CPropPage {
 public:
  CPropPgFont() : CPropPage(141, "Font") {}
  ~CPropPgFont() override {
    // WM_SETFONT does not pass ownership to the control, so the page deletes the last sample font
    // itself.
    if (m_hSample) ::DeleteObject(m_hSample);
  }

 protected:
  BOOL OnInitDialog() override {
    const int type = m_pChart->m_nObjectType;
    if (type != ZUOT_GRAPH) {
      Show(1022, false);
      Show(1021, false);
    }
    // The enumeration runs to its end inside this call, so the lists are full before OnSetActive
    // searches them.
    HDC dc = ::GetDC(Window());
    ::EnumFontFamilies(dc, nullptr, &CPropPgFont::EnumFace, static_cast<LPARAM>(Window()));
    ::ReleaseDC(Window(), dc);
    // A context of 0 means that the page gets no help topic.
    const WORD context = type == ZUOT_GRAPH ? 110 : type == ZUOT_PIECHART ? 280 : type == ZUOT_SGRAPH3D ? 0 : 200;
    if (context) {
      Help(Window(), context);
      Help(1009, 1021, context);
    }
    return TRUE;
  }

  BOOL OnSetActive() override {
    RBaseEnt& c = *m_pChart;
    for (int i = 0; i < 4; ++i) {
      const Line& l = kLines[i];
      m_face[i] = static_cast<const char*>(c.*l.faceInUse);
      // The lists hold bare names, so the charset suffix must be off before the search.
      SplitFace(m_face[i], m_charset[i]);
      HWND list = Item(l.list);
      // Starting at -1 searches the whole list. A face that is not installed yields CB_ERR, also
      // -1, which CB_SETCURSEL takes as a request to clear the selection.
      const LRESULT at = ::SendMessage(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(m_face[i].c_str()));
      ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
      if (l.bold) {
        Check(l.bold, c.*l.boldInUse != 0);
        Check(l.bold + 1, c.*l.italicInUse != 0);
        Check(l.bold + 2, c.*l.underlineInUse != 0);
      }
    }
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    RBaseEnt& c = *m_pChart;
    // Picks the element of the two-entry member arrays in kLines: 1 writes the host values, 0 the
    // end user's copies.
    const int set = c.m_nCustomizeHostValues ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
      const Line& l = kLines[i];
      const std::string face = JoinFace(Selected(l.list), m_charset[i], c.m_nCharSet);
      c.*l.face[set] = face.c_str();
      c.*l.faceInUse = face.c_str();  // so that the end user's snapshot keeps it
      if (l.bold) {
        c.*l.boldField[set] = c.*l.boldInUse = Checked(l.bold) ? 1 : 0;
        c.*l.italicField[set] = c.*l.italicInUse = Checked(l.bold + 1) ? 1 : 0;
        c.*l.underlineField[set] = c.*l.underlineInUse = Checked(l.bold + 2) ? 1 : 0;
      }
    }
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    for (int i = 0; i < 4; ++i) {
      const Line& l = kLines[i];
      // The three boxes form one id range: 1015 lies in 1014 to 1016 and so redraws the sample for
      // row 1, the subtitle.
      if ((id == l.list && code == CBN_SELCHANGE) || (l.bold && id >= l.bold && id <= l.bold + 2 && code == BN_CLICKED))
        UpdateSample(i);
    }
  }

  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) override {
    if (msg != kAddFontFace) return 0;
    *handled = true;
    const char* face = reinterpret_cast<const char*>(lp);
    if (!face) return 0;
    for (const Line& l : kLines) ::SendMessage(Item(l.list), CB_ADDSTRING, 0, lp);
    // The name belongs to the running enumeration, so it is copied. Both vectors must grow
    // together, as UpdateSample pairs them by index.
    m_faces.emplace_back(face);
    m_faceCharsets.push_back(static_cast<unsigned>(wp));
    return 0;
  }

 private:
  static int EnumFace(const LOGFONTA* lf, const TEXTMETRICA*, DWORD fontType, LPARAM lParam) {
    if ((fontType & TRUETYPE_FONTTYPE) && lf->lfCharSet != SYMBOL_CHARSET)
      ::SendMessage(static_cast<HWND>(lParam), kAddFontFace, lf->lfCharSet,
                    reinterpret_cast<LPARAM>(lf->lfFaceName));
    // Nonzero keeps the enumeration going, also past a face that was skipped.
    return 1;
  }

  std::string Selected(int id) const {
    HWND list = Item(id);
    const LRESULT sel = ::SendMessage(list, CB_GETCURSEL, 0, 0);
    if (sel < 0) return std::string();
    const LRESULT n = ::SendMessage(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(sel), 0);
    if (n < 0) return std::string();
    // One extra character takes the terminator that CB_GETLBTEXT writes; the resize below drops it
    // again, so a length of 5 uses a buffer of 6.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    ::SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(n));
    return text;
  }

  void UpdateSample(int line) {
    HWND sample = Item(kSample);
    if (!sample) return;
    ::SendMessage(sample, WM_SETREDRAW, FALSE, 0);
    if (WindowText(sample, 63).empty()) ::SetWindowText(sample, "AaBbCcDdEeFfGg");
    const Line& l = kLines[line];
    const std::string face = Selected(l.list);
    // Redraw is off at this point, so an empty face skips the font change but must still reach the
    // lines that turn it on again.
    if (!face.empty()) {
      RECT rc;
      ::GetClientRect(sample, &rc);
      LOGFONTA lf{};
      // A positive height asks for the cell height: a client area 40 pixels high gives a font of
      // 36.
      lf.lfHeight = rc.bottom - rc.top - 4;
      lf.lfWeight = l.bold && Checked(l.bold) ? 800 : 400;
      lf.lfItalic = l.bold && Checked(l.bold + 1) ? 1 : 0;
      lf.lfUnderline = l.bold && Checked(l.bold + 2) ? 1 : 0;
      for (size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i] == face) lf.lfCharSet = static_cast<BYTE>(m_faceCharsets[i]);
      // The copy stops one short of the field, and the zeroed structure supplies the terminator.
      face.copy(lf.lfFaceName, sizeof lf.lfFaceName - 1);
      if (m_hSample) ::DeleteObject(m_hSample);
      m_hSample = ::CreateFontIndirect(&lf);
      ::SendMessage(sample, WM_SETFONT, static_cast<WPARAM>(m_hSample), TRUE);
    }
    ::SendMessage(sample, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(sample, nullptr, TRUE);
    ::UpdateWindow(sample);
  }

  std::string m_face[4];
  unsigned m_charset[4] = {};
  std::vector<std::string> m_faces;
  std::vector<unsigned> m_faceCharsets;
  HFONT m_hSample = 0;
};

}  // namespace

std::unique_ptr<CPropPage> MakeFontPage() { return std::make_unique<CPropPgFont>(); }

}  // namespace zu::dialogs

// The Style page: each subset's colour, point type and line type; for a 3D chart that is not
// a scatter plot, the surface colours (or one per subset for contour colouring). It writes
// the chart's arrays directly: they have no end user's copies.
#include <zodorodu.h>
#include <zodorodu_gdi.h>

#include <cstdlib>

#include "chartbase/RBaseEnt.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/apply.h"
#include "dialogs/pages.h"
#include "dialogs/stylecombos.h"
#include "graph3d/SGraph3D.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kSubsetList = 1635;
constexpr int kPointList = 1636;
constexpr int kLineList = 1637;
constexpr int kPointLabel = 1639;
constexpr int kLineLabel = 1640;
constexpr int kTextMax = 80;

// The page edits working copies: OnSetActive copies the chart's colours, point types and line
// types into m_colors, m_pointTypes and m_lineTypes, the handlers change those copies, and
// OnKillActive copies them back. Until that step the chart's own arrays are untouched.
class CPropPgStyle : public CPropPage {
 public:
  // m_pChart is not usable here: CPropSheet::AddPages sets it only after MakeStylePage has
  // returned.
  CPropPgStyle() : CPropPage(149, "Style") {}

  // CPropSheet::LeaveActive reads this. Leaving this page therefore does not mark the sheet as
  // applied, and OnOK still takes the end user's snapshot unless something else has set the mark.
  bool TakesPartInSwitch() const override { return false; }

 protected:
  BOOL OnInitDialog() override {
    // Subclassing enters both combos in the permanent handle map, which is where ToList looks for
    // the object that draws, measures and compares their items.
    m_point.SubclassWindow(Item(kPointList));
    m_line.SubclassWindow(Item(kLineList));
    // The font sizes the closed boxes from the measured item height.
    for (int id : {kPointList, kLineList})
      ::SendMessage(Item(id), WM_SETFONT, static_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    // The sixteen swatches have consecutive ids, so palette entry i belongs to control
    // kFirstSwatch + i. OnKillActive relies on the same pairing.
    for (int i = 0; i < 16; ++i) {
      AttachSwatch(Item(kFirstSwatch + i));
      SetSwatchColor(Item(kFirstSwatch + i), m_pChart->m_crStylePagePalette[i]);
    }
    return TRUE;
  }

  BOOL OnSetActive() override {
    RBaseEnt& c = *m_pChart;
    HWND list = Item(kSubsetList);
    ::SendMessage(list, LB_RESETCONTENT, 0, 0);
    m_nSubsets = c.m_nSubsets;
    m_colors.Copy(c.m_craSubsetColors);
    m_pointTypes.Copy(c.m_naSubsetPointTypes);
    m_lineTypes.Copy(c.m_naSubsetLineTypes);
    // A failed cast gives null, and the page then falls back to the subset layout below.
    auto* s3d = c.m_nObjectType == ZUOT_SGRAPH3D ? dynamic_cast<SGraph3D*>(&c) : nullptr;
    const bool surface = s3d && s3d->m_nPolygonMode != 4;
    if (!surface) {
      for (int s = 0; s < m_nSubsets; ++s) AddEntry(static_cast<const char*>(c.m_szaSubsetLabels.GetLabel(s)));
      ::SendMessage(Item(kPointList), CB_RESETCONTENT, 0, 0);
      // The text is only a placeholder: the entry's index is itself the point type, as OnCommand
      // stores it.
      for (int i = 0; i < 12; ++i) ::SendMessage(Item(kPointList), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(" "));
      ::SendMessage(Item(kLineList), CB_RESETCONTENT, 0, 0);
      // The entry's text is the line type's code, which OnCommand reads back. Inserting at i,
      // rather than adding, keeps entry i equal to kCodes[i] even in a sorted list, and
      // SelectSubset depends on that.
      for (int i = 0; i < 10; ++i) {
        const std::string text = std::to_string(CLineTypeCombo::kCodes[i]);
        ::SendMessage(Item(kLineList), CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.c_str()));
      }
    } else {
      // Surface colours have no point or line type. The two combos are hidden together with their
      // labels, and this branch does not fill them.
      for (int id : {kPointList, kLineList, kPointLabel, kLineLabel}) Show(id, false);
      // The order of the rows matters, because row n edits m_colors entry n. With method 1 the
      // solid colour is entry 0 and the wireframe colour entry 1, while with method 0 the
      // wireframe colour is entry 0.
      switch (s3d->m_nPlottingMethodInUse) {
        case 0: AddEntry(zu::resources::TextOr(62158, "WireFrame Color", kTextMax).c_str()); break;
        case 1:
          AddEntry(zu::resources::TextOr(62159, "Solid Color", kTextMax).c_str());
          AddEntry(zu::resources::TextOr(62158, "WireFrame Color", kTextMax).c_str());
          break;
        case 2: AddEntry(zu::resources::TextOr(62159, "Solid Color", kTextMax).c_str()); break;
        case 3: AddEntry(zu::resources::TextOr(62160, "Pixel Color", kTextMax).c_str()); break;
        case 4: {
          // One colour per subset; without stored labels the subsets' default labels.
          const int stored = c.m_szaSubsetLabels.GetSize();
          const int count = stored > 0 ? stored : m_nSubsets;
          for (int s = 0; s < count; ++s) AddEntry(static_cast<const char*>(c.m_szaSubsetLabels.GetLabel(s)));
          break;
        }
        default: break;
      }
    }
    ::SendMessage(list, LB_SETCURSEL, 0, 0);
    // Setting the selection by message sends no LBN_SELCHANGE, so the first row's colour and types
    // must be shown by an explicit call.
    SelectSubset(0);
    SetModified(FALSE);
    return TRUE;
  }

  // Writes all three arrays and the palette back, whether or not anything was changed. It returns
  // TRUE on every path, so this page does not hold the user back from another tab or from OK.
  BOOL OnKillActive() override {
    RBaseEnt& c = *m_pChart;
    c.ReinitializeCustoms();
    c.ResetImage(ZURI_TOTAL, 0, 0);
    c.m_craSubsetColors.Copy(m_colors);
    c.m_naSubsetPointTypes.Copy(m_pointTypes);
    c.m_naSubsetLineTypes.Copy(m_lineTypes);
    for (int i = 0; i < 16; ++i) c.m_crStylePagePalette[i] = GetSwatchColor(Item(kFirstSwatch + i));
    c.m_nCustomized = 1;
    Redraw(c);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if (id == kSubsetList && code == LBN_SELCHANGE) {
      SelectSubset(Selected());
    } else if (id == kPointList && code == CBN_SELCHANGE) {
      const LRESULT entry = ::SendMessage(Item(kPointList), CB_GETCURSEL, 0, 0);
      // With no entry chosen the combo answers CB_ERR, which is -1, and the stored type stays as
      // it is.
      if (entry >= 0) m_pointTypes.SetAt(Selected(), static_cast<UINT>(entry));
    } else if (id == kLineList && code == CBN_SELCHANGE) {
      const LRESULT entry = ::SendMessage(Item(kLineList), CB_GETCURSEL, 0, 0);
      char text[16] = {};
      // The length leaves out the terminating null, so at most 15 characters are accepted for the
      // 16-byte buffer.
      if (entry >= 0 && ::SendMessage(Item(kLineList), CB_GETLBTEXTLEN, static_cast<WPARAM>(entry), 0) < 16) {
        ::SendMessage(Item(kLineList), CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(text));
        // The code is stored, not the position: choosing entry i stores kCodes[i].
        m_lineTypes.SetAt(Selected(), static_cast<UINT>(std::atoi(text)));
      }
    }
  }

  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) override {
    switch (msg) {
      case kSwatchClick: {
        *handled = true;
        const int id = static_cast<int>(wp);
        // A click from an id outside the swatch range is reported as handled but changes nothing.
        if (id < kFirstSwatch || id > kLastSwatch) return 1;
        SelectSwatch(id);
        const int s = Selected();
        // Without a selected row the click only moves the highlight. Otherwise the colour goes
        // into the working copy, and both combos must be repainted because they draw their items
        // in m_crColor.
        if (s >= 0) {
          const COLORREF color = GetSwatchColor(Item(id));
          m_colors.SetAt(s, color);
          m_point.m_crColor = m_line.m_crColor = color;
          ::InvalidateRect(Item(kPointList), nullptr, TRUE);
          ::InvalidateRect(Item(kLineList), nullptr, TRUE);
        }
        return 1;
      }
      // Owner-drawn items are drawn, measured and compared by the list's own object.
      case WM_DRAWITEM: {
        auto* d = reinterpret_cast<LPDRAWITEMSTRUCT>(lp);
        return ToList(d ? d->hwndItem : HWND{}, handled, [&](CWnd& ctl) -> LRESULT {
          ctl.DrawItem(d);
          return TRUE;
        });
      }
      case WM_MEASUREITEM: {
        auto* m = reinterpret_cast<LPMEASUREITEMSTRUCT>(lp);
        // MEASUREITEMSTRUCT carries no window handle, so the combo is found through the control id
        // in wp. A null structure becomes a null window, which ToList leaves unhandled.
        return ToList(m ? Item(static_cast<int>(wp)) : HWND{}, handled, [&](CWnd& ctl) -> LRESULT {
          ctl.MeasureItem(m);
          return TRUE;
        });
      }
      case WM_COMPAREITEM: {
        auto* ci = reinterpret_cast<LPCOMPAREITEMSTRUCT>(lp);
        return ToList(ci ? Item(static_cast<int>(wp)) : HWND{}, handled,
                      [&](CWnd& ctl) -> LRESULT { return ctl.CompareItem(ci); });
      }
      default: return 0;
    }
  }

 private:
  // An owner-drawn list's message for the list's object; 0 (unhandled) when it has none.
  template <class Forward>
  static LRESULT ToList(HWND list, bool* handled, Forward forward) {
    // The permanent lookup creates no temporary wrapper, so a control without an object of its own
    // yields null and *handled keeps its value.
    CWnd* ctl = list ? CWnd::FromHandlePermanent(list) : nullptr;
    if (!ctl) return 0;
    *handled = true;
    return forward(*ctl);
  }

  void AddEntry(const char* text) {
    ::SendMessage(Item(kSubsetList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""));
  }

  // The result is -1 (LB_ERR) when no row is selected.
  int Selected() const { return static_cast<int>(::SendMessage(Item(kSubsetList), LB_GETCURSEL, 0, 0)); }

  // Shows subset s: the lists draw in its colour, its swatch is highlighted and its point and
  // line types are chosen.
  void SelectSubset(int s) {
    const COLORREF color = m_colors.GetAt(s);
    m_point.m_crColor = m_line.m_crColor = color;
    // Several swatches may hold the same colour, and the first one wins. If none matches, the
    // highlight stays where it was.
    for (int id = kFirstSwatch; id <= kLastSwatch; ++id) {
      if (GetSwatchColor(Item(id)) == color) {
        SelectSwatch(id);
        break;
      }
    }
    // A type without an entry becomes -1, which clears the combo. With twelve entries, type 11
    // selects the last one and type 12 selects nothing.
    const int point = s >= 0 && s < m_pointTypes.GetSize() ? static_cast<int>(m_pointTypes.GetAt(s)) : -1;
    const LRESULT points = ::SendMessage(Item(kPointList), CB_GETCOUNT, 0, 0);
    ::SendMessage(Item(kPointList), CB_SETCURSEL, point >= 0 && point < points ? point : -1, 0);
    // Turns the stored code back into an entry index, the reverse of what OnCommand does. A code
    // that is not in kCodes leaves -1.
    int lineEntry = -1;
    if (s >= 0 && s < m_lineTypes.GetSize())
      for (int i = 0; i < 10; ++i)
        if (CLineTypeCombo::kCodes[i] == static_cast<int>(m_lineTypes.GetAt(s))) lineEntry = i;
    // The entry must also exist in the combo, which has not been filled in the surface layout.
    if (lineEntry >= ::SendMessage(Item(kLineList), CB_GETCOUNT, 0, 0)) lineEntry = -1;
    ::SendMessage(Item(kLineList), CB_SETCURSEL, static_cast<WPARAM>(lineEntry), 0);
    ::InvalidateRect(Item(kPointList), nullptr, TRUE);
    ::InvalidateRect(Item(kLineList), nullptr, TRUE);
  }

  void SelectSwatch(int id) {
    // The others are cleared before the new one is set, so at most one swatch is highlighted.
    // SelectSubset and the swatch click both rely on this.
    for (int i = kFirstSwatch; i <= kLastSwatch; ++i)
      if (i != id && IsSwatchSelected(Item(i))) SetSwatchSelected(Item(i), false);
    if (!IsSwatchSelected(Item(id))) SetSwatchSelected(Item(id), true);
  }

  CPointTypeCombo m_point;
  CLineTypeCombo m_line;
  CColorArray m_colors;
  NCUIntArray m_pointTypes;
  NCUIntArray m_lineTypes;
  int m_nSubsets = 0;
};

}  // namespace

std::unique_ptr<CPropPage> MakeStylePage() { return std::make_unique<CPropPgStyle>(); }

}  // namespace zu::dialogs

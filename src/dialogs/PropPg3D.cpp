// The three-dimensional chart's own pages: General (titles, viewing style, font size, grid
// lines, precision, annotations, rotation animation, bounding box) and More (rotation detail
// and increment, shading, 2D contour, the plotting methods).
#include <zodorodu.h>

#include <string>

#include "graph3d/SGraph3D.h"
#include "dialogs/apply.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/pages.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kScatter = 4;  // the polygon mode of scatter plots

// After a 3D page wrote its working values: the host values take the page's shared settings
// in host mode; then the common apply steps (the end user's snapshot in end-user mode).
void Apply3D(SGraph3D& s) {
  if (s.m_nCustomizeHostValues) {
    s.m_nViewingStyle = s.m_nViewingStyleInUse;
    s.m_nFontSize = s.m_nFontSizeInUse;
    s.m_nGridLines = s.m_nGridLinesInUse;
    s.m_nPrecision = s.m_nPrecisionInUse;
    s.m_nShowAnnotations = s.m_nShowAnnotationsInUse;
    s.m_nPlottingMethod = s.m_nPlottingMethodInUse;
    s.m_nComparisonPlottingMethod = s.m_nComparisonPlottingMethodInUse;
  }
  ApplyChange(&s);
}

// The radio groups in page order; Apply3D gives the host's values theirs. The check boxes
// show checked for 1 only.
const PageSetting<SGraph3D> kGeneralSettings[] = {
    {1101, 1103, &SGraph3D::m_nViewingStyleInUse},
    {1086, 1088, &SGraph3D::m_nFontSizeInUse},
    {1540, 1543, &SGraph3D::m_nGridLinesInUse},
    {1560, 1567, &SGraph3D::m_nPrecisionInUse},
    {1614, 1616, &SGraph3D::m_nShowBoundingBox},
};

class CPropPg3DGeneral : public CPropPage {
 public:
  CPropPg3DGeneral() : CPropPage(146, "General") {}

 protected:
  BOOL OnInitDialog() override {
    const auto& s = static_cast<SGraph3D&>(*m_pChart);
    // Both still show their setting.
    if (!s.m_nAllowAnnotationControl) Enable(1609, false);
    if (!s.m_nAllowAnimation) Enable(1621, false);
    for (int decimals = 4; decimals <= 7; ++decimals)
      if (s.m_nMaxPrecision < decimals) Show(1560 + decimals, false);
    return TRUE;
  }

  BOOL OnSetActive() override {
    auto& s = static_cast<SGraph3D&>(*m_pChart);
    ShowTitles();
    ShowSettings(s, kGeneralSettings);
    Check(1609, s.m_nShowAnnotationsInUse == 1);
    Check(1621, s.m_nAnimation == 1);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    auto& s = static_cast<SGraph3D&>(*m_pChart);
    ReadTitles();
    ReadSettings(s, kGeneralSettings);
    s.m_nShowAnnotationsInUse = Checked(1609) ? 1 : 0;
    s.m_nAnimation = Checked(1621) ? 1 : 0;
    Apply3D(s);
    SetModified(FALSE);
    return TRUE;
  }
};

// The plotting methods a list may offer: the string, the text without a string table, and
// the code the item carries.
struct Method {
  UINT string;
  const char* fallback;
  int code;
};
// The texts pad the name so that the code lies beyond the list's visible width.
const Method kPoints{61758, "Points                                              2", 2};
const Method kLine{61756, "Line                                                0", 0};
const Method kPointsPlusLine{61777, "Points+Line                                       17", 17};
const Method kWireFrame{62153, "Wire Frame                                        25", 25};
const Method kSurface{62154, "Surface                                           26", 26};
const Method kShading{62155, "Surface with Shading                              27", 27};
const Method kContour{62156, "Surface with Contouring                           29", 29};
const Method kPixels{62157, "Pixels                                            28", 28};

// The 3D method of an item's code.
int MethodOfCode(int code, bool scatter) {
  if (scatter) return code == 0 ? 1 : code == 17 ? 2 : 0;
  switch (code) {
    case 26: return 1;
    case 27: return 2;
    case 28: return 3;
    case 29: return 4;
    default: return 0;
  }
}

constexpr int kIncrement = 1617;
constexpr int kMethods = 1629;
constexpr int kComparisonMethods = 1630;

class Proppg10 : public CPropPage {
 public:
  Proppg10() : CPropPage(147, "More") {}

 protected:
  BOOL OnInitDialog() override {
    auto& s = static_cast<SGraph3D&>(*m_pChart);
    HWND increment = Item(kIncrement);
    for (const char* degrees : {"15", "10", "5", "2", "1", "-1", "-2", "-5", "-10", "-15"})
      ::SendMessage(increment, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(degrees));
    const bool scatter = s.m_nPolygonMode == kScatter;
    if (!s.m_nAllow2DContour || s.m_nPolygonMode >= 2)
      for (int id : {1632, 1624, 1625, 1626, 1627, 1628}) Show(id, false);
    if (!s.m_nAllowPlotCustomization)
      for (int id : {1633, 1631, kMethods, kComparisonMethods}) Show(id, false);
    if (scatter) {
      for (int id : {1634, 1622, 1623, 1618}) Show(id, false);
      // The detail group keeps a tab stop: its first shown button starts it.
      HWND plotting = Item(1619);
      ::SetWindowLong(plotting, GWL_STYLE, ::GetWindowLong(plotting, GWL_STYLE) | WS_GROUP | WS_TABSTOP);
    }
    if (scatter) {
      const std::pair<const Method*, int> offered[3] = {
          {&kPoints, s.m_nAllowPoint}, {&kLine, s.m_nAllowLine}, {&kPointsPlusLine, s.m_nAllowPointsPlusLine}};
      for (const auto& [method, allowed] : offered)
        if (allowed) {
          AddMethod(kMethods, *method);
          AddMethod(kComparisonMethods, *method);
        }
      if (!s.m_nComparisonSubsets) {
        Show(kComparisonMethods, false);
        Show(1631, false);
      }
    } else {
      const std::pair<const Method*, int> offered[5] = {{&kWireFrame, s.m_nAllowWireframe},
                                                        {&kSurface, s.m_nAllowSolidSurface},
                                                        {&kShading, s.m_nAllowSurfaceShading},
                                                        {&kContour, s.m_nAllowSurfaceContour},
                                                        {&kPixels, s.m_nAllowPixels}};
      // Contouring and pixels only for a surface of polygon mode 1.
      const int count = s.m_nPolygonMode == 1 ? 5 : 3;
      for (int i = 0; i < count; ++i)
        if (offered[i].second) AddMethod(kMethods, *offered[i].first);
      Show(kComparisonMethods, false);
      Show(1631, false);
    }
    return TRUE;
  }

  BOOL OnSetActive() override {
    auto& s = static_cast<SGraph3D&>(*m_pChart);
    const bool scatter = s.m_nPolygonMode == kScatter;
    ::SendMessage(Item(kIncrement), CB_SETCURSEL, static_cast<WPARAM>(s.m_nRotationIncrement), 0);
    CheckRadio(1618, 1620, s.m_nRotationDetail);
    CheckRadio(1624, 1628, s.m_nShow2DContour);
    CheckRadio(1622, 1623, s.m_nShadingStyle);
    SelectMethod(kMethods, s.m_nPlottingMethodInUse, scatter);
    if (scatter && s.m_nComparisonSubsets) SelectMethod(kComparisonMethods, s.m_nComparisonPlottingMethodInUse, true);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    auto& s = static_cast<SGraph3D&>(*m_pChart);
    const bool scatter = s.m_nPolygonMode == kScatter;
    s.m_nRotationDetail = RadioOffset(1618, 1620, s.m_nRotationDetail);
    s.m_nShow2DContour = RadioOffset(1624, 1628, s.m_nShow2DContour);
    const LRESULT increment = ::SendMessage(Item(kIncrement), CB_GETCURSEL, 0, 0);
    if (increment >= 0) s.m_nRotationIncrement = static_cast<int>(increment);
    s.m_nShadingStyle = RadioOffset(1622, 1623, s.m_nShadingStyle);
    // With no entry chosen (none offered, or the method in effect is not among them) the
    // method in effect stays.
    s.m_nPlottingMethodInUse = ChosenMethod(kMethods, scatter, s.m_nPlottingMethodInUse);
    if (scatter && s.m_nComparisonSubsets)
      s.m_nComparisonPlottingMethodInUse = ChosenMethod(kComparisonMethods, true, s.m_nComparisonPlottingMethodInUse);
    Apply3D(s);
    SetModified(FALSE);
    return TRUE;
  }

 private:
  // The item keeps its code as its data: the text is only shown.
  void AddMethod(int id, const Method& method) {
    HWND list = Item(id);
    const std::string text = zu::resources::TextOr(method.string, method.fallback, 80);
    const LRESULT at = ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0) ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(method.code));
  }

  void SelectMethod(int id, int method, bool scatter) {
    HWND list = Item(id);
    const int n = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    int pick = -1;
    for (int i = 0; i < n && pick < 0; ++i)
      if (MethodOfCode(static_cast<int>(::SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)), scatter) ==
          method)
        pick = i;
    ::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(pick), 0);
  }

  int ChosenMethod(int id, bool scatter, int keep) const {
    HWND list = Item(id);
    const LRESULT sel = ::SendMessage(list, LB_GETCURSEL, 0, 0);
    if (sel < 0) return keep;
    return MethodOfCode(static_cast<int>(::SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)), scatter);
  }
};

}  // namespace

std::unique_ptr<CPropPage> Make3DGeneralPage() { return std::make_unique<CPropPg3DGeneral>(); }
std::unique_ptr<CPropPage> Make3DMorePage() { return std::make_unique<Proppg10>(); }

}  // namespace zu::dialogs

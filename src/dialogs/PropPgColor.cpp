// The Color page: the seven attribute colours of the set the viewing style in effect uses,
// chosen from sixteen swatches whose colours the chart keeps.
#include <zodorodu.h>

#include "charts/PieChart.h"
#include "chartbase/RBaseEnt.h"
#include "dialogs/apply.h"
#include "dialogs/pages.h"

namespace zu::dialogs {

namespace {

// Edits seven colours as a draft and writes them to the chart when the page is left. Activation
// copies the working set of the viewing style into m_edited; a click on an attribute radio
// highlights the swatch with that colour, and a click on a swatch puts its colour into the checked
// attribute. Leaving stores the draft in the working colours and in either the host's or the end
// user's fields, then calls ApplyChange. The draft must be loaded before a swatch is matched,
// because matching reads it.
constexpr int kFirstAttribute = 201;
constexpr int kLastAttribute = 207;
// Element of the working colour arrays that each attribute radio takes, in page order.
constexpr int kElement[7] = {1, 0, 2, 3, 4, 5, 6};

class CPropPgColor : public CPropPage {
 public:
  CPropPgColor() : CPropPage(142, "Color") {}

 protected:
  BOOL OnInitDialog() override {
    for (int i = 0; i < 16; ++i) {
      AttachSwatch(Item(kFirstSwatch + i));
      SetSwatchColor(Item(kFirstSwatch + i), m_pChart->m_crColorPagePalette[i]);
    }
    CheckRadio(kFirstAttribute, kLastAttribute, 0);
    // Radios 206 and 207 are offsets 5 and 6, the table colours, which stay enabled for a
    // ZUOT_GRAPH chart alone.
    if (m_pChart->m_nObjectType != ZUOT_GRAPH) {
      Enable(206, false);
      Enable(207, false);
    }
    Help(Window(), 120);
    Help(kFirstAttribute, kLastAttribute, 120);
    Help(kFirstSwatch, kLastSwatch, 120);
    return TRUE;
  }

  BOOL OnSetActive() override {
    const COLORREF* set = InUse();
    // Page order and working order differ in the first two places: radio 201 (offset 0) takes
    // element 1, the desk foreground, and radio 202 takes element 0, the desk background.
    for (int i = 0; i < 7; ++i) m_loaded[i] = m_edited[i] = set[kElement[i]];
    CheckRadio(kFirstAttribute, kLastAttribute, 0);
    SelectMatchingSwatch(kFirstAttribute);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    RBaseEnt& c = *m_pChart;
    // The palette is read back from the swatches, so a swatch colour changed while the page was up
    // is kept even if no attribute took it.
    for (int i = 0; i < 16; ++i) c.m_crColorPagePalette[i] = GetSwatchColor(Item(kFirstSwatch + i));
    for (int i = 0; i < 7; ++i) m_loaded[i] = m_edited[i];
    const bool mono = c.m_nViewingStyleInUse != 0;
    const bool host = c.m_nCustomizeHostValues != 0;
    COLORREF* colour[7];
    COLORREF* monoSet[7];
    Fields(host, false, colour);
    Fields(host, true, monoSet);
    COLORREF** edited = mono ? monoSet : colour;
    COLORREF** other = mono ? colour : monoSet;
    const COLORREF* otherInUse = mono ? c.m_crColorsInUse : c.m_crMonoColorsInUse;
    // Both sets go to the chosen owner's fields, the edited one from the draft and the other from
    // its working colours, so the fields agree with the working arrays when ApplyChange runs.
    for (int i = 0; i < 7; ++i) {
      *edited[i] = m_edited[i];
      *other[i] = otherInUse[kElement[i]];
    }
    // The edited set goes into the working colours too, so that the end user's snapshot keeps it.
    COLORREF* inUse = mono ? c.m_crMonoColorsInUse : c.m_crColorsInUse;
    for (int i = 0; i < 7; ++i) inUse[kElement[i]] = m_edited[i];
    ApplyChange(m_pChart);
    // Done after ApplyChange, so the end user's copies take the working values as that call leaves
    // them.
    if (c.m_nObjectType == ZUOT_PIECHART && !host) {
      auto& pie = static_cast<PieChart&>(c);
      pie.m_nCustomDataLabelType = pie.m_nDataLabelTypeInUse;
      pie.m_nCustomGroupPercent = pie.m_nGroupPercentInUse;
      pie.m_nCustomSliceMode = pie.m_nSliceModeInUse;
    }
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if (code == 0 && id >= kFirstAttribute && id <= kLastAttribute) SelectMatchingSwatch(id);
  }

  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM, bool* handled) override {
    if (msg != kSwatchClick) return 0;
    *handled = true;
    const int id = static_cast<int>(wp);
    if (id < kFirstSwatch || id > kLastSwatch) return 1;
    SelectSwatch(id);
    const int attribute = CheckedOffset(Window(), kFirstAttribute, kLastAttribute);
    // The draft alone changes here. With no radio checked the offset is negative and the click
    // just moves the highlight.
    if (attribute >= 0) m_edited[attribute] = GetSwatchColor(Item(id));
    return 1;
  }

 private:
  const COLORREF* InUse() const {
    return m_pChart->m_nViewingStyleInUse == 0 ? m_pChart->m_crColorsInUse : m_pChart->m_crMonoColorsInUse;
  }

  // The chart fields of one set in page order.
  void Fields(bool host, bool mono, COLORREF* out[7]) {
    // Position n of the output must belong to radio 201 + n, since OnKillActive pairs it with
    // m_edited[n].
    RBaseEnt& c = *m_pChart;
    if (host && !mono) {
      COLORREF* f[7] = {&c.m_crDeskForeColor,  &c.m_crDeskBackColor,  &c.m_crShadowColor,   &c.m_crGraphForeColor,
                        &c.m_crGraphBackColor, &c.m_crTableForeColor, &c.m_crTableBackColor};
      std::copy(f, f + 7, out);
    } else if (host) {
      COLORREF* f[7] = {&c.m_crMonoDeskForeColor,  &c.m_crMonoDeskBackColor,  &c.m_crMonoShadowColor,
                        &c.m_crMonoGraphForeColor, &c.m_crMonoGraphBackColor, &c.m_crMonoTableForeColor,
                        &c.m_crMonoTableBackColor};
      std::copy(f, f + 7, out);
    } else if (!mono) {
      COLORREF* f[7] = {&c.m_crCustomDeskForeColor,  &c.m_crCustomDeskBackColor,  &c.m_crCustomShadowColor,
                        &c.m_crCustomGraphForeColor, &c.m_crCustomGraphBackColor, &c.m_crCustomTableForeColor,
                        &c.m_crCustomTableBackColor};
      std::copy(f, f + 7, out);
    } else {
      COLORREF* f[7] = {&c.m_crCustomMonoDeskForeColor,  &c.m_crCustomMonoDeskBackColor,
                        &c.m_crCustomMonoShadowColor,    &c.m_crCustomMonoGraphForeColor,
                        &c.m_crCustomMonoGraphBackColor, &c.m_crCustomMonoTableForeColor,
                        &c.m_crCustomMonoTableBackColor};
      std::copy(f, f + 7, out);
    }
  }

  void SelectSwatch(int id) {
    for (int i = kFirstSwatch; i <= kLastSwatch; ++i)
      if (i != id && IsSwatchSelected(Item(i))) SetSwatchSelected(Item(i), false);
    if (!IsSwatchSelected(Item(id))) SetSwatchSelected(Item(id), true);
  }

  void SelectMatchingSwatch(int radio) {
    if (radio < kFirstAttribute || radio > kLastAttribute) return;
    const COLORREF want = m_edited[radio - kFirstAttribute];
    // The first match wins when swatches share a colour; with no match the highlight stays where
    // it was.
    for (int i = kFirstSwatch; i <= kLastSwatch; ++i) {
      if (GetSwatchColor(Item(i)) == want) {
        SelectSwatch(i);
        return;
      }
    }
  }

  COLORREF m_loaded[7] = {};
  COLORREF m_edited[7] = {};
};

}  // namespace

std::unique_ptr<CPropPage> MakeColorPage() { return std::make_unique<CPropPgColor>(); }

}  // namespace zu::dialogs

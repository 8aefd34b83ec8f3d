// The General page of the graphs: titles, viewing style, font size, precision, grid lines,
// grid in front, annotations, and for a Graph the graph/table display.
#include <zodorodu.h>

#include "chartbase/RBaseEnt.h"
#include "dialogs/apply.h"
#include "dialogs/pages.h"
#include "engine/BaseGrph.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

// Radio groups and check boxes in page order, with the host's copies.
const PageSetting<BaseGrph> kSettings[] = {
    {1101, 1103, &BaseGrph::m_nViewingStyleInUse, &BaseGrph::m_nViewingStyle},
    {1086, 1088, &BaseGrph::m_nFontSizeInUse, &BaseGrph::m_nFontSize},
    {1560, 1567, &BaseGrph::m_nPrecisionInUse, &BaseGrph::m_nPrecision},
    {1540, 1543, &BaseGrph::m_nGridLinesInUse, &BaseGrph::m_nGridLines},
    {1106, 1108, &BaseGrph::m_nGraphAndTableInUse, &BaseGrph::m_nGraphAndTable},
    {1111, 1112, &BaseGrph::m_nSubsetsToTableInUse, &BaseGrph::m_nSubsetsToTable},
    {1557, 1557, &BaseGrph::m_nGridInFrontInUse, &BaseGrph::m_nGridInFront},
    {1609, 1609, &BaseGrph::m_nShowAnnotationsInUse, &BaseGrph::m_nShowAnnotations},
};

// Shows and stores the settings through the kSettings table, whose rows tie a range of control ids
// to a working value and its host copy; a new radio group or check box needs a row there. The
// casts to BaseGrph are unchecked, so the page must be made for charts of that type alone.
class CPropPgGeneral : public CPropPage {
 public:
  CPropPgGeneral() : CPropPage(137, "General") {}

 protected:
  BOOL OnInitDialog() override {
    RBaseEnt& c = *m_pChart;
    const int type = c.m_nObjectType;
    // The whole graph and table block goes, labels included, when the type has no such display or
    // the host forbids a table.
    if (type == ZUOT_SGRAPH || type == ZUOT_PGRAPH || !c.m_nAllowTable)
      for (int id : {1607, 1106, 1107, 1108, 1608, 1111, 1112}) Show(id, false);
    if (!c.m_nAllowAnnotationControl) Enable(1609, false);
    // The radio for n decimals is 1560 + n, so a maximum of 5 hides 1566 and 1567. The radios for
    // 0 to 3 decimals stay whatever the maximum.
    for (int decimals = 4; decimals <= 7; ++decimals)
      if (c.m_nMaxPrecision < decimals) Show(1560 + decimals, false);
    // The grid line radios and the grid-in-front box keep their ids and stored values here; just
    // their captions change, by m_nPGraphMode.
    if (type == ZUOT_PGRAPH) {
      const bool smith = static_cast<BaseGrph&>(c).m_nPGraphMode == 1;
      SetText(1541, smith ? "R" : "D");
      SetText(1542, smith ? "X" : "R");
      SetText(1557, (smith ? zu::resources::TextOr(62128, "R Ring Labels", 80)
                           : zu::resources::TextOr(62127, "Radius Labels", 80)).c_str());
    }
    Help(Window(), 10);
    for (int id = 1101; id <= 1103; ++id) Help(Item(id), 20);
    for (int id = 1086; id <= 1088; ++id) Help(Item(id), 30);
    for (int id = 1106; id <= 1108; ++id) Help(Item(id), 50);
    for (int id = 1111; id <= 1112; ++id) Help(Item(id), 60);
    for (int id = 1540; id <= 1543; ++id) Help(Item(id), 70);
    Help(Item(1557), 125);
    for (int id = 1560; id <= 1563; ++id) Help(Item(id), 80);
    Help(Item(1600), 15);
    Help(Item(1601), 15);
    Help(Item(1609), 128);
    return TRUE;
  }

  BOOL OnSetActive() override {
    ShowTitles();
    ShowSettings(static_cast<const BaseGrph&>(*m_pChart), kSettings);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    ReadTitles();
    ReadSettings(static_cast<BaseGrph&>(*m_pChart), kSettings);
    // Titles and settings must be in the chart before this call, which applies what it finds
    // there.
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }
};

}  // namespace

std::unique_ptr<CPropPage> MakeGeneralPage() { return std::make_unique<CPropPgGeneral>(); }

}  // namespace zu::dialogs

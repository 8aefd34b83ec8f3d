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

// Titles are read back bounded; the buffer holds the longest title a chart keeps.
constexpr int kTitleMax = 255;

std::string ResourceText(UINT id, const char* fallback) {
  char buffer[81] = {};
  if (::LoadString(zu::resources::ResourceModule(), id, buffer, sizeof buffer) > 0) return buffer;
  return fallback;
}

class CPropPgGeneral : public CPropPage {
 public:
  CPropPgGeneral() : CPropPage(137, "General") {}

 protected:
  BOOL OnInitDialog() override {
    RBaseEnt& c = *m_pChart;
    const int type = c.m_nObjectType;
    if (type == ZUOT_SGRAPH || type == ZUOT_PGRAPH || !c.m_nAllowTable)
      for (int id : {1607, 1106, 1107, 1108, 1608, 1111, 1112}) Show(id, false);
    if (!c.m_nAllowAnnotationControl) Enable(1609, false);
    for (int decimals = 4; decimals <= 7; ++decimals)
      if (c.m_nMaxPrecision < decimals) Show(1560 + decimals, false);
    if (type == ZUOT_PGRAPH) {
      const bool smith = static_cast<BaseGrph&>(c).m_nPGraphMode == 1;
      SetText(1541, smith ? "R" : "D");
      SetText(1542, smith ? "X" : "R");
      SetText(1557, smith ? ResourceText(62128, "R Ring Labels").c_str() : ResourceText(62127, "Radius Labels").c_str());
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
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    SetText(1600, static_cast<const char*>(g.m_szMainTitle));
    SetText(1601, static_cast<const char*>(g.m_szSubTitle));
    CheckRadio(1101, 1103, g.m_nViewingStyleInUse);
    CheckRadio(1086, 1088, g.m_nFontSizeInUse);
    CheckRadio(1560, 1567, g.m_nPrecisionInUse);
    CheckRadio(1540, 1543, g.m_nGridLinesInUse);
    CheckRadio(1106, 1108, g.m_nGraphAndTableInUse);
    CheckRadio(1111, 1112, g.m_nSubsetsToTableInUse);
    Check(1557, g.m_nGridInFrontInUse != 0);
    Check(1609, g.m_nShowAnnotationsInUse != 0);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    g.m_szMainTitle = Text(1600, kTitleMax).c_str();
    g.m_szSubTitle = Text(1601, kTitleMax).c_str();
    g.m_nViewingStyleInUse = RadioOffset(1101, 1103, g.m_nViewingStyleInUse);
    g.m_nFontSizeInUse = RadioOffset(1086, 1088, g.m_nFontSizeInUse);
    g.m_nPrecisionInUse = RadioOffset(1560, 1567, g.m_nPrecisionInUse);
    g.m_nGridLinesInUse = RadioOffset(1540, 1543, g.m_nGridLinesInUse);
    g.m_nGraphAndTableInUse = RadioOffset(1106, 1108, g.m_nGraphAndTableInUse);
    g.m_nSubsetsToTableInUse = RadioOffset(1111, 1112, g.m_nSubsetsToTableInUse);
    g.m_nGridInFrontInUse = Checked(1557) ? 1 : 0;
    g.m_nShowAnnotationsInUse = Checked(1609) ? 1 : 0;
    if (g.m_nCustomizeHostValues) {
      g.m_nViewingStyle = g.m_nViewingStyleInUse;
      g.m_nFontSize = g.m_nFontSizeInUse;
      g.m_nGridLines = g.m_nGridLinesInUse;
      g.m_nPrecision = g.m_nPrecisionInUse;
      g.m_nGraphAndTable = g.m_nGraphAndTableInUse;
      g.m_nSubsetsToTable = g.m_nSubsetsToTableInUse;
      g.m_nGridInFront = g.m_nGridInFrontInUse;
      g.m_nShowAnnotations = g.m_nShowAnnotationsInUse;
    }
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }

};

}  // namespace

std::unique_ptr<CPropPage> MakeGeneralPage() { return std::make_unique<CPropPgGeneral>(); }

}  // namespace zu::dialogs

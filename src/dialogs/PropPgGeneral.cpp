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
  void BuildControls() override {
    Add(Ctl::Label, -1, "&Main Title:", 8, 10, 70, 16);
    Add(Ctl::Edit, 1600, "", 80, 8, 330, 20, WS_GROUP);
    Add(Ctl::Label, -1, "&Sub Title:", 8, 34, 70, 16);
    Add(Ctl::Edit, 1601, "", 80, 32, 330, 20, WS_GROUP);

    Add(Ctl::Group, -1, "Viewing Style", 8, 60, 150, 72);
    const char* styles[3] = {"Color", "Monochrome", "Monochrome + Symbols"};
    for (int i = 0; i < 3; ++i) Add(Ctl::Radio, 1101 + i, styles[i], 16, 76 + 18 * i, 138, 16, i == 0 ? WS_GROUP : 0);

    Add(Ctl::Group, -1, "Font Size", 166, 60, 80, 72);
    const char* sizes[3] = {"Large", "Med", "Small"};
    for (int i = 0; i < 3; ++i) Add(Ctl::Radio, 1086 + i, sizes[i], 174, 76 + 18 * i, 68, 16, i == 0 ? WS_GROUP : 0);

    Add(Ctl::Group, -1, "Grid Lines", 254, 60, 80, 90);
    const char* grids[4] = {"Both", "Y", "X", "None"};
    for (int i = 0; i < 4; ++i) Add(Ctl::Radio, 1540 + i, grids[i], 262, 76 + 18 * i, 68, 16, i == 0 ? WS_GROUP : 0);

    Add(Ctl::Group, -1, "Numeric Precision", 8, 138, 238, 56);
    for (int i = 0; i < 8; ++i) {
      const char text[2] = {static_cast<char>('0' + i), '\0'};
      Add(Ctl::Radio, 1560 + i, text, 16 + 28 * (i % 8), 156, 26, 16, i == 0 ? WS_GROUP : 0);
    }
    Add(Ctl::Check, 1557, "Grid In front of data", 254, 156, 160, 16, WS_GROUP);
    Add(Ctl::Check, 1609, "Show &Annotations", 254, 176, 160, 16, WS_GROUP);

    Add(Ctl::Group, 1607, "&Display ", 8, 200, 200, 56);
    const char* displays[3] = {"Graph", "Table", "Both"};
    for (int i = 0; i < 3; ++i) Add(Ctl::Radio, 1106 + i, displays[i], 16 + 62 * i, 220, 60, 16, i == 0 ? WS_GROUP : 0);
    Add(Ctl::Group, 1608, "Subsets to &Table", 216, 200, 200, 56);
    Add(Ctl::Radio, 1111, "Graphed", 224, 220, 80, 16, WS_GROUP);
    Add(Ctl::Radio, 1112, "All Subsets", 308, 220, 100, 16);
  }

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

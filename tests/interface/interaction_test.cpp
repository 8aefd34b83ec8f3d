// Graph interaction under injected input: subset and point paging through the scroll bars
// and keys, zoom scrolling, the mouse zoom box, the data cursor drawn with R2_NOT, the
// prompt texts, hot spots with the graph location and table cells, and bad inputs.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chartwindow_fixture.h"
#include "engine/BaseGrph.h"

namespace {

using zu::test::ChartWindowTest;
using zu::test::HostMsg;

std::string Png(const char* name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

// Tests call MakeGraph, set further properties, then Build, and only then send input. The handles
// h_ and w_ name the latest graph, so a test that makes several in a loop destroys each one and
// takes it off made_ itself.
class Interaction : public ChartWindowTest {
 protected:
  // A Graph of subsets x points with values 1 + s + p (null value -99999), with a window.
  HWND MakeGraph(int subsets, int points, int32_t id = 7) {
    const RECT r{10, 10, 310, 210};
    h_ = ZUcreate(ZUOT_GRAPH, WS_VISIBLE, &r, parent_, id);
    if (!h_) return 0;
    made_.push_back(h_);
    const double null = -99999.0;
    ZUvset(h_, ZUP_dNULLDATAVALUE, &null, 0);
    ZUnset(h_, ZUP_nSUBSETS, subsets);
    ZUnset(h_, ZUP_nPOINTS, points);
    std::vector<float> y(static_cast<size_t>(subsets) * points);
    for (int s = 0; s < subsets; ++s)
      for (int p = 0; p < points; ++p) y[static_cast<size_t>(s) * points + p] = 1.0f + s + p;
    ZUvset(h_, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    w_ = static_cast<HWND>(h_);
    return w_;
  }
  void Build() {
    ZUreinitialize(h_);
    ZUreinitializecustoms(h_);
    // An invalid size makes the image take the window's client size, so pixels sent as input match
    // what was laid out.
    ZUresetimage(h_, 0, 0);
    HostPumpMessages();
    // The logs are emptied after the pump, so that messages caused by the build itself are not
    // counted against the input a test sends next.
    host.clear();
    invalidated.clear();
  }
  // The cast is unchecked, so w_ must belong to a living graph object.
  BaseGrph* G() const { return static_cast<BaseGrph*>(Object(w_)); }
  std::vector<HostMsg> Scrolls() const {
    std::vector<HostMsg> out;
    for (const HostMsg& m : host)
      if (m.msg == WM_VSCROLL || m.msg == WM_HSCROLL) out.push_back(m);
    return out;
  }
  // The centre of the plot area in client pixels.
  POINT PlotCentre() const {
    RECT cr{};
    GetClientRect(w_, &cr);
    const CRect& g = G()->m_rectGraphArea;
    // The image is 5000 logical units wide and high whatever the client size: a centre at 2500 in
    // a client 300 pixels wide is pixel 150.
    return POINT{static_cast<LONG>((g.left + g.right) / 2 * cr.right / 5000),
                 static_cast<LONG>((g.top + g.bottom) / 2 * cr.bottom / 5000)};
  }
  CRect PlotPixels() const {
    RECT cr{};
    GetClientRect(w_, &cr);
    // The engine's own conversion is used, so drags start and end where the engine sees the plot.
    return G()->LogicalToClient(G()->m_rectGraphArea, cr);
  }
  // The notification codes without mouse moves and focus changes.
  static std::vector<UINT> Events() {
    // Order is kept, so tests can compare the whole sequence of notifications.
    std::vector<UINT> out;
    for (UINT c : Codes())
      if (c != ZUWN_MOUSEMOVE && c != ZUWN_SETFOCUS && c != ZUWN_KILLFOCUS) out.push_back(c);
    return out;
  }
  int32_t h_ = 0;
  HWND w_ = 0;
};

// ---- Subset and point paging ----

struct PageCase {
  const char* name;
  int startPage;
  int code;
  int thumb;
  int expectPage;  // -1: nothing happens and nothing is forwarded
};

// A scroll message must leave the property, the bar and the forwarded message at the same
// position. The host receives the position reached, not the one asked for: a thumb at 99 is
// forwarded as 7.
TEST_F(Interaction, SubsetPagingByCodeForwardsTheBarsPosition) {
  const PageCase cases[] = {
      {"page down from 5 ends at the last page", 5, SB_PAGEDOWN, 0, 7},
      {"page down on the last page is dropped", 7, SB_PAGEDOWN, 0, -1},
      {"page up from 3 stops at 1", 3, SB_PAGEUP, 0, 1},
      {"line up on page 1 is dropped", 1, SB_LINEUP, 0, -1},
      {"line down", 2, SB_LINEDOWN, 0, 3},
      {"line down on the last page is dropped", 7, SB_LINEDOWN, 0, -1},
      {"top", 6, SB_TOP, 0, 1},
      {"bottom", 2, SB_BOTTOM, 0, 7},
      {"thumb position", 1, SB_THUMBPOSITION, 4, 4},
      {"thumb beyond the bar is held inside it", 1, SB_THUMBPOSITION, 99, 7},
      {"end scroll moves nothing", 3, SB_ENDSCROLL, 0, -1},
  };
  ASSERT_TRUE(MakeGraph(10, 6));
  ZUnset(h_, ZUP_nSCROLLINGSUBSETS, 4);
  Build();
  // Ten subsets shown four at a time have 10 - 4 + 1 = 7 start positions. A page is four subsets,
  // so page down from 5 would reach 9 and is held at 7, and page up from 3 would reach -1 and is
  // held at 1.
  ASSERT_EQ(G()->m_nSubsetScrollMax, 7);
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Bar and engine are both set to the start position, so that no case depends on where the one
    // before it ended.
    SetScrollPos(w_, SB_VERT, c.startPage, TRUE);
    G()->m_nSubsetScrollPos = c.startPage;
    host.clear();
    SendMessage(w_, WM_VSCROLL, MAKEWPARAM(c.code, c.thumb), 0);
    const std::vector<HostMsg> s = Scrolls();
    if (c.expectPage < 0) {
      EXPECT_TRUE(s.empty());
      // A dropped message also leaves the position as it was.
      EXPECT_EQ(ZUnget(h_, ZUP_nSUBSETSCROLLPOS), c.startPage);
      continue;
    }
    EXPECT_EQ(ZUnget(h_, ZUP_nSUBSETSCROLLPOS), c.expectPage);
    EXPECT_EQ(GetScrollPos(w_, SB_VERT), c.expectPage);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].msg, static_cast<UINT>(WM_VSCROLL));
    EXPECT_EQ(s[0].id, static_cast<UINT>(c.code));          // low word: the code
    EXPECT_EQ(s[0].code, static_cast<UINT>(c.expectPage));  // high word: the position
    EXPECT_EQ(s[0].lp, static_cast<LPARAM>(w_));
  }
}

TEST_F(Interaction, ThumbTrackMovesTheThumbOnlyAndTheKeysPage) {
  ASSERT_TRUE(MakeGraph(10, 6));
  ZUnset(h_, ZUP_nSCROLLINGSUBSETS, 4);
  Build();
  const int resets = G()->m_nImageChanged;
  (void)resets;
  // Tracking moves the bar's thumb alone; the subsets shown change when the thumb is released and
  // SB_THUMBPOSITION arrives.
  SendMessage(w_, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 5), 0);
  EXPECT_EQ(GetScrollPos(w_, SB_VERT), 5);
  EXPECT_EQ(ZUnget(h_, ZUP_nSUBSETSCROLLPOS), 1);  // no redraw yet
  SendMessage(w_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), 0);
  EXPECT_EQ(ZUnget(h_, ZUP_nSUBSETSCROLLPOS), 5);
  // Page Down through the key handler reaches the same logic.
  SetFocus(w_);
  host.clear();
  HostKeyStroke(VK_NEXT);
  HostPumpMessages();
  // From 5 a page of four would reach 9, so the key stops at the last position, 7.
  EXPECT_EQ(ZUnget(h_, ZUP_nSUBSETSCROLLPOS), 7);
  const std::vector<HostMsg> s = Scrolls();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].id, static_cast<UINT>(SB_PAGEDOWN));
  EXPECT_EQ(s[0].code, 7u);
}

TEST_F(Interaction, PointPagingToTheBottomShowsTheLastPage) {
  ASSERT_TRUE(MakeGraph(2, 100));
  ZUnset(h_, ZUP_nPOINTSTOGRAPH, 20);
  Build();
  ASSERT_TRUE(G()->m_bPointScrolling);
  ASSERT_TRUE(HostScrollBar(w_, SB_HORZ, SB_LINEDOWN, 0));
  EXPECT_EQ(ZUnget(h_, ZUP_nPOINTSCROLLPOS), 2);
  host.clear();
  SendMessage(w_, WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  // Positions count from 1 and the point list from 0. With 20 of 100 points shown the last
  // position is 100 - 20 + 1 = 81, whose list runs from point 80 to point 99.
  EXPECT_EQ(ZUnget(h_, ZUP_nPOINTSCROLLPOS), 81);
  ASSERT_NE(G()->m_pPointsToGraph, nullptr);
  ASSERT_EQ(G()->m_pPointsToGraph->GetSize(), 20);
  EXPECT_EQ(G()->m_pPointsToGraph->GetAt(0), 80u);
  EXPECT_EQ(G()->m_pPointsToGraph->GetAt(19), 99u);
  const std::vector<HostMsg> s = Scrolls();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].msg, static_cast<UINT>(WM_HSCROLL));
  EXPECT_EQ(s[0].code, 81u);
}

TEST_F(Interaction, HostPaintWindowGetsLogicalRectanglesAndNoUpdate) {
  ASSERT_TRUE(MakeGraph(2, 100));
  ZUnset(h_, ZUP_nPOINTSTOGRAPH, 20);
  Build();
  // The paint window is set after Build, so the rectangles recorded are those of the scroll alone.
  ZUnset(h_, ZUP_nNOTIFYWINDOW, static_cast<int32_t>(parent_));
  invalidated.clear();
  SendMessage(w_, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  BaseGrph* g = G();
  // The point page invalidates the plot area with its axis margins (the table is not shown).
  ASSERT_EQ(invalidated.size(), 1u);
  const int m = static_cast<int>(static_cast<float>(g->m_nImageWidth) * 0.002366f);
  const RECT r = invalidated[0];
  // These are logical units, not pixels: the strip spans the image's 5000 units less 25 at either
  // side.
  EXPECT_EQ(r.left, 25);
  EXPECT_EQ(r.right, 4975);
  EXPECT_EQ(r.top, g->m_rectGraphArea.top - m);
  // Below the plot the strip takes in the X labels and two tick lengths, since these change with
  // the points shown.
  EXPECT_EQ(r.bottom, g->m_rectGraphArea.bottom + g->m_nXLabelHeight + 2 * g->m_nXTickLength);
  ZUnset(h_, ZUP_nNOTIFYWINDOW, 0);
}

TEST_F(Interaction, SubsetPageInvalidatesTheLegendStripAndThePlotArea) {
  ASSERT_TRUE(MakeGraph(10, 6));
  ZUnset(h_, ZUP_nSCROLLINGSUBSETS, 4);
  Build();
  ZUnset(h_, ZUP_nNOTIFYWINDOW, static_cast<int32_t>(parent_));
  BaseGrph* g = G();
  g->m_nLegendStyle = 0;
  // The entry width is that of the legend shown before the step; the rest is the new page's.
  const int w = g->m_nLegendRow1 >= 1 ? g->m_nXAxisLength / g->m_nLegendRow1 : 0;
  // A second legend row moves the strip up by two more text heights. This is read before the
  // scroll, as the step rebuilds the legend.
  const int extra = g->m_nLegendRow2 >= 1 ? 2 * g->m_nLegendTextHeight : 0;
  invalidated.clear();
  host.clear();
  SendMessage(w_, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(g->m_nSubsetScrollPos, 2);
  // The strip comes first and the plot area last; the test leaves open whether other rectangles
  // lie between them.
  ASSERT_GE(invalidated.size(), 2u);
  // The legend strip above the plot area for the entries of the first row.
  const CRect a = g->m_rectGraphArea;
  const int h = g->m_nLegendTextHeight;
  // The first row holds no more entries than there are subsets on the page, so the smaller number
  // sets the strip's width.
  const int n = std::min(g->m_nLegendRow1, g->m_nScrollingSubsetsInUse);
  EXPECT_EQ(invalidated[0].top, a.top - 2 * h - extra);
  EXPECT_EQ(invalidated[0].left, a.left);
  EXPECT_EQ(invalidated[0].right, a.left + n * w);
  EXPECT_EQ(invalidated[0].bottom, invalidated[0].top + 2 * h - static_cast<int>(g->m_fScaleY));
  // The plot area without its axis margins comes last (no table is shown).
  const int m = static_cast<int>(static_cast<float>(g->m_nImageWidth) * 0.002366f);
  const RECT last = invalidated.back();

  EXPECT_EQ(last.left, a.left - m);
  EXPECT_EQ(last.right, a.right + m);
  EXPECT_EQ(last.bottom, a.bottom + m);
  // Only the subset page's layers were rebuilt: the scroll went to the host as well.
  EXPECT_EQ(Scrolls().size(), 1u);
  ZUnset(h_, ZUP_nNOTIFYWINDOW, 0);
}

TEST_F(Interaction, HorizontalOrientationSwapsTheBars) {
  ASSERT_TRUE(MakeGraph(10, 6));
  ZUnset(h_, ZUP_nSCROLLINGSUBSETS, 4);
  Build();
  BaseGrph* g = G();
  // The orientation is switched on the finished engine object without a rebuild, so the ranges of
  // the bars that now change roles have to be set by hand.
  g->m_nHorizontal = 1;
  SetScrollRange(w_, SB_HORZ, 1, 7, FALSE);
  SetScrollPos(w_, SB_HORZ, 1, TRUE);
  host.clear();
  // The horizontal bar now pages the subsets, and the host hears of the horizontal bar.
  SendMessage(w_, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(g->m_nSubsetScrollPos, 2);
  const std::vector<HostMsg> s = Scrolls();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].msg, static_cast<UINT>(WM_HSCROLL));
  // The forwarding flag must be down again once the message has been handled.
  EXPECT_EQ(g->m_bScrollForwarding, 0);
  // While the cursor step scrolls its point into view, the message pages the points.
  g->m_bPointScrolling = 1;
  g->m_nPointsToGraphInUse = 2;
  SetScrollRange(w_, SB_VERT, 1, 5, FALSE);
  // With this flag up, the horizontal message is taken as point paging. In this orientation the
  // points belong to the vertical bar, so the host is told of WM_VSCROLL although WM_HSCROLL came
  // in.
  g->m_bCursorScroll = 1;
  host.clear();
  SendMessage(w_, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
  g->m_bCursorScroll = 0;
  EXPECT_EQ(g->m_nPointScrollPos, 3);
  // The subset position reached in the first half of the test must survive the point paging.
  EXPECT_EQ(g->m_nSubsetScrollPos, 2);
  ASSERT_EQ(Scrolls().size(), 1u);
  EXPECT_EQ(Scrolls()[0].msg, static_cast<UINT>(WM_VSCROLL));
  g->m_nHorizontal = 0;
}

// ---- Zoom scrolling ----

TEST(ZoomScrollSteps, SpanAndFreeGiveTheSteps) {
  // The expected steps follow from a bar of 30000 positions: a page is 30000 * span / free and a
  // line a twentieth of that. Span 1 in free 4 gives 7500 and 375. The page is held to 30000, as
  // for span 10 in free 1, and neither step falls below 1. No free room, or a NaN, means the range
  // cannot move.
  struct Case {
    double span, free;
    int line, page;
    BOOL movable;
  } cases[] = {
      {1.0, 4.0, 375, 7500, TRUE},     {1.0, 1.0, 1500, 30000, TRUE}, {10.0, 1.0, 15000, 30000, TRUE},
      {1.0, 1e9, 1, 1, TRUE},          {1.0, 0.0, 1, 1, FALSE},       {1.0, -2.0, 1, 1, FALSE},
      {NAN, 1.0, 1, 1, FALSE},
  };
  for (const Case& c : cases) {
    // Starting from 0 shows that both steps are written even when the range cannot move.
    int line = 0, page = 0;
    EXPECT_EQ(BaseGrph::ZoomScrollSteps(c.span, c.free, &line, &page), c.movable) << c.span << " " << c.free;
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(page, c.page);
  }
}

// The zoomed range is placed by the bar's new position, not shifted from where it was. With the
// whole range 0 to 5 and a span of 1 there are 4 units free, and the minimum is 4 * (1 - position
// / 30000). Position 1 stands for the upper end, as Y grows upwards.
TEST_F(Interaction, YZoomScrollingSlidesTheZoomedRange) {
  ASSERT_TRUE(MakeGraph(2, 6));
  Build();
  BaseGrph* g = G();
  g->m_nZoomStyle = 0;
  g->m_nZoomed = 1;
  g->m_bZoomScrollY = 1;
  // Subset scrolling also uses the vertical bar, so it is switched off to leave the bar to the
  // zoom.
  g->m_bSubsetScrolling = 0;
  g->m_bYAxisInView[0] = 1;
  g->m_dYAxisRangeMin[0] = 0.0, g->m_dYAxisRangeMax[0] = 5.0;
  ShowScrollBar(w_, SB_VERT, TRUE);
  SetScrollRange(w_, SB_VERT, 1, 30000, FALSE);
  struct Case {
    int code, thumb, startPos;
    double min, max;
    int pos;
  } cases[] = {
      {SB_TOP, 0, 9000, 4.0, 5.0, 1},
      {SB_BOTTOM, 0, 9000, 0.0, 1.0, 30000},
      {SB_THUMBPOSITION, 15000, 1, 2.0, 3.0, 15000},
      {SB_PAGEDOWN, 0, 15000, 1.0, 2.0, 22500},
      {SB_LINEUP, 0, 15000, 2.05, 3.05, 14625},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Every case starts from 1 to 2. Line up from 15000 goes 375 back to 14625, which gives 4 * (1
    // - 0.4875) = 2.05; page down goes 7500 on to 22500, which gives 1.0.
    g->m_dYAxisZoomMin[0] = 1.0, g->m_dYAxisZoomMax[0] = 2.0;
    SetScrollPos(w_, SB_VERT, c.startPos, TRUE);
    host.clear();
    SendMessage(w_, WM_VSCROLL, MAKEWPARAM(c.code, c.thumb), 0);
    EXPECT_NEAR(g->m_dYAxisZoomMin[0], c.min, 1e-9);
    EXPECT_NEAR(g->m_dYAxisZoomMax[0], c.max, 1e-9);
    EXPECT_EQ(GetScrollPos(w_, SB_VERT), c.pos);
    EXPECT_EQ(g->m_nYZoomScrollPos, c.pos);
    EXPECT_EQ(ZUnget(h_, ZUP_nPOINTSCROLLPOS), 1);  // the point page is not touched
    ASSERT_EQ(Scrolls().size(), 1u);
    EXPECT_EQ(Scrolls()[0].code, static_cast<UINT>(c.pos));
  }
  // A zoomed range covering the whole range does not move.
  g->m_dYAxisZoomMin[0] = 0.0, g->m_dYAxisZoomMax[0] = 5.0;
  SetScrollPos(w_, SB_VERT, 100, TRUE);
  SendMessage(w_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20000), 0);
  // A span of 5 in a range of 5 leaves nothing free, so the limits must stay exactly equal, not
  // merely close.
  EXPECT_EQ(g->m_dYAxisZoomMin[0], 0.0);
  EXPECT_EQ(g->m_dYAxisZoomMax[0], 5.0);
}

// ---- The data cursor ----

struct CursorCase {
  const char* name;
  int mode;
  int startPoint, startSubset;
  std::vector<std::pair<int, int>> nulls;  // (subset, point) set to the null value
  int action;
  int point, subsetPos;
};

// Cursor moves look for the next place that holds a value. When there is none, the cursor stays
// where it was; subsets wrap round at both ends, points do not.
TEST_F(Interaction, CursorActionsSkipMissingValues) {
  const CursorCase cases[] = {
      {"last point", 2, 0, 0, {}, ZUCA_LASTPOINT, 9, 0},
      {"next at the last point stays", 2, 9, 0, {}, ZUCA_NEXTPOINT, 9, 0},
      {"next skips two nulls", 2, 3, 0, {{0, 4}, {0, 5}}, ZUCA_NEXTPOINT, 6, 0},
      {"previous skips them back", 2, 6, 0, {{0, 4}, {0, 5}}, ZUCA_PREVPOINT, 3, 0},
      {"next page with nothing after stays", 2, 3, 0, {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}},
       ZUCA_NEXTPAGE, 3, 0},
      {"next subset wraps to the first", 2, 0, 2, {}, ZUCA_NEXTSUBSET, 0, 0},
      {"previous subset wraps to the last", 3, 0, 0, {}, ZUCA_PREVSUBSET, 0, 2},
      {"five subsets on wraps", 2, 0, 1, {}, ZUCA_NEXTFIVESUBSETS, 0, 0},
      {"mode 1 takes the next subset with a value", 1, 2, 0, {{0, 3}}, ZUCA_NEXTPOINT, 3, 1},
      {"none moves nothing", 2, 4, 1, {}, ZUCA_NONE, 4, 1},
      {"first point skips a null first value", 2, 5, 0, {{0, 0}}, ZUCA_FIRSTPOINT, 1, 0},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(MakeGraph(3, 10));
    for (auto [s, p] : c.nulls) {
      // This equals the null value that MakeGraph registers, so the engine takes the cell as
      // missing.
      float v = -99999.0f;
      ZUvsetcellEx(h_, ZUP_faYDATA, s, p, &v);
    }
    ZUnset(h_, ZUP_nCURSORMODE, c.mode);
    Build();
    BaseGrph* g = G();
    // The position is set after Build and directly on the engine, so each case starts exactly
    // where its row says.
    g->m_nCursorPoint2 = c.startPoint;
    g->m_nCursorSubset2 = c.startSubset;
    // A page is five points. From point 3 it aims at 8, and with points 4 to 9 all missing the
    // cursor has nowhere to go and stays at 3.
    g->m_nCursorPageStep = 5;
    // The qualified name runs the base class's version even where the object's own class overrides
    // it.
    g->BaseGrph::MoveCursor(c.action);
    EXPECT_EQ(g->m_nCursorPoint2, c.point);
    EXPECT_EQ(g->m_nCursorSubset2, c.subsetPos);
    // Each case has its own graph. It is taken off made_ as well, so that the list keeps no handle
    // of a destroyed chart.
    ZUdestroy(h_);
    made_.pop_back();
  }
}

TEST_F(Interaction, CursorKeysReachTheEngine) {
  ASSERT_TRUE(MakeGraph(3, 10));
  ZUnset(h_, ZUP_nCURSORMODE, 2);
  Build();
  BaseGrph* g = G();
  SetFocus(w_);
  g->m_nCursorPoint2 = 2;
  g->m_nCursorSubset2 = 0;
  // The steps run on from one another, starting at point 2 of subset 0. End keeps the subset and
  // goes to point 9, Shift+Home keeps the point and goes to subset 0, and the last Up wraps from
  // subset 0 to subset 2.
  const struct {
    UINT key;
    bool shift;
    int point, subsetPos;
  } steps[] = {
      {VK_RIGHT, false, 3, 0}, {VK_DOWN, false, 3, 1}, {VK_END, false, 9, 1},
      {VK_HOME, true, 9, 0},   {VK_LEFT, false, 8, 0}, {VK_UP, false, 8, 2},
  };
  for (const auto& s : steps) {
    // Shift is held down around the stroke and released before the next step, which must see the
    // plain key.
    if (s.shift) HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(s.key);
    if (s.shift) HostKey(VK_SHIFT, FALSE);
    HostPumpMessages();
    EXPECT_EQ(g->m_nCursorPoint2, s.point) << s.key;
    EXPECT_EQ(g->m_nCursorSubset2, s.subsetPos) << s.key;
  }
}

// With no value anywhere, a search for the next one must give up after its round instead of
// looping, and must undo the steps it took.
TEST_F(Interaction, CursorOnAllNullDataEndsAndPutsThePositionBack) {
  ASSERT_TRUE(MakeGraph(2, 4));
  std::vector<float> y(8, -99999.0f);
  ZUvset(h_, ZUP_faYDATA, y.data(), 8);
  Build();
  BaseGrph* g = G();
  for (int mode : {1, 2, 3, 4, 5}) {
    g->m_nCursorMode = mode;
    g->m_nCursorPoint2 = 1;
    g->m_nCursorSubset2 = 1;
    g->m_nCursorSubset = 77;  // mouse y in modes 4 and 5
    for (int action : {ZUCA_NEXTSUBSET, ZUCA_PREVSUBSET, ZUCA_NEXTPOINT, ZUCA_LASTPOINT}) {
      g->BaseGrph::MoveCursor(action);
      EXPECT_EQ(g->m_nCursorPoint2, 1) << mode << " " << action;
      EXPECT_EQ(g->m_nCursorSubset2, 1) << mode << " " << action;
    }
    // The last assertion covers the modes in which this field holds a mouse position: the search
    // must not overwrite it.
    if (mode == 4 || mode == 5) {
      EXPECT_EQ(g->m_nCursorSubset, 77);
    }
  }
}

// With the axes exchanged, a point action steps through the subsets and a subset action through
// the points. The cursor starts at point 0 of subset 0, so each of the two calls moves one
// coordinate from 0 to 1.
TEST_F(Interaction, HorizontalOrientationSwapsCursorActions) {
  ASSERT_TRUE(MakeGraph(3, 10));
  ZUnset(h_, ZUP_nCURSORMODE, 2);
  Build();
  BaseGrph* g = G();
  g->m_nHorizontal = 1;
  g->BaseGrph::MoveCursor(ZUCA_NEXTPOINT);
  EXPECT_EQ(g->m_nCursorSubset2, 1);
  EXPECT_EQ(g->m_nCursorPoint2, 0);
  g->BaseGrph::MoveCursor(ZUCA_NEXTSUBSET);
  EXPECT_EQ(g->m_nCursorPoint2, 1);
  g->m_nHorizontal = 0;
}

// The cursor is drawn by inverting pixels, so drawing it a second time at the same place restores
// them. Drawing and erasing must therefore use exactly the same positions, or traces stay on the
// window.
TEST_F(Interaction, CursorDrawnAndErasedLeavesTheSurfaceAndNotifiesOnce) {
  ASSERT_TRUE(MakeGraph(3, 10));
  Build();
  ZUnset(h_, ZUP_nCURSORPROMPTSTYLE, 0);
  UpdateWindow(w_);
  HostPumpMessages();
  // Taken once the window has been painted without a cursor; every mode must return to this
  // picture.
  const std::vector<DWORD> before = Capture(w_);
  BaseGrph* g = G();
  for (int mode : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(mode);
    g->m_nCursorMode = mode;
    g->m_nCursorPoint2 = 4;
    g->m_nCursorSubset2 = 1;
    if (mode >= 4) {
      g->m_nCursorSubset = 90;
      g->m_nCursorPoint = 140;
    }
    // No point has the number -1, so the first draw in each mode counts as a move and is reported.
    g->m_nCursorNotifiedSubset = g->m_nCursorNotifiedPoint = -1;
    host.clear();
    // A last argument of 1 draws the cursor and 2 takes it away.
    ASSERT_EQ(ZUdrawcursor(h_, 0, 1), 1);
    EXPECT_TRUE(g->m_bCursorShown);
    EXPECT_NE(Capture(w_), before);
    ASSERT_EQ(ZUdrawcursor(h_, 0, 1), 1);  // same place: redrawn, not reported again
    // Two draws at one place give a single notification, as the position last reported is
    // remembered.
    EXPECT_EQ(Codes(), std::vector<UINT>{ZUWN_CURSORMOVED});
    ASSERT_EQ(ZUdrawcursor(h_, 0, 2), 1);
    EXPECT_FALSE(g->m_bCursorShown);
    EXPECT_EQ(Capture(w_), before);
  }
}

TEST_F(Interaction, CursorLinesSitOnThePointAndThePicture) {
  ASSERT_TRUE(MakeGraph(3, 10));
  Build();
  BaseGrph* g = G();
  g->m_nCursorMode = 2;
  g->m_nCursorPoint2 = 4;
  g->m_nCursorSubset2 = 2;
  ZUnset(h_, ZUP_nCURSORPROMPTSTYLE, 3);
  ZUdrawcursor(h_, 0, 1);
  RECT cr{};
  GetClientRect(w_, &cr);
  // Point 4 is X position 5 on the axis; subset 2's value there is 7.
  const double x = g->m_dXAxisUnits * (5.0 - g->m_dXAxisViewMin) + g->m_rectGraphArea.left;
  // The value is 1 + subset 2 + point 4 = 7. It is measured upwards from the bottom of the axis
  // area, hence the subtraction.
  const double y = g->m_rectAxisArea[0].bottom - g->m_dYAxisUnits[0] * (7.0 - g->m_dYAxisViewMin[0]);
  // Logical units become pixels by value / 5000 * client size, with the fraction cut off, not
  // rounded.
  EXPECT_EQ(g->m_nCursorPixelX, static_cast<int>(x / 5000.0 * cr.right));
  EXPECT_EQ(g->m_nCursorPixelY, static_cast<int>(y / 5000.0 * cr.bottom));
  EXPECT_EQ(g->m_dCursorX, 5.0);
  EXPECT_EQ(g->m_dCursorY, 7.0);
  HostCaptureWindowPNG(w_, Png("interaction_cursor.png").c_str());
  ZUdrawcursor(h_, 0, 2);
}

// ---- Prompt texts ----

TEST_F(Interaction, PromptTextsByStyleSeparatorAndDecimal) {
  ASSERT_TRUE(MakeGraph(2, 8));
  Build();
  BaseGrph* g = G();
  // A data point hot spot over the whole plot makes the point's values the prompt.
  const CRect& a = g->m_rectGraphArea;
  g->m_aDataHotSpots.Add(a.left, a.top, a.right, a.bottom, ZUHS_DATAPOINT, 1, 3);
  POINT c = PlotCentre();
  CPoint pt(c.x, c.y);
  // Style 1 shows X, style 2 shows Y and style 3 both with the list separator between. Point 3
  // counts from 0 and stands at X position 4; subset 1 has the value 1 + 1 + 3 = 5 there.
  struct Case {
    int style;
    const char* sep;
    char decimal;
    const char* format;
    const char* text;
  } cases[] = {
      {1, ", ", '.', "%.2f", "4.00"},
      {2, ", ", '.', "%.2f", "5.00"},
      {3, ", ", '.', "%.2f", "4.00, 5.00"},
      {3, "; ", ',', "%.1f", "4,0; 5,0"},
  };
  for (const Case& k : cases) {
    g->m_nCursorPromptStyle = k.style;
    std::strcpy(g->m_szListSep, k.sep);
    // The number is formatted with a point, which is then replaced by this character: 4.0 becomes
    // 4,0.
    g->m_szDecimalSep[0] = k.decimal;
    g->m_szNumberFormat = k.format;
    char text[kPromptTextMax];
    ASSERT_TRUE(g->GetPromptText(&pt, text));
    EXPECT_STREQ(text, k.text);
  }
  // Numbers are cut to 15 characters.
  g->m_szDecimalSep[0] = '.';
  g->m_nCursorPromptStyle = 2;
  // The float nearest to 1e30 prints as 1000000015047466 and fifteen more digits. The cut falls on
  // the finished text, so the prompt is its first 15 characters and not a rounded number.
  float big = 1.0e30f;
  ZUvsetcellEx(h_, ZUP_faYDATA, 1, 3, &big);
  char text[kPromptTextMax];
  ASSERT_TRUE(g->GetPromptText(&pt, text));
  EXPECT_EQ(std::strlen(text), 15u);
  EXPECT_EQ(std::string(text), std::string("100000001504746"));
  // Outside the plot: nothing.
  CPoint outside(1, 1);
  // The buffer still holds the last prompt, so a miss has to empty it as well as return false.
  EXPECT_FALSE(g->GetPromptText(&outside, text));
  EXPECT_STREQ(text, "");
}

TEST_F(Interaction, DateTimeTextsByOrder) {
  // No Build is needed, as the formatting uses nothing but the separators and the two settings
  // changed per case.
  ASSERT_TRUE(MakeGraph(1, 4));
  BaseGrph* g = G();
  std::strcpy(g->m_szDateSep, "/");
  std::strcpy(g->m_szTimeSep, ":");
  // Orders 0, 1 and 2 put month, day or year first; 7 leaves the date out but keeps the blank
  // before the time. The year counts from 1900: 99 is written as 99, while 100 becomes 2000 in
  // full. The zero setting pads the hour, 9 to 09; minutes have two digits in either case.
  struct Case {
    int order, zero, year;
    const char* text;
  } cases[] = {
      {0, 0, 99, "12/31/99 9:05"}, {0, 0, 100, "12/31/2000 9:05"}, {1, 0, 99, "31/12/99 9:05"},
      {2, 1, 100, "2000/12/31 09:05"}, {7, 0, 99, " 9:05"},
  };
  for (const auto& c : cases) {
    g->m_nIntlDate = c.order;
    g->m_nIntlTLZero = c.zero;
    ZUDateTime d{12, 31, c.year, 9, 5, 0, 0, 0};
    char text[kPromptDateMax];
    g->FormatDateTime(text, &d);
    EXPECT_STREQ(text, c.text);
  }
}

// ---- Hot spots ----

TEST_F(Interaction, HitTestOrderAndGraphLocation) {
  ASSERT_TRUE(MakeGraph(2, 8));
  Build();
  BaseGrph* g = G();
  const CRect a = g->m_rectGraphArea;
  const POINT c = PlotCentre();
  // Two overlapping data points: the one drawn later wins.
  g->m_aDataHotSpots.Add(a.left, a.top, a.right, a.bottom, ZUHS_DATAPOINT, 0, 1);
  g->m_aDataHotSpots.Add(a.left, a.top, a.right, a.bottom, ZUHS_DATAPOINT, 1, 2);
  // The call stores what it finds in m_hsLast, which the assertions then read.
  ZUgethotspot(h_, c.x, c.y);
  EXPECT_EQ(g->m_hsLast.nType, ZUHS_DATAPOINT);
  EXPECT_EQ(g->m_hsLast.nData1, 1);
  EXPECT_EQ(g->m_hsLast.nData2, 2);
  // A title over the plot area wins over the graph items.
  g->m_aGraphHotSpots.Add(a.left, a.top, a.right, a.bottom, ZUHS_MAINTITLE, 0, 0);
  ZUgethotspot(h_, c.x, c.y);
  // The spots of the graph's own items are searched before those of the data, whichever were added
  // first.
  EXPECT_EQ(g->m_hsLast.nType, ZUHS_MAINTITLE);
  g->m_aGraphHotSpots.RemoveAll();
  // The plot area alone gives the graph location, 24 bytes with the reserved ones zero.
  g->m_aDataHotSpots.RemoveAll();
  g->m_aDataHotSpots.Add(a.left, a.top, a.right, a.bottom, ZUHS_GRAPH, 0, 0);
  ZUgethotspot(h_, c.x, c.y);
  EXPECT_EQ(g->m_hsLast.nType, ZUHS_GRAPH);
  unsigned char bytes[24];
  // The filler makes a reserved field that was never written show up as something other than 0.
  std::memset(bytes, 0xCC, sizeof bytes);
  ASSERT_EQ(sizeof(GraphLocation), 24u);
  ZUvget(h_, ZUP_structGRAPHLOCATION, bytes);
  int32_t axis = -1, reserved = -1;
  double dx = 0, dy = 0;
  // The fields are copied out by offset, as a byte array need not be aligned for a double: the
  // axis at 0, the reserved bytes at 4, X at 8 and Y at 16.
  std::memcpy(&axis, bytes, 4);
  std::memcpy(&reserved, bytes + 4, 4);
  std::memcpy(&dx, bytes + 8, 8);
  std::memcpy(&dy, bytes + 16, 8);
  EXPECT_EQ(axis, 0);
  EXPECT_EQ(reserved, 0);
  RECT cr{};
  GetClientRect(w_, &cr);
  // The logical position is cut to a whole number before the scales are applied; without the same
  // cut the expected values would be off by a fraction of a unit.
  const int lx = static_cast<int>(static_cast<float>(c.x) * 5000.0f / static_cast<float>(cr.right));
  const int ly = static_cast<int>(static_cast<float>(c.y) * 5000.0f / static_cast<float>(cr.bottom));
  EXPECT_DOUBLE_EQ(dx, g->m_dXAxisViewMin + (lx - a.left) / g->m_dXAxisUnits + g->m_pPointsToGraph->GetAt(0));
  EXPECT_DOUBLE_EQ(dy, g->m_dYAxisViewMin[0] + (g->m_rectAxisArea[0].bottom - ly) / g->m_dYAxisUnits[0]);
  // A miss leaves the record as it was.
  ZUgethotspot(h_, 0, 0);
  // The type was ZUHS_GRAPH before this call, so finding nothing sets it to ZUHS_NONE.
  EXPECT_EQ(g->m_hsLast.nType, ZUHS_NONE);
}

TEST_F(Interaction, TableCellsWithGroupedColumns) {
  ASSERT_TRUE(MakeGraph(3, 40));
  Build();
  BaseGrph* g = G();
  // Table and text height are set by hand, so the cells have round sizes and do not depend on the
  // fonts.
  g->m_rectTable = CRect(1000, 3000, 4000, 4000);
  g->m_nTableTextHeight = 100;
  g->m_naHotSubsets.RemoveAll();
  // The rows list the subsets in this order, so row 0 is subset 2, row 1 subset 0 and row 2 subset
  // 1.
  for (UINT s : {2u, 0u, 1u}) g->m_naHotSubsets.Add(s);
  g->m_aDataHotSpots.RemoveAll();
  g->m_aDataHotSpots.Add(1000, 3000, 4000, 4000, ZUHS_TABLE, 0, 0);
  RECT cr{};
  GetClientRect(w_, &cr);
  // A pixel covers at least 16 logical units, so the cases aim at cell centres to keep the
  // rounding inside the cell.
  auto px = [&](int lx, int ly) {
    return POINT{static_cast<LONG>(lx * cr.right / 5000), static_cast<LONG>(ly * cr.bottom / 5000)};
  };
  // Cell centres: columns of 100 logical units from left + 50, rows of 100 from top + 100 / 3.5.
  auto centre = [&](int column, int row) { return px(1000 + 100 + column * 100, 3000 + 28 + 50 + row * 100); };
  struct Case {
    double interval100, units;
    POINT at;
    int subset, point;
  } cases[] = {
      // Interval 5: a column stands for 5 points and gives the last of them.
      {500.0, 20.0, centre(2, 1), 0, 14},
      {100.0, 100.0, centre(3, 0), 2, 3},
      {500.0, 20.0, px(3990, 3990), 1, 39},  // the last column group is held inside the data
  };
  for (const auto& c : cases) {
    // The interval is stored times 100: 500 means 5 points, and at 20 units a point a column is
    // 100 wide. Column 2 then covers points 10 to 14 and gives 14. The position 3990, 3990 would
    // give point 149 and a tenth row, which are held at point 39 and the third row.
    g->m_dXTickMajor100 = c.interval100;
    g->m_dXAxisUnits = c.units;
    ZUgethotspot(h_, c.at.x, c.at.y);
    EXPECT_EQ(g->m_hsLast.nType, ZUHS_TABLE);
    EXPECT_EQ(g->m_hsLast.nData1, c.subset) << c.interval100;
    EXPECT_EQ(g->m_hsLast.nData2, c.point) << c.interval100;
  }
  // No rows or a zero row height resolve to 0, 0.
  g->m_nTableTextHeight = 0;
  // A row height of 0 cannot be divided by, so the position inside the table must not matter here.
  const POINT p = px(2000, 3500);
  ZUgethotspot(h_, p.x, p.y);
  EXPECT_EQ(g->m_hsLast.nData1, 0);
  EXPECT_EQ(g->m_hsLast.nData2, 0);
}

// ---- Mouse zoom ----

TEST_F(Interaction, ZoomBoxOnAGraphShowsWholePointsAndUndoes) {
  ASSERT_TRUE(MakeGraph(2, 20));
  ZUnset(h_, ZUP_nZOOMMODE, 3);
  Build();
  BaseGrph* g = G();
  const CRect p = PlotPixels();
  // The box covers the middle half of the width and nearly the full height, which leaves plenty of
  // the 20 points inside.
  const int x0 = p.left + p.Width() / 4, x1 = p.left + p.Width() * 3 / 4;
  const int y0 = p.top + 5, y1 = p.bottom - 5;
  HostCaptureWindowPNG(w_, Png("interaction_before_zoom.png").c_str());
  ASSERT_TRUE(HostDrag(w_, 0, x0, y0, x1, y1, 5));
  HostPumpMessages();
  EXPECT_EQ(g->m_nZoomed, 1);
  // The host hears of the zoom before it hears of the button release that caused it.
  EXPECT_EQ(Events(), (std::vector<UINT>{ZUWN_CUSTOMSREINIT, ZUWN_ZOOMIN, ZUWN_LBUTTONUP}));
  ASSERT_EQ(g->m_naZoomAxes.GetSize(), 1);
  EXPECT_EQ(g->m_faZoomAxisShares.GetAt(0), 1.0f);
  // Only points wholly inside the box count: edges at 5.3 and 15.6 would give points 6 to 15, ten
  // in all. The zoom is then carried out as point scrolling, with the first point as the position
  // and the number as the page.
  const int first = static_cast<int>(std::ceil(g->m_dXAxisZoomMin));
  const int last = static_cast<int>(std::floor(g->m_dXAxisZoomMax));
  EXPECT_GE(last - first + 1, 3);
  EXPECT_EQ(g->m_nPointsToGraph, last - first + 1);
  EXPECT_EQ(g->m_nPointScrollPos, first);
  // The point window from before the zoom is kept so that undoing can bring it back.
  EXPECT_EQ(g->m_nSavedPointScrollPos, 1);
  EXPECT_EQ(g->m_nSavedPointsToGraph, 0);
  EXPECT_EQ(ZUnget(h_, 3047), ZUnget(h_, 3048));
  HostCaptureWindowPNG(w_, Png("interaction_zoomed.png").c_str());
}

// The two cases separate the two limits. Among 400 points even 19 pixels hold more than three, so
// only the width refuses that box; 40 pixels are wide enough but hold too few of 4 points.
TEST_F(Interaction, RefusedZoomsLeaveTheZoomState) {
  struct Case {
    const char* name;
    int dx;  // drag width in pixels
    int points;
  } cases[] = {{"19 pixels is a click", 19, 400}, {"fewer than 3 whole points", 40, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(MakeGraph(2, c.points));
    ZUnset(h_, ZUP_nZOOMMODE, 3);
    Build();
    BaseGrph* g = G();
    // These are read before the drag, because a refused zoom must not leave half of its new limits
    // behind.
    const double yMin = g->m_dYAxisZoomMin[0], yMax = g->m_dYAxisZoomMax[0];
    const int axes = g->m_naZoomAxes.GetSize();
    const CRect p = PlotPixels();
    ASSERT_TRUE(HostDrag(w_, 0, p.left + 10, p.top + 10, p.left + 10 + c.dx, p.top + 60, 3));
    HostPumpMessages();
    EXPECT_EQ(g->m_nZoomed, 0);
    EXPECT_EQ(g->m_dYAxisZoomMin[0], yMin);
    EXPECT_EQ(g->m_dYAxisZoomMax[0], yMax);
    EXPECT_EQ(g->m_naZoomAxes.GetSize(), axes);
    // To the host a refused box looks like an ordinary click, with no word of a zoom.
    EXPECT_EQ(Events(), std::vector<UINT>{ZUWN_LBUTTONUP});
    ZUdestroy(h_);
    made_.pop_back();
  }
}

TEST_F(Interaction, BandDrawnAndErasedLeavesTheSurface) {
  ASSERT_TRUE(MakeGraph(2, 20));
  ZUnset(h_, ZUP_nZOOMMODE, 3);
  Build();
  UpdateWindow(w_);
  const std::vector<DWORD> before = Capture(w_);
  const CRect p = PlotPixels();
  ASSERT_TRUE(HostMouseButton(w_, 0, TRUE, p.left + 20, p.top + 20));
  // The band is now 60 by 50 pixels. It is inverted on the window, so each move has to take the
  // old band away before drawing the next.
  ASSERT_TRUE(HostMouseMove(w_, p.left + 80, p.top + 70));
  EXPECT_NE(Capture(w_), before);
  // Shrinking to 5 by 2 pixels before the release makes the drag a click, so no rebuild repaints
  // the window and the comparison shows the erasing alone.
  ASSERT_TRUE(HostMouseMove(w_, p.left + 25, p.top + 22));
  ASSERT_TRUE(HostMouseButton(w_, 0, FALSE, p.left + 25, p.top + 22));  // too small: a click
  EXPECT_EQ(Capture(w_), before);
  EXPECT_EQ(G()->m_nZoomed, 0);
}

TEST_F(Interaction, ZoomStyleTwoRecordsTheLineEnds) {
  ASSERT_TRUE(MakeGraph(2, 20));
  ZUnset(h_, ZUP_nZOOMMODE, 3);
  ZUnset(h_, ZUP_nZOOMSTYLE, 2);
  Build();
  BaseGrph* g = G();
  const CRect p = PlotPixels();
  // The drag runs leftwards and down, so the start point has both the greater X and the greater Y
  // value. Nothing is sorted by size here: the start goes into the maximum, the end into the
  // minimum.
  ASSERT_TRUE(HostDrag(w_, 0, p.left + 100, p.top + 10, p.left + 20, p.top + 40, 4));
  HostPumpMessages();
  EXPECT_EQ(g->m_nZoomed, 0);
  EXPECT_GT(g->m_dXAxisZoomMax, g->m_dXAxisZoomMin);  // the start point's values in the maximum
  EXPECT_GT(g->m_dYAxisZoomMax[0], g->m_dYAxisZoomMin[0]);
  // This style reports the button first and the line afterwards, the reverse of a zoom box.
  EXPECT_EQ(Events(), (std::vector<UINT>{ZUWN_LBUTTONUP, ZUWN_ZOOMIN}));
}


TEST_F(Interaction, ClickOnADataPointMovesTheCursorThere) {
  ASSERT_TRUE(MakeGraph(3, 10));
  ZUnset(h_, ZUP_nCURSORMODE, 2);
  ZUnset(h_, ZUP_nMOUSECURSORCONTROL, 1);
  // The data spots have to be switched on before Build, since the search below reads what the
  // plotter recorded.
  ZUnset(h_, ZUP_nDATAHOTSPOTS, 1);
  Build();
  BaseGrph* g = G();
  // The centre of the hot spot of subset 1, point 6 as the plotter recorded it.
  HOTSPOTDATA spot{};
  bool found = false;
  for (int i = 0; i < g->m_aDataHotSpots.GetSize() && !found; ++i) {
    g->m_aDataHotSpots.GetAt(&spot, i);
    found = spot.nType == ZUHS_DATAPOINT && spot.nData1 == 1 && spot.nData2 == 6;
  }
  ASSERT_TRUE(found);
  RECT cr{};
  GetClientRect(w_, &cr);
  // Spots are stored in logical units, while the click needs client pixels.
  const CRect px = g->LogicalToClient(CRect(spot.rect), cr);
  host.clear();
  ASSERT_TRUE(HostClick(w_, 0, px.CenterPoint().x, px.CenterPoint().y));
  HostPumpMessages();
  EXPECT_EQ(g->m_nCursorSubset2, 1);
  EXPECT_EQ(g->m_nCursorPoint2, 6);
  EXPECT_EQ(ZUnget(h_, ZUP_nCURSORSUBSET), 1);
  EXPECT_EQ(ZUnget(h_, ZUP_nCURSORPOINT), 6);
  // The cursor moves on the press, and its notification goes out before that of the button.
  EXPECT_EQ(Events(), (std::vector<UINT>{ZUWN_CURSORMOVED, ZUWN_LBUTTONDOWN, ZUWN_LBUTTONUP}));
}

TEST_F(Interaction, PlotAreaHotSpotNeedsShiftToZoom) {
  ASSERT_TRUE(MakeGraph(2, 20));
  ZUnset(h_, ZUP_nZOOMMODE, 3);
  BaseGrph* g = G();
  // Set before Build, so the plot area is recorded as a hot spot. A plain drag then leaves the
  // zoom alone.
  g->m_nGraphHotSpot = 1;
  Build();
  const CRect p = PlotPixels();
  HostDrag(w_, 0, p.left + 10, p.top + 10, p.right - 10, p.bottom - 10, 3);
  EXPECT_EQ(g->m_nZoomed, 0);
  HostAdvanceClock(2000);  // not a double click
  HostKey(VK_SHIFT, TRUE);
  HostDrag(w_, 0, p.left + 10, p.top + 10, p.right - 10, p.bottom - 10, 3);
  HostKey(VK_SHIFT, FALSE);
  EXPECT_EQ(g->m_nZoomed, 1);
}

TEST_F(Interaction, NestedZoomsKeepTheFirstPointWindowAndUndoRestoresTheRanges) {
  ASSERT_TRUE(MakeGraph(2, 40));
  ZUnset(h_, ZUP_nZOOMMODE, 3);
  ZUnset(h_, ZUP_nPOINTSTOGRAPH, 30);
  Build();
  BaseGrph* g = G();
  // Undoing must bring back exactly these limits, so they are read before the first zoom.
  const double yMin = g->m_dYAxisViewMin[0], yMax = g->m_dYAxisViewMax[0];
  CRect p = PlotPixels();
  HostDrag(w_, 0, p.left + 20, p.top + 20, p.right - 20, p.bottom - 20, 3);
  ASSERT_EQ(g->m_nZoomed, 1);
  EXPECT_EQ(g->m_nSavedPointsToGraph, 30);
  EXPECT_EQ(g->m_nSavedPointScrollPos, 1);
  EXPECT_GT(g->m_dYAxisViewMin[0], yMin);
  const int firstCount = g->m_nPointsToGraph;
  // The zoom rebuilt the chart and may have moved the plot area, so its pixels are asked for
  // again.
  p = PlotPixels();
  // Without the pause the second press could be taken for a double click.
  HostAdvanceClock(2000);
  HostDrag(w_, 0, p.left + 10, p.top + 10, p.right - 10, p.bottom - 10, 3);
  EXPECT_LT(g->m_nPointsToGraph, firstCount + 1);
  EXPECT_EQ(g->m_nSavedPointsToGraph, 30);  // only the first zoom saves the window
  // Clearing the flag alone changes no ranges on screen; the Build that follows works them out
  // anew.
  ZUnset(h_, ZUP_nZOOMED, 0);
  Build();
  EXPECT_EQ(g->m_dYAxisViewMin[0], yMin);
  EXPECT_EQ(g->m_dYAxisViewMax[0], yMax);
}

TEST_F(Interaction, DoubleClickShowsThePointInformation) {
  ASSERT_TRUE(MakeGraph(2, 10));
  ZUnset(h_, ZUP_nPOINTINFOONDBLCLK, 1);
  Build();
  int shown = 0;
  // The hook closes whatever modal window opens. Without it the SendMessage below would not
  // return, as the modal loop would go on waiting.
  onModal = [&](HWND modal, UINT) {
    ++shown;
    PostMessage(modal, WM_CANCELMODE, 0, 0);
  };
  const POINT c = PlotCentre();
  host.clear();
  SendMessage(w_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(c.x, c.y));
  HostPumpMessages();
  EXPECT_EQ(shown, 1);
  const std::vector<UINT> inside = Events();
  // Inside the plot the point information takes the place of the notification.
  EXPECT_TRUE(std::find(inside.begin(), inside.end(), static_cast<UINT>(ZUWN_LBUTTONDBLCLK)) == inside.end());
  // Outside the plot the base handler runs (here the customization dialog) and tells the host.
  host.clear();
  SendMessage(w_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(2, 2));
  HostPumpMessages();
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back(), static_cast<UINT>(ZUWN_LBUTTONDBLCLK));
  // The hook refers to the local counter, so it must be gone before the test returns.
  onModal = nullptr;
}


TEST_F(Interaction, LogarithmicZoomStoresDecadesOrValuesByStyle) {
  for (int style : {0, 1}) {
    SCOPED_TRACE(style);
    ASSERT_TRUE(MakeGraph(1, 20));
    std::vector<float> y(20);
    // Point 19 is 10 to the power 3.8, about 6310, so the data span nearly four decades in equal
    // steps.
    for (int p = 0; p < 20; ++p) y[p] = std::pow(10.0f, 0.2f * static_cast<float>(p));  // 1 .. 6310
    ZUvset(h_, ZUP_faYDATA, y.data(), 20);
    ZUnset(h_, ZUP_nYAXISSCALETYPE, 2);
    ZUnset(h_, ZUP_nZOOMMODE, 2);  // Y only
    ZUnset(h_, ZUP_nZOOMSTYLE, style);
    Build();
    BaseGrph* g = G();
    ASSERT_TRUE(g->m_bYAxisViewLog[0]);
    // On a logarithmic axis the view limits are exponents, so lo and hi count decades.
    const double lo = g->m_dYAxisViewMin[0], hi = g->m_dYAxisViewMax[0];
    const CRect p = PlotPixels();
    // The drag has no width at all, which is enough when only Y is zoomed. It runs from a quarter
    // to three quarters of the height.
    HostDrag(w_, 0, p.left + 30, p.top + p.Height() / 4, p.left + 30, p.top + p.Height() * 3 / 4, 3);
    ASSERT_EQ(g->m_nZoomed, 1);
    // The box's values at its edges, on the scale (decades) for style 0, as values for style 1.
    const double top = style == 0 ? g->m_dYAxisZoomMax[0] : std::log10(g->m_dYAxisZoomMax[0]);
    const double bottom = style == 0 ? g->m_dYAxisZoomMin[0] : std::log10(g->m_dYAxisZoomMin[0]);
    if (style == 0) {
      // The rebuild shows the zoomed decades.
      EXPECT_NEAR(g->m_dYAxisViewMax[0] - g->m_dYAxisViewMin[0], top - bottom, 0.3 * (top - bottom));
    }
    EXPECT_GT(top, bottom);
    // On a linear run of decades the box's edges lie at about 0.75 and 0.25 of the range. The wide
    // bounds allow for pixel rounding but would catch exchanged edges or values taken for
    // exponents.
    EXPECT_GT(top, lo + 0.6 * (hi - lo));
    EXPECT_LT(top, lo + 0.9 * (hi - lo));
    EXPECT_GT(bottom, lo + 0.1 * (hi - lo));
    EXPECT_LT(bottom, lo + 0.4 * (hi - lo));
    ZUdestroy(h_);
    made_.pop_back();
  }
}

TEST_F(Interaction, PromptTrackingWritesTheValueAtTheCorner) {
  ASSERT_TRUE(MakeGraph(2, 10));
  ZUnset(h_, ZUP_nCURSORPROMPTTRACKING, 1);
  ZUnset(h_, ZUP_nCURSORPROMPTSTYLE, 3);
  Build();
  UpdateWindow(w_);
  HostPumpMessages();
  int cw = 0, ch = 0;
  // Asked without a buffer, the call gives just the size, which the pixel loops need.
  HostCaptureWindow(w_, nullptr, 0, &cw, &ch);
  const std::vector<DWORD> before = Capture(w_);
  const POINT c = PlotCentre();
  HostMouseMove(w_, c.x, c.y);
  const std::vector<DWORD> after = Capture(w_);
  // Text appears from (6, 3); nothing changes below the text line.
  const int line = static_cast<int>(GetSystemMetrics(SM_CYMENU) / 1.5) + 3;
  int changed = 0;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      // Pixels lie row by row from the top, cw to a row.
      const size_t i = static_cast<size_t>(y) * cw + x;
      if (after[i] == before[i]) continue;
      EXPECT_TRUE(y >= 3 && y < line + 2 && x >= 6) << x << "," << y;
      ++changed;
    }
  EXPECT_GT(changed, 10);
  // Outside the plot nothing is written.
  HostMouseMove(w_, 1, ch - 2);
  EXPECT_EQ(Capture(w_), after);
}

// ---- Bad inputs ----

TEST_F(Interaction, BadInputsReturnAndLeaveTheChartUsable) {
  ASSERT_TRUE(MakeGraph(2, 20));
  ZUnset(h_, ZUP_nZOOMMODE, 3);
  ZUnset(h_, ZUP_nCURSORMODE, 2);
  ZUnset(h_, ZUP_nCURSORPROMPTTRACKING, 1);
  Build();
  BaseGrph* g = G();
  // Clicks and drags from outside the plot, and a drag that leaves the window under capture.
  EXPECT_TRUE(HostDrag(w_, 0, 1, 1, 299, 199, 3));
  // Both ends of this drag lie outside the plot, though the box between them covers it: the press
  // decides.
  EXPECT_EQ(g->m_nZoomed, 0);
  EXPECT_TRUE(HostDrag(w_, 0, 150, 100, -400, 900, 3));
  // A drag that began inside and ended far beyond the window still finishes, with the band gone
  // and the zoom made.
  EXPECT_EQ(g->m_bRubberBand, 0);
  EXPECT_EQ(g->m_nZoomed, 1);
  ZUnset(h_, ZUP_nZOOMED, 0);
  Build();
  // A zero-size host paint window: hit tests find nothing, prompts give 0, handlers pass on.
  HWND empty = CreateWindowEx(0, "ChartWindowHost", "empty", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent_, 0, 0,
                              nullptr);
  ASSERT_NE(empty, 0u);
  // Positions are now converted by the size of this window, and a width and height of 0 must not
  // end in a division.
  ZUnset(h_, ZUP_nNOTIFYWINDOW, static_cast<int32_t>(empty));
  g->m_hsLast.nType = ZUHS_NONE;
  ZUgethotspot(h_, 10, 10);
  EXPECT_EQ(g->m_hsLast.nType, ZUHS_NONE);
  CPoint pt(5, 5);
  char text[kPromptTextMax];
  EXPECT_FALSE(g->GetPromptText(&pt, text));
  // These three calls have no assertion of their own; they have to return and leave the chart fit
  // for the rebuilds at the end.
  HostDrag(w_, 0, 0, 0, 5, 5, 2);
  SendMessage(w_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(3, 3));
  ZUdrawcursor(h_, 0, 1);
  // The chart lets go of the window before it is destroyed.
  ZUnset(h_, ZUP_nNOTIFYWINDOW, 0);
  DestroyWindow(empty);
  // A zoom on a chart without view axes.
  g->m_naViewAxes.RemoveAll();
  const CRect p = PlotPixels();
  HostDrag(w_, 0, p.left + 10, p.top + 10, p.right - 10, p.bottom - 10, 3);
  EXPECT_EQ(g->m_nZoomed, 0);
  Build();
  EXPECT_EQ(ZUresetimage(h_, 0, 0), 1);
}

// A notification is a direct call into the host, which may destroy the chart there. The handler
// that sent it then has to stop without touching the object again.
TEST_F(Interaction, HostDestroyingTheChartInItsHandlers) {
  for (UINT code : {static_cast<UINT>(ZUWN_ZOOMIN), static_cast<UINT>(ZUWN_CURSORMOVED)}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(MakeGraph(2, 20));
    const bool zoom = code == ZUWN_ZOOMIN;
    // Cursor mode 5 follows the mouse, so a single move is enough to cause the notification.
    ZUnset(h_, zoom ? ZUP_nZOOMMODE : ZUP_nCURSORMODE, zoom ? 3 : 5);
    ZUnset(h_, ZUP_nMOUSECURSORCONTROL, 1);
    Build();
    // The hook keeps its own copy of the handle instead of reaching into the fixture.
    const int32_t h = h_;
    onHost = [h, code](const HostMsg& m) {
      if (m.msg == WM_COMMAND && m.code == code) ZUdestroy(h);
    };
    const CRect p = PlotPixels();
    if (zoom) HostDrag(w_, 0, p.left + 10, p.top + 10, p.right - 10, p.bottom - 10, 3);
    else HostMouseMove(w_, p.left + 30, p.top + 30);
    HostPumpMessages();
    onHost = nullptr;
    EXPECT_FALSE(IsWindow(w_));
    // The chart is already gone, so its handle leaves the list without a second ZUdestroy.
    made_.pop_back();
  }
}


// ---- The partial image ----

class PartialImage : public Interaction {
 protected:
  // A line Graph of 40 points whose last ten are missing, painted through a kept bitmap.
  void MakeLine(int method) {
    ASSERT_TRUE(MakeGraph(1, 40));
    ZUnset(h_, ZUP_nPLOTTINGMETHOD, method);
    ZUnset(h_, ZUP_nMEMORYBITMAP, 1);
    // The bitmap has to outlive the paint, because a partial image is drawn on top of what it
    // holds.
    ZUnset(h_, ZUP_nKEEPMEMORYBITMAP, 1);
    for (int p = 30; p < 40; ++p) SetY(p, -99999.0f);
    Build();
    // The first paint fills the bitmap that later partial updates add to.
    Repaint();
  }
  void SetY(int p, float v) { ZUvsetcellEx(h_, ZUP_faYDATA, 0, p, &v); }
  void Repaint() {
    InvalidateRect(w_, nullptr, FALSE);
    UpdateWindow(w_);
    HostPumpMessages();
  }
  // Columns of the window that the points lo..hi (zero-based) cover on the X axis.
  std::pair<int, int> Columns(int lo, int hi) const {
    RECT cr{};
    GetClientRect(w_, &cr);
    const BaseGrph* g = G();
    auto x = [&](double pos) {
      const double lx = g->m_dXAxisUnits * (pos - g->m_dXAxisViewMin) + g->m_rectGraphArea.left;
      return static_cast<int>(lx / 5000.0 * cr.right);
    };
    // Point 0 stands at X position 1, hence the added 1. Six pixels at either side leave room for
    // line width and rounding.
    return {x(lo + 1) - 6, x(hi + 1) + 6};
  }
};

TEST_F(PartialImage, AppendedRunDrawsOverTheKeptBitmapOnly) {
  MakeLine(ZUGPM_LINE);
  int cw = 0, ch = 0;
  HostCaptureWindow(w_, nullptr, 0, &cw, &ch);
  const std::vector<DWORD> before = Capture(w_);
  // The new values alternate between 12 and 22, inside the 1 to 30 the first thirty points span.
  // The Y scale thus stays as it was, and the old part of the picture remains valid.
  for (int p = 30; p < 35; ++p) SetY(p, 12.0f + (p % 2) * 10.0f);
  // The run is given as its first point, counted from 0, and its length.
  ASSERT_EQ(ZUpartialresetimage(h_, 30, 5), 1);
  // The mark for a partial build must be taken back, or the next build would be partial as well.
  EXPECT_EQ(G()->m_bPartialUpdate, 0);
  EXPECT_NE(G()->m_hLayerMeta3, static_cast<HMETAFILE>(0));
  Repaint();
  const std::vector<DWORD> after = Capture(w_);
  ASSERT_EQ(after.size(), before.size());
  HostCaptureWindowPNG(w_, Png("interaction_partial.png").c_str());
  // Nothing changes left of the seam's start or right of the run.
  const auto [lo, hi] = Columns(29, 34);
  int changedInside = 0;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const size_t i = static_cast<size_t>(y) * cw + x;
      if (x < lo || x > hi) {
        // An ASSERT stops at the first wrong pixel instead of reporting thousands of them.
        ASSERT_EQ(after[i], before[i]) << x << "," << y;
      } else if (after[i] != before[i]) {
        ++changedInside;
      }
    }
  EXPECT_GT(changedInside, 20);
  // A full rebuild of the same data shows the same plot.
  ZUresetimage(h_, 0, 0);
  Repaint();
  const std::vector<DWORD> full = Capture(w_);
  const CRect plot = PlotPixels();
  int differ = 0;
  // Two pixels at each edge are left out, so the comparison covers the plot and not its frame.
  for (int y = plot.top + 2; y < plot.bottom - 2; ++y)
    for (int x = plot.left + 2; x < plot.right - 2; ++x) {
      const size_t i = static_cast<size_t>(y) * cw + x;
      if (full[i] != after[i]) ++differ;
    }
  // Not one pixel may differ: the joint between point 29 and point 30 must look as if the line had
  // been drawn in one go.
  EXPECT_EQ(differ, 0);
}

TEST_F(PartialImage, RunListsByMethodAndBadRuns) {
  MakeLine(ZUGPM_LINE);
  // Huge, negative and empty runs return and leave the chart usable.
  const int runs[][2] = {{-5, 3}, {1000000, 10}, {39, 1000000}, {10, 0}, {10, -4}, {INT32_MIN, INT32_MAX}};
  // The run -5, 3 ends before the first point, and 39, 1000000 starts on the last one and goes far
  // past the end. None of them counts as an error: the call gives 1 throughout.
  for (const auto& r : runs) EXPECT_EQ(ZUpartialresetimage(h_, r[0], r[1]), 1) << r[0] << " " << r[1];
  // A partial build must not leave its shortened run behind as the chart's list of points.
  EXPECT_EQ(G()->m_pPointsToGraph->GetSize(), 40);
  EXPECT_EQ(G()->m_bPartialUpdate, 0);
  EXPECT_EQ(ZUresetimage(h_, 0, 0), 1);
  // Without a window there is no bitmap: the layer is still rebuilt.
  const int32_t bare = Make(ZUOT_GRAPH);
  ASSERT_NE(bare, 0);
  ZUreinitialize(bare);
  ZUresetimage(bare, 400, 300);
  EXPECT_EQ(ZUpartialresetimage(bare, 1, 2), 1);
}

}  // namespace

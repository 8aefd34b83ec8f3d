// The arithmetic steps of the plot layout, each over a table of cases: rooms above and below
// the plot, band shares and heights, the label room of overlapping axes, caption slack and
// its use, labelled points at an interval and the two-row legend split.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/legendsample.h"
#include "engine/plotlayout.h"
#include "engine/zoombox.h"

namespace {

using namespace zu::engine;

TEST(PlotLayout, TopAndBottomInsetsTakeTheAxisRoomsOfTheirSide) {
  // bottom axis: tick 90, label 80, title 70; top axis: tick 60, label 50, title 40.
  const XRooms x{SideRooms{90, 80, 70}, SideRooms{60, 50, 40}};
  const XRooms none{};
  const XRooms huge{SideRooms{3000, 2000, 1000}, SideRooms{3000, 2000, 1000}};
  struct Case {
    const XRooms& rooms;
    bool swapped;
    int above, below, gap;
    int top, bottom;
  } cases[] = {
      {x, false, 0, 0, 0, 60 / 3 + 40 + 50, 80 + 70 + 90 / 2},
      // The legend above with its gap; the one below.
      {x, false, 100, 30, 7, 20 + 90 + 100 + 7, 30 + 150 + 45},
      // Swapped: the bottom axis at the top (a third of its tick), the top one below; no gap.
      {x, true, 100, 30, 7, 90 / 3 + 70 + 80 + 100, 30 + 50 + 40 + 60 / 2},
      // No titles, no labels, no ticks.
      {none, false, 0, 0, 0, 0, 0},
      {none, true, 0, 0, 5, 0, 0},
      // Huge fonts: the rooms are summed as they are; the height check catches them.
      {huge, false, 0, 0, 0, 3000 / 3 + 1000 + 2000, 2000 + 1000 + 3000 / 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlotTopInset(c.rooms, c.swapped, c.above, c.gap), c.top) << c.swapped << " " << c.above;
    EXPECT_EQ(PlotBottomInset(c.rooms, c.swapped, c.below), c.bottom) << c.swapped << " " << c.below;
  }
}

TEST(PlotLayout, BandSharesFallBackToEqualPartsAndTruncate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float stored;
    bool present;
    int count, height;
    int band;
  } cases[] = {
      {0.25f, true, 4, 4000, 1000},
      {0.6f, true, 2, 3333, 1999},  // 1999.8: truncated
      {1.0f, true, 1, 2500, 2500},
      {0.0f, false, 3, 3000, 1000},  // no stored share: an equal part
      {0.0f, true, 3, 100, 33},
      {-0.5f, true, 2, 100, 50},
      {1.5f, true, 4, 100, 25},  // more than the whole
      {nan, true, 2, 100, 50},
      {inf, true, 5, 100, 20},
      {0.5f, true, 0, 100, 50},  // no view axis counts as one
      {0.0f, false, 0, 100, 100},
      {0.5f, true, 2, 0, 0},     // a tiny picture leaves no height
      {0.5f, true, 2, -40, -20},  // rooms larger than the area
      {0.0f, false, 6, 7, 1},     // many axes on a few units
  };
  for (const Case& c : cases)
    EXPECT_EQ(AxisBandHeight(c.height, AxisBandShare(c.stored, c.present, c.count)), c.band)
        << c.stored << " " << c.present << " " << c.count << " " << c.height;
}

TEST(PlotLayout, OverlappingAxesStandSideBySide) {
  const int fw = 40;
  struct Case {
    std::vector<StackedAxisLabel> axes;
    int room;
  } cases[] = {
      {{}, 0},
      {{{200, 0}}, 200 + 80},
      {{{200, 2}}, 200},  // labels, no title
      // Two axes with titles: 1.75 font widths between them.
      {{{200, 0}, {120, 0}}, 200 + 80 + 70 + 120 + 80},
      // No gap before an axis that shows nothing (code 3); code 1 keeps the title.
      {{{200, 0}, {0, 3}, {0, 1}}, 200 + 80 + 0 + 70 + 80},
      // Six axes.
      {{{10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 2}}, 60 + 5 * 70},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StackedLabelRoom(c.axes.data(), static_cast<int>(c.axes.size()), fw), c.room) << c.axes.size();
  // The gaps are summed before truncation: three gaps of 5.25 make 15.75.
  const StackedAxisLabel odd[4] = {{0, 2}, {0, 2}, {0, 2}, {0, 2}};
  EXPECT_EQ(StackedLabelRoom(odd, 4, 3), 15);
}

TEST(PlotLayout, CaptionsWidenRoomsAndDecimalsUseTheSlackFirst) {
  struct Caption {
    int need, room, slack;
    int roomAfter, slackAfter;
  } captions[] = {
      {500, 300, 0, 500, 200},
      {300, 300, 9, 300, 9},  // as wide: nothing changes
      {100, 300, 9, 300, 9},
      {0, 0, 0, 0, 0},
  };
  for (const Caption& c : captions) {
    int room = c.room, slack = c.slack;
    WidenRoomForCaption(c.need, &room, &slack);
    EXPECT_EQ(room, c.roomAfter) << c.need;
    EXPECT_EQ(slack, c.slackAfter) << c.need;
  }
  struct Growth {
    int e, slack, room;
    int slackAfter, roomAfter;
  } growths[] = {
      {50, 200, 500, 150, 500},   // inside the slack
      {250, 200, 500, 0, 550},    // past it
      {0, 200, 500, 200, 500},
      {-80, 200, 500, 200, 420},  // fewer decimals: the room shrinks, the slack stays
      {80, 0, 500, 0, 580},
  };
  for (const Growth& g : growths) {
    int slack = g.slack, room = g.room;
    GrowRoomFromSlack(g.e, &slack, &room);
    EXPECT_EQ(slack, g.slackAfter) << g.e;
    EXPECT_EQ(room, g.roomAfter) << g.e;
  }
}

TEST(PlotLayout, LabelledPointsAndLegendSplits) {
  struct Labelled {
    int points, interval, labelled;
  } labelled[] = {
      {12, 3, 3},    // 4.0: the last label would stand at the very end
      {13, 3, 4},    // 4.33
      {13, 4, 3},    // 3.25: a quarter over is enough
      {25, 8, 2},    // 3.125: the last label too close to the end
      {100, 7, 14},  // 14.28
      {1, 2, 0},     // one point at a wider interval
      {0, 2, -1},    // no points
      {1000001, 2, 500000},
  };
  for (const Labelled& c : labelled)
    EXPECT_EQ(LabelledPointsAtInterval(c.points, c.interval), c.labelled) << c.points << "/" << c.interval;

  struct Split {
    int n, first, second;
  } splits[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {7, 4, 3}, {14, 7, 7}};
  for (const Split& s : splits) {
    const LegendSplit r = SplitLegendEntries(s.n);
    EXPECT_EQ(r.first, s.first) << s.n;
    EXPECT_EQ(r.second, s.second) << s.n;
  }
}

TEST(PlotLayout, TickLabelCodesReserveLabelsAndTitles) {
  struct Case {
    int code;
    bool labels, title;
  } cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false},
               {4, false, true}, {5, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReservesLabels(c.code), c.labels) << c.code;
    EXPECT_EQ(ReservesTitle(c.code), c.title) << c.code;
  }
}

TEST(PlotLayout, XLabelFontNarrowsToTheMajorStep) {
  struct Case {
    double stepUnits;
    int chars;
    float aspect;
    int h, w;  // the base font 100 x 40
  } cases[] = {
      {400.0, 10, 1.0f, 100, 40},  // fits exactly: kept
      {1000.0, 5, 1.0f, 100, 40},
      {200.0, 10, 1.0f, 46, 20},   // 20 / 0.425532 is 46.99999
      {200.0, 10, 2.0f, 93, 20},
      {5.0, 10, 1.0f, 0, 0},       // a tiny step
      {0.0, 3, 1.0f, 0, 0},
      {-90.0, 3, 1.0f, -70, -30},  // an inverted scale's step is left to the caller
      {std::nan(""), 3, 1.0f, 100, 40},
  };
  for (const Case& c : cases) {
    int h = 100, w = 40;
    NarrowFontToStep(c.stepUnits, c.chars, c.aspect, &h, &w);
    EXPECT_EQ(h, c.h) << c.stepUnits << " " << c.chars;
    EXPECT_EQ(w, c.w) << c.stepUnits << " " << c.chars;
  }
}

TEST(ZoomBox, CornersInLogicalUnitsLimitedToTheBands) {
  struct Case {
    int x0, y0, x1, y1;
    bool line, horizontal;
    int w, h, bandTop, bandBottom;
    ZoomBoxCorners c;
  } cases[] = {
      // Dragged down and right on a 500 x 250 client: the grid's tenfold and twentyfold.
      {100, 50, 300, 150, false, false, 500, 250, 0, 5000, {3000, 1000, 1000, 3000}},
      // Dragged up and left: the same box.
      {300, 150, 100, 50, false, false, 500, 250, 0, 5000, {3000, 1000, 1000, 3000}},
      // A line keeps its direction across: its start gives the upper corner, the maxima.
      {300, 50, 100, 150, true, false, 500, 250, 0, 5000, {3000, 1000, 1000, 3000}},
      {100, 150, 300, 50, true, false, 500, 250, 0, 5000, {1000, 3000, 3000, 1000}},
      // Horizontal: X runs down the plot, the corners take the other edges.
      {100, 50, 300, 150, false, true, 500, 250, 0, 5000, {3000, 3000, 1000, 1000}},
      // Past the bands: held at their top and bottom.
      {0, 0, 500, 250, false, false, 500, 250, 400, 4600, {5000, 400, 0, 4600}},
      // One pixel: a box of no size.
      {7, 7, 7, 7, false, false, 1, 1, 0, 5000, {35000, 35000, 35000, 5000}},
  };
  for (const Case& c : cases) {
    const ZoomBoxCorners r =
        ResolveZoomBox(c.x0, c.y0, c.x1, c.y1, c.line, c.horizontal, c.w, c.h, c.bandTop, c.bandBottom);
    EXPECT_EQ(r.upperX, c.c.upperX) << c.x0 << "," << c.y0 << " " << c.line << c.horizontal;
    EXPECT_EQ(r.upperY, c.c.upperY) << c.x0 << "," << c.y0 << " " << c.line << c.horizontal;
    EXPECT_EQ(r.lowerX, c.c.lowerX) << c.x0 << "," << c.y0 << " " << c.line << c.horizontal;
    EXPECT_EQ(r.lowerY, c.c.lowerY) << c.x0 << "," << c.y0 << " " << c.line << c.horizontal;
  }
}

TEST(ZoomBox, BarMovesSlideTheZoomedRange) {
  // A range of 0..100 zoomed to a span of 20: 80 free.
  struct Case {
    ZoomBarMove move;
    double f;
    bool fromTop;
    double lo, hi;
  } cases[] = {
      {ZoomBarMove::Top, 0.3, true, 80, 100},  // a value axis's bar top shows the largest values
      {ZoomBarMove::Bottom, 0.3, true, 0, 20},
      {ZoomBarMove::Position, 0.0, true, 80, 100},
      {ZoomBarMove::Position, 0.25, true, 60, 80},
      {ZoomBarMove::Position, 1.0, true, 0, 20},
      {ZoomBarMove::Top, 0.3, false, 0, 20},  // an X bar's top shows the smallest
      {ZoomBarMove::Bottom, 0.3, false, 80, 100},
      {ZoomBarMove::Position, 0.25, false, 20, 40},
      {ZoomBarMove::Position, 1.0, false, 80, 100},
  };
  for (const Case& c : cases) {
    double lo = -1, hi = -1;
    SlideZoomRange(c.move, c.f, 0.0, 100.0, 20.0, 80.0, c.fromTop, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, c.lo) << static_cast<int>(c.move) << " " << c.f << " " << c.fromTop;
    EXPECT_DOUBLE_EQ(hi, c.hi) << static_cast<int>(c.move) << " " << c.f << " " << c.fromTop;
  }
  // No free room (the whole range zoomed) and a negative span leave the range where the ends say.
  double lo = 0, hi = 0;
  SlideZoomRange(ZoomBarMove::Position, 0.5, -10.0, 10.0, 20.0, 0.0, true, &lo, &hi);
  EXPECT_DOUBLE_EQ(hi, 10.0);
  EXPECT_DOUBLE_EQ(lo, -10.0);
  SlideZoomRange(ZoomBarMove::Top, 0.5, -10.0, 10.0, -5.0, 25.0, false, &lo, &hi);
  EXPECT_DOUBLE_EQ(lo, -10.0);
  EXPECT_DOUBLE_EQ(hi, -15.0);
}

TEST(LegendSample, LineTypesAsBarsAndGaps) {
  // Text 20 wide, 50 high: dash 100, dot 30, gap 15, bar height 15.
  struct Case {
    int lineType, w, h;
    std::vector<LegendBar> bars;
  } cases[] = {
      {0, 20, 50, {{130, 15}}},
      {1, 20, 50, {{100, 15}, {-15, 0}, {100, 15}}},
      {2, 20, 50, {{30, 15}, {-15, 0}, {30, 15}, {-15, 0}, {30, 15}, {-15, 0}, {30, 15}}},
      {3, 20, 50, {{100, 15}, {-15, 0}, {30, 15}}},
      {4, 20, 50, {{100, 15}, {-15, 0}, {30, 15}, {-15, 0}, {30, 15}}},
      {5, 20, 50, {{130, 25}}},
      {6, 20, 50, {{130, 37}}},
      {9, 20, 50, {{130, 20}}},
      {11, 20, 50, {{130, 45}}},
      {12, 20, 50, {{130, 15}}},  // unknown types draw the thin line
      {-3, 20, 50, {{130, 15}}},
      // A tiny legend: one-unit text gives no gaps and flat bars.
      {2, 1, 1, {{1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}}},
      {0, 0, 0, {{0, 0}}},
      // A huge font factor.
      {1, 10000, 20000, {{50000, 6000}, {-7500, 0}, {50000, 6000}}},
  };
  for (const Case& c : cases) {
    LegendBar bars[kMaxLegendBars];
    const int n = LegendLineBars(c.lineType, c.w, c.h, bars);
    ASSERT_EQ(n, static_cast<int>(c.bars.size())) << c.lineType;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(bars[i].length, c.bars[i].length) << c.lineType << " bar " << i;
      EXPECT_EQ(bars[i].height, c.bars[i].height) << c.lineType << " bar " << i;
    }
  }
}

}  // namespace

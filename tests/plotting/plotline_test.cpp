#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "plot_fixture.h"
#include "plotting/LineSink.h"
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

using namespace zu::test;
using zu::gdi::wmf::META_ELLIPSE;
using zu::gdi::wmf::META_LINETO;
using zu::gdi::wmf::META_MOVETO;

namespace {

// The summary of one column's positions, the first of them point j.
void ColumnSummaryOf(const std::vector<int>& ys, long long j, zu::plot::ColumnSummary& s) {
  s = zu::plot::ColumnSummary{};
  for (size_t k = 0; k < ys.size(); ++k, ++j) {
    if (k == 0 || ys[k] < s.minY) s.minY = ys[k], s.minJ = j;
    if (k == 0 || ys[k] > s.maxY) s.maxY = ys[k], s.maxJ = j;
    if (k == 0) s.firstY = ys[k], s.firstJ = j;
    s.lastY = ys[k];
    s.lastJ = j;
    ++s.points;
  }
}

struct LineCase {
  const char* name;
  int pointLineOption;
  bool step;
  std::vector<PathPoint> path;
};

}  // namespace

TEST(PlotLine, MissingValuesJoinOrBreakAndSteps) {
  // Points 1..3 over X 1..3 (2000 units apart), Y 0..10 (400 units per unit).
  const LineCase cases[] = {
      {"joined over the null", 0, false, {{500, 4100, true}, {4500, 3300, false}}},
      {"broken at the null", 1, false, {{500, 4100, true}, {4500, 3300, true}}},
      {"step: across, then up", 0, true, {{500, 4100, true}, {4500, 4100, false}, {4500, 3300, false}}},
  };
  for (const LineCase& c : cases) {
    PlotFixture f(kObjectGraph, 1, 3);
    f.Scale(1, 3, 0, 10);
    f.Y(0, 0, 1);
    f.Y(0, 1, 0);  // the null value
    f.Y(0, 2, 3);
    f.g.m_nPointLineOption = c.pointLineOption;
    f.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);  // an empty marker keeps the path plain
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, c.step);
    EXPECT_EQ(PathOf(f.Records()), c.path) << c.name;
  }
}

TEST(PlotLine, IsolatedPointsGetMarkersWhenBroken) {
  PlotFixture f(kObjectGraph, 1, 3);
  f.Scale(1, 3, 0, 10);
  f.Y(0, 0, 1);
  f.Y(0, 1, 0);
  f.Y(0, 2, 3);
  f.g.m_nPointLineOption = 1;
  f.g.m_naSubsetPointTypes.SetAtGrow(0, 3u);  // solid circle
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
  EXPECT_EQ(f.Of(META_ELLIPSE).size(), 2u);
}

TEST(PlotLine, GapThresholdOnSGraph) {
  for (double threshold : {5.0, 1e30}) {
    PlotFixture f(kObjectSGraph, 1, 4);
    f.Scale(1, 11, 0, 10);
    const float xs[] = {1, 2, 10, 11};
    for (int q = 0; q < 4; ++q) {
      f.X(0, q, xs[q]);
      f.Y(0, q, 5);
    }
    f.g.m_dNullDataValueX = -1;
    f.g.m_dLineGapThreshold = threshold;
    f.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
    int moves = 0;
    for (const PathPoint& p : PathOf(f.Records())) moves += p.move;
    EXPECT_EQ(moves, threshold < 1e30 ? 2 : 1) << threshold;
  }
}

TEST(PlotLine, SticksFromTheZeroLineAndPolarCentre) {
  PlotFixture f(kObjectSGraph, 1, 2);
  f.Scale(1, 2, -5, 10);  // 4000 / 15 units per unit; zero at 4500 - 5 × 266.67
  f.X(0, 0, 1);
  f.Y(0, 0, 5);
  f.X(0, 1, 2);
  f.Y(0, 1, -5);
  f.g.m_dNullDataValueX = -100;
  f.g.m_dNullDataValue = -100;
  f.g.m_nPlotFromZero[0] = 1;
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 1, FALSE);
  const int zero = static_cast<int>(4500 + -5 * (4000.0 / 15));
  const auto path = PathOf(f.Records());
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path[1].y, zero);
  EXPECT_EQ(path[3].y, zero);

  PlotFixture p(kObjectPGraph, 1, 1);
  p.Scale(0, 1, 0, 10);
  p.g.m_dXAxisUnits = 100;
  p.g.m_dYAxisUnits[0] = 100;
  p.X(0, 0, 45);
  p.Y(0, 0, 5);
  p.g.m_dNullDataValueX = -1;
  zu::plot::PlotLine(zu::plot::PlotContext(p.g, 0), 1, FALSE);
  const auto pp = PathOf(p.Records());
  ASSERT_EQ(pp.size(), 2u);
  EXPECT_EQ(pp[1].x, 2500);
  EXPECT_EQ(pp[1].y, 2500);
}

TEST(PlotLine, HotSpotsSkipOverlapsAndMissingValues) {
  PlotFixture f(kObjectSGraph, 1, 5);
  f.Scale(1, 5, 0, 10);
  const float xs[] = {1, 1.005f, 2, 4, 5};
  const float ys[] = {1, 1, 0, 5, 6};  // the second overlaps the first; the third is null
  for (int q = 0; q < 5; ++q) {
    f.X(0, q, xs[q]);
    f.Y(0, q, ys[q]);
  }
  f.g.m_dNullDataValueX = -1;
  f.g.m_nDataHotSpots = 1;
  f.g.m_nDataHotSpotsAllowed = 1;
  f.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
  std::vector<int> points;
  for (const HOTSPOTDATA& h : f.HotSpots()) {
    EXPECT_EQ(h.nType, ZUHS_DATAPOINT);
    EXPECT_EQ(h.nData1, 0);
    points.push_back(h.nData2);
  }
  EXPECT_EQ(points, (std::vector<int>{0, 3, 4}));

  PlotFixture off(kObjectGraph, 1, 5);
  for (int q = 0; q < 5; ++q) off.Y(0, q, static_cast<float>(q + 1));
  off.g.m_nDataHotSpots = 1;
  off.g.m_nDataHotSpotsAllowed = 0;  // too many points for hot spots
  zu::plot::PlotLine(zu::plot::PlotContext(off.g, 0), 0, FALSE);
  EXPECT_TRUE(off.HotSpots().empty());
}

TEST(PlotLine, PartialUpdateSeamJoinsTheRun) {
  PlotFixture f(kObjectGraph, 1, 6);
  f.Scale(0, 3, 0, 10);
  for (int q = 0; q < 6; ++q) f.Y(0, q, static_cast<float>(q + 1));
  NCUIntArray partial, redraw;
  for (UINT q = 3; q < 6; ++q) partial.Add(q);  // the image shows points 3..5
  for (UINT q = 2; q < 6; ++q) redraw.Add(q);   // point 2 is the seam before the run
  f.g.m_bPartialUpdate = 1;
  f.g.m_pPartialPoints = &partial;
  f.g.m_pPointsToGraph = &redraw;
  f.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
  const auto path = PathOf(f.Records());
  ASSERT_EQ(path.size(), 4u);  // the seam at position 0 is the move, three lines follow
  EXPECT_TRUE(path[0].move);
  EXPECT_EQ(path[0].x, 500);
  f.g.m_pPartialPoints = nullptr;
}

TEST(PlotLine, BadInputEndsCleanly) {
  const double nan = std::nan("");
  for (int n : {0, 1}) {
    PlotFixture f(kObjectGraph, 1, n);
    if (n) f.Y(0, 0, 3);
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
    EXPECT_TRUE(f.HotSpots().empty());
  }
  PlotFixture f(kObjectSGraph, 1, 4);
  f.g.m_nDoubleYData = 1;
  f.g.m_daYData.SetSize(4);
  const double ys[] = {nan, INFINITY, -INFINITY, 2};
  for (int q = 0; q < 4; ++q) {
    f.g.m_daYData.SetAt(q, ys[q]);
    f.X(0, q, static_cast<float>(q + 1));
  }
  f.g.m_dNullDataValueX = -1;
  f.g.m_bYAxisViewLog[0] = 1;
  f.g.m_fClampLow = 10.0f - 2e9f;
  f.g.m_fClampHigh = 4990.0f + 2e9f;
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
  const auto path = PathOf(f.Records());
  ASSERT_EQ(path.size(), 1u);  // only the last value has a position
}

// ---- Thinning keeps every pixel ----

namespace {

// A seeded random walk with spikes, runs of nulls, values ≤ 0 and excursions beyond the clamp.
void FillWalk(PlotFixture& f, int n) {
  std::mt19937 rng(12345);
  std::normal_distribution<float> step(0.0f, 1.0f);
  std::uniform_int_distribution<int> pick(0, 999);
  float v = 50;
  for (int q = 0; q < n; ++q) {
    v += step(rng);
    float y = v;
    const int r = pick(rng);
    if (r < 3) y = v + 400;        // spike
    else if (r < 5) y = -20;       // ≤ 0 on the log axis
    else if (r < 6) y = 1e9f;      // beyond the clamp
    f.Y(0, q, y);
  }
  for (int q = n / 3; q < n / 3 + 500; ++q) f.Y(0, q, 0);  // a run of nulls
  for (int q = n / 2; q < n / 2 + 37; ++q) f.Y(0, q, 0);
}

std::vector<uint32_t> Render(HMETAFILE mf, int w, int h) {
  Bitmap32 b(w, h);
  b.Play(mf);
  return b.Pixels();
}

HMETAFILE DrawWalk(int n, bool step, bool log, int pointLineOption, zu::plot::LineSink::TestMode mode) {
  PlotFixture f(kObjectGraph, 1, n);
  f.Scale(1, n, log ? 0 : -100, log ? 3 : 600);
  f.g.m_bYAxisViewLog[0] = log;
  f.g.m_nPointLineOption = pointLineOption;
  f.g.m_naSubsetPointTypes.SetAtGrow(0, 73u);
  FillWalk(f, n);
  zu::plot::LineSink::SetTestMode(mode);
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, step);
  zu::plot::LineSink::SetTestMode(zu::plot::LineSink::TestMode::Normal);
  HMETAFILE mf = f.Close();
  f.mf = 0;
  return mf;
}

void ExpectSamePixels(HMETAFILE full, HMETAFILE thin, int w, int h, const std::string& what) {
  const auto a = Render(full, w, h);
  const auto b = Render(thin, w, h);
  const std::size_t diff = CountDiffering(a, b);
  EXPECT_EQ(diff, 0u) << what << " at " << w << "x" << h;
  if (diff) {
    WritePpm(OutPath("thin_full.ppm"), a, w, h);
    WritePpm(OutPath("thin_thinned.ppm"), b, w, h);
  }
}

}  // namespace

TEST(PlotLine, ThinnedDenseLinesKeepEveryPixel) {
  using Mode = zu::plot::LineSink::TestMode;
  const int n = 200000;
  struct Variant {
    bool step, log;
    int pointLineOption;
  };
  const Variant variants[] = {{false, false, 0}, {false, true, 1}, {true, false, 1}, {true, true, 0}};
  const int sizes[][2] = {{1600, 1200}, {500, 400}, {5200, 400}};
  for (const Variant& v : variants) {
    const std::string what = std::string(v.step ? "steps" : "lines") + (v.log ? ", log" : "") +
                             (v.pointLineOption ? ", broken at nulls" : "");
    // Every point as polylines against the thinned polylines, at every size.
    HMETAFILE full = DrawWalk(n, v.step, v.log, v.pointLineOption, Mode::FullPolylines);
    HMETAFILE thin = DrawWalk(n, v.step, v.log, v.pointLineOption, Mode::Normal);
    EXPECT_LT(GetMetaFileBitsEx(thin, 0, nullptr), GetMetaFileBitsEx(full, 0, nullptr) / 4) << what;
    for (const auto& s : sizes) ExpectSamePixels(full, thin, s[0], s[1], what);
    DeleteMetaFile(full);
    DeleteMetaFile(thin);
  }
  // Every point as its own MoveTo and LineTo, as drawn without thinning.
  HMETAFILE direct = DrawWalk(n, true, false, 1, Mode::Direct);
  HMETAFILE thin = DrawWalk(n, true, false, 1, Mode::Normal);
  EXPECT_LT(GetMetaFileBitsEx(thin, 0, nullptr), GetMetaFileBitsEx(direct, 0, nullptr) / 4);
  ExpectSamePixels(direct, thin, 500, 400, "steps drawn point by point");
  DeleteMetaFile(direct);
  DeleteMetaFile(thin);
}

// A styled one-pixel line whose segments all lie within its first dash at the size of a bitmap
// export is drawn solid and thinned: the pixels at that size are those of the styled line drawn
// point by point. Where a segment is longer, the styled line is kept.
TEST(PlotLine, ShortStyledLinesOfABitmapExportKeepEveryPixel) {
  using Mode = zu::plot::LineSink::TestMode;
  auto draw = [](int n, bool spikes, int lineType, int w, int h, Mode mode) {
    PlotFixture f(kObjectGraph, 1, n);
    f.Scale(1, n, -100, 600);
    f.g.m_naSubsetLineTypes.SetAtGrow(0, static_cast<UINT>(lineType));
    if (spikes) {
      FillWalk(f, n);
    } else if (n == 20000) {
      // A zigzag of about four pixels at 1600 x 1200: longer than a dot, shorter than a dash.
      for (int q = 0; q < n; ++q) f.Y(0, q, 250.0f + 3.0f * static_cast<float>(q % 2));
    } else {
      // Steps of a fraction of a pixel, with nulls between.
      std::mt19937 rng(777);
      std::normal_distribution<float> step(0.0f, 0.2f);
      float v = 250;
      for (int q = 0; q < n; ++q) f.Y(0, q, (q % 1000) < 990 ? v += step(rng) : 0.0f);
    }
    f.g.m_bToMetafile = 1;
    f.g.m_nImageWidth = f.g.m_nImageHeight = 5000;  // the fixture's window
    f.g.m_nExportRasterWidth = w;
    f.g.m_nExportRasterHeight = h;
    f.g.m_pMetaDC = &f.dc;  // an export build draws into one DC
    zu::plot::LineSink::SetTestMode(mode);
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
    zu::plot::LineSink::SetTestMode(Mode::Normal);
    f.g.m_pMetaDC = nullptr;
    HMETAFILE mf = f.Close();
    f.mf = 0;
    return mf;
  };
  struct Case {
    int n;
    bool spikes;
    int w, h;
    bool thinned;  // whether every segment is short at that size
  };
  const Case cases[] = {{200000, false, 1600, 1200, true}, {200000, false, 500, 400, true},
                        {200000, true, 1600, 1200, false}, {200000, false, 7000, 1200, false},
                        {40, false, 1600, 1200, false}, {20000, false, 1600, 1200, false}};
  for (int lineType : {1, 2, 3, 4}) {
    for (const Case& c : cases) {
      const std::string what = "line type " + std::to_string(lineType) + ", " + std::to_string(c.n) + " points";
      HMETAFILE styled = draw(c.n, c.spikes, lineType, c.w, c.h, Mode::Direct);
      HMETAFILE drawn = draw(c.n, c.spikes, lineType, c.w, c.h, Mode::Normal);
      const UINT a = GetMetaFileBitsEx(styled, 0, nullptr), b = GetMetaFileBitsEx(drawn, 0, nullptr);
      // The zigzag lies within the dash of line types 1, 3 and 4, not within the dot of 2.
      const bool thinned = c.thinned || (c.n == 20000 && lineType != 2);
      if (thinned)
        EXPECT_LT(b, a / 4) << what;
      else
        EXPECT_EQ(b, a) << what;
      ExpectSamePixels(styled, drawn, c.w, c.h, what);
      DeleteMetaFile(styled);
      DeleteMetaFile(drawn);
    }
  }
}

// Dense lines are summed up column by column in blocks, and styled lines placed straight from
// the data; gathered point by point and drawn by the general loop they must give the same
// records, byte for byte, over data orders, point lists, densities, steps, missing values,
// excursions beyond the clamp, styled lines and the short styled lines of a bitmap export.
TEST(PlotLine, ColumnsInBlocksRecordWhatPointByPointRecords) {
  using Mode = zu::plot::LineSink::TestMode;
  struct Variant {
    int n;
    bool step, pointMajor, listed, exported;
    int lineType;
    int missing = 2;  // 2: markers, NaN and excursions; 1: markers only; 0: none
  };
  const Variant variants[] = {
      {60000, false, false, false, false, 0}, {60000, true, false, false, false, 0},
      {60000, false, true, false, false, 0},  {50000, true, true, true, false, 0},
      {3000, false, false, false, false, 0},   {3000, true, false, true, false, 0},
      {500, false, false, false, false, 0},    {7, true, true, false, false, 0},
      {60000, false, false, false, true, 1},   {60000, true, true, false, true, 3},
      {60000, false, false, false, true, 2, 0}, {60000, true, true, false, true, 4, 1},
      // Styled lines of the screen image: each moving point as its own line.
      {3000, true, false, false, false, 2},    {60000, false, true, true, false, 4},
  };
  auto draw = [](const Variant& v, Mode mode) {
    PlotFixture f(kObjectGraph, 2, v.n);
    f.Scale(1, v.n, -100, 600);
    f.g.m_nDataOrder = v.pointMajor ? 0 : 1;
    f.g.m_naSubsetLineTypes.SetAtGrow(0, static_cast<UINT>(v.lineType));
    f.g.m_naSubsetLineTypes.SetAtGrow(1, 0u);
    std::mt19937 rng(static_cast<unsigned>(v.n) + v.step + 2u * v.pointMajor);
    std::normal_distribution<float> step(0.0f, 0.3f);
    for (int s = 0; s < 2; ++s) {
      float y = 250;
      for (int q = 0; q < v.n; ++q) {
        const unsigned r = rng() % 1000;
        const float value = v.missing > 0 && r < 3   ? 0.0f
                            : v.missing > 1 && r < 5 ? NAN
                            : v.missing > 1 && r < 6 ? 5000.0f
                                                     : (y += step(rng));
        f.g.m_faYData.SetAt(v.pointMajor ? s + 2 * q : s * v.n + q, value);
      }
    }
    NCUIntArray list;
    if (v.listed) {
      // Every point but a few, as a page or a chosen list leaves them.
      for (int q = 0; q < v.n; ++q)
        if (q % 97 != 5) list.Add(static_cast<UINT>(q));
      f.g.m_pPointsToGraph = &list;
    } else {
      f.g.m_naPointIndex.SetIdentity(v.n);
    }
    if (v.exported) {
      f.g.m_bToMetafile = 1;
      f.g.m_nImageWidth = f.g.m_nImageHeight = 5000;
      f.g.m_nExportRasterWidth = 1600;
      f.g.m_nExportRasterHeight = 1200;
      f.g.m_pMetaDC = &f.dc;
    }
    zu::plot::LineSink::SetTestMode(mode);
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, v.step);
    zu::plot::LineSink::SetTestMode(Mode::Normal);
    f.g.m_pMetaDC = nullptr;
    f.g.m_pPointsToGraph = &f.g.m_naPointIndex;
    HMETAFILE mf = f.Close();
    std::vector<BYTE> bytes(GetMetaFileBitsEx(mf, 0, nullptr));
    GetMetaFileBitsEx(mf, static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
  };
  for (const Variant& v : variants) {
    const std::vector<BYTE> blocks = draw(v, Mode::Normal), points = draw(v, Mode::PointByPoint);
    EXPECT_EQ(blocks, points) << v.n << " points" << (v.step ? ", steps" : "") << (v.pointMajor ? ", point-major" : "")
                              << (v.listed ? ", listed" : "") << (v.exported ? ", exported" : "");
    EXPECT_GT(blocks.size(), 100u);
    // Without excursions the styled lines of the export are short, and thinned.
    if (v.exported && v.missing < 2) {
      EXPECT_LT(blocks.size(), draw(v, Mode::Direct).size() / 4) << v.lineType;
    }
  }
}

// Columns handed to the sink as summaries record, byte for byte, what the sink records when it
// gathers the same points itself, as a line drawn point by point gives them: ties at the
// extremes, entries at the extremes, steps, and runs longer than a record holds.
TEST(PlotLine, SummedColumnsRecordWhatTheSinkGathers) {
  struct Column {
    int x;
    std::vector<int> ys;
  };
  for (bool step : {false, true}) {
    std::mt19937 rng(step ? 5u : 6u);
    std::vector<Column> cols;
    int y = 0;
    for (int i = 0; i < 16000; ++i) {
      Column c{2 * i - 16000, {}};
      const int n = 1 + static_cast<int>(rng() % 8);
      for (int k = 0; k < n; ++k) c.ys.push_back(y += static_cast<int>(rng() % 5) - 2);
      cols.push_back(c);
    }
    auto record = [&](bool summed) {
      CMetaFileDC dc;
      dc.Create();
      {
        zu::plot::LineSink sink(&dc, true);
        if (!summed) {
          bool started = false;
          int lastY = 0;
          for (const Column& c : cols) {
            for (int py : c.ys) {
              if (!started) {
                sink.MoveTo(c.x, py);
                started = true;
              } else {
                if (step) sink.LineTo(c.x, lastY);
                sink.LineTo(c.x, py);
              }
              lastY = py;
            }
          }
        } else {
          std::vector<zu::plot::SummedColumn> sums;
          long long j = 1;
          for (const Column& c : cols) {
            zu::plot::SummedColumn s;
            s.x = c.x;
            ColumnSummaryOf(c.ys, j, s.sum);
            j += static_cast<long long>(c.ys.size());
            sums.push_back(s);
          }
          sink.AddColumns(sums.data(), sums.size() - 1, sums[0].sum.firstY, step);
          // The last column whole, as the dense line ends.
          const Column& c = cols.back();
          const int entry = step ? sums[sums.size() - 2].sum.lastY : c.ys[0];
          std::vector<int> last{entry};
          for (size_t k = 0; k < c.ys.size(); ++k) {
            if (k == 0 ? c.ys[0] != entry : step) last.push_back(k == 0 ? c.ys[0] : c.ys[k - 1]);
            if (k > 0) last.push_back(c.ys[k]);
          }
          sink.EndWithColumn(c.x, last.data(), last.size());
        }
      }
      HMETAFILE mf = dc.Close();
      std::vector<BYTE> bytes(GetMetaFileBitsEx(mf, 0, nullptr));
      GetMetaFileBitsEx(mf, static_cast<UINT>(bytes.size()), bytes.data());
      DeleteMetaFile(mf);
      return bytes;
    };
    const std::vector<BYTE> gathered = record(false), summed = record(true);
    EXPECT_EQ(summed, gathered) << (step ? "steps" : "lines");
    // More vertices than one record holds.
    EXPECT_GT(gathered.size(), 4u * zu::plot::LineSink::kMaxPolyline) << (step ? "steps" : "lines");
  }
}

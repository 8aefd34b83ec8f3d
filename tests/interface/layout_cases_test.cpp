// Hard cases of the 2D chart types drawn through the exported calls and read with the picture
// check: many subsets, dense X, dates, contours, polar rings, many slices, every type at a small,
// a middle and a large window. Each picture is written to out/layout/ for looking at it.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interface/image_fixture.h"
#include "support/picture_check.h"

namespace {

using zu::test::CheckOptions;
using zu::test::Picture;

// Makes out and then out/layout, one level at a time because mkdir creates no parents. The results
// are ignored, so a directory left by an earlier run does no harm. The returned path ends in a
// slash, and DrawCase appends the file name directly.
std::string OutDir() {
  const std::string dir = std::string(ZU_SOURCE_DIR) + "/out";
  ::mkdir(dir.c_str(), 0777);
  ::mkdir((dir + "/layout").c_str(), 0777);
  return dir + "/layout/";
}

// Y data of subsets x points, gently different per subset.
void YData(int32_t h, int subsets, int points) {
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  // The list runs subset after subset, with point q of subset s at s * points + q: with 12 points,
  // point 3 of subset 2 is element 27. The cast widens the product before the multiplication.
  std::vector<float> y(static_cast<size_t>(subsets) * points);
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q)
      y[static_cast<size_t>(s) * points + q] = static_cast<float>(20 + 3 * s + 8 * std::sin(q * 0.7 + s) + q * 0.01);
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
}

// Gives each subset the same row of X values, x0 + q * dx. It sets no counts itself, so subsets
// and points must match those already given to the chart, here by YData or by the case's own
// setup.
void XData(int32_t h, int subsets, int points, double x0, double dx) {
  std::vector<double> x(static_cast<size_t>(subsets) * points);
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q) x[static_cast<size_t>(s) * points + q] = x0 + q * dx;
  ZUvset(h, ZUP_daXDATA, x.data(), static_cast<int32_t>(x.size()));
  ZUnset(h, ZUP_nDOUBLEXDATA, 1);
}

// Builds a grid of 20 rows by 24 columns, 480 points, with X as the column and Y as the row. Z is
// a wave plus a slope along X: at row 0 it is 50 in column 0 and about 85.9 in column 6.
void Contour(int32_t h, int method) {
  const int S = 20, P = 24;
  ZUnset(h, ZUP_nSUBSETS, S);
  ZUnset(h, ZUP_nPOINTS, P);
  std::vector<float> x, y, z;
  for (int s = 0; s < S; ++s)
    for (int p = 0; p < P; ++p) {
      x.push_back(static_cast<float>(p));
      y.push_back(static_cast<float>(s));
      z.push_back(static_cast<float>(50 + 30 * std::sin(p / 4.0) * std::cos(s / 5.0) + p));
    }
  ZUnset(h, ZUP_nDATAORDER, 1);
  ZUvset(h, ZUP_faXDATA, x.data(), S * P);
  ZUvset(h, ZUP_faYDATA, y.data(), S * P);
  ZUvset(h, ZUP_faZDATA, z.data(), S * P);
  // Only the allow flag that belongs to the requested method is set; the other one keeps its
  // default.
  ZUnset(h, method == ZUGPM_CONTOURCOLORS ? ZUP_nALLOWCONTOURCOLORS : ZUP_nALLOWCONTOURLINES, 1);
  ZUnset(h, ZUP_nINCLUDEDATALABELS, 1);
  ZUnset(h, ZUP_nPLOTTINGMETHOD, method);
}

void Pie(int32_t h, int slices) {
  ZUnset(h, ZUP_nSUBSETS, 1);
  ZUnset(h, ZUP_nPOINTS, slices);
  std::vector<float> x(static_cast<size_t>(slices));
  // The sizes run 1, 8, 4, 11, 7, 3, 10, 6, 2, 9, 5 and then repeat. As 7 and 11 share no factor,
  // all sizes from 1 to 11 turn up before a repeat, neighbours differ and no slice is zero or
  // negative.
  for (int i = 0; i < slices; ++i) x[static_cast<size_t>(i)] = static_cast<float>(1 + (i * 7) % 11);
  ZUvset(h, ZUP_faXDATA, x.data(), slices);
}

// YData comes first because it sets the counts. The start goes in by address with a count of 0, as
// it is one double and not a list.
void GraphDates(int32_t h, int interval, int points, double start) {
  YData(h, 2, points);
  ZUnset(h, ZUP_nDATETIMEMODE, 1);
  ZUnset(h, ZUP_nPOINTDATEINTERVAL, interval);
  ZUvset(h, ZUP_dDAYSTARTTIME, &start, 0);
}

// Texts whose box lies wholly in the lower fifth of the picture, the X title left out.
int TextsBelow(const Picture& p, double from) {
  int n = 0;
  // Each comparison adds 0 or 1. Here from is a fraction of the height measured from the top: with
  // 0.85 and 480 px, a text counts when its top is at 408 or lower.
  for (const auto& t : p.texts) n += t.bounds.top >= from * p.height && t.text != "X Axis";
  return n;
}

// What a case must show beyond the common check; empty when it does.
std::string XLabelsShown(const Picture& p) {
  const int n = TextsBelow(p, 0.85);
  return n >= 8 ? std::string() : "only " + std::to_string(n) + " X labels";
}

// Counts the texts holding a percent sign. Thirty of the forty are enough, so up to ten slices may
// go without a label.
std::string MostPieLabels(const Picture& p) {
  int numbers = 0;
  for (const auto& t : p.texts) numbers += t.text.find('%') != std::string::npos;
  return numbers >= 30 ? std::string() : "only " + std::to_string(numbers) + " of 40 slice labels";
}

std::string RingLabels(const Picture& p) {
  // Radius labels are numbers right of the centre on its horizontal line.
  int n = 0;
  // Only texts made of digits count, so "12.5" or "-5" would not. In a 640 x 480 picture the left
  // edge must be beyond 320 and the top between 264 and 297.6.
  for (const auto& t : p.texts)
    n += t.text.find_first_not_of("0123456789") == std::string::npos && t.bounds.left > 0.5 * p.width &&
         t.bounds.top > 0.55 * p.height && t.bounds.top < 0.62 * p.height;
  return n >= 3 ? std::string() : "only " + std::to_string(n) + " radius labels";
}

// A caption under a label does not say the label again ("Jan 2024" under "2024").
std::string NoRepeatedLabel(const Picture& p) {
  // Looks for a longer text b that lies below a and ends with a's text: "Jan 2024" ends with
  // "2024", compared from its position 4. Texts under four characters are skipped, since a short
  // number could end a caption by chance. Horizontal position plays no part, and one pixel of
  // overlap still counts as below.
  for (const auto& a : p.texts)
    for (const auto& b : p.texts)
      if (&a != &b && a.text.size() >= 4 && b.text.size() > a.text.size() && b.bounds.top > a.bounds.bottom - 1 &&
          b.text.compare(b.text.size() - a.text.size(), a.text.size(), a.text) == 0)
        return "\"" + b.text + "\" repeats \"" + a.text + "\" above it";
  return std::string();
}

// The value axis title of the horizontal bars stands clear of the legend above it.
std::string TitleClearOfLegend(const Picture& p) {
  // A missing title is a failure, while a missing legend passes. A legend text ending at 100 is
  // accepted with the title's top at 102 and refused with it at 101.
  const zu::test::TextBox* title = nullptr;
  for (const auto& t : p.texts)
    if (t.text == "Y Axis") title = &t;
  if (!title) return "no Y Axis title";
  for (const auto& t : p.texts)
    if (t.text.rfind("Subset", 0) == 0 && t.bounds.bottom + 2 > title->bounds.top)
      return "\"" + t.text + "\" comes within 2 px of the title";
  return std::string();
}

// The data table's numbers keep a readable size.
std::string TableReadable(const Picture& p) {
  // A cell is a text with a decimal point whose top lies in the lowest quarter, from 360 down at
  // 480 px, so whole-number labels there are not measured. Finding no cell fails too, otherwise a
  // table that was never drawn would pass.
  int cells = 0;
  for (const auto& t : p.texts) {
    if (t.bounds.top < 0.75 * p.height || t.text.find('.') == std::string::npos) continue;
    ++cells;
    if (t.emHeight < 8) return "table text \"" + t.text + "\" is " + std::to_string(t.emHeight) + " px high";
  }
  return cells > 0 ? std::string() : "no table cells";
}

// The members are plain function pointers, so the lambdas in the table cannot capture anything.
// The name also becomes the PNG's file name and must be unique, or one picture overwrites another.
// Without expect, a case gets the common check alone.
struct Case {
  const char* name;
  int32_t type;
  int w, h;
  void (*setup)(int32_t h);
  std::string (*expect)(const Picture&) = nullptr;
};

const Case kCases[] = {
    {"graph_30_subsets", ZUOT_GRAPH, 640, 480, [](int32_t h) { YData(h, 30, 12); }},
    {"graph_30_subsets_small", ZUOT_GRAPH, 400, 300, [](int32_t h) { YData(h, 30, 12); }},
    {"graph_1000_points", ZUOT_GRAPH, 640, 480, [](int32_t h) { YData(h, 2, 1000); }, XLabelsShown},
    {"graph_100000_points", ZUOT_GRAPH, 640, 480, [](int32_t h) { YData(h, 1, 100000); }, XLabelsShown},
    {"graph_horzbar", ZUOT_GRAPH, 640, 480,
     [](int32_t h) {
       YData(h, 4, 12);
       ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_HORZBAR);
     },
     TitleClearOfLegend},
    {"graph_areapercent_table", ZUOT_GRAPH, 640, 480,
     [](int32_t h) {
       YData(h, 4, 12);
       ZUnset(h, ZUP_nNOSTACKEDDATA, 0);
       ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_AREASTACKEDPERCENT);
       ZUnset(h, ZUP_nGRAPHANDTABLE, 2);
     },
     TableReadable},
    {"graph_table_20_points", ZUOT_GRAPH, 640, 480,
     [](int32_t h) {
       YData(h, 3, 20);
       ZUnset(h, ZUP_nGRAPHANDTABLE, 2);
     },
     TableReadable},
    {"graph_date_daily", ZUOT_GRAPH, 640, 480, [](int32_t h) { GraphDates(h, -1, 400, 45292.0); }, NoRepeatedLabel},
    {"graph_date_monthly", ZUOT_GRAPH, 640, 480, [](int32_t h) { GraphDates(h, -3, 48, 45292.0); },
     NoRepeatedLabel},
    {"graph_date_tenyears", ZUOT_GRAPH, 640, 480, [](int32_t h) { GraphDates(h, -1, 3650, 40000.0); }},
    {"sgraph_stick_on_grid", ZUOT_SGRAPH, 640, 480,
     [](int32_t h) {
       YData(h, 1, 11);
       // Eleven points ten apart put X at 0, 10, ... 100.
       XData(h, 1, 11, 0, 10);
       ZUnset(h, ZUP_nPLOTTINGMETHOD, 4);
     }},
    {"sgraph_contour_lines", ZUOT_SGRAPH, 640, 480, [](int32_t h) { Contour(h, ZUGPM_CONTOURLINES); }},
    {"sgraph_contour_colors", ZUOT_SGRAPH, 640, 480, [](int32_t h) { Contour(h, ZUGPM_CONTOURCOLORS); }},
    {"sgraph_date_years", ZUOT_SGRAPH, 640, 480,
     [](int32_t h) {
       YData(h, 2, 150);
       // 150 points 30 days apart span 4470 days, a little over twelve years.
       XData(h, 2, 150, 40000.0, 30.0);
       ZUnset(h, ZUP_nDATETIMEMODE, 1);
     }},
    {"pgraph_dense_rings", ZUOT_PGRAPH, 640, 480,
     [](int32_t h) {
       // Radii of three digits over a narrow range: many rings, long labels.
       ZUnset(h, ZUP_nSUBSETS, 2);
       ZUnset(h, ZUP_nPOINTS, 36);
       std::vector<float> y(72);
       // The values stay between 110 and 190. One sine runs through all 72 elements, so the second
       // subset continues the first instead of repeating it.
       for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>(150 + 40 * std::sin(i * 0.5));
       ZUvset(h, ZUP_faYDATA, y.data(), 72);
       // 36 points ten apart end at 350, so the circle closes without a second point at 0.
       XData(h, 2, 36, 0, 10);
     },
     RingLabels},
    {"pie_40_slices", ZUOT_PIECHART, 640, 480, [](int32_t h) { Pie(h, 40); }, MostPieLabels},
};

struct Drawn {
  Picture picture;
  std::vector<std::string> problems;
};

// The order matters: the setup's data takes effect through ZUreinitialize, the image is then built
// at the wanted size, and the PNG and the Picture are both taken from that one metafile before the
// chart is destroyed.
Drawn DrawCase(int32_t type, int w, int h, void (*setup)(int32_t), const std::string& name) {
  RECT r{0, 0, w, h};
  const int32_t chart = ZUcreate(type, 0, &r, 0, 1);
  EXPECT_NE(chart, 0) << name;
  Drawn d;
  // The empty result carries no problems, so only the expectation above reports the failed
  // creation.
  if (!chart) return d;
  if (setup) setup(chart);
  ZUreinitialize(chart);
  EXPECT_EQ(ZUresetimage(chart, w, h), 1) << name;
  const HMETAFILE mf = ZUgetmeta(chart);
  zu::test::WritePng(OutDir() + name + ".png", zu::test::Render(mf, w, h), w, h);
  d.picture = zu::test::ReadPicture(mf, w, h);
  CheckOptions o;
  o.minTextHeight = 6;
  d.problems = zu::test::Check(d.picture, o);
  ZUdestroy(chart);
  return d;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += "  " + l + "\n";
  return s;
}

TEST(LayoutCases, HardCasesReadRight) {
  for (const Case& c : kCases) {
    const Drawn d = DrawCase(c.type, c.w, c.h, c.setup, c.name);
    if (std::getenv("ZU_DESCRIBE_PICTURES")) std::printf("%s: %s", c.name, zu::test::Describe(d.picture).c_str());
    EXPECT_TRUE(d.problems.empty()) << c.name << ":\n" << Joined(d.problems);
    if (c.expect) {
      // An expect function answers with its complaint, so comparing with the empty string prints
      // the reason on failure. EXPECT lets the remaining cases run.
      EXPECT_EQ(c.expect(d.picture), "") << c.name;
    }
  }
}

TEST(LayoutCases, EveryTypeAtThreeSizes) {
  const struct {
    const char* name;
    int32_t type;
    void (*setup)(int32_t);
  } types[] = {
      {"graph", ZUOT_GRAPH, [](int32_t h) { YData(h, 4, 12); }},
      {"sgraph", ZUOT_SGRAPH,
       [](int32_t h) {
         YData(h, 3, 25);
         XData(h, 3, 25, -3, 0.5);
       }},
      {"pgraph", ZUOT_PGRAPH,
       [](int32_t h) {
         YData(h, 2, 36);
         XData(h, 2, 36, 0, 10);
       }},
      {"pie", ZUOT_PIECHART, [](int32_t h) { Pie(h, 6); }},
  };
  // All three sizes are 4:3, so only the scale changes between the pictures of a type.
  const int sizes[3][2] = {{200, 150}, {640, 480}, {2000, 1500}};
  for (const auto& t : types)
    for (const auto& s : sizes) {
      const std::string name = std::string(t.name) + "_" + std::to_string(s[0]) + "x" + std::to_string(s[1]);
      const Drawn d = DrawCase(t.type, s[0], s[1], t.setup, name);
      if (std::getenv("ZU_DESCRIBE_PICTURES")) std::printf("%s: %s", name.c_str(), zu::test::Describe(d.picture).c_str());
      EXPECT_TRUE(d.problems.empty()) << name << ":\n" << Joined(d.problems);
      // Grid and ticks (single lines) never draw heavier than the data lines (polylines).
      double grid = 0, data = 0;
      for (const auto& m : d.picture.marks) {
        if (m.kind == zu::test::MarkKind::Line) grid = std::max(grid, m.penWidth);
        // Only polylines of more than five points are taken for data, which leaves out short
        // outlines such as a closed rectangle of five points.
        if (m.kind == zu::test::MarkKind::Polyline && m.points.size() > 5) data = std::max(data, m.penWidth);
      }
      // A picture without such a polyline has nothing to compare with. Otherwise half a unit is
      // tolerated: a data pen of 1.0 admits grid lines up to 1.5.
      if (data > 0) {
        EXPECT_LE(grid, data + 0.5) << name;
      }
    }
}

}  // namespace

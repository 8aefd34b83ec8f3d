// The pure computations of a pie drawing: which slices are small or empty, where each drawn
// slice starts and ends, where its label goes and how far it is pushed out, and what a
// scroll code does to the pie shown. PieChart draws from these; the tests check them alone.
#pragma once

#include <zodorodu_types.h>

#include <vector>

namespace zu::pie {

inline constexpr double kTwoPi = 6.2831855;
inline constexpr double kMinSweep = 0.009;  // the thinnest slice drawn, in radians
inline constexpr double kFullSweep = 6.282;  // a slice this wide is drawn as the whole ellipse
inline constexpr int kOtherPoint = 999;     // the point value of the grouped slice's hot spot

// Degrees of a slice, computed in single precision as the chart has always done.
float SliceDegrees(double value, double total);

// One slice that is drawn, in drawing order.
struct PlannedSlice {
  int position = 0;  // 1-based position among the charted slices; the last one for "other"
  bool other = false;
  double start = 0.0;  // radians from three o'clock, decreasing
  double end = 0.0;
  double trueSweep = 0.0;  // value / total x 2 pi; for "other" what the drawn slices left
  bool lastDrawn = false;
  double Mid() const { return (start + end) / 2.0; }
};

// One event of the slice loop, in order: a drawn slice, or a charted slice left out (small
// or empty) that still uses up a colour in the colour viewing style.
struct PieStep {
  bool drawn = false;
  int slice = -1;     // index into PiePlan::slices when drawn
  int position = 0;   // the charted position left out otherwise
};

struct PiePlan {
  double total = 0.0;
  std::vector<int> small;  // 1-based positions grouped into "other"
  std::vector<int> zero;   // 1-based positions of empty slices
  bool grouping = false;
  int lastNonZero = 0;
  std::vector<PlannedSlice> slices;
  std::vector<PieStep> steps;
  // The legend lists the grouped slices (with grouping) or the empty ones.
  const std::vector<int>& LegendPositions() const { return grouping ? small : zero; }
  bool HasLegend() const { return grouping || !zero.empty(); }
};

// Plans one pie from its charted values, in order. A pie whose total is not above 0, or
// not finite, plans nothing (total is still reported).
PiePlan PlanPie(const std::vector<double>& values, int groupPercent);

// Where a label goes around the pie, by the slice's mid angle.
enum class LabelQuadrant { UpperRight, UpperLeft, LowerLeft, LowerRight };
LabelQuadrant QuadrantOf(double mid);
// Right-side labels are left-aligned at their anchor.
inline bool IsRightSide(LabelQuadrant q) { return q == LabelQuadrant::UpperRight || q == LabelQuadrant::LowerRight; }
inline bool IsUpper(LabelQuadrant q) { return q == LabelQuadrant::UpperRight || q == LabelQuadrant::UpperLeft; }

// Explode offset along the mid angle, truncated to logical units.
struct Offset {
  int dx = 0;
  int dy = 0;
};
Offset ExplodeOffset(double mid, int imageWidth);

// A rectangle in logical units (left/top inclusive, right/bottom exclusive).
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
};

// The pie's square box inside area: margin all round, room for the side labels (labelRoom)
// and the labels above and below (labelHeight), for the pie's title above and the legend
// below; the longer side is cut to the shorter, the cut shared between both ends.
Box FitPieBox(const Box& area, int margin, int labelRoom, int labelHeight, int titleRoom, int legendRoom);

// A slice label of textWidth at radius along mid from (cx, cy): beside the anchor on the
// slice's side, above it for the upper quadrants.
Box LabelBoxAt(int cx, int cy, double mid, double radius, int textWidth, int height);
// Where the label of a slice goes: at outer, else moved out along its leader one label height
// at a time (four times at most) until its box is inside area and clear of every box taken.
// The first label always takes outer. FALSE when no place is free.
bool PlaceLabel(int cx, int cy, double mid, double outer, int textWidth, int height, const Box& area,
                const std::vector<Box>& taken, double* radius);

// The rim point at angle of the ellipse of half axes (hx, hy) around (cx, cy) moved by off.
POINT RimPoint(int cx, int cy, Offset off, double angle, int hx, int hy);
// The drawing order key of a 3D slice's faces from its rim ends: lower on the picture is
// nearer; a slice across the vertical middle line (x 2500) moves by 1000 to the front
// (start on the left) or the back.
int FaceDepth(POINT startRim, POINT endRim);

// What a vertical scroll code does to the pie shown (1..pies).
struct ScrollStep {
  enum Kind { kStop, kMoveBox, kForwardOnly, kShow } kind = kForwardOnly;
  int pie = 0;  // the pie to show (kShow) or the thumb position (kMoveBox)
};
ScrollStep PieScrollStep(UINT code, int current, int thumb, int pies);

}  // namespace zu::pie

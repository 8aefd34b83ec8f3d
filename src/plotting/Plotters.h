// Plotting entry points that belong to a chart type but are built here, below the types.
#pragma once

#include <zodorodu_types.h>

class BaseGrph;
class CDC;

namespace zu::plot {

// Half group width h and bar width b of one point's bar group; a Graph's bar width is
// brought into 0.25..1.0 and stored back; a group narrower than 1.2 pixels of a client of
// clientWidth pixels is widened (no widening without a client width).
struct BarGroup {
  double h = 0.0;
  double b = 0.0;
};
BarGroup BarGroupWidth(BaseGrph& g, int clientWidth);

// The data step of an image build for view axis k of views: the normal and comparison
// methods, with the data hot-spot allowance and the annotations behind or in front.
void PlotViewAxis(BaseGrph& g, int k, int views);
// The axis annotations, drawn over the axes.
void DrawAxisAnnotationPass(BaseGrph& g);

// Graph's stacked areas: values (mode 0) or percentages of each point's total (mode 1).
void PlotStackedArea(BaseGrph& g, int mode);

// Symbols of the monochrome-with-symbols style inside an area under the data points.
void PlaceAreaSymbols(BaseGrph& g, CDC* dc, const POINT* data, int m, int pointType, int sw, int sh, int d,
                      COLORREF fill);

}  // namespace zu::plot

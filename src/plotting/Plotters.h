// Plotting entry points that belong to a chart type but are built here, below the types.
#pragma once

#include <zodorodu_types.h>

#include <string>

class BaseGrph;
class CDC;

namespace zu::plot {

struct PlotContext;

// The plotters of a view-axis slot, drawing into the context's target.
// Points, fitted lines and curves, splines, bubbles and point lines (modes 0 to 7).
void PlotPoints(const PlotContext& ctx, int mode);
// Areas down to the base line (mode 0) or ribbons (mode 1).
void PlotArea(const PlotContext& ctx, int mode);
// The high/low family from the first four subsets of the slot's axis.
void PlotHighLow(const PlotContext& ctx);
// Lines (mode 0; steps with step set) or sticks (mode 1).
void PlotLine(const PlotContext& ctx, int mode, bool step);
// Bars: 0 side by side, 1 stacked, 2 percent; 3 to 5 the horizontal forms.
void PlotBars(const PlotContext& ctx, int mode);

// The annotations of the whole graph (the context's slot is not used): vertical or
// horizontal line annotations, graph annotations, and the Y and X axis annotations.
void DrawLineAnnotations(const PlotContext& ctx, bool vertical);
void DrawGraphAnnotations(const PlotContext& ctx);
void DrawYAxisAnnotations(const PlotContext& ctx);
void DrawXAxisAnnotations(const PlotContext& ctx);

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
// The partial image's plotter call for a run of view axis k by method (comparison pass or not).
void PlotPartialRun(BaseGrph& g, int k, int method, bool comparison);
// The axis annotations, drawn over the axes.
void DrawAxisAnnotationPass(BaseGrph& g);

// The data labels of an SGraph's areas, over the areas of slot.
void PlotAreaLabels(BaseGrph& g, CDC* dc, int slot, int labelH, int labelW);

// Graph's stacked areas: values (mode 0) or percentages of each point's total (mode 1).
void PlotStackedArea(BaseGrph& g, int mode);

// Symbols of the monochrome-with-symbols style inside an area under the data points.
void PlaceAreaSymbols(BaseGrph& g, CDC* dc, const POINT* data, int m, int pointType, int sw, int sh, int d,
                      COLORREF fill);

// The data label of a point by the data-label kind (1 X and Y, 2 point label, 3 cell
// label); empty for any other kind. At most 63 characters.
std::string DataLabelText(BaseGrph& g, double x, double y, int q, int cell);
// Measures the label in the label face, places it at (px, py) with offsets (dx, dy) clear of
// earlier labels and draws it at the rectangle found, in the selected font.
void DrawDataLabel(BaseGrph& g, CDC* dc, const std::string& text, int px, int py, int dx, int dy, int height,
                   int width);

}  // namespace zu::plot

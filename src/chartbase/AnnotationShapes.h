// Graph annotation shapes drawn at device positions the chart type has already computed:
// markers, pointers, line chains, rectangles, point lists, block texts, the annotation texts
// with their alignment codes, and the annotation hot spots. Used by the 2D graphs and the
// 3D graph, each supplying its own position rule and marker shapes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/afx/afx.h"

class CDC;
class CString;
class RBaseEnt;

namespace zu::annot {

// Draws marker code (0-73) centred at (x, y) with half extents hx, hy.
using MarkerFn = std::function<void(int code, CDC* dc, int x, int y, int hx, int hy, COLORREF colour)>;

struct PassOptions {
  CDC* dc = nullptr;
  MarkerFn marker;
  // Opens and frees the chart's pen and brush cache around the pass; off when the caller
  // already holds it open.
  bool ownCache = true;
  // Value-based segment boxes of type 45 (off where equal values do not mean a straight edge).
  bool valueSegments = true;
};

// The annotation text cut to the 127 characters the annotation buffer holds.
std::string CutText(const CString& s);

// One pass over a list of graph annotations. The caller iterates its list, decides which
// annotations are drawn and where, and hands each one over in order; the working state
// (block text, rectangle corners, chain, point list) lives for the pass.
class GraphAnnotationPass {
 public:
  GraphAnnotationPass(RBaseEnt& g, PassOptions options);
  ~GraphAnnotationPass();
  GraphAnnotationPass(const GraphAnnotationPass&) = delete;
  GraphAnnotationPass& operator=(const GraphAnnotationPass&) = delete;

  // Types 84 and 85 feed the block text; answers true when the type was one of them.
  bool FeedBlock(int type, const std::string& text);
  // The annotation's colour: the text colour, and for types 1 to 37 the cached pen and brush.
  COLORREF Colour(int index, int type);
  // Draws annotation index of the given type at device point (px, py); X and Y are its values,
  // compared with the previous annotation's for the segment boxes of type 45.
  void Draw(int index, int type, double X, double Y, int px, int py, COLORREF colour, const std::string& text);

 private:
  void Filled(COLORREF colour);
  void StylePen(int code, COLORREF colour);
  void Hollow();
  void SelectPen(HPEN p);
  void SelectBrush(HBRUSH b);

  RBaseEnt& g_;
  PassOptions o_;
  HPEN fore_ = 0;
  HFONT font_ = 0;
  HGDIOBJ oldFont_ = 0;
  HGDIOBJ pen0_ = 0, brush0_ = 0;
  int th_ = 0, tw_ = 0;
  UINT align_ = 0;
  std::string block_;
  POINT corner1_{0, 0}, corner2_{100, 100};
  std::vector<POINT> poly_;
  bool polyOpen_ = false;
  POINT chain_{0, 0};
  bool chainStarted_ = false;
  COLORREF lastFill_ = 0xFFFFFFFE;
  POINT prevPt_{0, 0};
  double prevX_ = 0, prevY_ = 0;
};

}  // namespace zu::annot

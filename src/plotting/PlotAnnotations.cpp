// Line and graph annotations. The graph annotations' positions use the data's position rule,
// polar and Smith charts included.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "chartbase/AnnotationShapes.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"

namespace zu::plot {
namespace {

// White when the background in use is exactly black (0), else black. A dark background that is not
// pure black still gets black text.
COLORREF MonoText(const BaseGrph& g) { return g.m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0; }

// The caller owns the font and must delete it once it is no longer selected. Escapement is given
// as orientation too, so the letters turn with their baseline; it is in tenths of a degree, so 900
// reads upward and 2700 downward.
HFONT AnnotationFont(const BaseGrph& g, int th, int tw, int escapement) {
  return ::CreateFont(th, tw, escapement, escapement, g.m_nLabelWeight, static_cast<BYTE>(g.m_nLabelItalicInUse),
                       static_cast<BYTE>(g.m_nLabelUnderlineInUse), 0, static_cast<BYTE>(g.m_nCharSet),
                       OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY, FF_ROMAN | DEFAULT_PITCH,
                       g.m_szLabelFontInUse);
}

// The slot of the view axis showing axis, or -1 when it is not graphed.
int SlotOfAxis(const BaseGrph& g, int axis) {
  // The kMaxAxes bound matters because callers use the slot as an index into the per-axis arrays.
  // If an axis is listed twice, its first slot is taken.
  for (int k = 0; k < g.m_naViewAxes.GetSize() && k < kMaxAxes; ++k)
    if (static_cast<int>(g.m_naViewAxes.GetAt(k)) == axis) return k;
  return -1;
}

}  // namespace

// Works in one pass over the values: it gathers a run of entries whose texts would collide,
// centres the run on the middle of its first and last value, then draws each text with a leader to
// its true position. Both directions share the code; a, k1 and k2 carry the difference. Horizontal
// annotations are measured on Y axis slot 0.
void DrawLineAnnotations(const PlotContext& ctx, bool vertical) {
  CDC* dc = ctx.dc;
  if (!dc) return;
  BaseGrph& g = ctx.g;
  // The stack limit is read unsigned and kept in 5..200.
  const unsigned limitRaw = static_cast<unsigned>(g.m_nLineAnnotationStackLimit);
  // Read as unsigned, a negative limit becomes a huge number and ends at 200, while 0 becomes 5.
  // The result is written back to the graph object, so later readers see the limited value.
  g.m_nLineAnnotationStackLimit = limitRaw < 5 ? 5 : limitRaw > 200 ? 200 : static_cast<int>(limitRaw);
  const int L = g.m_nLineAnnotationStackLimit;
  if (!vertical && !g.m_bAnyYAxisInView) return;

  const int th = static_cast<int>(static_cast<double>(g.m_nLineAnnotationTextSize) * g.m_nFontHeight / 100);
  const int tw = static_cast<int>(static_cast<double>(g.m_nLineAnnotationTextSize) * g.m_nFontWidth / 100);
  const NCDoubleArray& values = vertical ? g.m_daVertLineAnnotation : g.m_daHorzLineAnnotation;
  const CLabelArray& texts = vertical ? g.m_szaVertLineAnnotationText : g.m_szaHorzLineAnnotationText;
  const CColorArray& colours = vertical ? g.m_craVertLineAnnotationColor : g.m_craHorzLineAnnotationColor;
  const int log = vertical ? g.m_bXAxisViewLog : g.m_bYAxisViewLog[0];
  const double mn = vertical ? g.m_dXAxisViewMin : g.m_dYAxisViewMin[0];
  const double mx = vertical ? g.m_dXAxisViewMax : g.m_dYAxisViewMax[0];
  const double scale = vertical ? g.m_dXAxisUnits : g.m_dYAxisUnits[0];
  // Along the axis a text takes a · k1, and k2 is half of k1, so a block of c texts reaches a · c
  // · k2 to each side of its centre. Vertical lines have turned text with slots of 2 · tw;
  // horizontal lines have rows of th.
  const double a = vertical ? tw : th;
  const double k1 = vertical ? 2 : 1;
  const double k2 = vertical ? 1.0 : 0.5;
  const int kind = vertical ? ZUHS_VERTLINEANNOTATION : ZUHS_HORZLINEANNOTATION;
  const bool hotSpots = vertical ? g.m_nVertLineAnnotationHotSpots : g.m_nHorzLineAnnotationHotSpots;
  const CRect G = g.m_rectGraphArea;
  // In graph mode the first entry of m_pPointsToGraph is taken off each X value before it is
  // compared with the view range. Horizontal annotations are not shifted.
  const double shift = vertical && ctx.graph && g.m_pPointsToGraph ? g.m_pPointsToGraph->GetAt(0) : 0.0;

  HFONT font = AnnotationFont(g, th, tw, vertical ? 900 : 0);
  HGDIOBJ oldFont = ::SelectObject(dc->GetSafeHdc(), font);
  const COLORREF fore = g.m_nViewingStyleInUse == 0 ? g.m_crGraphForeColorInUse : MonoText(g);
  dc->SetTextColor(fore);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  // Declared before the state that selects it, so the pen is destroyed after that state when the
  // function ends.
  ScopedPen leader(PS_SOLID, 1, g.m_crGraphForeColorInUse);
  DcState state(dc);
  state.Pen(leader.get());

  const int n = values.GetSize();
  auto value = [&](int i) { return values.GetAt(i) - (vertical ? shift : 0.0); };
  // Tests the stored value, before the shift is taken off; a shifted marker would no longer
  // compare equal.
  auto isNull = [&](int i) { return values.GetAt(i) == g.m_dNullDataValue; };
  // With a minimum of 0 the result is the value on the axis's scale, directly comparable with mn
  // and mx; false means the value has no position there.
  auto offset = [&](double v, double* out) { return AxisOffset(v, log, 0.0, out); };  // transformed value
  // Neighbours are the next entries in the array, not the nearest values, so the grouping supposes
  // values that rise with the index.
  auto nextEntry = [&](int p) {
    for (int k = p + 1; k < n; ++k)
      if (!isNull(k)) return k;
    return -1;
  };
  // Where the last drawn text ends along the axis. It carries over from block to block, so that a
  // block starts after the one before it.
  int lastEnd = 0;
  for (int i = 0; i < n; ++i) {
    if (isNull(i)) continue;
    double vi;
    if (!offset(value(i), &vi) || vi < mn || vi > mx) continue;
    if (texts.GetLabel(i).IsEmpty()) continue;
    // Gather the neighbours whose texts would overlap into one block.
    std::vector<int> block{i};
    int p = i;
    // The limit counts the neighbours added to the first entry, so a limit of 5 allows blocks of
    // 6.
    while (static_cast<int>(block.size()) < L + 1) {
      const int cand = nextEntry(p);
      if (cand < 0) break;
      double vn;
      if (!offset(value(cand), &vn) || vn >= mx) break;
      double vp;
      offset(value(p), &vp);
      // A candidate joins unless it lies at least a text clear of the block. Vertical with tw 10
      // and a first entry at 100: mid is 100 and e is 10, so one at 115 has edge 105 and joins,
      // while one at 125 has edge 115 and ends the block. With 100 and 115 gathered, mid is 107.5
      // and e is 20, so the block now reaches for entries up to 137.5.
      const double mid = ((vp - mn + vi - mn) / 2) * scale;
      double e = a * static_cast<double>(block.size()) * k2;
      // Rows are gathered far less eagerly: with th 20 and one entry at 100, e is 2 and only
      // values up to 122 join.
      if (!vertical) e *= 0.2;
      const double edge = (vn - mn) * scale - a;
      if (e + mid < edge) break;
      block.push_back(cand);
      p = cand;
    }
    double ve;
    offset(value(block.back()), &ve);
    const int c = static_cast<int>(block.size());
    // A row's y is its top, measured up from the bottom edge, hence the extra a. One row of th 20
    // for a value at 100 starts at 100 + 20 - 10 = 110 and covers 110 down to 90, centred on its
    // value.
    double centre = ((ve - mn + vi - mn) / 2) * scale + (vertical ? 0 : a);
    double start = centre - a * c * k2;
    if (start < lastEnd) start = lastEnd;
    if (vertical) {
      if (start < 0) start = 0;
      // The last start at which the whole block still fits the width. This limit is applied after
      // lastEnd and after 0, so it wins over both when space runs out.
      const double hiStart = (G.right - G.left) - static_cast<int>(a * c * k1);
      if (start > hiStart) start = hiStart;
    } else {
      // A start of at least a keeps the first row's lower edge on or above the bottom of the area;
      // the limit below keeps the last row's top inside the area.
      if (start < a) start = a;
      const double hiStart = (G.bottom - G.top) - static_cast<int>((c - 1) * a * k1);
      if (start > hiStart) start = hiStart;
    }
    for (int m = 0; m < c; ++m) {
      const int idx = block[m];
      const double textPos = a * m * k1 + start;
      lastEnd = static_cast<int>(textPos + a * k1);
      double vm;
      if (!offset(value(idx), &vm)) continue;
      const double vOff = vm - mn;
      const std::string text = zu::annot::CutText(texts.GetLabel(idx));
      // An empty colour list leaves the foreground colour set before the loop, which is also put
      // back after each text.
      if (g.m_nViewingStyleInUse == 0 && colours.GetSize() > 0) dc->SetTextColor(colours.GetAt(idx));
      int x, y;
      if (vertical) {
        x = G.left + static_cast<int>(textPos);
        y = G.bottom - th;
        dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
        // The text runs upward from th above the bottom edge. The leader crosses that gap from the
        // middle of the 2 · tw slot to the value's true x, which shows where a text that was
        // pushed aside belongs.
        dc->MoveTo(x + tw, y);
        dc->LineTo(ClampCoord(G.left + vOff * g.m_dXAxisUnits, g.m_fClampLow, g.m_fClampHigh), G.bottom);
      } else {
        x = G.left + g.m_nYTickLength + 2 * tw;
        y = G.bottom - static_cast<int>(textPos);
        dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
        dc->MoveTo(x, y + th / 2);
        dc->LineTo(G.left, ClampCoord(G.bottom - vOff * scale, g.m_fClampLow, g.m_fClampHigh));
      }
      dc->SetTextColor(fore);
      if (hotSpots) {
        // The hot spot carries the entry's index in the annotation array, not its place in the
        // block. A turned text extends along y, so its measured width is multiplied by the pixel
        // aspect before it serves as a height.
        TextExtentSpec spec = g.LabelSpec(th, tw, text.c_str(), 0);
        const int w = g.GetTextWidth(&spec);
        if (vertical)
          g.m_aDataHotSpots.Add(x, y - static_cast<int>(g.m_fPixelAspect * w), x + 2 * tw, y, kind, idx, 0);
        else
          g.m_aDataHotSpots.Add(x, y, x + w, y + th, kind, idx, 0);
      }
    }
    // The entries drawn with this block must not start blocks of their own. Only null entries can
    // lie between them, so nothing drawable is skipped.
    i = block.back();
  }
  ::SelectObject(dc->GetSafeHdc(), oldFont);
  ::DeleteObject(font);
}

// Each entry passes its filters in a fixed order: axis and side in view, then the block feed, then
// the view range. Only then are its colour and position worked out and handed to the pass, which
// is shared by all entries and so can keep state between them.
void DrawGraphAnnotations(const PlotContext& ctx) {
  CDC* dc = ctx.dc;
  if (!dc) return;
  BaseGrph& g = ctx.g;
  const bool graph = ctx.graph;
  const bool pgraph = ctx.pgraph;
  zu::annot::PassOptions options;
  options.dc = dc;
  options.marker = [&g](int code, CDC* d, int x, int y, int hx, int hy, COLORREF c) {
    g.DrawMarker(code, d, x, y, hx, hy, c);
  };
  options.valueSegments = !pgraph;
  zu::annot::GraphAnnotationPass pass(g, std::move(options));
  const int n = g.m_daGraphAnnotationX.GetSize();
  for (int i = 0; i < n; ++i) {
    // The annotation's axis must be graphed in this image.
    const int slot = SlotOfAxis(g, static_cast<int>(g.m_naGraphAnnotationAxis.GetAt(i)));
    if (slot < 0) continue;
    int t = static_cast<int>(g.m_naGraphAnnotationType.GetAt(i));
    // Tested before the side is split off: types from 1000 to 29999 belong to the right axis and
    // lose 1000, so 1005 is type 5 on the right axis.
    if (t >= 30000) continue;
    const bool right = t >= 1000;
    if (right) {
      if (!g.m_bRYAxisInView[slot]) continue;
      t -= 1000;
    } else if (!g.m_bYAxisInView[slot]) {
      continue;
    }
    SubsetAxes ax;
    ax.xMin = g.m_dXAxisViewMin;
    ax.xLog = g.m_bXAxisViewLog;
    ax.xScale = g.m_dXAxisUnits;
    ax.yMin = right ? g.m_dRYAxisViewMin[slot] : g.m_dYAxisViewMin[slot];
    ax.yLog = right ? g.m_bRYAxisViewLog[slot] : g.m_bYAxisViewLog[slot];
    ax.yScale = right ? g.m_dRYAxisUnits[slot] : g.m_dYAxisUnits[slot];
    if (pgraph && right) ax.xScale = g.m_dTXAxisUnits;
    const double yMax = right ? g.m_dRYAxisViewMax[slot] : g.m_dYAxisViewMax[slot];
    double X = g.m_daGraphAnnotationX.GetAt(i);
    const double Y = g.m_daGraphAnnotationY.GetAt(i);
    // The shifted X is used from here on, for the range test, the position and the final Draw
    // alike.
    if (graph && g.m_pPointsToGraph) X -= g.m_pPointsToGraph->GetAt(0);
    const std::string text = g.m_szaGraphAnnotationText.GetSize() > 0
                                 ? zu::annot::CutText(g.m_szaGraphAnnotationText.GetLabel(i))
                                 : std::string();
    // Comes before the range test, so an entry the pass takes here is not held to the view range.
    if (pass.FeedBlock(t, text)) continue;
    // Types up to 37 must lie strictly inside the view, edges excluded; higher types go on even
    // when outside. The negated form also drops NaN.
    if (!pgraph && t <= 37) {
      double xv, yv;
      if (!AxisOffset(X, ax.xLog, 0, &xv) || !(xv > g.m_dXAxisViewMin && xv < g.m_dXAxisViewMax)) continue;
      if (!AxisOffset(Y, ax.yLog, 0, &yv) || !(yv > ax.yMin && yv < yMax)) continue;
    }
    const COLORREF colour = pass.Colour(i, t);

    // Position: the data's rule on every chart type, clamped.
    PositionRules rules = RulesOf(g, slot, false);
    // Higher types may lie outside the view, so their points are not pulled onto the area's edge.
    rules.clampToArea = false;
    if (!pgraph) rules.geometry = g.m_nHorizontal ? Geometry::HorizontalComparison : Geometry::Cartesian;
    // Y is measured up from the slot's own axis area, which need not end where the whole graph
    // area does.
    rules.bottom = g.m_rectAxisArea[slot].bottom;
    POINT pt;
    if (!PositionOf(rules, ax, X, Y, &pt)) continue;  // a value with no position is not drawn
    pass.Draw(i, t, X, Y, pt.x, pt.y, colour, text);
  }
}

namespace {

// An axis annotation's text: its code (0 without one) and its lines.
struct CodedText {
  char code = 0;
  std::vector<std::string> lines;
};

// "|cTop" followed by a line break and "Left" gives code c and the lines "Top" and "Left". A lone
// "|" is ordinary text. "|R" gives a code without lines: no text is drawn, but the code still
// decides where the caller draws the line.
CodedText SplitText(const std::string& text) {
  CodedText t;
  std::string body = text;
  if (body.size() >= 2 && body[0] == '|') {
    t.code = body[1];
    body = body.substr(2);
  }
  if (body.empty()) return t;
  size_t start = 0;
  // The bound includes the body's size so that a text ending in a line break keeps its last, empty
  // line; the row count n and the centring by it include that line.
  while (start <= body.size()) {
    size_t nl = body.find('\n', start);
    if (nl == std::string::npos) nl = body.size();
    std::string line = body.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    t.lines.push_back(line);
    start = nl + 1;
  }
  return t;
}

// Colour of an axis annotation: 1 and an empty list mean the graph foreground.
COLORREF AxisAnnotationColour(const BaseGrph& g, const CColorArray& list, int i) {
  // In the monochrome styles the colour list is not read at all.
  if (g.m_nViewingStyleInUse != 0) return MonoText(g);
  if (list.GetSize() == 0) return g.m_crGraphForeColorInUse;
  const COLORREF c = list.GetAt(i);
  return c == 1 ? g.m_crGraphForeColorInUse : c;
}

// Draws one line of text at (x, y) with an alignment, or placed clear of earlier texts at
// (x, y) and drawn left-top at the rectangle found.
void AxisText(BaseGrph& g, CDC* dc, const std::string& line, int x, int y, UINT align, bool placed, int th,
              int tw) {
  // Used for text drawn in a single call. Callers with several rows turn it off and step by th,
  // since rows moved one by one would drift apart.
  if (placed) {
    TextExtentSpec spec = {th, tw, 0, 0, 0, g.m_szLabelFontInUse, line.c_str(), 0};
    const int w = g.GetTextWidth(&spec);
    RECT r{};
    g.PlaceLabelRect(th, 0, &r, x, y, 0, 0, w);
    x = r.left;
    y = r.top;
  }
  dc->SetTextAlign(align);
  dc->TextOut(x, y, line.c_str(), static_cast<int>(line.size()));
}

// The text size and font of the axis annotations (and their turned font for X), selected
// for the pass and put back and deleted at its end, and the half width e of their hot spots.
struct AxisAnnotationText {
  AxisAnnotationText(BaseGrph& g, CDC* dc, bool withTurned)
      : dc(dc),
        fw(g.m_nFontWidth),
        fh(g.m_nFontHeight),
        th(static_cast<int>(static_cast<double>(g.m_nAxisAnnotationTextSize) * fh / 100)),
        tw(static_cast<int>(static_cast<double>(g.m_nAxisAnnotationTextSize) * fw / 100)),
        font(AnnotationFont(g, th, tw, 0)),
        turned(withTurned ? AnnotationFont(g, th, tw, 2700) : 0),
        G(g.m_rectGraphArea) {
    oldFont = ::SelectObject(dc->GetSafeHdc(), font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    const int d = static_cast<int>(0.003 * g.m_nImageWidth);
    // An image 1000 wide gives d = 3; a pixel aspect of 1.5 makes that 4, and an aspect of 1 or
    // less leaves it at 3.
    e = g.m_fPixelAspect > 1.0f ? static_cast<int>(d * g.m_fPixelAspect) : d;
  }
  ~AxisAnnotationText() {
    // The old font goes back first because GDI does not delete a font while it is selected into a
    // DC. The turned font is already out by then, as each use of it ends by selecting the upright
    // one.
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    ::SelectObject(dc->GetSafeHdc(), oldFont);
    ::DeleteObject(font);
    if (turned) ::DeleteObject(turned);
  }
  // A copy would delete the same fonts a second time.
  AxisAnnotationText(const AxisAnnotationText&) = delete;
  AxisAnnotationText& operator=(const AxisAnnotationText&) = delete;

  CDC* dc;
  // Members are initialised in the order declared here: th and tw need fh and fw, and the fonts
  // need th and tw, so these lines must keep their order.
  const int fw, fh, th, tw;
  const HFONT font, turned;
  const CRect G;
  HGDIOBJ oldFont = 0;
  int e = 0;
};

// The hot spot of annotation i of hot-spot type type: the band 2e wide around its line
// across the graph area G, at x = pos for a vertical line, else at y = pos, when the band
// touches the area.
void AddAnnotationHotSpot(BaseGrph& g, const CRect& G, bool vertical, int pos, int e, int type, int i) {
  // Touching is enough: with G.left at 100 and e = 3, a line at 97 still counts and one at 96 does
  // not. The band is recorded at its full width even where it passes the edge.
  if (vertical) {
    if (!(pos + e < G.left) && !(pos - e > G.right)) g.m_aDataHotSpots.Add(pos - e, G.top, pos + e, G.bottom, type, i, 0);
  } else if (!(pos + e < G.top) && !(pos - e > G.bottom)) {
    g.m_aDataHotSpots.Add(G.left, pos - e, G.right, pos + e, type, i, 0);
  }
}

// Selects annotation i's line (of line type lt) into pen and the state and its text colour;
// answers its text.
CodedText StartAxisAnnotation(BaseGrph& g, CDC* dc, DcState& state, ScopedPen* pen, const CColorArray& colours,
                              const CLabelArray& texts, int i, int lt) {
  const COLORREF c = AxisAnnotationColour(g, colours, i);
  pen->Reset(g.CreateLinePen(nullptr, c, lt));
  state.Pen(pen->get());
  // Line types 7 and 8 are the edge mark and the line that runs out past the area; their text
  // takes the desk foreground, but only in the colour style.
  dc->SetTextColor(g.m_nViewingStyleInUse == 0 && (lt == 7 || lt == 8) ? g.m_crDeskForeColorInUse : c);
  // With no text list the result has code 0 and no lines, so callers draw the line in its default
  // place and skip the text.
  return texts.GetSize() > 0 ? SplitText(zu::annot::CutText(texts.GetLabel(i))) : CodedText{};
}

// The lines of a Y axis annotation's text by its code, beside the line at py (px on a
// horizontal graph).
void YAxisAnnotationTexts(BaseGrph& g, const AxisAnnotationText& at, const CodedText& txt, int px, int py) {
  CDC* dc = at.dc;
  const CRect& G = at.G;
  const int th = at.th, tw = at.tw, fw = at.fw;
  const int n = static_cast<int>(txt.lines.size());
  if (g.m_nHorizontal) {
    if (txt.code == 'c') {
      std::string all;
      for (int k = 0; k < n; ++k) all += (k ? "\n" : "") + txt.lines[k];
      AxisText(g, dc, all, px, (G.top + G.bottom) / 2, TA_LEFT | TA_TOP, true, th, tw);
    } else {
      for (int k = 0; k < n; ++k)
        AxisText(g, dc, txt.lines[k], px + 2 * tw, G.top + k * th, TA_LEFT | TA_TOP, n == 1, th, tw);
    }
    return;
  }
  switch (txt.code) {
    case 'L':
    case 'R': {
      const int x = txt.code == 'L' ? G.left - tw - fw : G.right + fw + tw;
      // Rows are aligned by their bottoms and centred on the line. With th 20 and three rows, the
      // bottoms are at py - 10, py + 10 and py + 30, so the middle row straddles py.
      const int y0 = py + th / 2 - static_cast<int>((n - 1) / 2.0 * th);
      for (int k = 0; k < n; ++k)
        AxisText(g, dc, txt.lines[k], x, y0 + k * th, txt.code == 'L' ? TA_RIGHT | TA_BOTTOM : TA_LEFT | TA_BOTTOM,
                 false, th, tw);
      break;
    }
    case 'r':
      for (int k = 0; k < n; ++k)
        AxisText(g, dc, txt.lines[k], G.right - tw, py + k * th, n == 1 ? TA_LEFT | TA_TOP : TA_RIGHT | TA_TOP, n == 1,
                 th, tw);
      break;
    case 'c':
      for (int k = 0; k < n; ++k)
        AxisText(g, dc, txt.lines[k], (G.left + G.right) / 2, py + k * th, TA_CENTER | TA_TOP, n == 1, th, tw);
      break;
    // Text without a code and text with an unknown code both come here.
    default:
      for (int k = 0; k < n; ++k)
        AxisText(g, dc, txt.lines[k], G.left + 2 * tw, py + k * th, TA_LEFT | TA_TOP, n == 1, th, tw);
      break;
  }
}

// The lines of an X axis annotation's text by its code, by the line at px (py on a
// horizontal graph); lt is the annotation's line type.
void XAxisAnnotationTexts(BaseGrph& g, const AxisAnnotationText& at, const CodedText& txt, int px, int py, int lt) {
  CDC* dc = at.dc;
  const CRect& G = at.G;
  const int th = at.th, tw = at.tw, fh = at.fh;
  const int n = static_cast<int>(txt.lines.size());
  // The aspect is a divisor below, so zero or a negative value is replaced by 1.
  const float aspect = g.m_fPixelAspect > 0 ? g.m_fPixelAspect : 1.0f;
  auto horizontalText = [&](const std::string& line, int x, int y, UINT align, bool placed) {
    ::SelectObject(dc->GetSafeHdc(), at.font);
    AxisText(g, dc, line, x, y, align, placed, th, tw);
  };
  // Puts the upright font back after drawing, which the destructor of the shared text object
  // relies on.
  auto turnedText = [&](const std::string& line, int x, int y) {
    ::SelectObject(dc->GetSafeHdc(), at.turned);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(x, y, line.c_str(), static_cast<int>(line.size()));
    ::SelectObject(dc->GetSafeHdc(), at.font);
  };
  if (g.m_nHorizontal) {
    if (txt.code == 'c') {
      std::string all;
      for (int k = 0; k < n; ++k) all += (k ? "\n" : "") + txt.lines[k];
      horizontalText(all, (G.left + G.right) / 2, py, TA_CENTER | TA_TOP, true);
    } else {
      for (int k = 0; k < n; ++k) horizontalText(txt.lines[k], G.left + 2 * tw, py + k * th, TA_LEFT | TA_TOP, n == 1);
    }
    return;
  }
  // Line type 8 runs out past the area, so text below it starts a full tick length down instead of
  // half.
  const int gap = lt == 8 ? g.m_nXTickLength : static_cast<int>(0.5 * g.m_nXTickLength);
  switch (txt.code) {
    case 'B':
    case 'T': {
      // Text turned by 2700 hangs to the left of x, so the rows go from right to left. With th 20,
      // tw 8, aspect 1 and three rows, x is px + 30, px + 10 and px - 10, and the rows cover px +
      // 30 to px - 30.
      int x = px + static_cast<int>(1.25 * tw) + static_cast<int>(th / aspect * (n - 1) / 2);
      for (int k = 0; k < n; ++k) {
        int y = G.bottom + gap;
        if (txt.code == 'T') {
          // Turned text reads downward, so to end above the graph its length must be known first.
          // With G.top 200, fh 20, line type 8 and a length of 60, y is 200 - 15 - 60 = 125 and
          // the text ends at 185, just above the line's own end at 190.
          HDC measure = g.m_pLayoutDC ? g.m_pLayoutDC->GetSafeHdc() : dc->GetSafeHdc();
          ::SelectObject(measure, at.turned);
          SIZE sz{};
          ::GetTextExtentPoint32(measure, txt.lines[k].c_str(), static_cast<int>(txt.lines[k].size()), &sz);
          // Takes the turned font out of the layout DC again, so that it can be deleted at the end
          // of the pass.
          if (g.m_pLayoutDC) ::SelectObject(g.m_pLayoutDC->GetSafeHdc(), ::GetStockObject(SYSTEM_FONT));
          const int len = static_cast<int>(sz.cx * g.m_fPixelAspect);
          y = (lt == 8 ? G.top - static_cast<int>(0.75 * fh) : G.top - static_cast<int>(0.25 * fh)) - len;
        }
        turnedText(txt.lines[k], x, y);
        x = static_cast<int>(x - th / aspect);
      }
      break;
    }
    case 'h':
      for (int k = 0; k < n; ++k) horizontalText(txt.lines[k], px, G.bottom + gap + k * th, TA_CENTER | TA_TOP, false);
      break;
    case 'c': {
      const int y = (G.top + G.bottom) / 2;
      if (n == 1) horizontalText(txt.lines[0], px, y, TA_LEFT | TA_TOP, true);
      else
        for (int k = 0; k < n; ++k)
          horizontalText(txt.lines[k], px, y - static_cast<int>(n / 2.0 * th) + k * th, TA_LEFT | TA_TOP, false);
      break;
    }
    case 't':
      for (int k = 0; k < n; ++k) horizontalText(txt.lines[k], px, G.top + k * th, TA_LEFT | TA_TOP, n == 1);
      break;
    case 'H': {
      // The last row's bottom sits at y and earlier rows stack upward. For line type 8, y is where
      // the line itself ends, half of fh above the area.
      const int y = lt == 8 ? G.top - fh / 2 : G.top - static_cast<int>(0.25 * fh);
      for (int k = 0; k < n; ++k)
        horizontalText(txt.lines[k], px, y - (n - 1) * th + k * th, TA_CENTER | TA_BOTTOM, false);
      break;
    }
    case 0:
      if (n == 1) {
        TextExtentSpec spec = {th, tw, 0, 0, 0, g.m_szLabelFontInUse, txt.lines[0].c_str(), 0};
        const int w = g.GetTextWidth(&spec);
        RECT r{};
        g.PlaceLabelRect(th, 0, &r, px, G.bottom, 0, 0, w);
        dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
        dc->TextOut(r.left, r.top, txt.lines[0].c_str(), static_cast<int>(txt.lines[0].size()));
      } else {
        // The rows end exactly at the bottom edge: the last one's top is at G.bottom - th.
        for (int k = 0; k < n; ++k) horizontalText(txt.lines[k], px, G.bottom - n * th + k * th, TA_LEFT | TA_TOP, false);
      }
      break;
    default:
      // Several rows stand one th higher than those without a code: with th 20 and two rows, the
      // tops are 60 and 40 above the bottom edge, leaving a free row below.
      for (int k = 0; k < n; ++k)
        horizontalText(txt.lines[k], px, n == 1 ? G.bottom - th : G.bottom - th - n * th + k * th, TA_LEFT | TA_TOP,
                       n == 1);
      break;
  }
}

}  // namespace

// For each annotation in view, the text is split before the line is drawn, because its code
// decides which edge the line belongs to. The text is written after the line and the hot spot is
// added last.
void DrawYAxisAnnotations(const PlotContext& ctx) {
  CDC* dc = ctx.dc;
  if (!dc) return;
  BaseGrph& g = ctx.g;
  const AxisAnnotationText at(g, dc, false);
  const CRect& G = at.G;
  const int fw = at.fw, e = at.e;
  DcState state(dc);
  for (int i = 0; i < g.m_daYAxisAnnotation.GetSize(); ++i) {
    const int slot = SlotOfAxis(g, static_cast<int>(g.m_naYAxisAnnotationAxis.GetAt(i)));
    if (slot < 0) continue;
    const int type = static_cast<int>(g.m_naYAxisAnnotationType.GetAt(i));
    const bool right = type >= 1000;
    // Type 1008 is line type 8 measured on the right axis. From here on that side selects the
    // range and scale, while the edge that is marked follows the text code R.
    const int lt = right ? type - 1000 : type;
    if (right ? !g.m_bRYAxisInView[slot] : !g.m_bYAxisInView[slot]) continue;
    const int log = right ? g.m_bRYAxisViewLog[slot] : g.m_bYAxisViewLog[slot];
    const double mn = right ? g.m_dRYAxisViewMin[slot] : g.m_dYAxisViewMin[slot];
    const double mx = right ? g.m_dRYAxisViewMax[slot] : g.m_dYAxisViewMax[slot];
    const double scale = right ? g.m_dRYAxisUnits[slot] : g.m_dYAxisUnits[slot];
    double v;
    // A value exactly on either end of the axis is not drawn, and neither is one without a
    // position, such as a NaN.
    if (!AxisOffset(g.m_daYAxisAnnotation.GetAt(i), log, 0, &v) || !(v > mn && v < mx)) continue;
    const double vp = v - mn;
    ScopedPen pen;
    const CodedText txt =
        StartAxisAnnotation(g, dc, state, &pen, g.m_craYAxisAnnotationColor, g.m_szaYAxisAnnotationText, i, lt);
    const bool texts = !txt.lines.empty();
    // On a horizontal graph Y runs along x, so the line is vertical and spans the whole area
    // whatever its line type. The text step uses only px there, hence the 0 for py.
    if (g.m_nHorizontal) {
      const int px = ClampCoord(vp * scale + G.left, g.m_fClampLow, g.m_fClampHigh);
      dc->MoveTo(px, G.top);
      dc->LineTo(px, G.bottom);
      if (texts) YAxisAnnotationTexts(g, at, txt, px, 0);
      if (g.m_nYAxisAnnotationHotSpots) AddAnnotationHotSpot(g, G, true, px, e, ZUHS_YAXISANNOTATION, i);
      continue;
    }
    const int py = ClampCoord(g.m_rectAxisArea[slot].bottom - vp * scale, g.m_fClampLow, g.m_fClampHigh);
    const bool codeR = txt.code == 'R';
    // Grid setting 0 covers both directions, 1 only these horizontal lines and 2 only the vertical
    // ones. With the grid on, type 8 crosses the whole area; without it, only a stub of fw lies
    // inside.
    const bool gridH = g.m_nGridLinesInUse == 0 || g.m_nGridLinesInUse == 1;
    if (lt == 7) {
      dc->MoveTo(codeR ? G.right : G.left, py);
      dc->LineTo(codeR ? G.right - fw : G.left + fw, py);
    } else if (lt == 8) {
      if (codeR) {
        dc->MoveTo(gridH ? G.left : G.right - fw, py);
        // On the right the line must also clear the shadow's depth before its last fw shows.
        dc->LineTo(G.right + g.m_nShadowDepthY + fw, py);
      } else {
        dc->MoveTo(gridH ? G.right : G.left + fw, py);
        dc->LineTo(G.left - fw, py);
      }
    } else {
      dc->MoveTo(G.left, py);
      dc->LineTo(G.right, py);
    }
    if (texts) YAxisAnnotationTexts(g, at, txt, 0, py);
    if (g.m_nYAxisAnnotationHotSpots) AddAnnotationHotSpot(g, G, false, py, e, ZUHS_YAXISANNOTATION, i);
  }
}

// The counterpart of the Y pass, with one X axis for all annotations and so no slot or side to
// choose. It asks for the turned font, which codes B and T draw with.
void DrawXAxisAnnotations(const PlotContext& ctx) {
  CDC* dc = ctx.dc;
  if (!dc) return;
  BaseGrph& g = ctx.g;
  const AxisAnnotationText at(g, dc, true);
  const CRect& G = at.G;
  const int fh = at.fh, e = at.e;
  const double shift = ctx.graph && g.m_pPointsToGraph ? g.m_pPointsToGraph->GetAt(0) : 0.0;
  DcState state(dc);
  for (int i = 0; i < g.m_daXAxisAnnotation.GetSize(); ++i) {
    double v;
    if (!AxisOffset(g.m_daXAxisAnnotation.GetAt(i) - shift, g.m_bXAxisViewLog, 0, &v) ||
        !(v > g.m_dXAxisViewMin && v < g.m_dXAxisViewMax))
      continue;
    const double vp = v - g.m_dXAxisViewMin;
    const int lt = static_cast<int>(g.m_naXAxisAnnotationType.GetAt(i));
    ScopedPen pen;
    const CodedText txt =
        StartAxisAnnotation(g, dc, state, &pen, g.m_craXAxisAnnotationColor, g.m_szaXAxisAnnotationText, i, lt);
    const bool texts = !txt.lines.empty();
    if (g.m_nHorizontal) {
      // On a horizontal graph X values grow downward from the top edge.
      const int py = ClampCoord(vp * g.m_dXAxisUnits + G.top, g.m_fClampLow, g.m_fClampHigh);
      dc->MoveTo(G.left, py);
      dc->LineTo(G.right, py);
      if (texts) XAxisAnnotationTexts(g, at, txt, 0, py, lt);
      if (g.m_nXAxisAnnotationHotSpots) AddAnnotationHotSpot(g, G, false, py, e, ZUHS_XAXISANNOTATION, i);
      continue;
    }
    const int px = ClampCoord(vp * g.m_dXAxisUnits + G.left, g.m_fClampLow, g.m_fClampHigh);
    // Only T and H move the mark to the top edge; text without a code, or with another one, leaves
    // it at the bottom.
    const bool top = txt.code == 'T' || txt.code == 'H';
    const bool gridV = g.m_nGridLinesInUse == 0 || g.m_nGridLinesInUse == 2;
    if (lt == 7) {
      dc->MoveTo(px, top ? G.top + fh / 3 : G.bottom - fh / 3);
      dc->LineTo(px, top ? G.top : G.bottom);
    } else if (lt == 8) {
      // With fh 20, type 8 ends 10 above the top edge or 15 below the bottom edge; inside the area
      // it crosses fully with the vertical grid on, else it reaches in by 10.
      if (top) {
        dc->MoveTo(px, gridV ? G.bottom : G.top + static_cast<int>(0.5 * fh));
        dc->LineTo(px, G.top - static_cast<int>(0.5 * fh));
      } else {
        dc->MoveTo(px, gridV ? G.top : G.bottom - static_cast<int>(0.5 * fh));
        dc->LineTo(px, G.bottom + static_cast<int>(0.75 * fh));
      }
    } else {
      dc->MoveTo(px, G.top);
      dc->LineTo(px, G.bottom);
    }
    if (texts) XAxisAnnotationTexts(g, at, txt, px, 0, lt);
    if (g.m_nXAxisAnnotationHotSpots) AddAnnotationHotSpot(g, G, true, px, e, ZUHS_XAXISANNOTATION, i);
  }
}

}  // namespace zu::plot

/*
 * Draws chart annotations one at a time onto a device context, choosing the shape from an integer
 * type. The pass object selects its font and pen on construction and puts the old ones back on
 * destruction, so it must not outlive the context or chart it refers to. Several shapes span
 * calls: a start type opens a line chain or polygon, corner types store a box, and text pieces
 * gather in a block until a later type draws them. Order of calls therefore matters, and Colour
 * should run before Draw, since it selects the fill that markers use.
 */
#include "chartbase/AnnotationShapes.h"

#include <algorithm>

#include "chartbase/RBaseEnt.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"

namespace zu::annot {

namespace {

constexpr int kMaxTextChars = 127;
constexpr int kMaxPolyPoints = 4000;

// Strict comparisons mean that rectangles sharing only an edge do not meet: right 100 against left
// 100 gives false.
bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

std::string CutText(const CString& s) {
  std::string t(static_cast<const char*>(s), static_cast<size_t>(s.GetLength()));
  if (t.size() > kMaxTextChars) t.resize(kMaxTextChars);
  return t;
}

GraphAnnotationPass::GraphAnnotationPass(RBaseEnt& g, PassOptions options) : g_(g), o_(std::move(options)) {
  CDC* dc = o_.dc;
  // Text size is a percentage of the chart font: size 125 with height 16 gives 20, fractions
  // dropped.
  th_ = static_cast<int>(static_cast<double>(g_.m_nGraphAnnotationTextSize) * g_.m_nFontHeight / 100);
  tw_ = static_cast<int>(static_cast<double>(g_.m_nGraphAnnotationTextSize) * g_.m_nFontWidth / 100);
  font_ = ::CreateFont(th_, tw_, 0, 0, g_.m_nLabelWeight, static_cast<BYTE>(g_.m_nLabelItalicInUse),
                       static_cast<BYTE>(g_.m_nLabelUnderlineInUse), 0, static_cast<BYTE>(g_.m_nCharSet),
                       OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY, FF_ROMAN | DEFAULT_PITCH,
                       g_.m_szLabelFontInUse);
  oldFont_ = ::SelectObject(dc->GetSafeHdc(), font_);
  dc->SetBkMode(TRANSPARENT);
  align_ = TA_LEFT | TA_TOP;
  dc->SetTextAlign(align_);
  fore_ = ::CreatePen(PS_SOLID, 1, g_.m_crGraphForeColorInUse);
  if (o_.ownCache) g_.CreateGdiCache();
  SelectPen(fore_);
}

GraphAnnotationPass::~GraphAnnotationPass() {
  HDC hdc = o_.dc->GetSafeHdc();
  // GDI will not delete an object that is still selected, so the original pen, brush and font go
  // back before the font, cache and pen are released.
  if (pen0_) ::SelectObject(hdc, pen0_);
  if (brush0_) ::SelectObject(hdc, brush0_);
  ::SelectObject(hdc, oldFont_);
  ::DeleteObject(font_);
  if (o_.ownCache) g_.FreeGdiCache();
  if (fore_) ::DeleteObject(fore_);
}

void GraphAnnotationPass::SelectPen(HPEN p) {
  HGDIOBJ old = ::SelectObject(o_.dc->GetSafeHdc(), p);
  // Only the first displaced pen belongs to the caller; later ones are the pass's own and must not
  // overwrite it.
  if (!pen0_) pen0_ = old;
}

void GraphAnnotationPass::SelectBrush(HBRUSH b) {
  HGDIOBJ old = ::SelectObject(o_.dc->GetSafeHdc(), b);
  if (!brush0_) brush0_ = old;
}

void GraphAnnotationPass::Filled(COLORREF colour) {
  SelectPen(g_.SelectCachedPen(nullptr, PS_SOLID, 1, colour));
  SelectBrush(g_.SelectCachedBrush(nullptr, colour));
  lastFill_ = colour;
}

// 0 thin, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 medium, 6 thick.
void GraphAnnotationPass::StylePen(int code, COLORREF colour) {
  static const int styles[5] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  // Dashed styles keep width 1 because plain GDI pens lose their pattern when wider. Codes above 5
  // use 1.85 grid widths, so a grid width of 2 gives 3.
  if (code <= 4) SelectPen(g_.SelectCachedPen(nullptr, styles[code], 1, colour));
  else if (code == 5) SelectPen(g_.SelectCachedPen(nullptr, PS_SOLID, g_.m_nGridLineWidth, colour));
  else SelectPen(g_.SelectCachedPen(nullptr, PS_SOLID, static_cast<int>(1.85 * g_.m_nGridLineWidth), colour));
  // No RGB colour has this value, so the next marker's comparison in Colour fails and its solid
  // pen and brush are selected again.
  lastFill_ = 0xFFFFFFFE;
}

void GraphAnnotationPass::Hollow() { SelectBrush(g_.SelectCachedBrush(nullptr, 0xFFFFFFFF)); }

// Returns true when the text was consumed. Type 84 restarts the block and 85 appends with no
// separator, so line breaks must come within the text itself.
bool GraphAnnotationPass::FeedBlock(int type, const std::string& text) {
  if (type != 84 && type != 85) return false;
  if (type == 84) block_.clear();
  block_ += text;
  return true;
}

COLORREF GraphAnnotationPass::Colour(int index, int type) {
  // A nonzero viewing style overrides annotation colours with white on a black background, or
  // black on any other. An empty colour array falls back to the foreground colour; otherwise index
  // must lie within it.
  const COLORREF colour = g_.m_nViewingStyleInUse != 0 ? (g_.m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0)
                          : g_.m_craGraphAnnotationColor.GetSize() > 0 ? g_.m_craGraphAnnotationColor.GetAt(index)
                                                                         : g_.m_crGraphForeColorInUse;
  o_.dc->SetTextColor(colour);
  if (type >= 1 && type <= 37 && colour != lastFill_) Filled(colour);
  return colour;
}

void GraphAnnotationPass::Draw(int index, int t, double X, double Y, int px, int py, COLORREF colour,
                               const std::string& text) {
  CDC* dc = o_.dc;
  const RECT G = g_.m_rectGraphArea;
  const int W = g_.m_nImageWidth;
  const int th = th_, tw = tw_;

  // Half-size of the marker in pixels, before aspect correction: at image width 1000, types 1-12
  // get 10, 13-24 get 5 and 25-36 get 15.
  int s;
  if (t == 0) s = static_cast<int>(0.0001 * W);
  else if (t <= 12) s = static_cast<int>(0.01 * W);
  else if (t <= 24) s = static_cast<int>(0.005 * W);
  else if (t <= 36) s = static_cast<int>(0.015 * W);
  else if (t == 37) s = static_cast<int>(g_.m_nGraphAnnotationTextSize / 100.0 * W * 0.0175);
  else s = static_cast<int>(0.005 * W);
  int hx, hy, dotx, doty;
  const float aspect = g_.m_fPixelAspect;
  // Only the axis with the finer pixels is stretched, so shapes look even: s = 10 with aspect 2
  // gives hx 10, hy 20. The aspect must be above zero, as the other branch divides by it.
  if (aspect > 1.0f) {
    hx = s;
    hy = static_cast<int>(s * aspect);
    dotx = s / 6;
    doty = static_cast<int>(s / 6.0 * aspect);
  } else {
    hy = s;
    hx = static_cast<int>(s / aspect);
    dotx = static_cast<int>(s / 6.0 / aspect);
    doty = s / 6;
  }

  // Text: coded texts at the point, others placed clear of earlier texts.
  RECT textRect{};
  bool hasText = false;
  bool placed = false;
  if (g_.m_szaGraphAnnotationText.GetSize() > 0 && !text.empty()) {
    hasText = true;
    // "|rPeak" draws "Peak" with code r; a lone "|" is ordinary text.
    const bool coded = text.size() >= 2 && text[0] == '|';
    const std::string body = coded ? text.substr(2) : text;
    TextExtentSpec spec = {th, tw, 0, 0, 0, g_.m_szLabelFontInUse, body.c_str(), 0};
    const int w = g_.GetTextWidth(&spec);
    if (coded) {
      switch (text[1]) {
        case 'r': align_ = TA_RIGHT | TA_BOTTOM; textRect = {px - w, py - th, px, py}; break;
        case 'l': align_ = TA_LEFT | TA_BOTTOM; textRect = {px, py - th, px + w, py}; break;
        case 'R': align_ = TA_RIGHT | TA_TOP; textRect = {px - w, py, px, py + th}; break;
        case 'L': align_ = TA_LEFT | TA_TOP; textRect = {px, py, px + w, py + th}; break;
        case 'C': align_ = TA_CENTER | TA_TOP; textRect = {px - w / 2, py, px + w / 2, py + th}; break;
        default: align_ = TA_CENTER | TA_BOTTOM; textRect = {px - w / 2, py - th, px + w / 2, py}; break;
      }
      // The alignment stays in force after this call, so a later type 86 block is drawn with it
      // too.
      dc->SetTextAlign(align_);
      dc->TextOut(px, py, body.c_str(), static_cast<int>(body.size()));
      // A copy is passed so that textRect stays as computed for the pointer line and hot spot
      // below.
      RECT r = textRect;
      g_.PlaceLabelRect(th, 1, &r, px, py, 0, 0, w);
    } else {
      g_.PlaceLabelRect(th, 0, &textRect, px, py, static_cast<int>(0.75 * hx), static_cast<int>(0.75 * hy), w);
      placed = true;
    }
  }

  // Shape by type.
  bool markerBox = false;
  RECT segBox{};
  bool segment = false;
  if (t >= 1 && t <= 36) {
    if (o_.marker) o_.marker(t - 1, dc, px, py, hx, hy, colour);
    markerBox = true;
  } else if (t == 37) {
    if (hasText) {
      POINT c;
      // The pointer starts at the text corner facing the point: text up and to the right uses its
      // bottom left corner.
      if (textRect.left > px && textRect.top < py) c = {textRect.left, textRect.bottom};
      else if (textRect.left < px && textRect.top < py) c = {textRect.right, textRect.bottom};
      else if (textRect.left < px && textRect.top > py) c = {textRect.right, textRect.top};
      else c = {textRect.left, textRect.top};
      dc->MoveTo(c.x, c.y);
      dc->LineTo(px, py);
    }
    dc->Ellipse(px - dotx, py - doty, px + dotx, py + doty);
  } else if (t >= 38 && t <= 44) {
    StylePen(t - 38, colour);
    Hollow();
    dc->MoveTo(px, py);
    chain_ = {px, py};
    chainStarted_ = true;
    markerBox = true;
  } else if (t == 45) {
    // A segment with both ends beyond the same side of the graph is skipped, but the pen position
    // still moves so the chain can re-enter.
    const bool bothLeft = px < G.left && chain_.x < G.left, bothRight = px > G.right && chain_.x > G.right;
    if (!chainStarted_ || bothLeft || bothRight) {
      dc->MoveTo(px, py);
      markerBox = true;
    } else {
      dc->LineTo(px, py);
      segment = true;
      // Limits only the hot spot box to ±31000; the line itself uses the raw coordinates.
      auto hold = [](int v) { return v < -31000 ? -31000 : v > 31000 ? 31000 : v; };
      const int x0 = hold(prevPt_.x), y0 = hold(prevPt_.y), x1 = hold(px), y1 = hold(py);
      // Exact equality of data values marks a vertical or horizontal segment, whose whole length
      // becomes clickable, widened by the marker half-size. Slanted ones get a box at their end
      // point only.
      if (o_.valueSegments && X == prevX_)
        segBox = {std::min(x0, x1) - hx, std::min(y0, y1), std::max(x0, x1) + hx, std::max(y0, y1)};
      else if (o_.valueSegments && Y == prevY_)
        segBox = {std::min(x0, x1), std::min(y0, y1) - hy, std::max(x0, x1), std::max(y0, y1) + hy};
      else
        segment = false, markerBox = true;
    }
    chain_ = {px, py};
    chainStarted_ = true;
  } else if (t == 46) {
    corner1_ = {px, py};
  } else if (t == 47) {
    corner2_ = {px, py};
  } else if (t >= 48 && t <= 71) {
    // Three shapes with eight styles each: type 60 gives 12 % 8 = 4, a dash-dot-dot rounded
    // rectangle, while 7 means filled.
    const int style = (t - 48) % 8;
    if (style == 7) {
      Filled(colour);
    } else {
      StylePen(style, colour);
      Hollow();
    }
    RECT box{corner1_.x, corner1_.y, corner2_.x, corner2_.y};
    // The first corner must be the top left one; reversed or empty boxes draw nothing.
    if (box.left < box.right && box.top < box.bottom && Meets(box, G)) {
      if (t <= 55) dc->Rectangle(box.left, box.top, box.right, box.bottom);
      else if (t <= 63) dc->RoundRect(box.left, box.top, box.right, box.bottom, 5 * hx, 5 * hy);
      else dc->Ellipse(box.left, box.top, box.right, box.bottom);
    }
  } else if (t == 72) {
    Filled(colour);
  } else if (t == 73) {
    Filled(colour);
    if (o_.marker) o_.marker(72, dc, px, py, hx, hy, colour);
  } else if (t >= 74 && t <= 83) {
    if (t == 74) {
      poly_.clear();
      polyOpen_ = true;
    }
    // The closing call adds its own point too. Points past the limit are dropped, yet the shape is
    // still drawn from those kept.
    if (polyOpen_ && static_cast<int>(poly_.size()) < kMaxPolyPoints) poly_.push_back(POINT{px, py});
    if (t >= 76 && polyOpen_) {
      if (t == 76) {
        Filled(colour);
        if (poly_.size() >= 2) dc->Polygon(poly_.data(), static_cast<int>(poly_.size()));
      } else {
        static const int codes[7] = {0, 5, 6, 1, 2, 3, 4};
        StylePen(codes[t - 77], colour);
        if (poly_.size() >= 2) dc->Polyline(poly_.data(), static_cast<int>(poly_.size()));
      }
      poly_.clear();
      polyOpen_ = false;
    }
    markerBox = true;
  } else if (t == 86) {
    size_t startPos = 0;
    int k = 0;
    // Using <= lets a trailing newline yield a last empty line; the step past the end then stops
    // the loop.
    while (startPos <= block_.size()) {
      size_t nl = block_.find('\n', startPos);
      if (nl == std::string::npos) nl = block_.size();
      std::string line = block_.substr(startPos, nl - startPos);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      dc->TextOut(px, py + k * th, line.c_str(), static_cast<int>(line.size()));
      ++k;
      startPos = nl + 1;
    }
  } else if (t >= 87) {
    Filled(colour);
  }
  // Drawn after the shape so the text lies on top. textRect holds a top left position, hence the
  // temporary alignment.
  if (placed) {
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(textRect.left, textRect.top, text.c_str(), static_cast<int>(text.size()));
    dc->SetTextAlign(align_);
  }

  // Hot spot, under the master switch and the per-annotation list.
  if (g_.m_nGraphAnnotationHotSpots &&
      (g_.m_naGraphAnnotationHotSpot.GetSize() == 0 || g_.m_naGraphAnnotationHotSpot.GetAt(index) != 0)) {
    // Corners, boxes and text blocks leave this false and get no hot spot.
    bool any = false;
    RECT r{};
    if (segment) {
      r = segBox;
      any = true;
    } else if (markerBox) {
      r = {px - hx, py - hy, px + hx, py + hy};
      any = true;
    } else if (t == 0 || t == 37) {
      if (hasText) r = textRect;
      else r = {px - hx, py - hy, px + hx, py + hy};  // no text: the marker box
      any = true;
    }
    if (any && !(r.right < G.left) && !(r.left > G.right))
      g_.m_aDataHotSpots.Add(r.left, r.top, r.right, r.bottom, ZUHS_GRAPHANNOTATION, index, 0);
  }
  // Updated for every type, whereas chain_ moves only with types 38 to 45.
  prevPt_ = {px, py};
  prevX_ = X;
  prevY_ = Y;
}

}  // namespace zu::annot

// BaseGrph drawing primitives: the pen of a line type, point markers and their size, the
// aspect correction and the point-label font.
#include <zodorodu_host.h>

#include <cmath>

#include "engine/BaseGrph.h"

// Turns chart settings into GDI pens, marker shapes and a reduced label font. Marker sizes come
// from the image width and are then stretched for the pixel aspect, giving a horizontal and a
// vertical extent; marker drawing takes such a pair as distances from the centre. Results go out
// through pointers that may be null. A new pen is returned unselected, and the handle stored
// through the pointer is the same object, so it must be deleted just once.
HPEN BaseGrph::CreateLinePen(HPEN* outPen, COLORREF color, int lineType) {
  int style = PS_SOLID;
  int width = 1;
  const float grid = static_cast<float>(m_nGridLineWidth);
  switch (lineType) {
    case 0: break;
    // Dashed and dotted styles keep width 1, since CreatePen turns them solid at larger widths.
    case 1: style = PS_DASH; break;
    case 2: style = PS_DOT; break;
    case 3: style = PS_DASHDOT; break;
    case 4: style = PS_DASHDOTDOT; break;
    case 5: width = m_nGridLineWidth; break;
    case 6: width = 2 * m_nGridLineWidth; break;
    case 7:
    case 8:
      switch (m_nGridStyle) {
        case 1: width = m_nGridLineWidth; break;
        case 2: style = PS_DOT; break;
        case 3: style = PS_DASH; break;
        default: width = kThinGridWidth; break;
      }
      break;
    // The cast truncates: a grid width of 1 gives 0 here, which CreatePen draws one pixel wide.
    case 9: width = static_cast<int>(0.6f * grid); break;
    case 10: width = static_cast<int>(1.2f * grid); break;
    case 11: width = static_cast<int>(3.0f * grid); break;
    default: style = PS_NULL; break;
  }
  const HPEN pen = ::CreatePen(style, width, color);
  if (outPen) *outPen = pen;
  return pen;
}

// Only the single-pixel marker uses color; the other shapes take the pen and brush already
// selected in dc.
void BaseGrph::DrawMarker(int code, CDC* dc, int x, int y, int hx, int hy, COLORREF color) {
  if (!dc) return;
  if (code == 72) {
    dc->MoveTo(x - hx, y);
    dc->LineTo(x + hx, y);
    return;
  }
  if (code == 73) {
    dc->SetPixel(x, y, color);
    return;
  }
  if (code < 0 || code > 35) return;
  const int l = x - hx, r = x + hx, t = y - hy, b = y + hy;
  // The even codes of a shape draw its outline, the odd ones fill it.
  auto outlineOrFill = [dc](const POINT* pts, int n, bool outline) {
    if (outline)
      dc->Polyline(pts, n);
    else
      dc->Polygon(pts, n);
  };
  // Codes 0 to 35 repeat twelve shapes, so 14 draws the same as 2.
  switch (code % 12) {
    case 0:
      dc->MoveTo(x, t);
      dc->LineTo(x, b);
      dc->MoveTo(l, y);
      dc->LineTo(r, y);
      break;
    case 1:
      dc->MoveTo(l, t);
      dc->LineTo(r, b);
      dc->MoveTo(r, t);
      dc->LineTo(l, b);
      break;
    case 2:
      // Equal start and end points make Arc draw the whole ellipse, unfilled.
      dc->Arc(l, t, r, b, l, y, l, y);
      break;
    case 3:
      dc->Ellipse(l, t, r, b);
      break;
    case 4: {
      const POINT pts[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
      dc->Polyline(pts, 5);
      break;
    }
    case 5:
      dc->Rectangle(l, t, r, b);
      break;
    case 6:
    case 7: {
      // The first point is repeated because Polyline, unlike Polygon, doesn't close the figure.
      const POINT pts[5] = {{x, t}, {r, y}, {x, b}, {l, y}, {x, t}};
      outlineOrFill(pts, 5, code % 12 == 6);
      break;
    }
    case 8:
    case 9: {
      const POINT pts[4] = {{x, t}, {r, b}, {l, b}, {x, t}};
      outlineOrFill(pts, 4, code % 12 == 8);
      break;
    }
    case 10:
    case 11: {
      const POINT pts[4] = {{l, t}, {r, t}, {x, b}, {l, t}};
      outlineOrFill(pts, 4, code % 12 == 10);
      break;
    }
    default:
      break;
  }
}

// One extent grows and the other stays at size: for size 10, aspect 2 gives 10 by 20 and aspect
// 0.5 gives 20 by 10. A zero, negative or NaN aspect leaves both at size.
void BaseGrph::ApplyAspectRatio(int* hx, int* hy, int size) {
  const float aspect = m_fPixelAspect;
  int x = size, y = size;
  if (aspect > 1.0f) {
    const float v = aspect * static_cast<float>(size);
    y = std::isfinite(v) && std::fabs(v) < 2e9f ? static_cast<int>(v) : size;
  } else if (aspect > 0.0f) {
    const float v = static_cast<float>(size) / aspect;
    x = std::isfinite(v) && std::fabs(v) < 2e9f ? static_cast<int>(v) : size;
  }
  if (hx) *hx = x;
  if (hy) *hy = y;
}

void BaseGrph::GetMarkerSize(int* hx, int* hy, float fraction) {
  // The clamped value is written back to the member, not just used here.
  if (m_nPointSize < 0) m_nPointSize = 0;
  if (m_nPointSize > 2) m_nPointSize = 2;
  const float scale = 1.0f + 0.125f * static_cast<float>(m_nPointSize);
  const float raw = static_cast<float>(m_nImageWidth) * scale * fraction;
  int size = std::isfinite(raw) && std::fabs(raw) < 1e9f ? static_cast<int>(raw) : 0;
  const int ext = m_nHitWidth > m_nHitHeight ? m_nHitWidth : m_nHitHeight;
  if (ext > 0 && m_nImageWidth > 0) {
    const float minPixels = 2.0f + 0.5f * static_cast<float>(m_nPointSize);
    // Keeps markers visible in a small view. With image width 10000, larger hit extent 400, point
    // size 0 and fraction 0.002, size is 20; 2/400 exceeds 20/10000, so it becomes 25 * 2 = 50.
    if (minPixels / static_cast<float>(ext) > static_cast<float>(size) / static_cast<float>(m_nImageWidth)) {
      const double unit = std::ceil(static_cast<double>(m_nImageWidth) / ext);
      size = static_cast<int>(unit * minPixels);
    }
  }
  ApplyAspectRatio(hx, hy, size);
}

void BaseGrph::SelectPointLabelFont(int* height, int* width, CDC* dc) {
  const int h = static_cast<int>(static_cast<float>(m_nFontHeight) * 0.85f);
  const int w = static_cast<int>(static_cast<float>(m_nFontWidth) * 0.85f);
  if (height) *height = h;
  if (width) *width = w;
  // A null dc still yields the sizes, so callers can measure without drawing.
  if (!dc) return;
  const HFONT font = ::CreateFont(h, w, 0, 0, m_nLabelWeight, m_nLabelItalicInUse ? 1 : 0,
                                  m_nLabelUnderlineInUse ? 1 : 0, 0, static_cast<DWORD>(m_nCharSet),
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  FF_ROMAN | DEFAULT_PITCH, m_szLabelFontInUse);
  if (font) {
    // The DC keeps the selected font alive until it is replaced.
    dc->SelectObject(font);
    ::DeleteObject(font);
  }
  // Set even when no font could be created; the text then uses the font already in the DC.
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

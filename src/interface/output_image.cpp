// The image wrappers: the object's metafile, rebuilding and reinitializing, the export
// driver, the copies to clipboard and files, the memory bitmap and the conversion between
// client pixels and graph values.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cmath>
#include <cstdint>

#include "chartbase/RBaseEnt.h"
#include "engine/BaseGrph.h"
#include "interface/chartapp.h"
#include "interface/objects.h"
#include "interface/registry.h"
#include "interface/report.h"

namespace {

using zu::registry::WithObject;

// Turns any non-zero BOOL into exactly 1, so hosts can compare the answer with 1.
int32_t Bool(BOOL b) { return b ? 1 : 0; }

// A copy of the picture at a size (to the clipboard, or to a file with its name after the
// size); a null size gives 0.
template <class... Name>
int32_t CopyAtSize(int32_t hObject, const SIZE* lpSize, BOOL (RBaseEnt::*copy)(int, int, Name...), Name... name) {
  // The name pack is empty for the clipboard copies and holds one file name for the file copies.
  // It is deduced from both the member pointer and the arguments, so the two must agree in type.
  return WithObject<int32_t>(hObject, 0, [&](RBaseEnt& o) {
    return lpSize ? Bool((o.*copy)(lpSize->cx, lpSize->cy, name...)) : 0;
  });
}

}  // namespace

// With auto-refresh on, the picture is brought up to date before its handle is returned. With it
// off, the stored metafile is returned as it stands, even when the object is marked dirty.
ZU_API HMETAFILE ZUgetmeta(int32_t hObject) {
  return WithObject<HMETAFILE>(hObject, 0, [](RBaseEnt& o) -> HMETAFILE {
    if (o.m_nAutoRefresh && o.m_bDirty) {
      zu::report::Debug(ZUDBG_FORCEREINITANDRESET);
      o.Reinitialize();
      o.ResetImage(ZURI_TOTAL, 0, 0);
    }
    // The flag is read again after the rebuild above, so a second build runs only if the image is
    // still marked stale at this point.
    if (o.m_nAutoRefresh && o.m_bImageStale) {
      zu::report::Debug(ZUDBG_FORCERESETIMAGE);
      o.ResetImage(ZURI_TOTAL, 0, 0);
    }
    return o.m_hMeta;
  });
}

ZU_API int32_t ZUresetimage(int32_t hObject, int32_t nWidth, int32_t nHeight) {
  return WithObject<int32_t>(hObject, 0, [&](RBaseEnt& o) {
    const BOOL built = o.ResetImage(ZURI_TOTAL, nWidth, nHeight);
    // The image is kept for reuse only after a successful build; a failed one skips this and
    // answers 0.
    if (built) o.KeepScreenImageForReuse();
    return Bool(built);
  });
}

ZU_API int32_t ZUpartialresetimage(int32_t hObject, int32_t nFirstPoint, int32_t nPoints) {
  return WithObject<int32_t>(hObject, 0,
                             [&](RBaseEnt& o) { return Bool(o.PartialResetImage(nFirstPoint, nPoints)); });
}

ZU_API int32_t ZUreinitialize(int32_t hObject) {
  return WithObject<int32_t>(hObject, 0, [](RBaseEnt& o) { return Bool(o.Reinitialize()); });
}

ZU_API int32_t ZUreinitializecustoms(int32_t hObject) {
  return WithObject<int32_t>(hObject, 0, [](RBaseEnt& o) { return Bool(o.ReinitializeCustoms()); });
}

ZU_API int32_t ZUlaunchexport(int32_t hObject) {
  return WithObject<int32_t>(hObject, 0, [](RBaseEnt& o) { return static_cast<int32_t>(o.LaunchExport()); });
}

ZU_API int32_t ZUcopymetatoclipboard(int32_t hObject, const SIZE* lpSize) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyMetaToClipboard);
}
ZU_API int32_t ZUcopymetatofile(int32_t hObject, const SIZE* lpSize, const char* lpszFilename) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyMetaToFile, lpszFilename);
}
ZU_API int32_t ZUcopybitmaptoclipboard(int32_t hObject, const SIZE* lpSize) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyBitmapToClipboard);
}
ZU_API int32_t ZUcopybitmaptofile(int32_t hObject, const SIZE* lpSize, const char* lpszFilename) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyBitmapToFile, lpszFilename);
}
ZU_API int32_t ZUcopyjpegtoclipboard(int32_t hObject, const SIZE* lpSize) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyJpegToClipboard);
}
ZU_API int32_t ZUcopyjpegtofile(int32_t hObject, const SIZE* lpSize, const char* lpszFilename) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyJpegToFile, lpszFilename);
}
ZU_API int32_t ZUcopyoletoclipboard(int32_t hObject, const SIZE* lpSize) {
  return CopyAtSize(hObject, lpSize, &RBaseEnt::CopyOleToClipboard);
}

ZU_API int32_t ZUallocateindmemory(int32_t hObject) {
  return WithObject<int32_t>(hObject, 0, [](RBaseEnt& o) { return Bool(o.AllocateMemoryBitmap()); });
}

// ---- pixels and graph values ----

namespace {

// This is 180/pi at float precision, held in a double. Both directions use it, so changing it in
// one place alone would make a round trip drift.
constexpr double kDegreesPerRadian = 57.295780181884766;

// The client size the conversion maps logical units onto: the chart window's, or the last
// build size for an object without window (whose client is empty).
void ConversionSize(const RBaseEnt& o, float& w, float& h) {
  zu::objects::ClientSize(o, w, h);
  // One empty side replaces both. The last resort of 5000 equals the logical extent, so pixels and
  // logical units are then the same number.
  if (w <= 0.0f || h <= 0.0f) {
    w = static_cast<float>(o.m_nHitWidth > 0 ? o.m_nHitWidth : 5000);
    h = static_cast<float>(o.m_nHitHeight > 0 ? o.m_nHitHeight : 5000);
  }
}

// A distance in logical units divided by the units per value; a scale not laid out yet
// (no units) gives 0 rather than an infinity.
double PerUnit(double distance, double units) { return units != 0.0 ? distance / units : 0.0; }

// Truncates toward zero into the int range; host values can be anything, NaN gives 0.
int32_t Trunc(double v) {
  // NaN is the one value that differs from itself. It has to be caught first, because it fails
  // both range tests below and converting it to an integer is undefined.
  if (!(v == v)) return 0;
  // Both limits are tested before the cast, since converting a double outside the int range is
  // undefined as well.
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

// On a log scale the minimum is an exponent: min 1 and d 2 give 10^3 = 1000, where a linear scale
// gives 3.
double FromScale(double min, bool log, double d) { return log ? std::pow(10.0, min + d) : min + d; }

// Inverse of FromScale: 1000 on a log scale with min 1 gives 2. Zero or a negative value on a log
// scale gives minus infinity or NaN, which Trunc turns into an int at the end of GraphToPixel.
double ToScale(double v, bool log, double min) { return (log ? std::log10(v) : v) - min; }

// Answers 1 to 6. An empty list counts as one axis, so the search over the axis areas still looks
// at index 0.
int ViewAxisCount(const BaseGrph& g) {
  int n = g.m_naViewAxes.GetSize();
  return n < 1 ? 1 : (n > 6 ? 6 : n);
}

int ClampAxis(int k) { return k < 0 ? 0 : (k > 5 ? 5 : k); }

// What is needed to convert along one Y axis. On a log scale min is an exponent and units is the
// logical distance per decade; otherwise units is the distance per 1 of value.
struct YScale {
  double min;
  bool log;
  double units;
};

// The index is clamped before use, so an axis number from the host cannot reach past entry 5 of
// the per-axis arrays.
YScale YScaleOf(const BaseGrph& g, int k, bool right) {
  k = ClampAxis(k);
  if (right) return {g.m_dRYAxisViewMin[k], g.m_bRYAxisViewLog[k] != 0, g.m_dRYAxisUnits[k]};
  return {g.m_dYAxisViewMin[k], g.m_bYAxisViewLog[k] != 0, g.m_dYAxisUnits[k]};
}

// The offset between a position on the X scale of a Graph and its point number. PixelToGraph adds
// it and GraphToPixel subtracts it; a missing or empty list gives 0.
double FirstPointShown(const BaseGrph& g) {
  return (g.m_pPointsToGraph && g.m_pPointsToGraph->GetSize() > 0) ? static_cast<double>(g.m_pPointsToGraph->GetAt(0))
                                                                  : 0.0;
}

// Works in two steps: client pixels to a 5000 x 5000 logical space, then logical distance to value
// through the units of each axis. The caller's px and py are overwritten with the logical
// position.
void PixelToGraph(BaseGrph& g, bool isGraph, bool isPolar, int32_t* axis, int32_t* px, int32_t* py, double* dX,
                  double* dY, bool right, bool top) {
  float cw, ch;
  ConversionSize(g, cw, ch);
  // Pixel 200 in a client 800 wide becomes 200 * 5000 / 800 = 1250.
  const int lx = Trunc(static_cast<float>(*px) * 5000.0f / cw);
  const int ly = Trunc(static_cast<float>(*py) * 5000.0f / ch);
  *px = lx;
  *py = ly;
  if (isPolar) {
    const CRect& r = g.m_rectPolar;
    const float cx = static_cast<float>(r.left + r.right) / 2.0f;
    const float cy = static_cast<float>(r.top + r.bottom) / 2.0f;
    const float hw = static_cast<float>(r.right - r.left) / 2.0f;
    const float hh = static_cast<float>(r.bottom - r.top) / 2.0f;
    // Measured from the centre, with y turned round because pixels count downward and the angle
    // counts upward.
    const double dx = lx - cx, dy = cy - ly;
    if (g.m_nPGraphMode == 1) {
      const double p = static_cast<float>(PerUnit(dx, g.m_dYAxisUnits[0]));
      const double q = static_cast<float>(PerUnit(dy, g.m_dXAxisUnits));
      // With z = p + iq, the results are the real and imaginary parts of (1 + z) / (1 - z). The
      // centre gives 1 and 0; p = 0.5 with q = 0 gives 0.75 / 0.25 = 3 and 0. At p = 1, q = 0 the
      // divisor vanishes and both results are set to 0.
      const double n = (1 - p) * (1 - p) + q * q;
      *dX = n != 0.0 ? (1 - p * p - q * q) / n : 0.0;
      *dY = n != 0.0 ? 2 * q / n : 0.0;
      return;
    }
    const bool invert = g.m_nXAxisInvert != 0;
    // Weighting each distance with the other half extent removes the stretch of a rectangle that
    // is not square. With half extents 200 and 100, the offset (100, 50) gives atan2(10000,
    // 10000), which is 45 degrees. Inverting negates dy, so the angle runs the other way round.
    double a = invert ? std::atan2(-(dy * hw), dx * hh) * kDegreesPerRadian
                      : std::atan2(dy * hw, dx * hh) * kDegreesPerRadian;
    // atan2 answers -180 to 180, so the negative half is moved up to 180 to 360 before the offset
    // is applied.
    if (a < 0) a += 360.0;
    // m_nDataMarkerStyle serves here as the angle offset in degrees. A raw 30 with an offset of 90
    // gives -60, which the next test wraps to 300.
    a = invert ? a + g.m_nDataMarkerStyle : a - g.m_nDataMarkerStyle;
    if (a < 0) a += 360.0;
    else if (a >= 360.0) a -= 360.0;
    *dX = a;
    const double uh = right ? g.m_dRYAxisUnits[0] : g.m_dYAxisUnits[0];
    const double uv = right ? g.m_dTXAxisUnits : g.m_dXAxisUnits;
    // Each direction is divided by its own units before the two are combined, so a stretched plot
    // still gives one radius: p = 3 and q = 4 give 5 above the axis minimum.
    const double p = static_cast<float>(PerUnit(dx, uh));
    const double q = static_cast<float>(PerUnit(dy, uv));
    *dY = (right ? g.m_dRYAxisViewMin[0] : g.m_dYAxisViewMin[0]) + std::sqrt(p * p + q * q);
    return;
  }

  const int L = g.m_rectGraphArea.left, T = g.m_rectGraphArea.top;
  if (top) {
    *dX = FromScale(g.m_dTXAxisViewMin, g.m_bTXAxisViewLog != 0, PerUnit(static_cast<double>(lx) - L, g.m_dTXAxisUnits));
  } else {
    // In a horizontal chart the X axis runs down the screen, so the distance is taken from the top
    // edge and not from the left.
    const double d = g.m_nHorizontal ? PerUnit(static_cast<double>(ly) - T, g.m_dXAxisUnits) : PerUnit(static_cast<double>(lx) - L, g.m_dXAxisUnits);
    *dX = FromScale(g.m_dXAxisViewMin, g.m_bXAxisViewLog != 0, d);
    if (isGraph) *dX += FirstPointShown(g);
  }

  const int views = ViewAxisCount(g);
  int k = 0;
  // When the overlap list has entries, the caller names the axis in *axis, and it is looked up
  // among the viewed axes; an unknown one falls back to index 0. Otherwise the pixel's height
  // picks the axis, and *axis is an output.
  if (g.m_naOverlapMultiAxes.GetSize() > 0) {
    for (int i = 0; i < g.m_naViewAxes.GetSize() && i < 6; ++i)
      if (static_cast<int32_t>(g.m_naViewAxes.GetAt(i)) == *axis) {
        k = i;
        break;
      }
  } else {
    // Both edges belong to an area, so a pixel on a shared edge goes to the first area that
    // matches. A pixel outside all of them leaves k at 0.
    for (int i = 0; i < views; ++i)
      if (g.m_rectAxisArea[i].top <= ly && ly <= g.m_rectAxisArea[i].bottom) {
        k = i;
        break;
      }
    *axis = g.m_naViewAxes.GetSize() > k ? static_cast<int32_t>(g.m_naViewAxes.GetAt(k)) : 0;
  }
  const YScale y = YScaleOf(g, k, right);
  double e;
  if (g.m_nHorizontal) {
    e = PerUnit(static_cast<double>(lx) - L, YScaleOf(g, 0, right).units);
  } else {
    // Measured upward from the bottom of the axis area: bottom 4500, ly 2500 and 200 units per
    // value give 10.
    e = PerUnit(g.m_rectAxisArea[k].bottom - static_cast<double>(ly), y.units);
  }
  *dY = FromScale(y.min, y.log, e);
}

// Goes the other way: value to offset from the axis minimum, offset to logical position, then
// logical position to client pixels. The caller's dY, and dX on a chart that is not polar, are
// left holding the offsets. Here *axis is used directly as an index, clamped to 0 to 5.
void GraphToPixel(BaseGrph& g, bool isGraph, bool isPolar, int32_t* axis, int32_t* px, int32_t* py, double* dX,
                  double* dY, bool right, bool top) {
  float cw, ch;
  ConversionSize(g, cw, ch);
  const int k = ClampAxis(*axis);
  const double xMin = top ? g.m_dTXAxisViewMin : g.m_dXAxisViewMin;
  const bool xLog = (top ? g.m_bTXAxisViewLog : g.m_bXAxisViewLog) != 0;
  const double xUnits = top ? g.m_dTXAxisUnits : g.m_dXAxisUnits;
  // A polar X is used as given, so neither the axis minimum nor the first point applies to it.
  if (!isPolar) {
    *dX = ToScale(*dX, xLog, xMin);
    if (isGraph) *dX -= FirstPointShown(g);
  }
  const YScale y = YScaleOf(g, k, right);
  *dY = ToScale(*dY, y.log, y.min);

  double x, yy;
  if (isPolar) {
    const CRect& r = g.m_rectPolar;
    const float cx = static_cast<float>(r.left + r.right) / 2.0f;
    const float cy = static_cast<float>(r.top + r.bottom) / 2.0f;
    const double uh = y.units;
    const double uv = (top || right) ? g.m_dTXAxisUnits : g.m_dXAxisUnits;
    const double X = *dX;
    if (g.m_nPGraphMode == 1) {
      const double v = 1.0 / (X + 1.0);
      // A zero dY would divide by zero, so a very large number stands in for its reciprocal.
      const double w = *dY == 0.0 ? 1000000000.0 : 1.0 / *dY;
      double phi = 2.0 * std::atan2(w, v);
      double a;
      // Both branches give the same a, since cos(pi - phi) = -cos(phi). For X = 3 and dY = 0, v is
      // 0.25, phi folds to about 0 and a is 0.5, which matches p = 0.5 in PixelToGraph when the
      // right edge lies one unit from the centre.
      if (phi > static_cast<double>(1.5707963f)) {
        phi = 3.1415925 - phi;
        a = v + v * std::cos(phi);
      } else {
        a = v - v * std::cos(phi);
      }
      const double b = v * std::sin(phi);
      x = r.right - uh * a;
      yy = cy - uv * b;
    } else {
      const double a0 = g.m_nDataMarkerStyle;
      // Undoes the offset and direction of PixelToGraph: X = 300 with an offset of 90 gives 390
      // degrees, the same direction as the raw 30 there.
      const double theta = g.m_nXAxisInvert ? -(X - a0) / kDegreesPerRadian : (X + a0) / kDegreesPerRadian;
      x = static_cast<float>(std::cos(theta)) * *dY * uh + cx;
      yy = cy - static_cast<float>(std::sin(theta)) * *dY * uv;
    }
  } else if (g.m_nHorizontal && g.m_nPartialDraw) {
    yy = *dX * xUnits + g.m_rectGraphArea.top;
    x = *dY * y.units + g.m_rectGraphArea.left;
  } else {
    x = *dX * xUnits + g.m_rectGraphArea.left;
    yy = g.m_rectAxisArea[k].bottom - *dY * y.units;
  }
  *px = Trunc(x / 5000.0 * cw);
  *py = Trunc(yy / 5000.0 * ch);
}

}  // namespace

ZU_API int32_t ZUconvpixeltograph(int32_t hObject, int32_t* lpnAxis, int32_t* lpnX, int32_t* lpnY, double* lpdX,
                                  double* lpdY, BOOL bRightAxis, BOOL bTopAxis, BOOL bGraphToPixel) {
  return WithObject<int32_t>(hObject, 0, [&](RBaseEnt& o) -> int32_t {
    const int32_t type = zu::objects::TypeOf(o);
    // The type is settled before the pointers are looked at, so a pie chart answers 0 and a 3D
    // graph 1 even with null pointers.
    if (type == ZUOT_PIECHART) return 0;
    BaseGrph* g = zu::objects::AsGraphEngine(o);
    if (!g) return 1;  // the 3D graph converts nothing
    // All five are required whichever way the conversion goes, as they serve as both inputs and
    // outputs.
    if (!lpnAxis || !lpnX || !lpnY || !lpdX || !lpdY) return 0;
    const bool isGraph = type == ZUOT_GRAPH, isPolar = type == ZUOT_PGRAPH;
    if (bGraphToPixel)
      GraphToPixel(*g, isGraph, isPolar, lpnAxis, lpnX, lpnY, lpdX, lpdY, bRightAxis != 0, bTopAxis != 0);
    else
      PixelToGraph(*g, isGraph, isPolar, lpnAxis, lpnX, lpnY, lpdX, lpdY, bRightAxis != 0, bTopAxis != 0);
    return 1;
  });
}

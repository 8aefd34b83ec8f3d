// The 3D gallery of the demo: one chart window per picture (wire frame, solid, shaded in white
// and in colour, pixels, contour colours with a 2D contour on top, skirts, bars, a scatter of
// points and lines, host polygons, and a rotated and elevated view), each captured to PNG.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The 64-byte polygon record of property 4014, as a host lays it out.
struct HostPolygon {
  float vertex[4][3];
  int32_t nVertices;
  uint32_t crColor;
  int32_t nShade;
  float fDepth;
};
static_assert(sizeof(HostPolygon) == 64);

}  // namespace

int Gallery3DStep(const std::string& outDir, HWND parent) {
  struct Picture {
    const char* name;
    int mode, method, rotation, elevation, contour, skirts, shading;
  };
  const Picture pictures[] = {
      {"3d-wireframe", 1, ZU3DPM_WIREFRAME, 30, 0, 0, 0, 1},
      {"3d-solid", 1, ZU3DPM_SURFACE, 30, 20, 0, 0, 1},
      {"3d-shaded-white", 1, ZU3DPM_SURFACESHADING, 40, 20, 0, 0, 0},
      {"3d-shaded-colour", 1, ZU3DPM_SURFACESHADING, 40, 20, 0, 0, 1},
      {"3d-pixels", 1, ZU3DPM_PIXELS, 30, 20, 0, 0, 1},
      {"3d-contour-top", 1, ZU3DPM_SURFACECONTOUR, 30, 20, 3, 0, 1},
      {"3d-skirts", 1, ZU3DPM_SURFACESHADING, 300, 25, 0, 1, 1},
      {"3d-bars", 2, ZU3DPM_SURFACESHADING, 30, 20, 0, 0, 1},
      {"3d-scatter", 4, ZU3DPM_POINTSPLUSLINES, 60, 10, 0, 0, 1},
      {"3d-host-polygons", 3, ZU3DPM_SURFACESHADING, 30, 20, 0, 0, 1},
      {"3d-rotated-elevated", 1, ZU3DPM_SURFACESHADING, 135, 40, 0, 1, 1},
  };
  int failures = 0;
  for (const Picture& p : pictures) {
    RECT rect{0, 0, 640, 480};
    const int32_t chart = ZUcreate(ZUOT_SGRAPH3D, WS_CHILD | WS_VISIBLE, &rect, parent, 400);
    if (!chart) {
      std::printf("FAIL %-12s %s: ZUcreate made nothing\n", "gallery", p.name);
      ++failures;
      continue;
    }
    ZUnset(chart, ZUP_nPOLYGONMODE, p.mode);
    ZUnset(chart, ZUP_nPLOTTINGMETHOD, p.method);
    ZUnset(chart, ZUP_nROTATIONANGLE, p.rotation);
    ZUnset(chart, ZUP_nELEVATION, p.elevation);
    ZUnset(chart, ZUP_nSHOW2DCONTOUR, p.contour);
    ZUnset(chart, ZUP_nSKIRTS, p.skirts);
    ZUnset(chart, ZUP_nSHADINGSTYLE, p.shading);
    ZUnset(chart, ZUP_nROTATIONDETAIL, 2);
    ZUnset(chart, ZUP_nSHOWBOUNDINGBOX, 1);
    ZUszset(chart, ZUP_szMAINTITLE, p.name);
    if (p.mode == 3) {
      // A small pyramid over a floor square, in cube coordinates.
      HostPolygon faces[5] = {};
      const float apex[3] = {0, 8, 0};
      const float base[4][3] = {{-8, -10, -8}, {8, -10, -8}, {8, -10, 8}, {-8, -10, 8}};
      const uint32_t colours[5] = {0x2020C0, 0x20C020, 0xC02020, 0x20C0C0, 0x808080};
      for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k) {
          faces[i].vertex[0][k] = base[i][k];
          faces[i].vertex[1][k] = apex[k];
          faces[i].vertex[2][k] = base[(i + 1) % 4][k];
        }
        faces[i].nVertices = 3;
        faces[i].crColor = colours[i];
      }
      for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k) faces[4].vertex[v][k] = base[v][k];
      faces[4].nVertices = 4;
      faces[4].crColor = colours[4];
      ZUvset(chart, ZUP_structaPOLYGONDATA, faces, 5);
    }
    ZUreinitialize(chart);
    ZUresetimage(chart, 0, 0);
    UpdateWindow(static_cast<HWND>(chart));
    const std::string png = outDir + "/" + p.name + ".png";
    const bool ok = HostCaptureWindowPNG(static_cast<HWND>(chart), png.c_str()) != 0;
    std::printf("%-4s %-12s %s: polygon mode %d, method %d, rotation %d, elevation %d\n", ok ? "ok" : "FAIL",
                "gallery", png.c_str(), p.mode, p.method, p.rotation, p.elevation);
    if (!ok) ++failures;
    ZUdestroy(chart);
  }
  return failures;
}

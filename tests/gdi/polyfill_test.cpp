// The direct fill of small solid polygons gives the pixels of the general figure path
// (a one-polygon PolyPolygon), whatever the fill mode, clip and mapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi_fixture.h"

namespace {

struct FillCase {
  const char* name;
  int fillMode;
  int clip;  // 0 none, 1 rectangle, 2 ellipse region
  bool scaled;
};

TEST(DirectFill, SamePixelsAsTheGeneralPath) {
  const FillCase cases[] = {
      {"alternate", ALTERNATE, 0, false}, {"winding", WINDING, 0, false},
      {"clip rectangle", ALTERNATE, 1, false}, {"clip ellipse, winding", WINDING, 2, false},
      {"anisotropic mapping", ALTERNATE, 0, true}, {"mapping and clip", WINDING, 2, true},
  };
  uint32_t seed = 12345;
  auto next = [&](int lo, int hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    PixelCanvas direct(72, 56), general(72, 56);
    for (PixelCanvas* pc : {&direct, &general}) {
      SetPolyFillMode(pc->dc, c.fillMode);
      SelectObject(pc->dc, GetStockObject(NULL_PEN));
      if (c.scaled) {
        SetMapMode(pc->dc, MM_ANISOTROPIC);
        SetWindowExtEx(pc->dc, 100, 100, nullptr);
        SetViewportExtEx(pc->dc, 72, 56, nullptr);
      }
      if (c.clip == 1) IntersectClipRect(pc->dc, 9, 7, 50, 40);
      if (c.clip == 2) {
        HRGN rgn = CreateEllipticRgn(5, 4, 60, 50);
        SelectClipRgn(pc->dc, rgn);
        DeleteObject(rgn);
      }
    }
    for (int k = 0; k < 300; ++k) {
      const int n = next(3, 8);
      POINT pts[8];
      for (int i = 0; i < n; ++i) pts[i] = POINT{next(-15, 110), next(-15, 100)};
      HBRUSH brush = CreateSolidBrush(RGB(next(0, 255), next(0, 255), next(0, 255)));
      HGDIOBJ a = SelectObject(direct.dc, brush), b = SelectObject(general.dc, brush);
      ASSERT_TRUE(Polygon(direct.dc, pts, n));
      const INT counts[1] = {n};
      ASSERT_TRUE(PolyPolygon(general.dc, pts, counts, 1));
      SelectObject(direct.dc, a);
      SelectObject(general.dc, b);
      DeleteObject(brush);
    }
    EXPECT_GT(direct.Inked().size(), 1000u);
    EXPECT_EQ(direct.Pixels(), general.Pixels());
  }
}

}  // namespace

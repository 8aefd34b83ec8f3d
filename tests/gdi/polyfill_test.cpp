// The direct fill of small solid polygons gives the pixels of the general figure path
// (a one-polygon PolyPolygon), whatever the fill mode, clip and mapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi/facefill.h"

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

// Faces in bulk give the pixels of a solid brush selected and a Polygon drawn per face, on a
// bitmap and through a metafile played onto one, for the direct fill and the general path
// (a pen, another raster operation), with clips, mappings and points beyond the 16-bit range.
struct FaceCase {
  const char* name;
  int fillMode;
  bool clip;
  bool scaled;
  bool pen;  // an outline pen: the general path
  int rop;
  bool metafile;
};

TEST(FillFaces, SamePixelsAsABrushAndAPolygonPerFace) {
  const FaceCase cases[] = {
      {"direct", ALTERNATE, false, false, false, R2_COPYPEN, false},
      {"direct, clip and mapping", WINDING, true, true, false, R2_COPYPEN, false},
      {"with a pen", ALTERNATE, false, false, true, R2_COPYPEN, false},
      {"another raster operation", ALTERNATE, true, false, false, R2_NOTXORPEN, false},
      {"metafile", ALTERNATE, false, false, false, R2_COPYPEN, true},
      {"metafile, clip, mapping, winding", WINDING, true, true, false, R2_COPYPEN, true},
      {"metafile with a pen", ALTERNATE, true, false, true, R2_COPYPEN, true},
  };
  uint32_t seed = 777;
  auto next = [&](int lo, int hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
  };
  auto setUp = [](HDC dc, const FaceCase& c) {
    SetPolyFillMode(dc, c.fillMode);
    SetROP2(dc, c.rop);
    if (c.scaled) {
      SetMapMode(dc, MM_ANISOTROPIC);
      SetWindowExtEx(dc, 100, 100, nullptr);
      SetViewportExtEx(dc, 72, 56, nullptr);
    }
    if (c.clip) IntersectClipRect(dc, 9, 7, 50, 40);
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<zu::gdi::FaceFill> faces(200);
    for (zu::gdi::FaceFill& f : faces) {
      // Small quads and triangles, as a mesh has; a few with more points; now and then a far
      // point.
      f.n = next(0, 9) == 0 ? next(5, 8) : next(3, 4);
      const int cx = next(-15, 110), cy = next(-15, 100);
      for (int i = 0; i < f.n; ++i) f.pts[i] = POINT{cx + next(-7, 7), cy + next(-7, 7)};
      if (f.n <= 4 && next(0, 19) == 0) f.pts[0] = POINT{next(-90000, 90000), 40000};
      // Runs of one colour, as a shaded surface has them.
      f.colour = next(0, 2) == 0 && &f != faces.data() ? (&f)[-1].colour : RGB(next(0, 255), next(0, 255), next(0, 255));
    }
    PixelCanvas bulk(72, 56), each(72, 56);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(10, 20, 30));
    auto drawEach = [&](HDC dc) {
      for (const zu::gdi::FaceFill& f : faces) {
        HBRUSH brush = CreateSolidBrush(f.colour);
        HGDIOBJ old = SelectObject(dc, brush);
        Polygon(dc, f.pts, f.n);
        SelectObject(dc, old);
        DeleteObject(brush);
      }
    };
    for (PixelCanvas* pc : {&bulk, &each}) {
      const bool isBulk = pc == &bulk;
      HDC dc = pc->dc;
      HDC meta = c.metafile ? CreateMetaFile(nullptr) : 0;
      if (meta) dc = meta;
      setUp(dc, c);
      SelectObject(dc, c.pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
      if (isBulk) ASSERT_TRUE(zu::gdi::FillFaces(dc, faces.data(), faces.size()));
      else drawEach(dc);
      if (meta) {
        HMETAFILE mf = CloseMetaFile(meta);
        ASSERT_TRUE(mf);
        ASSERT_TRUE(PlayMetaFile(pc->dc, mf));
        DeleteMetaFile(mf);
      }
    }
    DeleteObject(pen);
    EXPECT_GT(bulk.Inked().size(), c.clip ? 100u : 1000u);
    EXPECT_EQ(bulk.Pixels(), each.Pixels());
  }
}

}  // namespace

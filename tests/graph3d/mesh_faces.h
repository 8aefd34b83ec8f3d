// The drawn faces of a built mesh as records, in build order.
#pragma once

#include <vector>

#include "graph3d/SGraph3D.h"

inline std::vector<POLYGONDATA> MeshFaces(const SGraph3D& g, bool turned) {
  std::vector<POLYGONDATA> out;
  g.ForEachSurfaceFace([&](uint32_t id) {
    POLYGONDATA r{};
    if (g.SurfaceFace(id, turned, &r)) out.push_back(r);
  });
  return out;
}

// The parts of the surface's reinitialization that are not built yet.
#include "graph3d/SGraph3D.h"
#include "platform/kernel/notbuilt.h"

BOOL SGraph3D::Reinitialize() {
  if (!RBaseEnt::Reinitialize()) return FALSE;
  ZU_NOT_BUILT("SGraph3D::Reinitialize (the cube, the ranges and the polygons)");
  return FALSE;
}

BOOL SGraph3D::ReinitializeCustoms() {
  if (!RBaseEnt::ReinitializeCustoms()) return FALSE;
  ZU_NOT_BUILT("SGraph3D::ReinitializeCustoms (the surface's values in effect)");
  return FALSE;
}

// The parts of the pie's reinitialization that are not built yet.
#include "charts/PieChart.h"
#include "platform/kernel/notbuilt.h"

BOOL PieChart::Reinitialize() {
  if (!RBaseEnt::Reinitialize()) return FALSE;
  ZU_NOT_BUILT("PieChart::Reinitialize (the slice lists and the pie's settings in use)");
  return FALSE;
}

BOOL PieChart::ReinitializeCustoms() {
  if (!RBaseEnt::ReinitializeCustoms()) return FALSE;
  ZU_NOT_BUILT("PieChart::ReinitializeCustoms (the pie's values in effect)");
  return FALSE;
}

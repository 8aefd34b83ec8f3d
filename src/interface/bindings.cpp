// Member lookup through the catalogue rows, and the named accessors of the ids whose member is
// chosen by more than the object's type.
#include "interface/bindings.h"

#include "charts/PGraph.h"
#include "interface/binding_kinds.h"

// The records handed out whole keep the sizes hosts were given.
static_assert(sizeof(CRect) == zu::props::kRectBytes);
static_assert(sizeof(CPoint) == zu::props::kPointBytes);
static_assert(sizeof(HOTSPOTDATA) == zu::props::kHotSpotBytes);
static_assert(sizeof(KEYDATA) == zu::props::kKeyDataBytes);
static_assert(sizeof(GraphLocation) == zu::props::kGraphLocationBytes);

namespace zu::props {

using zu::objects::As3D;
using zu::objects::AsGraphEngine;
using zu::objects::TypeOf;

int CurrentAxis(RBaseEnt& o) {
  BaseGrph* g = AsGraphEngine(o);
  if (!g) return 0;
  const int axis = g->m_nCurrentAxis;
  return axis < 0 ? 0 : (axis > 5 ? 5 : axis);
}

namespace {

template <class Row>
void* At(const Row* row, RBaseEnt& o) {
  return (row && row->bind.at) ? row->bind.at(o) : nullptr;
}

}  // namespace

int32_t* IntMember(RBaseEnt& o, int32_t id) { return static_cast<int32_t*>(At(FindIntRow(id), o)); }
CString* StrMember(RBaseEnt& o, int32_t id) { return static_cast<CString*>(At(FindStrRow(id), o)); }
void* VecMember(RBaseEnt& o, int32_t id) { return At(FindVecRow(id), o); }

// The customization-sheet switches: graph types, the pie and the surface each keep their own
// page set; none where the type has no such page.
void* ShowGeneralPage(RBaseEnt& o) {
  if (AsGraphEngine(o)) return &o.m_nShowGeneralPage;
  return TypeOf(o) == ZUOT_PIECHART ? &o.m_nShowPieGeneralPage : &o.m_nShow3DGeneralPage;
}

void* ShowPlotPage(RBaseEnt& o) {
  if (AsGraphEngine(o)) return &o.m_nShowPlotPage;
  return TypeOf(o) == ZUOT_PIECHART ? &o.m_nShowSlicesPage : &o.m_nShow3DMorePage;
}

void* ShowSubsetsPage(RBaseEnt& o) { return AsGraphEngine(o) ? &o.m_nShowSubsetsPage : nullptr; }

void* ShowPointsPage(RBaseEnt& o) { return TypeOf(o) == ZUOT_GRAPH ? &o.m_nShowPointsPage : nullptr; }

// A polar graph has one axis area, the polar rectangle.
void* AxisArea(RBaseEnt& o) {
  if (TypeOf(o) == ZUOT_PGRAPH) return &static_cast<PGraph&>(o).m_rectPolar;
  if (BaseGrph* g = AsGraphEngine(o)) return &g->m_rectAxisArea[CurrentAxis(o)];
  return nullptr;
}

// The polygon list is held by pointer.
void* PolygonData(RBaseEnt& o) {
  if (SGraph3D* s = As3D(o)) return s->m_pSurfacePolygons;
  return nullptr;
}

}  // namespace zu::props

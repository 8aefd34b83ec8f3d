// The accessors a catalogue row binds: one template per kind of member, instantiated with the
// member's pointer-to-member, and the few named accessors of ids whose member is chosen by
// more than the object's type. Included by the catalogue tables only.
#pragma once

#include <zodorodu.h>

#include <cstddef>
#include <type_traits>

#include "chartbase/RBaseEnt.h"
#include "charts/PieChart.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "interface/bindings.h"
#include "interface/catalogue.h"
#include "interface/objects.h"

namespace zu::props {

namespace bind {

template <class T>
void* Erase(T& member) {
  // Integer settings are 32-bit members of any signedness (ints, colours, handles).
  static_assert(!std::is_integral_v<T> || sizeof(T) == 4, "an integer property is 32 bits");
  return static_cast<void*>(&member);
}

template <auto M3>
inline constexpr bool kHasTwin = !std::is_same_v<decltype(M3), std::nullptr_t>;

template <auto M>
void* BaseAt(RBaseEnt& o) {
  return Erase(o.*M);
}

template <auto M, auto M3>
void* EngineAt(RBaseEnt& o) {
  if (BaseGrph* g = zu::objects::AsGraphEngine(o)) return Erase(g->*M);
  if constexpr (kHasTwin<M3>) {
    if (SGraph3D* s = zu::objects::As3D(o)) return Erase(s->*M3);
  }
  return nullptr;
}

template <auto M, auto M3>
void* AxisAt(RBaseEnt& o) {
  if (BaseGrph* g = zu::objects::AsGraphEngine(o)) {
    static_assert(std::extent_v<std::remove_reference_t<decltype(g->*M)>> == 6, "six axes");
    return Erase((g->*M)[CurrentAxis(o)]);
  }
  if constexpr (kHasTwin<M3>) {
    if (SGraph3D* s = zu::objects::As3D(o)) return Erase(s->*M3);
  }
  return nullptr;
}

template <auto M>
void* PieAt(RBaseEnt& o) {
  if (PieChart* p = zu::objects::AsPie(o)) return Erase(p->*M);
  return nullptr;
}

template <auto M>
void* SolidAt(RBaseEnt& o) {
  if (SGraph3D* s = zu::objects::As3D(o)) return Erase(s->*M);
  return nullptr;
}

}  // namespace bind

template <auto M>
inline constexpr Binding Base{&bind::BaseAt<M>, BindKind::Base, false};
template <auto M, auto M3 = nullptr>
inline constexpr Binding Engine{&bind::EngineAt<M, M3>, BindKind::Engine, bind::kHasTwin<M3>};
template <auto M, auto M3 = nullptr>
inline constexpr Binding Axis{&bind::AxisAt<M, M3>, BindKind::Axis, bind::kHasTwin<M3>};
template <auto M>
inline constexpr Binding Pie{&bind::PieAt<M>, BindKind::Pie, false};
template <auto M>
inline constexpr Binding Solid{&bind::SolidAt<M>, BindKind::Solid, false};

constexpr Binding Custom(void* (*at)(RBaseEnt&)) { return {at, BindKind::Custom, false}; }

// The named accessors (bindings.cpp).
void* ShowGeneralPage(RBaseEnt& o);
void* ShowPlotPage(RBaseEnt& o);
void* ShowSubsetsPage(RBaseEnt& o);
void* ShowPointsPage(RBaseEnt& o);
void* AxisArea(RBaseEnt& o);
void* PolygonData(RBaseEnt& o);

// An append reaches the data list it shifts into.
template <int32_t kTarget>
void* AppendTarget(RBaseEnt& o) {
  return VecMember(o, kTarget);
}

}  // namespace zu::props

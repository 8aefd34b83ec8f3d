// The chart classes as the registry and the accessors see them.
#include "interface/objects.h"

#include <zodorodu.h>

#include "chartbase/RBaseEnt.h"
#include "charts/Graph.h"
#include "charts/PGraph.h"
#include "charts/PieChart.h"
#include "charts/SGraph.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "platform/user/user.h"

namespace zu::objects {

// The codes accepted here are the ones that NewObject has a case for. A new type must be added to
// both, or a code that passes this test would build nothing.
bool IsObjectType(int32_t code) {
  return code == ZUOT_GRAPH || code == ZUOT_PIECHART || code == ZUOT_SGRAPH ||
         code == ZUOT_PGRAPH || code == ZUOT_SGRAPH3D;
}

std::unique_ptr<RBaseEnt> NewObject(int32_t code) {
  switch (code) {
    case ZUOT_GRAPH: return std::make_unique<Graph>();
    case ZUOT_PIECHART: return std::make_unique<PieChart>();
    case ZUOT_SGRAPH: return std::make_unique<SGraph>();
    case ZUOT_PGRAPH: return std::make_unique<PGraph>();
    case ZUOT_SGRAPH3D: return std::make_unique<SGraph3D>();
    default: return nullptr;
  }
}

// Going through uint16_t keeps a set top bit from turning into a negative code: a type word of -1
// answers 65535.
int32_t TypeOf(const RBaseEnt& o) { return static_cast<int32_t>(static_cast<uint16_t>(o.m_nObjectType)); }

// The cast is not checked at run time. It relies on the type word matching the class that was
// really built, as it does for the pairs in NewObject.
BaseGrph* AsGraphEngine(RBaseEnt& o) {
  const int32_t t = TypeOf(o);
  return (t == ZUOT_GRAPH || t == ZUOT_SGRAPH || t == ZUOT_PGRAPH) ? static_cast<BaseGrph*>(&o) : nullptr;
}

PieChart* AsPie(RBaseEnt& o) { return TypeOf(o) == ZUOT_PIECHART ? static_cast<PieChart*>(&o) : nullptr; }

SGraph3D* As3D(RBaseEnt& o) { return TypeOf(o) == ZUOT_SGRAPH3D ? static_cast<SGraph3D*>(&o) : nullptr; }

// Tests just the stored handle. Unlike ClientSize and DestroyObjectWindow, it does not ask
// IsWindow whether the window still exists.
bool HasWindow(const RBaseEnt& o) { return o.m_hWnd != 0; }

namespace {

// The window class of each type; SGraph3D windows share the PGraph class.
const char* WindowClassOf(int32_t type) {
  // Any code without a case of its own also ends up with the PGraph class.
  switch (type) {
    case ZUOT_GRAPH: return "ZUGraphClass";
    case ZUOT_PIECHART: return "ZUPieClass";
    case ZUOT_SGRAPH: return "ZUSGraphClass";
    default: return "ZUPGraphClass";
  }
}

}  // namespace

HWND CreateObjectWindow(RBaseEnt& o, uint32_t dwStyle, const RECT& rect, HWND parent, int32_t nID) {
  if (!IsWindow(parent)) return 0;
  const DWORD style = dwStyle | WS_CHILD | WS_VSCROLL | WS_HSCROLL;
  // CreateEx wants a position and a size, not two corners: left 10 and right 210 give a width of
  // 200. For a child window the menu argument carries the control id, hence the cast of nID.
  const BOOL made = o.CreateEx(0, WindowClassOf(TypeOf(o)), "", style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent,
                               static_cast<HMENU>(static_cast<uint32_t>(nID)));
  if (!made || !o.m_hWnd) return 0;
  return o.m_hWnd;
}

void DestroyObjectWindow(RBaseEnt& o) {
  // A window that its parent already destroyed is gone; its handle is never reused.
  if (o.m_hWnd && IsWindow(o.m_hWnd)) o.DestroyWindow();
}

void ClientSize(const RBaseEnt& o, float& width, float& height) {
  // Zeroed first, so that the early return already leaves the 0 x 0 that ConversionSize tests for.
  width = 0.0f;
  height = 0.0f;
  if (!o.m_hWnd || !IsWindow(o.m_hWnd)) return;
  RECT r{};
  o.GetClientRect(&r);
  width = static_cast<float>(r.right - r.left);
  height = static_cast<float>(r.bottom - r.top);
}

}  // namespace zu::objects

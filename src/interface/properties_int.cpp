// Integer properties: ZUValidateProperty, ZUnset, ZUnget.
#include <zodorodu.h>

#include <cmath>
#include <limits>

#include "chartbase/RBaseEnt.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "interface/bindings.h"
#include "interface/catalogue.h"
#include "interface/limits.h"
#include "interface/chartapp.h"
#include "interface/objects.h"
#include "interface/properties.h"
#include "interface/registry.h"
#include "interface/report.h"

using zu::objects::TypeOf;
using zu::props::FindIntRow;
using zu::props::IntMember;

namespace zu::props {

namespace {

// Saturates a double to the int range (NaN gives 0).
int32_t SaturateToInt(double d) {
  if (std::isnan(d)) return 0;
  if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

// Stores a plotting method, with the stacked methods turned into lines on a Graph that is
// told its data must not be stacked.
int32_t PlottingMethodFor(RBaseEnt& o, int32_t v) {
  if (TypeOf(o) == ZUOT_GRAPH && v >= ZUGPM_AREASTACKED && v <= ZUGPM_BARSTACKEDPERCENT) {
    const int32_t* noStacked = IntMember(o, ZUP_nNOSTACKEDDATA);
    if (noStacked && *noStacked) return ZUGPM_LINE;
  }
  return v;
}

// Sets the cursor point; false when the cell it names has no value.
bool SetCursorPoint(RBaseEnt& o, int32_t v) {
  BaseGrph* g = zu::objects::AsGraphEngine(o);
  if (!g) {
    // Other types keep the value and have no cursor to move.
    o.m_nCursorPoint = v;
    return true;
  }
  if (o.m_nCursorMode == 5) {
    o.m_nCursorPoint = v;
    if (!g->m_bCursorStepping) o.DrawCursor(0, 1);
    return true;
  }
  // The cell the cursor would resolve to: v is a point number on a Graph, a position in the
  // points-to-graph list on the others; the subset is the graphed subset at the cursor's
  // position (modes 1 and 4: any graphed subset with a value there).
  int32_t point = 0;
  if (!ResolveCursorPoint(*g, v, point)) return false;
  bool present = false;
  if (o.m_nCursorMode == 1 || o.m_nCursorMode == 4) {
    const int32_t n = GraphedSubsetCount(*g);
    for (int32_t pos = 0; pos < n && !present; ++pos)
      present = CellHasValue(*g, GraphedSubsetAt(*g, pos), point);
  } else {
    int32_t subset = -1;
    if (g->m_nCursorSubset2 >= 0 && g->m_nCursorSubset2 < GraphedSubsetCount(*g))
      subset = GraphedSubsetAt(*g, g->m_nCursorSubset2);
    present = subset >= 0 && CellHasValue(*g, subset, point);
  }
  if (!present) return false;
  g->m_nCursorPoint2 = v;
  if (!g->m_bCursorStepping) o.MoveCursor(ZUCA_NONE);
  return true;
}

void SetCursorSubset(RBaseEnt& o, int32_t v) {
  BaseGrph* g = zu::objects::AsGraphEngine(o);
  if (!g || o.m_nCursorMode == 4 || o.m_nCursorMode == 5) {
    o.m_nCursorSubset = v;
    return;
  }
  // The last graphed position holding the subset; 0 when it is not graphed.
  g->m_nCursorSubset2 = 0;
  const int32_t n = GraphedSubsetCount(*g);
  for (int32_t pos = 0; pos < n; ++pos)
    if (GraphedSubsetAt(*g, pos) == v) g->m_nCursorSubset2 = pos;
}

}  // namespace

bool ValidateProperty(int32_t nObjectType, int32_t nProperty) {
  if (AcceptsProperty(nObjectType, nProperty)) return true;
  if (nObjectType != ZUOT_SGRAPH3D) zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
  return false;
}

// The value of an integer id, as ZUnget reads it; false for an id without an integer case.
bool ReadInt(RBaseEnt& o, int32_t id, int32_t& value) {
  const IntRow* row = FindIntRow(id);
  if (!row) return false;
  switch (id) {
    case ZUP_nOBJECTTYPE: value = TypeOf(o); return true;
    case ZUP_nDEBUGOUTPUT: value = g_bDebugOutput; return true;
    case ZUP_nCLAMPMARGIN: {
      BaseGrph* g = zu::objects::AsGraphEngine(o);
      value = g ? SaturateToInt(static_cast<double>(g->m_fClampHigh) - 4990.0) : 0;
      return true;
    }
    case ZUP_nCONTOURFACTOR: {
      SGraph3D* s = zu::objects::As3D(o);
      value = s ? SaturateToInt(s->m_dContourFactor) : 0;
      return true;
    }
    default: break;
  }
  const int32_t* p = IntMember(o, id);
  value = p ? *p : 0;
  return true;
}

// Stores v into the id's member when the object's type keeps one.
void Put(RBaseEnt& o, int32_t id, int32_t v) {
  if (int32_t* p = IntMember(o, id)) *p = v;
}

// Stores an integer id as ZUnset does, without the change flag. Answers 1, 0 for a refused
// cursor point, -1 for an id without an integer case.
int StoreInt(RBaseEnt& o, int32_t id, int32_t v) {
  const IntRow* row = FindIntRow(id);
  if (!row || (row->flags & kReadOnly)) return -1;
  switch (id) {
    case ZUP_nSUBSETS:
    case ZUP_nPOINTS: {
      const int32_t count = v < 1 ? 1 : v;
      const bool subsets = id == ZUP_nSUBSETS;
      if (!zu::limits::ShapeFits(subsets ? count : o.m_nSubsets, subsets ? o.m_nPoints : count)) {
        zu::limits::Refuse();
        return 0;
      }
      Put(o, id, count);
      PresizeData(o);
      return 1;
    }
    case ZUP_nPRECISION:
    case ZUP_nCUSTOMPRECISION: {
      const int32_t* maxPrecision = IntMember(o, ZUP_nMAXPRECISION);
      Put(o, id, maxPrecision && v > *maxPrecision ? *maxPrecision : v);
      return 1;
    }
    case ZUP_nCURSORSUBSET: SetCursorSubset(o, v); return 1;
    case ZUP_nCURSORPOINT: return SetCursorPoint(o, v) ? 1 : 0;
    case ZUP_nDEBUGOUTPUT: g_bDebugOutput = v; return 1;
    case ZUP_nCURRENTAXIS: Put(o, id, v < 0 ? 0 : (v > 5 ? 5 : v)); return 1;
    case ZUP_nCLAMPMARGIN: {
      BaseGrph* g = zu::objects::AsGraphEngine(o);
      if (!g) return 1;
      const int64_t m = v < 0 ? 0 : (v > 2000000000 ? 2000000000 : v);
      g->m_fClampLow = static_cast<float>(static_cast<double>(10 - m));
      g->m_fClampHigh = static_cast<float>(static_cast<double>(4990 + m));
      return 1;
    }
    case ZUP_nSCROLLINGSUBSETS:
    case ZUP_nCUSTOMSCROLLINGSUBSETS: Put(o, id, v < 0 ? 0 : v); return 1;
    case ZUP_nPLOTTINGMETHOD:
    case ZUP_nCUSTOMPLOTTINGMETHOD: {
      Put(o, id, PlottingMethodFor(o, v));
      return 1;
    }
    case ZUP_nBESTFITDISPLAY:
      // Out-of-range values keep the setting; the call still succeeds.
      if (v >= 0 && v <= 3) Put(o, id, v);
      return 1;
    case ZUP_nPOINTSTOGRAPH:
    case ZUP_nCUSTOMPOINTSTOGRAPH:
      Put(o, id, (v < 0 || v > o.m_nPoints) ? 0 : v);
      return 1;
    case ZUP_nPGRAPHMODE: Put(o, id, (v == 0 || v == 1 || v == 2) ? v : 1); return 1;
    case ZUP_nCONTOURFACTOR: {
      SGraph3D* s = zu::objects::As3D(o);
      if (s) s->m_dContourFactor = v;
      return 1;
    }
    default: break;
  }
  // A type without a member for the id (page switches) stores nothing and still succeeds.
  Put(o, id, v);
  return 1;
}

}  // namespace zu::props

ZU_API int32_t ZUValidateProperty(int32_t nObjectType, int32_t nProperty) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    return zu::props::ValidateProperty(nObjectType, nProperty) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUnset(int32_t hObject, int32_t nProperty, int32_t nValue) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    zu::registry::Busy busy(o);
    if (!zu::props::ValidateProperty(TypeOf(*o), nProperty)) return 0;
    const int stored = zu::props::StoreInt(*o, nProperty, nValue);
    if (stored < 0) {
      zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
      return 0;
    }
    if (stored == 0) return 0;
    if (busy.Alive() && nProperty != ZUP_nCUSTOMIZED && nProperty != ZUP_nIMAGECHANGED &&
        nProperty != ZUP_nNOTIFYWINDOW)
      o->m_bDirty = 1;
    return 1;
  } catch (...) {
    zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
    return 0;
  }
}

ZU_API int32_t ZUnget(int32_t hObject, int32_t nProperty) {
  if (!zu::app::LibraryReady()) return -1;
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return -1;
    if (!zu::props::ValidateProperty(TypeOf(*o), nProperty)) return 0;
    int32_t value = 0;
    if (!zu::props::ReadInt(*o, nProperty, value)) {
      zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
      return -1;
    }
    return value;
  } catch (...) {
    return -1;
  }
}

namespace zu::props {

int32_t GraphedSubsetCount(BaseGrph& g) { return g.m_pSubsetsToGraph ? g.m_pSubsetsToGraph->GetSize() : 0; }

int32_t GraphedSubsetAt(BaseGrph& g, int32_t position) {
  if (!g.m_pSubsetsToGraph) return -1;
  const UINT s = g.m_pSubsetsToGraph->GetAt(position);
  return s > static_cast<UINT>(INT32_MAX) ? -1 : static_cast<int32_t>(s);
}

bool ResolveCursorPoint(BaseGrph& g, int32_t v, int32_t& point) {
  if (TypeOf(g) == ZUOT_GRAPH) {
    if (v < 0 || v >= g.m_nPoints) return false;
    point = v;
    return true;
  }
  if (!g.m_pPointsToGraph || v < 0 || v >= g.m_pPointsToGraph->GetSize()) return false;
  const UINT p = g.m_pPointsToGraph->GetAt(v);
  if (p > static_cast<UINT>(INT32_MAX)) return false;
  point = static_cast<int32_t>(p);
  return true;
}

}  // namespace zu::props

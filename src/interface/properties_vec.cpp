// Vector properties: whole vectors, cells, cells by subset and point, ranges, appends,
// polygons and the pre-sizing of large data sets.
#include <zodorodu.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "chartbase/RBaseEnt.h"
#include "containers/CColorArray.h"
#include "containers/CLabelArray.h"
#include "containers/CPolygonArray.h"
#include "containers/NCDoubleArray.h"
#include "containers/NCFloatArray.h"
#include "containers/NCUIntArray.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "interface/bindings.h"
#include "interface/catalogue.h"
#include "interface/chartapp.h"
#include "interface/limits.h"
#include "interface/objects.h"
#include "interface/properties.h"
#include "interface/registry.h"
#include "interface/report.h"
#include "platform/kernel/notbuilt.h"

namespace zu::props {

namespace {

bool IsList(VecKind k) {
  return k == VecKind::FloatList || k == VecKind::DoubleList || k == VecKind::IntList ||
         k == VecKind::ColorList;
}

bool IsScalarOrRecord(VecKind k) { return !IsList(k) && k != VecKind::LabelList && k != VecKind::Polygons && k != VecKind::BestFitCoeffs; }

// Runs f(list, element) on the numeric list behind p; element is a value of the list's
// element type, for deduction only.
template <class F>
int WithList(VecKind k, void* p, F&& f) {
  switch (k) {
    case VecKind::FloatList: return f(*static_cast<NCFloatArray*>(p), float{});
    case VecKind::DoubleList: return f(*static_cast<NCDoubleArray*>(p), double{});
    case VecKind::IntList: return f(*static_cast<NCUIntArray*>(p), UINT{});
    case VecKind::ColorList: return f(*static_cast<CColorArray*>(p), COLORREF{});
    default: return 0;
  }
}

int ListSize(VecKind k, void* p) {
  if (k == VecKind::LabelList) return static_cast<CLabelArray*>(p)->GetSize();
  return WithList(k, p, [](auto& list, auto) { return static_cast<int>(list.GetSize()); });
}

// The exclusive upper bound of a cell range on this object, 64-bit.
int64_t UpperBound(const RBaseEnt& o, const CellRange& r, VecKind k, void* member) {
  switch (r.bound) {
    case Bound::None: return 0;
    case Bound::Fixed: return r.limit;
    case Bound::SubsetsTimesPoints:
      return static_cast<int64_t>(o.m_nSubsets) * static_cast<int64_t>(o.m_nPoints);
    case Bound::Subsets: return o.m_nSubsets;
    case Bound::Points: return o.m_nPoints;
    case Bound::Size: return member ? ListSize(k, member) : 0;
    case Bound::Any: return INT64_MAX;
  }
  return 0;
}

bool InRange(const RBaseEnt& o, const CellRange& r, VecKind k, void* member, int64_t cell) {
  return cell >= 0 && cell <= INT_MAX && cell < UpperBound(o, r, k, member);
}

// A new list size read from a cell value: the number truncated toward zero, the integer
// value, or the leading decimal number of a label. -1 when the value is no usable size.
int64_t NewSizeFrom(VecKind k, const void* v) {
  switch (k) {
    case VecKind::FloatList: {
      float f;
      std::memcpy(&f, v, sizeof f);
      if (!std::isfinite(f) || f < 0.0f || f >= 2147483648.0f) return -1;
      return static_cast<int64_t>(f);
    }
    case VecKind::DoubleList: {
      double d;
      std::memcpy(&d, v, sizeof d);
      if (!std::isfinite(d) || d < 0.0 || d >= 2147483648.0) return -1;
      return static_cast<int64_t>(d);
    }
    case VecKind::IntList:
    case VecKind::ColorList: {
      int32_t n;
      std::memcpy(&n, v, sizeof n);
      return n;
    }
    case VecKind::LabelList: {
      errno = 0;
      const long n = std::strtol(static_cast<const char*>(v), nullptr, 10);
      if (errno == ERANGE || n > INT_MAX || n < INT_MIN) return -1;
      return n;
    }
    default: return -1;
  }
}

// The member of a row on this object, and whether the row has the given access.
bool Allows(VecAccess have, bool whole, bool set, bool cell) {
  switch (have) {
    case VecAccess::All: return true;
    case VecAccess::V: return whole;
    case VecAccess::Set: return whole && set;
    case VecAccess::Get: return whole && !set;
    case VecAccess::CellGet: return cell && !set;
  }
  return false;
}

}  // namespace

int64_t ListElements(RBaseEnt& o, const VecRow& row) {
  if (!IsList(row.kind) && row.kind != VecKind::LabelList) return 0;
  void* member = VecMember(o, row.id);
  return member ? ListSize(row.kind, member) : 0;
}

int64_t DataCell(const RBaseEnt& o, int64_t s, int64_t p) {
  if (s < 0 || p < 0) return -1;
  const int64_t cell = o.m_nDataOrder ? s * o.m_nPoints + p : p * o.m_nSubsets + s;
  return (cell < 0 || cell > INT_MAX) ? -1 : cell;
}

// Stores one cell as ZUvsetcell does, after the frame: 1 stored, 0 refused.
int StoreCell(RBaseEnt& o, const VecRow& row, int32_t nCell, const void* lpValue) {
  void* member = VecMember(o, row.id);
  if (!member) return 0;
  if (nCell == -1) {
    const int64_t n = NewSizeFrom(row.kind, lpValue);
    if (n < 0) return 0;
    if (!zu::limits::CountFits(n)) return zu::limits::Refuse();
    if (row.kind == VecKind::LabelList)
      static_cast<CLabelArray*>(member)->SetSize(static_cast<int>(n));
    else
      WithList(row.kind, member, [&](auto& list, auto) { list.SetSize(static_cast<int>(n)); return 1; });
    return 1;
  }
  if (!InRange(o, row.set, row.kind, member, nCell)) return 0;
  // A cell beyond the end grows the list to hold it.
  if (!zu::limits::CountFits(int64_t{nCell} + 1)) return zu::limits::Refuse();
  if (row.kind == VecKind::LabelList) {
    const char* text = static_cast<const char*>(lpValue);
    const std::size_t full = std::strlen(text);
    const int length = full > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(full);
    const std::string cut(text, static_cast<std::size_t>(CutLength(text, length, row.labelLimit)));
    static_cast<CLabelArray*>(member)->SetAtGrow(nCell, cut.c_str());
    return 1;
  }
  return WithList(row.kind, member, [&](auto& list, auto element) {
    decltype(element) value;
    std::memcpy(&value, lpValue, sizeof value);
    list.SetAtGrow(nCell, value);
    return 1;
  });
}

// Reads one cell as ZUvgetcell does, after the frame: 1 read, 0 refused.
int ReadCell(RBaseEnt& o, const VecRow& row, int32_t nCell, void* lpValue) {
  if (row.kind == VecKind::BestFitCoeffs) {
    const auto* coeffs = static_cast<const double*>(VecMember(o, row.id));
    if (!coeffs || nCell < 0 || nCell >= kBestFitCells) return 0;
    std::memcpy(lpValue, &coeffs[nCell], sizeof(double));
    return 1;
  }
  void* member = VecMember(o, row.id);
  if (!member || !InRange(o, row.get, row.kind, member, nCell)) return 0;
  if (row.kind == VecKind::LabelList) {
    // Appended to the text already in the buffer.
    const CString label = static_cast<CLabelArray*>(member)->GetAt(nCell);
    const char* text = static_cast<const char*>(label);
    char* end = static_cast<char*>(lpValue) + std::strlen(static_cast<char*>(lpValue));
    std::memcpy(end, text, std::strlen(text) + 1);
    return 1;
  }
  return WithList(row.kind, member, [&](auto& list, auto element) {
    const decltype(element) value = list.GetAt(nCell);
    std::memcpy(lpValue, &value, sizeof value);
    return 1;
  });
}

// A data list of the object grown to hold s x p cells (new cells zero); false when the
// shape does not fit an int.
template <class List>
bool GrowToShape(const RBaseEnt& o, List& list) {
  const int64_t cells = static_cast<int64_t>(o.m_nSubsets) * static_cast<int64_t>(o.m_nPoints);
  if (o.m_nSubsets < 1 || o.m_nPoints < 1) return false;
  if (!zu::limits::ShapeFits(o.m_nSubsets, o.m_nPoints)) return zu::limits::Refuse();
  if (list.GetSize() < cells) list.SetSize(static_cast<int>(cells));
  return true;
}

// The data list an append id shifts into.
int32_t AppendTarget(int32_t id) {
  switch (id) {
    case ZUP_faAPPENDYDATA: return ZUP_faYDATA;
    case ZUP_daAPPENDYDATA: return ZUP_daYDATA;
    case ZUP_faAPPENDXDATA: return ZUP_faXDATA;
    case ZUP_daAPPENDXDATA: return ZUP_daXDATA;
    case ZUP_faAPPENDZDATA: return ZUP_faZDATA;
    case ZUP_daAPPENDZDATA: return ZUP_daZDATA;
    case ZUP_szaAPPENDPOINTLABELS: return ZUP_szPOINTLABELS;
    default: return 0;
  }
}

// Appends nNew points to every subset; 1, or 0 when the data cannot take the shape.
int Append(RBaseEnt& o, const VecRow& row, const void* lpData, int32_t nNew) {
  // A count past the limit is refused as every list of that size is, before the shape is asked.
  if (nNew > 0 && !zu::limits::CountFits(nNew)) return zu::limits::Refuse();
  if (nNew < 1 || nNew > o.m_nPoints) return 1;  // nothing to shift, as for a full list
  const int32_t target = AppendTarget(row.id);
  const int32_t* atEnd = IntMember(o, ZUP_nAPPENDTOEND);
  const BOOL bAtEnd = atEnd && *atEnd ? TRUE : FALSE;
  void* member = VecMember(o, target);
  if (!member) return 0;
  if (row.id == ZUP_szaAPPENDPOINTLABELS) {
    // The labels keep step with the data: the list is first filled up to the point count,
    // with default labels, which must stay within the limit as the labels are exchanged.
    auto* labels = static_cast<CLabelArray*>(member);
    const int64_t text = lpData ? static_cast<int64_t>(std::strlen(static_cast<const char*>(lpData))) : 0;
    const int64_t filled = labels->GetSize() > o.m_nPoints ? labels->GetSize() : o.m_nPoints;
    if (!zu::limits::CountFits(filled) ||
        !zu::limits::BytesFit(labels->GetTabbedBytes(filled) + text + nNew))
      return zu::limits::Refuse();
    static_cast<CLabelArray*>(member)->ShiftInTabbed(lpData ? static_cast<const char*>(lpData) : "",
                                                     nNew, bAtEnd, o.m_nPoints);
    return 1;
  }
  const BOOL bSubsetMajor = o.m_nDataOrder ? TRUE : FALSE;
  const int ok = WithList(row.kind, member, [&](auto& list, auto element) {
    using T = decltype(element);
    if constexpr (std::is_floating_point_v<T>) {
      if (!GrowToShape(o, list)) return 0;
      list.ShiftInPoints(static_cast<const T*>(lpData), o.m_nSubsets, o.m_nPoints, nNew, bAtEnd,
                         bSubsetMajor);
      return 1;
    } else {
      return 0;
    }
  });
  if (!ok) return 0;
  if ((row.id == ZUP_faAPPENDYDATA || row.id == ZUP_daAPPENDYDATA) &&
      zu::objects::TypeOf(o) == ZUOT_GRAPH) {
    const int32_t* noRefresh = IntMember(o, ZUP_nAPPENDNOREFRESH);
    if (!(noRefresh && *noRefresh)) {
      o.ResetImage(ZURI_POINTS, 0, 0);
      if (auto* g = dynamic_cast<BaseGrph*>(&o)) {
        g->InvalidatePlotArea(TRUE);
        g->InvalidateTableArea();
      }
    }
  }
  return 1;
}

int StorePolygons(RBaseEnt& o, const void* lpData, int32_t nItems);
bool VecMemberExists(RBaseEnt& o, const VecRow& row);

// Copies a rectangle kept in 5000 x 5000 layout units out in client pixels.
void ToClientPixels(const RBaseEnt& o, const RECT& logical, RECT& out) {
  float w = 0.0f, h = 0.0f;
  zu::objects::ClientSize(o, w, h);
  auto scale = [](LONG c, float size) {
    const double v = static_cast<double>(static_cast<float>(c) / 5000.0f * size);
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return LONG{0};
    return static_cast<LONG>(v);
  };
  out.left = scale(logical.left, w);
  out.right = scale(logical.right, w);
  out.top = scale(logical.top, h);
  out.bottom = scale(logical.bottom, h);
}

void PresizeData(RBaseEnt& o) {
  const int32_t t = zu::objects::TypeOf(o);
  const int64_t cells = static_cast<int64_t>(o.m_nSubsets) * static_cast<int64_t>(o.m_nPoints);
  if (cells < 1000 || cells > INT_MAX) return;
  const int32_t n = static_cast<int32_t>(cells - 1);
  const double zero = 0.0;
  const float zerof = 0.0f;
  // The double-data flags are read as ZUnget reads them, refusals included.
  auto flag = [&](int32_t id) {
    int32_t v = 0;
    return ValidateProperty(t, id) && ReadInt(o, id, v) && v != 0;
  };
  auto zeroCell = [&](int32_t doubleId, int32_t floatId, bool useDouble) {
    const int32_t id = useDouble ? doubleId : floatId;
    if (!ValidateProperty(t, id)) return;
    if (const VecRow* row = FindVecRow(id)) StoreCell(o, *row, n, useDouble ? static_cast<const void*>(&zero) : &zerof);
  };
  zeroCell(ZUP_daYDATA, ZUP_faYDATA, flag(ZUP_nDOUBLEYDATA));
  if (t == ZUOT_GRAPH) {
    if (const VecRow* row = FindVecRow(ZUP_szPOINTLABELS)) StoreCell(o, *row, o.m_nPoints - 1, "");
  } else {
    zeroCell(ZUP_daXDATA, ZUP_faXDATA, flag(ZUP_nDOUBLEXDATA));
  }
  if (t == ZUOT_SGRAPH3D) zeroCell(ZUP_daZDATA, ZUP_faZDATA, flag(ZUP_nDOUBLEZDATA));
}

bool CellHasValue(BaseGrph& g, int32_t subset, int32_t point) {
  RBaseEnt& o = g;
  const int64_t cell = DataCell(o, subset, point);
  if (cell < 0) return false;
  auto present = [&](int32_t flagId, int32_t doubleId, int32_t floatId, int32_t nullId) {
    const int32_t* useDouble = IntMember(o, flagId);
    const auto* nullValue = static_cast<const double*>(VecMember(o, nullId));
    double value = 0.0;
    if (useDouble && *useDouble) {
      auto* list = DoubleList(o, doubleId);
      if (!list || cell >= list->GetSize()) return false;
      value = list->GetAt(static_cast<int>(cell));
    } else {
      auto* list = FloatList(o, floatId);
      if (!list || cell >= list->GetSize()) return false;
      value = static_cast<double>(list->GetAt(static_cast<int>(cell)));
    }
    return !(nullValue && value == *nullValue);
  };
  if (!present(ZUP_nDOUBLEYDATA, ZUP_daYDATA, ZUP_faYDATA, ZUP_dNULLDATAVALUE)) return false;
  if (zu::objects::TypeOf(o) != ZUOT_GRAPH &&
      !present(ZUP_nDOUBLEXDATA, ZUP_daXDATA, ZUP_faXDATA, ZUP_dNULLDATAVALUEX))
    return false;
  return true;
}

}  // namespace zu::props

using namespace zu::props;

namespace {

// The common frame of the cell and whole-vector accessors: the object, validated, with the
// row of the id when it has the access asked for. Null with the debug messages otherwise;
// noCase is set when the validator accepted the id but no vector case exists.
RBaseEnt* Frame(int32_t hObject, int32_t nProperty, bool whole, bool set, bool cell,
                const VecRow*& row, bool& noCase) {
  noCase = false;
  row = nullptr;
  RBaseEnt* o = zu::registry::Lookup(hObject);
  if (!o) return nullptr;
  if (!ValidateProperty(zu::objects::TypeOf(*o), nProperty)) return nullptr;
  row = FindVecRow(nProperty);
  if (!row || !Allows(row->access, whole, set, cell) || !VecMemberExists(*o, *row)) {
    zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
    noCase = true;
    return nullptr;
  }
  return o;
}

// A store of the vector accessors on the object Frame found, pinned while it runs; a failed
// allocation sends its message and answers 0.
template <class Store>
int32_t StoreFrame(int32_t hObject, int32_t nProperty, bool whole, bool cell, Store store) {
  const VecRow* row;
  bool noCase;
  RBaseEnt* o = Frame(hObject, nProperty, whole, true, cell, row, noCase);
  if (!o) return 0;
  zu::registry::Busy busy(o);
  try {
    return store(*o, *row, busy);
  } catch (...) {
    zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
    return 0;
  }
}

// The cell of a subset and point on a registered object, or -1.
int64_t CellOf(int32_t hObject, int32_t nSubset, int32_t nPoint) {
  RBaseEnt* o = zu::registry::Lookup(hObject);
  return o ? DataCell(*o, nSubset, nPoint) : -1;
}

}  // namespace

ZU_API int32_t ZUvset(int32_t hObject, int32_t nProperty, const void* lpData, int32_t nItems) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    const VecRow* early = FindVecRow(nProperty);
    if (!lpData && (nItems != 0 || (early && IsScalarOrRecord(early->kind)))) {
      zu::report::Debug(ZUDBG_NULLSOURCE);
      return 0;
    }
    return StoreFrame(hObject, nProperty, true, false, [&](RBaseEnt& o, const VecRow& row, auto& busy) -> int32_t {
      if (row.flags & kAppend) {
        if (!Append(o, row, lpData, nItems)) return 0;
        if (row.id == ZUP_daAPPENDZDATA && busy.Alive()) o.m_bDirty = 1;
        return 1;
      }
      if (row.kind == VecKind::Polygons) {
        if (!StorePolygons(o, lpData, nItems)) return 0;
      } else {
        void* member = VecMember(o, nProperty);
        if ((IsList(row.kind) || row.kind == VecKind::LabelList) && !zu::limits::CountFits(nItems) && nItems > 0)
          return zu::limits::Refuse();
        if (row.kind == VecKind::LabelList) {
          // The texts: at most the limit's bytes, read no further than that.
          if (lpData && !zu::limits::BytesFit(static_cast<int64_t>(
                            strnlen(static_cast<const char*>(lpData), zu::limits::kMaxListBytes + 1))))
            return zu::limits::Refuse();
          // A negative count leaves the labels as they are, as it leaves the other lists.
          static_cast<CLabelArray*>(member)->SetTabbed(lpData ? static_cast<const char*>(lpData) : "", nItems);
        } else if (IsList(row.kind)) {
          WithList(row.kind, member, [&](auto& list, auto element) {
            using T = decltype(element);
            list.CopyFrom(static_cast<const T*>(lpData), nItems);
            return 1;
          });
        } else {
          std::memcpy(member, lpData, static_cast<std::size_t>(ElementBytes(row.kind)));
        }
      }
      o.m_bDirty = 1;
      return 1;
    });
  });
}

ZU_API int32_t ZUvget(int32_t hObject, int32_t nProperty, void* lpData) {
  return zu::app::Exported<int32_t>(-1, [&]() -> int32_t {
    RBaseEnt* o = zu::registry::Find(hObject);
    if (!o) {
      zu::report::Debug(ZUDBG_INVALIDHANDLE);
      return -1;
    }
    const VecRow* row;
    bool noCase;
    o = Frame(hObject, nProperty, true, false, false, row, noCase);
    if (!o) return noCase ? -1 : 0;
    void* member = VecMember(*o, nProperty);
    if (row->kind == VecKind::LabelList || IsList(row->kind)) {
      // The size in 64 bits; one that no answer can carry refuses the vector, with a buffer
      // too, since no buffer can have been sized for it.
      const int64_t bytes =
          row->kind == VecKind::LabelList
              ? static_cast<CLabelArray*>(member)->GetTabbedBytes()
              : static_cast<int64_t>(ListSize(row->kind, member)) * ElementBytes(row->kind);
      if (bytes > INT_MAX) {
        zu::limits::Refuse();
        return -1;
      }
      if (!lpData) return static_cast<int32_t>(bytes);
    } else if (!lpData) {
      return ElementBytes(row->kind);
    }
    if (row->kind == VecKind::LabelList) {
      static_cast<CLabelArray*>(member)->GetTabbed(static_cast<char*>(lpData));
    } else if (IsList(row->kind)) {
      WithList(row->kind, member, [&](auto& list, auto element) {
        using T = decltype(element);
        list.CopyTo(static_cast<T*>(lpData));
        return 1;
      });
    } else if (nProperty == ZUP_rectGRAPHAREA || nProperty == ZUP_rectAXISAREA) {
      RECT r;
      ToClientPixels(*o, *static_cast<const RECT*>(member), r);
      std::memcpy(lpData, &r, sizeof r);
    } else {
      std::memcpy(lpData, member, static_cast<std::size_t>(ElementBytes(row->kind)));
    }
    return 0;
  });
}

ZU_API int32_t ZUvsetcell(int32_t hObject, int32_t nProperty, int32_t nCell, const void* lpValue) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    if (zu::report::Missing(lpValue, ZUDBG_NULLSOURCE)) return 0;
    return StoreFrame(hObject, nProperty, false, true, [&](RBaseEnt& o, const VecRow& row, auto&) -> int32_t {
      if (!StoreCell(o, row, nCell, lpValue)) return 0;
      o.m_bDirty = 1;
      return 1;
    });
  });
}

ZU_API int32_t ZUvgetcell(int32_t hObject, int32_t nProperty, int32_t nCell, void* lpValue) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    const VecRow* row;
    bool noCase;
    RBaseEnt* o = Frame(hObject, nProperty, false, false, true, row, noCase);
    if (!o || !lpValue) return 0;
    return ReadCell(*o, *row, nCell, lpValue);
  });
}

ZU_API int32_t ZUvsetcellEx(int32_t hObject, int32_t nProperty, int32_t nSubset, int32_t nPoint,
                            const void* lpValue) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    if (zu::report::Missing(lpValue, ZUDBG_NULLSOURCE)) return 0;
    const int64_t cell = CellOf(hObject, nSubset, nPoint);
    if (cell < 0) return 0;
    return ZUvsetcell(hObject, nProperty, static_cast<int32_t>(cell), lpValue);
  });
}

ZU_API int32_t ZUvgetcellEx(int32_t hObject, int32_t nProperty, int32_t nSubset, int32_t nPoint,
                            void* lpValue) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    const int64_t cell = CellOf(hObject, nSubset, nPoint);
    if (cell < 0) return 0;
    return ZUvgetcell(hObject, nProperty, static_cast<int32_t>(cell), lpValue);
  });
}

namespace {

// The frame of the range accessors: lookup, validation, an id with range access, a start and
// count that are not negative and whose end fits an int.
RBaseEnt* RangeFrame(int32_t hObject, int32_t nProperty, int32_t nStart, int32_t nCount,
                     const VecRow*& row) {
  row = nullptr;
  RBaseEnt* o = zu::registry::Lookup(hObject);
  if (!o) return nullptr;
  if (!ValidateProperty(zu::objects::TypeOf(*o), nProperty)) return nullptr;
  if (nStart < 0 || nCount < 0 || static_cast<int64_t>(nStart) + nCount > INT_MAX) return nullptr;
  row = FindVecRow(nProperty);
  if (!row || row->access != VecAccess::All || !VecMemberExists(*o, *row)) {
    zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
    return nullptr;
  }
  return o;
}

}  // namespace

ZU_API int32_t ZUvsetEx(int32_t hObject, int32_t nProperty, int32_t nStart, int32_t nCount,
                        const void* lpData, const void* lpFill) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    const VecRow* row;
    RBaseEnt* o = RangeFrame(hObject, nProperty, nStart, nCount, row);
    if (!o) return 0;
    // The range grows the list to its end.
    if (!zu::limits::CountFits(int64_t{nStart} + nCount)) return zu::limits::Refuse();
    try {
      void* member = VecMember(*o, nProperty);
      if (row->kind == VecKind::LabelList) {
        static_cast<CLabelArray*>(member)->SetTabbedRange(
            lpData ? static_cast<const char*>(lpData) : "", nStart, nCount);
        return 1;
      }
      WithList(row->kind, member, [&](auto& list, auto element) {
        using T = decltype(element);
        list.SetRange(static_cast<const T*>(lpData), nStart, nCount, static_cast<const T*>(lpFill));
        return 1;
      });
      return 1;
    } catch (...) {
      zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
      return 0;
    }
  });
}

ZU_API int32_t ZUvgetEx(int32_t hObject, int32_t nProperty, int32_t nStart, int32_t nCount,
                        void* lpData) {
  return zu::app::Exported<int32_t>(0, [&]() -> int32_t {
    const VecRow* row;
    RBaseEnt* o = RangeFrame(hObject, nProperty, nStart, nCount, row);
    if (!o || !lpData) return 0;
    void* member = VecMember(*o, nProperty);
    if (row->kind == VecKind::LabelList) {
      static_cast<CLabelArray*>(member)->GetTabbedRange(static_cast<char*>(lpData), nStart, nCount);
      return 1;
    }
    return WithList(row->kind, member, [&](auto& list, auto element) {
      using T = decltype(element);
      if (static_cast<int64_t>(nStart) + nCount > list.GetSize()) return 0;
      list.GetRange(static_cast<T*>(lpData), nStart, nCount);
      return 1;
    });
  });
}

namespace zu::props {

bool VecMemberExists(RBaseEnt& o, const VecRow& row) {
  return VecMember(o, row.id) != nullptr;
}

// The host's polygons for an SGraph3D: the old records go, n zeroed records are made and
// filled. A count the block cannot hold leaves the array empty and answers 0.
int StorePolygons(RBaseEnt& o, const void* lpData, int32_t nItems) {
  auto* polygons = static_cast<CPolygonArray*>(VecMember(o, ZUP_structaPOLYGONDATA));
  if (!polygons) return 0;
  if (nItems > CPolygonArray::kMaxPolygons) {
    polygons->SetSize(0);
    return 0;
  }
  polygons->SetSize(nItems);
  polygons->SetDefaultColor(RGB(0, 100, 0));
  if (nItems < 1) return 1;
  if (polygons->GetSize() != nItems) {
    zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
    return 0;
  }
  std::memcpy(polygons->GetData(), lpData, static_cast<std::size_t>(nItems) * sizeof(POLYGONDATA));
  return 1;
}

}  // namespace zu::props

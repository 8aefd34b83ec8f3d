// ZUstore, ZUload and their partial forms: an object's ChartStream in a global-memory block.
#include "interface/persistence.h"

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>
#include <cstring>

#include "chartbase/RBaseEnt.h"
#include "chartbase/RBaseEnt_stream.h"
#include "charts/PieChart.h"
#include "engine/BaseGrph.h"
#include "interface/bindings.h"
#include "interface/catalogue.h"
#include "interface/limits.h"
#include "interface/objects.h"
#include "interface/persistence_glue.h"
#include "interface/properties.h"
#include "platform/afx/afx.h"
#include "platform/kernel/kernel.h"

BOOL g_bPartialStore = 0;

namespace zu::persist {

namespace {

constexpr DWORD kMaxStoreLengthIn = 65536;

enum : int { kGraph = 300, kPieChart = 302, kSGraph = 304, kPGraph = 308, kSGraph3D = 312 };

// Keeps only the entries of a list that are below limit, in their order.
template <class List>
void KeepBelow(List& list, int limit) {
  int n = static_cast<int>(list.GetSize());
  int out = 0;
  for (int i = 0; i < n; ++i) {
    UINT v = list.GetAt(i);
    if (limit > 0 && v < static_cast<UINT>(limit)) list.SetAt(out++, v);
  }
  if (out != n) list.SetSize(out);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// A loaded stream is refused when its sizes pass the data-size limit that every other road
// into an object holds: the counts, the element arrays the guarding read skipped, and every
// other list the vector calls reach.
bool SizesAcceptable(RBaseEnt& o, DWORD largestBulk) {
  if (o.m_nSubsets < 0 || o.m_nPoints < 0) return false;
  if (largestBulk > zu::limits::kMaxCells) return false;
  if (!zu::limits::ShapeFits(o.m_nSubsets, o.m_nPoints)) return false;
  for (std::size_t i = 0; i < zu::props::kVecRowCount; ++i) {
    const zu::props::VecRow& row = zu::props::kVecRows[i];
    if (row.flags & zu::props::kAppend) continue;
    if (zu::props::ListElements(o, row) > zu::limits::kMaxCells) return false;
  }
  return true;
}

// Loaded positions and lists come from outside: positions are clamped into the data, list
// entries that name no subset or point are dropped, foreign cursor handles forgotten.
void BringIntoRange(RBaseEnt& o) {
  const int s = o.m_nSubsets, p = o.m_nPoints;
  o.m_nCursorSubset = Clamp(o.m_nCursorSubset, 0, s > 0 ? s - 1 : 0);
  o.m_nCursorPoint = Clamp(o.m_nCursorPoint, 0, p > 0 ? p - 1 : 0);
  o.m_nCursorSubset2 = Clamp(o.m_nCursorSubset2, 0, s > 0 ? s - 1 : 0);
  o.m_nCursorPoint2 = Clamp(o.m_nCursorPoint2, 0, p > 0 ? p - 1 : 0);
  KeepBelow(o.m_naSubsetsToLegend, s);
  ForgetForeignCursors(o);
  switch (o.m_nObjectType) {
    case kGraph:
    case kSGraph:
    case kPGraph: {
      auto& g = static_cast<BaseGrph&>(o);
      KeepBelow(g.m_naRandomSubsetsToGraph, s);
      KeepBelow(g.m_naCustomRandomSubsetsToGraph, s);
      KeepBelow(g.m_naRandomPointsToGraph, p);
      KeepBelow(g.m_naCustomRandomPointsToGraph, p);
      KeepBelow(g.m_naPageSubsets, s);
      break;
    }
    case kPieChart: {
      auto& pie = static_cast<PieChart&>(o);
      KeepBelow(pie.m_naSlicesToChart, p);
      KeepBelow(pie.m_naSlicesToExplode, p);
      break;
    }
    default:
      break;
  }
}

// Runs the object's serializer over the bytes; false when the framework raised. With
// largestBulk the read only guards (see ReadStream).
bool ReadInto(RBaseEnt& o, const BYTE* data, size_t size, BOOL partial, DWORD* version,
              DWORD* largestBulk = nullptr) {
  try {
    ReadStream(o, data, size, partial, version, largestBulk);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::unique_ptr<RBaseEnt> NewObject(int type) { return zu::objects::NewObject(type); }

StreamBytes StoreBytes(RBaseEnt& object, BOOL partial) { return WriteStream(object, partial); }

LoadResult LoadBytes(RBaseEnt& object, const BYTE* data, size_t size, BOOL partial) {
  try {
    // Prove on a scratch object that the whole stream reads: the road through the items
    // depends only on the bytes, the type and the partial flag, never on prior state. The
    // element arrays are checked against the bytes left and skipped, not copied.
    std::unique_ptr<RBaseEnt> scratch = NewObject(object.m_nObjectType);
    if (!scratch) return LoadResult::kRefused;
    DWORD version = 0, largestBulk = 0;
    if (!ReadInto(*scratch, data, size, partial, &version, &largestBulk)) return LoadResult::kRefused;
    if (version == zu::stream::kEarlierVersion) return LoadResult::kEarlier;
    if (!SizesAcceptable(*scratch, largestBulk)) return LoadResult::kRefused;
    scratch.reset();
    // The bytes are proven; only running out of memory can stop this second read.
    if (!ReadInto(object, data, size, partial, &version)) return LoadResult::kRefused;
    BringIntoRange(object);
    return LoadResult::kLoaded;
  } catch (...) {
    return LoadResult::kRefused;
  }
}

int ResetToDefaults(RBaseEnt& target) {
  try {
    std::unique_ptr<RBaseEnt> fresh = NewObject(target.m_nObjectType);
    if (!fresh || !fresh->InitDefaults()) return 0;
    StreamBytes bytes = StoreBytes(*fresh, FALSE);
    fresh.reset();
    return LoadBytes(target, bytes.data.get(), bytes.size, FALSE) == LoadResult::kLoaded ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace zu::persist

using namespace zu::persist;

ZU_API int32_t ZUstore(int32_t hObject, HGLOBAL* lphGlobal, DWORD* lpdwSize) {
  try {
    if (!lpdwSize || !lphGlobal || *lpdwSize >= kMaxStoreLengthIn) {
      DebugMessage(kDbgInvalidStoreArgument);
      return 0;
    }
    RBaseEnt* object = LookupObject(hObject);
    if (!object) return 0;
    *lphGlobal = 0;
    // The length first, then the stream straight into the host's block: a stream of tens
    // of megabytes is written once, into memory allocated once.
    const size_t length = StreamLength(*object, g_bPartialStore);
    if (length == 0 || length > 0xFFFFFFFFu) return 0;
    // Zero-initialized as documented, which the stream then covers byte for byte: the zeros
    // are not written first.
    HGLOBAL block = zu::kernel::GlobalAllocForOverwrite(GMEM_MOVEABLE | GMEM_ZEROINIT, length);
    if (!block) return 0;
    BYTE* p = static_cast<BYTE*>(GlobalLock(block));
    if (!p) {
      GlobalFree(block);
      return 0;
    }
    try {
      WriteStreamInto(*object, g_bPartialStore, p, length);
    } catch (...) {
      GlobalUnlock(block);
      GlobalFree(block);
      return 0;
    }
    GlobalUnlock(block);
    *lpdwSize = static_cast<DWORD>(length);
    *lphGlobal = block;
    return 1;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUload(int32_t hObject, HGLOBAL* lphGlobal) {
  try {
    if (!lphGlobal || !*lphGlobal) {
      DebugMessage(kDbgInvalidLoadArgument);
      return 0;
    }
    RBaseEnt* object = LookupObject(hObject);
    if (!object) return 0;
    // The block comes from the host: a stale or foreign handle is refused, never locked.
    HGLOBAL block = *lphGlobal;
    size_t size = GlobalSize(block);
    const BYTE* p = size ? static_cast<const BYTE*>(GlobalLock(block)) : nullptr;
    if (!p) {
      DebugMessage(kDbgInvalidLoadArgument);
      return 0;
    }
    LoadResult r = LoadBytes(*object, p, size, g_bPartialStore);
    GlobalUnlock(block);
    if (r == LoadResult::kRefused) DebugMessage(kDbgObjectDataInvalid);
    // A block of the earlier release loads nothing, so it is not a successful load either.
    return r == LoadResult::kLoaded ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUstorepartial(int32_t hObject, HGLOBAL* lphGlobal, DWORD* lpdwSize) {
  g_bPartialStore = 1;
  int32_t r = ZUstore(hObject, lphGlobal, lpdwSize);
  g_bPartialStore = 0;
  return r;
}

ZU_API int32_t ZUloadpartial(int32_t hObject, HGLOBAL* lphGlobal) {
  g_bPartialStore = 1;
  int32_t r = ZUload(hObject, lphGlobal);
  g_bPartialStore = 0;
  return r;
}

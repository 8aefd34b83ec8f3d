// The object registry and object life: ZUcreate, ZUdestroy, ZUreset.
#include "interface/registry.h"

#include <zodorodu.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "chartbase/RBaseEnt.h"
#include "charts/Graph.h"
#include "containers/CMapHWndToPtr.h"
#include "charts/PGraph.h"
#include "charts/PieChart.h"
#include "charts/SGraph.h"
#include "graph3d/SGraph3D.h"
#include "interface/chartapp.h"
#include "interface/objects.h"
#include "interface/persistence.h"
#include "interface/report.h"

CMapHWndToPtr* g_mapObjects = nullptr;

namespace zu::registry {

namespace {

constexpr int32_t kLastWindowless = 31999;
constexpr int32_t kOverflowHandle = 32000;

// The registry map. Never destroyed: shut-down deletes the objects left over from the
// library's unload destructor, which may run after static destructors.
CMapHWndToPtr& Objects() {
  static CMapHWndToPtr* objects = g_mapObjects = new CMapHWndToPtr(10);
  return *objects;
}

// The registry is shared by every thread that has objects of its own: each use of the map
// holds this lock (re-entered where one use calls another).
std::recursive_mutex& RegistryLock() {
  static auto* lock = new std::recursive_mutex;
  return *lock;
}
using Guard = std::lock_guard<std::recursive_mutex>;

bool IsTypeCode(int32_t n) { return n == 300 || n == 302 || n == 304 || n == 308 || n == 312; }

// Every windowless number below this one is registered or a type code, so the search for a
// free number starts here.
int32_t g_firstMaybeFree = 1;

void Register(int32_t h, RBaseEnt* object) {
  Guard guard(RegistryLock());
  Objects().SetAt(static_cast<HWND>(h), object);
}

void Unregister(int32_t h) {
  Guard guard(RegistryLock());
  Objects().RemoveKey(static_cast<HWND>(h));
  if (h >= 1 && h < g_firstMaybeFree) g_firstMaybeFree = h;
}

// Ends an object that no frame uses any more: its window first, then the object.
void Finish(RBaseEnt* object) {
  zu::objects::DestroyObjectWindow(*object);
  delete object;
}

// Copies the library's locale values into a new object.
void CopyLocale(RBaseEnt& o) {
  // The list separator keeps at most two characters, then one blank.
  std::snprintf(o.m_szListSep, sizeof o.m_szListSep, "%.2s ", g_szIntlList);
  std::snprintf(o.m_szTimeSep, sizeof o.m_szTimeSep, "%s", g_szIntlTime);
  std::snprintf(o.m_szDateSep, sizeof o.m_szDateSep, "%s", g_szIntlDate);
  std::snprintf(o.m_szDecimalSep, sizeof o.m_szDecimalSep, "%s", g_szIntlDecimal);
  std::snprintf(o.m_szAM, sizeof o.m_szAM, "%s", g_szIntl1159);
  std::snprintf(o.m_szPM, sizeof o.m_szPM, "%s", g_szIntl2359);
  std::snprintf(o.m_szShortDate, sizeof o.m_szShortDate, "%s", g_szIntlShortDate);
  std::snprintf(o.m_szLongDate, sizeof o.m_szLongDate, "%s", g_szIntlLongDate);
  o.m_nTimeLeadingZero = g_nIntlTLZero;
  o.m_nTimeFormat = g_nIntlTime;
  o.m_nDateOrder = g_nIntlDate;
}

}  // namespace

namespace {

RBaseEnt* Registered(int32_t hObject) {
  Guard guard(RegistryLock());
  RBaseEnt* object = nullptr;
  return Objects().Lookup(static_cast<HWND>(hObject), object) ? object : nullptr;
}

}  // namespace

// Whoever reaches an object finds its screen image built.
RBaseEnt* Find(int32_t hObject) {
  RBaseEnt* object = Registered(hObject);
  if (object) {
    ++object->m_nHostReach;
    object->CompleteScreenImage();
  }
  return object;
}

RBaseEnt* Lookup(int32_t hObject) {
  RBaseEnt* object = Find(hObject);
  if (!object) zu::report::Debug(ZUDBG_INVALIDHANDLE);
  return object;
}

int32_t HandleOf(const RBaseEnt* object) {
  if (!object) return 0;
  Guard guard(RegistryLock());
  const CMapHWndToPtr& objects = Objects();
  for (POSITION pos = objects.GetStartPosition(); pos;) {
    HWND h = 0;
    RBaseEnt* o = nullptr;
    objects.GetNextAssoc(pos, h, o);
    if (o == object) return static_cast<int32_t>(h);
  }
  return 0;
}

std::size_t Count() {
  Guard guard(RegistryLock());
  return static_cast<std::size_t>(Objects().GetCount());
}

bool IsBusy(const RBaseEnt* object) { return zu::life::IsPinned(object); }

// Ends an object that is no longer registered: at once when no frame uses it, else when the
// last one lets go.
static void Retire(RBaseEnt* object) { zu::life::EndWhenFree(object, Finish); }

std::size_t DestroyAll() {
  std::size_t n = 0;
  // In the map's own order, as shut-down walks it.
  for (;;) {
    HWND h = 0;
    RBaseEnt* object = nullptr;
    {
      Guard guard(RegistryLock());
      if (Objects().GetCount() == 0) break;
      POSITION pos = Objects().GetStartPosition();
      Objects().GetNextAssoc(pos, h, object);
      Unregister(static_cast<int32_t>(h));
    }
    Retire(object);
    ++n;
  }
  return n;
}

int32_t NextWindowlessHandle() {
  Guard guard(RegistryLock());
  const CMapHWndToPtr& objects = Objects();
  RBaseEnt* taken = nullptr;
  // The type codes are never handed out as numbers: a handle equal to a type code would
  // make ZUcreate(type) take that object over instead of building a new one.
  for (int32_t h = g_firstMaybeFree; h <= kLastWindowless; ++h) {
    if (!IsTypeCode(h) && !objects.Lookup(static_cast<HWND>(h), taken)) {
      g_firstMaybeFree = h;
      return h;
    }
  }
  g_firstMaybeFree = kLastWindowless + 1;
  if (!objects.Lookup(static_cast<HWND>(kOverflowHandle), taken)) return kOverflowHandle;
  return 0;
}

}  // namespace zu::registry

using zu::registry::Find;
using zu::registry::Lookup;

ZU_API int32_t ZUcreate(int32_t nObjectType, uint32_t dwStyle, const RECT* lpRect,
                        HWND hWndParent, int32_t nID) {
  if (!zu::app::LibraryReady()) return 0;
  RBaseEnt* takenOver = nullptr;  // an object taken out of the registry, until it is back in
  try {
    if (!lpRect || nID == 0) {
      zu::report::Debug(ZUDBG_CREATEARGS);
      return 0;
    }
    std::unique_ptr<RBaseEnt> fresh;
    RBaseEnt* object = nullptr;
    if (RBaseEnt* existing = Find(nObjectType)) {
      // An object that already has a window keeps it: nothing to give it.
      if (zu::objects::HasWindow(*existing)) {
        zu::report::Debug(ZUDBG_CREATEOBJECTTYPE);
        return 0;
      }
      zu::registry::Unregister(nObjectType);
      takenOver = existing;
      object = existing;
    } else {
      fresh = zu::objects::NewObject(nObjectType);
      if (!fresh) {
        zu::report::Debug(ZUDBG_CREATEOBJECTTYPE);
        return 0;
      }
      if (!fresh->InitDefaults()) return 0;
      object = fresh.get();
    }

    int32_t handle = 0;
    if (hWndParent) {
      handle = static_cast<int32_t>(zu::objects::CreateObjectWindow(*object, dwStyle, *lpRect,
                                                                    hWndParent, nID));
    } else {
      // The number is chosen and taken under one hold of the lock, so that two threads
      // never get the same one.
      zu::registry::Guard guard(zu::registry::RegistryLock());
      handle = zu::registry::NextWindowlessHandle();
      if (handle) zu::registry::Register(handle, object);
      else zu::report::Debug(ZUDBG_CREATEERROR);
    }
    if (!handle) {
      // A taken-over object goes back under its old handle; a new one is deleted.
      if (takenOver) zu::registry::Register(nObjectType, takenOver);
      return 0;
    }
    if (hWndParent) zu::registry::Register(handle, object);
    takenOver = nullptr;
    fresh.release();
    zu::registry::CopyLocale(*object);
    return handle;
  } catch (...) {
    // Out of memory while building or registering: the registry is as it was.
    try {
      if (takenOver) zu::registry::Register(nObjectType, takenOver);
    } catch (...) {
    }
    zu::report::Debug(ZUDBG_CREATEERROR);
    return 0;
  }
}

ZU_API int32_t ZUdestroy(int32_t hObject) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    // A screen image still to be rebuilt is not wanted any more.
    RBaseEnt* object = zu::registry::Registered(hObject);
    if (!object) zu::report::Debug(ZUDBG_INVALIDHANDLE);
    if (!object) return 0;
    // Unregistered first, so that nothing reached during destruction finds it.
    zu::registry::Unregister(hObject);
    zu::registry::Retire(object);
    return 1;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUreset(int32_t hObject) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    const int32_t type = ZUnget(hObject, ZUP_nOBJECTTYPE);
    RBaseEnt* object = Find(hObject);
    if (!object || !zu::objects::IsObjectType(type)) {
      zu::report::Debug(ZUDBG_CREATEOBJECTTYPE);
      return 0;
    }
    zu::registry::Busy busy(object);
    // The defaults come from a fresh object of the type that is never registered, so no
    // host object can be taken for it.
    const int loaded = zu::persist::ResetToDefaults(*object);
    if (busy.Alive()) object->Reinitialize();
    return loaded ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

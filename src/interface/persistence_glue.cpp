// Persistence's ties to the registry, debug output, object life and the image rebuild.
#include "interface/persistence_glue.h"

#include <zodorodu.h>
#include <zodorodu_host.h>

#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "interface/report.h"
#include "platform/afx/afx.h"
#include "platform/kernel/kernel.h"

// The reinitialization and image exports live with the output functions; a build without
// them still loads files, and says once that the rebuild is missing.
ZU_EXTERN_C int32_t ZUreinitialize(int32_t hObject) __attribute__((weak));
ZU_EXTERN_C int32_t ZUresetimage(int32_t hObject, int32_t cx, int32_t cy) __attribute__((weak));

namespace zu::persist {

RBaseEnt* FindObject(int32_t hObject) { return zu::registry::Find(hObject); }

void DebugMessage(UINT id) { zu::report::Debug(id); }

void RebuildAfterLoad(int32_t hObject) {
  if (ZUreinitialize && ZUresetimage) {
    ZUreinitialize(hObject);
    ZUresetimage(hObject, 0, 0);
    return;
  }
  static bool said = false;
  if (!said) {
    said = true;
    OutputDebugString("ZODORODU.DLL ZU_NOT_BUILT(\"rebuild after loading a file\")\n");
  }
}

int32_t CreateChartWindow(int32_t type, const RECT* rect, HWND parent, int32_t nID) {
  return ZUcreate(type, WS_VISIBLE, rect, parent, nID);
}

void DestroyObject(int32_t hObject) { ZUdestroy(hObject); }

namespace {

// The window layer answers no question about a cursor handle directly; SetCursor takes
// only a live one, and the current cursor is put back at once.
bool IsLiveCursor(HCURSOR h) {
  HCURSOR current = GetCursor();
  if (h == current) return true;
  SetCursor(h);
  bool live = GetCursor() == h;
  SetCursor(current);
  return live;
}

void Forget(HCURSOR& h) {
  if (h && !IsLiveCursor(h)) h = 0;
}

}  // namespace

void ForgetForeignCursors(RBaseEnt& object) {
  Forget(object.m_hZoomCursor);
  Forget(object.m_hNoZoomCursor);
  Forget(object.m_hHotSpotCursor);
}

}  // namespace zu::persist

namespace zu::persist {

StreamBytes WriteStream(RBaseEnt& object, BOOL partial) {
  CMemFile file(1024);
  CArchive ar(&file, CArchive::store);
  object.SerializeObject(ar, partial);
  ar.Close();
  StreamBytes out;
  out.size = static_cast<size_t>(file.GetLength());
  out.data.reset(file.Detach());
  return out;
}

void ReadStream(RBaseEnt& object, const BYTE* data, size_t size, BOOL partial, DWORD* version) {
  if (size > 0xFFFFFFFFu) AfxThrowArchiveException(CArchiveException::genericException);
  // The file only reads the bytes; with no growth it never writes or frees them.
  CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size), 0);
  CArchive ar(&file, CArchive::load);
  object.SerializeObject(ar, partial);
  if (version) *version = ar.GetStreamVersion();
  ar.Abort();
  file.Detach();
}

}  // namespace zu::persist

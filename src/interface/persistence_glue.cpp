// Persistence's ties to the registry, debug output, object life and the image rebuild.
#include "interface/persistence_glue.h"

#include <zodorodu.h>
#include <zodorodu_host.h>

#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "interface/report.h"
#include "platform/afx/afx.h"
#include "platform/kernel/kernel.h"

namespace zu::persist {

RBaseEnt* FindObject(int32_t hObject) { return zu::registry::Find(hObject); }
RBaseEnt* LookupObject(int32_t hObject) { return zu::registry::Lookup(hObject); }

void DebugMessage(UINT id) { zu::report::Debug(id); }

// What ZUreinitialize and ZUresetimage(h, 0, 0) run. The object stays pinned meanwhile,
// since a notification sent from either may let the host destroy it.
void RebuildAfterLoad(int32_t hObject) {
  RBaseEnt* object = zu::registry::Find(hObject);
  if (!object) return;
  zu::registry::Busy busy(object);
  object->Reinitialize();
  if (busy.Alive()) object->ResetImage(ZURI_TOTAL, 0, 0);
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

namespace {

// A file that keeps nothing and only counts what is written to it.
class CountingFile : public CFile {
 public:
  void Write(const void*, UINT nCount) override { m_nLength += nCount; }
  ULONGLONG GetPosition() const override { return m_nLength; }
  ULONGLONG GetLength() const override { return m_nLength; }
  void Flush() override {}
  void Close() override {}
  void Abort() override {}

 private:
  ULONGLONG m_nLength = 0;
};

}  // namespace

size_t StreamLength(RBaseEnt& object, BOOL partial) {
  CountingFile file;
  CArchive ar(&file, CArchive::store);
  object.SerializeObject(ar, partial);
  ar.Close();
  return static_cast<size_t>(file.GetLength());
}

void WriteStreamInto(RBaseEnt& object, BOOL partial, BYTE* block, size_t length) {
  if (length > 0xFFFFFFFFu) AfxThrowArchiveException(CArchiveException::genericException);
  // A memory file over the block that cannot grow: a longer stream raises instead.
  CMemFile file(block, static_cast<UINT>(length), 0);
  CArchive ar(&file, CArchive::store);
  object.SerializeObject(ar, partial);
  ar.Close();
  const bool exact = file.GetPosition() == length;
  file.Detach();
  if (!exact) AfxThrowArchiveException(CArchiveException::genericException);
}

void ReadStream(RBaseEnt& object, const BYTE* data, size_t size, BOOL partial, DWORD* version,
                DWORD* largestBulk) {
  if (size > 0xFFFFFFFFu) AfxThrowArchiveException(CArchiveException::genericException);
  // The file only reads the bytes; with no growth it never writes or frees them.
  CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size), 0);
  CArchive ar(&file, CArchive::load);
  ar.SetBulkSkipping(largestBulk != nullptr);
  object.SerializeObject(ar, partial);
  if (version) *version = ar.GetStreamVersion();
  if (largestBulk) *largestBulk = ar.GetLargestBulkCount();
  ar.Abort();
  file.Detach();
}

}  // namespace zu::persist

// Object files: a 44-byte ChartFileHeader followed by the object's whole ChartStream.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "interface/persistence.h"
#include "interface/persistence_glue.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/savetarget.h"

namespace {

#pragma pack(push, 1)
struct ChartFileHeader {
  WORD wMark;       // 3 on writing, not examined on reading
  WORD wReserved;   // 0
  int32_t nType;    // the object's type code
  DWORD dwLength;   // bytes of the stream that follows
  BYTE reserved[32];
};
#pragma pack(pop)
static_assert(sizeof(ChartFileHeader) == 44);
static_assert(offsetof(ChartFileHeader, nType) == 4);
static_assert(offsetof(ChartFileHeader, dwLength) == 8);

bool IsChartType(int32_t t) { return t == 300 || t == 302 || t == 304 || t == 308 || t == 312; }

bool ReadAll(HFILE f, void* data, size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    LONG chunk = n > 0x40000000 ? 0x40000000 : static_cast<LONG>(n);
    LONG r = _hread(f, p, chunk);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// An object file read whole: its header and exactly the stored stream.
struct FileImage {
  ChartFileHeader header{};
  std::vector<BYTE> stream;
};

// Opens and reads an object file. The stored length must be positive and fit in what the
// file holds after its header, so that an outside file never sizes a block by itself.
bool ReadObjectFile(LPCSTR name, FileImage* out) {
  if (!name) return false;
  OFSTRUCT of{};
  HFILE f = OpenFile(name, &of, OF_READ);
  if (f == HFILE_ERROR) return false;
  bool ok = false;
  LONG end = _llseek(f, 0, FILE_END);
  if (end >= static_cast<LONG>(sizeof(ChartFileHeader)) && _llseek(f, 0, FILE_BEGIN) == 0 &&
      ReadAll(f, &out->header, sizeof out->header)) {
    DWORD len = out->header.dwLength;
    DWORD room = static_cast<DWORD>(end) - sizeof(ChartFileHeader);
    if (len > 0 && len <= room) {
      try {
        out->stream.assign(len, 0);
        ok = ReadAll(f, out->stream.data(), len);
      } catch (...) {
        ok = false;
      }
    }
  }
  _lclose(f);
  return ok;
}

}  // namespace

ZU_API int32_t ZUsavetofile(int32_t hObject, const char* lpszFilename) {
  try {
    RBaseEnt* object = zu::persist::FindObject(hObject);
    if (!object || !lpszFilename || !*lpszFilename) return 0;
    ChartFileHeader header{};
    header.wMark = 3;
    header.nType = object->m_nObjectType;
    zu::persist::StreamBytes bytes = zu::persist::StoreBytes(*object, FALSE);
    header.dwLength = static_cast<DWORD>(bytes.size);
    if (!zu::kernel::ReplaceFileWith("ZUsavetofile", lpszFilename,
                                     {{&header, sizeof header}, {bytes.data.get(), bytes.size}}))
      return 0;
    return 1;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUloadfromfile(int32_t hObject, const char* lpszFilename) {
  try {
    RBaseEnt* object = zu::persist::LookupObject(hObject);
    if (!object) return 0;
    FileImage image;
    if (!ReadObjectFile(lpszFilename, &image)) return 0;
    if (image.header.nType != object->m_nObjectType) return 0;
    zu::persist::LoadResult r = zu::persist::LoadBytes(*object, image.stream.data(),
                                                       image.stream.size(), FALSE);
    if (r == zu::persist::LoadResult::kRefused) {
      // The object is as it was; a refused file is not reported as loaded.
      zu::persist::DebugMessage(zu::persist::kDbgObjectDataInvalid);
      return 0;
    }
    zu::persist::RebuildAfterLoad(hObject);
    return 1;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUcreatefromfile(const char* lpszFilename, HWND hWndParent, const RECT* lpRect,
                                int32_t nID) {
  try {
    if (!hWndParent || !lpRect) return 0;
    FileImage image;
    if (!ReadObjectFile(lpszFilename, &image)) return 0;
    // Only a chart type may come from a file: a type word that happens to be the handle
    // of a registered object must never select that object.
    if (!IsChartType(image.header.nType)) return 0;
    int32_t h = zu::persist::CreateChartWindow(image.header.nType, lpRect, hWndParent, nID);
    if (!h) return 0;
    RBaseEnt* object = zu::persist::FindObject(h);
    zu::persist::LoadResult r =
        object ? zu::persist::LoadBytes(*object, image.stream.data(), image.stream.size(), FALSE)
               : zu::persist::LoadResult::kRefused;
    if (r == zu::persist::LoadResult::kRefused) {
      // A file that does not load gives no object.
      zu::persist::DebugMessage(zu::persist::kDbgObjectDataInvalid);
      zu::persist::DestroyObject(h);
      return 0;
    }
    zu::persist::RebuildAfterLoad(h);
    return h;
  } catch (...) {
    return 0;
  }
}

// libFuzzer target: ZUload and ZUloadpartial of outside bytes into an object of every type.
// The first byte picks the type and the partial road; the rest is the block.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>
#include <cstring>

namespace {
constexpr int32_t kTypes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t type = kTypes[data[0] % 5];
  const bool partial = (data[0] / 5) % 2 == 1;
  RECT rc = {0, 0, 400, 400};
  int32_t h = ZUcreate(type, 0, &rc, 0, 10001);
  if (!h) return 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size - 1 > 0 ? size - 1 : 1);
  if (block) {
    void* p = GlobalLock(block);
    if (p && size > 1) std::memcpy(p, data + 1, size - 1);
    GlobalUnlock(block);
    if (partial)
      ZUloadpartial(h, &block);
    else
      ZUload(h, &block);
    // Whatever was loaded must store again.
    HGLOBAL out = 0;
    DWORD len = 0;
    if (ZUstore(h, &out, &len) && out) GlobalFree(out);
    GlobalFree(block);
  }
  ZUdestroy(h);
  return 0;
}

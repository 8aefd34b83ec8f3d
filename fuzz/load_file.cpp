// libFuzzer target: ZUloadfromfile of an outside object file. The file's own header names
// the type; the target object is of that type when it is a chart type, else a Graph, so
// that both the type test and the stream reader are reached.
#include <zodorodu.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/zu_fuzz_load_file_" + std::to_string(getpid()) + ".zuf";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  int32_t type = ZUOT_GRAPH;
  if (size >= 8) {
    int32_t t;
    std::memcpy(&t, data + 4, 4);
    if (t == ZUOT_GRAPH || t == ZUOT_PIECHART || t == ZUOT_SGRAPH || t == ZUOT_PGRAPH ||
        t == ZUOT_SGRAPH3D)
      type = t;
  }
  RECT rc = {0, 0, 400, 400};
  int32_t h = ZUcreate(type, 0, &rc, 0, 10001);
  if (h) {
    ZUloadfromfile(h, path.c_str());
    ZUdestroy(h);
  }
  std::remove(path.c_str());
  return 0;
}

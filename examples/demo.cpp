// The demo host: writes what the library can make into the folder it is given.
//
// For now: a table of serial dates in both formats, the library's debug messages caught
// through the host's debug callback, data handed to a chart object and read back (the
// library's containers), and a round trip through global memory. Everything it
// prints can be checked by hand (the weekday of a known date, the format-2 offset).
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

const char* const kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct DebugLog {
  std::string text;
  int count = 0;
};

void CatchDebug(const char* text, void* user) {
  auto* log = static_cast<DebugLog*>(user);
  log->text += text;
  ++log->count;
}

bool MakeFolder(const char* path) { return ::mkdir(path, 0777) == 0 || errno == EEXIST; }

// A table of dates with their serials in both formats, decoded again.
void WriteSerialDates(std::FILE* out) {
  const ZUDateTime dates[] = {
      {12, 31, -1, 0, 0, 0, 0, 0},   // 31 December 1899: serial 1
      {1, 1, 0, 0, 0, 0, 0, 0},      // 1 January 1900
      {2, 28, 0, 23, 59, 59, 0, 0},  // 1900 has no 29 February
      {3, 1, 0, 0, 0, 0, 0, 0},
      {1, 1, 100, 18, 0, 0, 0, 0},   // 1 January 2000, 18:00: a Saturday
      {2, 29, 100, 12, 30, 15, 0, 0},
      {7, 20, 69, 20, 17, 40, 0, 0},
      {12, 31, 1111, 23, 59, 59, 0, 0},
  };
  std::fprintf(out, "%-12s %-8s  %16s  %16s  %-10s %s\n", "date", "time", "format 1", "format 2", "weekday",
               "day of year");
  for (const ZUDateTime& in : dates) {
    double s1 = 0, s2 = 0;
    ZUcreateserialdate(&s1, &in, ZUSD_FROM1899);
    ZUcreateserialdate(&s2, &in, ZUSD_FROMYEAR1);
    ZUDateTime back{};
    ZUdecipherserialdate(&s1, &back, ZUSD_FROM1899);
    char date[32], time[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", back.nYear + 1900, back.nMonth, back.nDay);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", back.nHour, back.nMinute, back.nSecond);
    std::fprintf(out, "%-12s %-8s  %16.6f  %16.6f  %-10s %d\n", date, time, s1, s2,
                 back.nWeekDay >= 0 && back.nWeekDay < 7 ? kWeekdays[back.nWeekDay] : "?", back.nYearDay);
  }
  std::fprintf(out, "format 2 - format 1 = 693594 for every row\n");
}

}  // namespace

int main(int argc, char** argv) {
  const char* outDir = argc > 1 ? argv[1] : "out";
  if (!MakeFolder(outDir)) {
    std::fprintf(stderr, "zodorodu demo: cannot make %s: %s\n", outDir, std::strerror(errno));
    return 1;
  }
  std::printf("zodorodu demo: writing into %s\n\n", outDir);

  // Serial dates, on the terminal and in a file.
  WriteSerialDates(stdout);
  std::string path = std::string(outDir) + "/serialdates.txt";
  if (std::FILE* f = std::fopen(path.c_str(), "w")) {
    WriteSerialDates(f);
    std::fclose(f);
    std::printf("\nwrote %s\n", path.c_str());
  } else {
    std::fprintf(stderr, "zodorodu demo: cannot write %s\n", path.c_str());
    return 1;
  }

  // Data through a windowless chart object: 2 subsets of 5 points in, read back.
  RECT rect{0, 0, 400, 300};
  int32_t chart = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1);
  if (chart) {
    const float data[10] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 10, 20, 30, 40, 50};
    ZUnset(chart, ZUP_nSUBSETS, 2);
    ZUnset(chart, ZUP_nPOINTS, 5);
    ZUvset(chart, ZUP_faYDATA, data, 10);
    int32_t bytes = ZUvget(chart, ZUP_faYDATA, nullptr);
    float back[10] = {};
    if (bytes == static_cast<int32_t>(sizeof back) && ZUvget(chart, ZUP_faYDATA, back) == 0) {
      std::printf("\nchart %d holds %d bytes of Y data:", chart, bytes);
      for (float v : back) std::printf(" %g", v);
      std::printf("\n");
    } else {
      std::printf("\nchart %d: Y data read back as %d bytes (want %zu)\n", chart, bytes, sizeof back);
    }
  } else {
    std::printf("\nno chart object could be made\n");
  }

  // Debug output: silent until switched on, then every message reaches the host's callback.
  DebugLog log;
  HostSetDebugCallback(CatchDebug, &log);
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);  // switched off: nothing
  ZUnset(chart, ZUP_nDEBUGOUTPUT, 1);  // acts on the library as a whole
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  ZUnget(12345, ZUP_nOBJECTTYPE);     // an unregistered handle reports itself
  ZUnset(chart, ZUP_nDEBUGOUTPUT, 0);
  HostSetDebugCallback(nullptr, nullptr);
  std::printf("\ndebug messages caught (%d):\n%s", log.count, log.text.c_str());

  if (chart) ZUdestroy(chart);

  // Global memory: a host-owned block, as the library hands out stored charts.
  HGLOBAL block = GlobalAlloc(GHND, 64);
  if (char* p = static_cast<char*>(GlobalLock(block))) {
    std::snprintf(p, 64, "hello from a movable block of %zu bytes", GlobalSize(block));
    std::printf("\n%s\n", p);
    GlobalUnlock(block);
  }
  GlobalFree(block);
  std::printf("a freed block is refused: GlobalSize = %zu\n", GlobalSize(block));
  return 0;
}

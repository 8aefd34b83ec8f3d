// libFuzzer target: outside bytes as a resource file (the override of the built-in
// resources) and as serial dates. Nothing may read or write out of bounds, and a text that
// parses must give strings and cursors that hold together.
#include <zodorodu.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/kernel/resfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zu::kernel::ResourceSet set;
  std::string error;
  if (zu::kernel::ParseResources(std::string_view(reinterpret_cast<const char*>(data), size), &set, &error)) {
    for (const auto& [id, text] : set.strings)
      if (id > 0xFFFF || text.find('\0') != std::string::npos) std::abort();
    for (const auto& [id, c] : set.cursors)
      if (c.width < 1 || c.width > 64 || c.height < 1 || c.height > 64 || c.hotX >= c.width ||
          c.hotY >= c.height || c.pixels.size() != static_cast<size_t>(c.width * c.height))
        std::abort();
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  // The first bytes as serial dates in every format code.
  if (size >= sizeof(double)) {
    double serial;
    std::memcpy(&serial, data, sizeof serial);
    for (int mode = -1; mode <= 4; ++mode) {
      ZUDateTime t{};
      ZUdecipherserialdate(&serial, &t, mode);
      if ((mode == ZUSD_FROM1899 || mode == ZUSD_FROMYEAR1) && t.nMonth != 0 &&
          (t.nMonth < 1 || t.nMonth > 12 || t.nDay < 1 || t.nDay > 31 || t.nYearDay < 1 || t.nYearDay > 366 ||
           t.nWeekDay < 0 || t.nWeekDay > 6))
        std::abort();
      double back = 0;
      ZUcreateserialdate(&back, &t, mode);
    }
  }
  return 0;
}

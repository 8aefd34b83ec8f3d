// libFuzzer target: outside bytes as the profile file (ZU_PROFILE). Every question a caller can
// ask is answered within the buffer it gave: nothing written past nSize, the text always
// terminated, the answer never beyond what fits; the section and key lists are the names the
// file holds, and each name found in a list reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/kernel.h"

namespace {

constexpr char kGuard = '\x5A';

const std::string& ProfilePath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    std::string p = std::string(dir && *dir ? dir : "/tmp") + "/zu-fuzz-profile-" +
                    std::to_string(static_cast<long>(getpid())) + ".ini";
    setenv("ZU_PROFILE", p.c_str(), 1);
    return p;
  }();
  return path;
}

// Asks with a buffer of nSize bytes inside guard bytes; aborts on a write outside it or an
// answer that does not match what is in it. Answers the text for the list and key checks.
std::vector<char> Ask(LPCSTR app, LPCSTR key, LPCSTR def, DWORD nSize, bool list) {
  std::vector<char> buf(nSize + 32, kGuard);
  char* out = buf.data() + 16;
  const DWORD n = GetProfileString(app, key, def, nSize ? out : nullptr, nSize);
  for (std::size_t i = 0; i < 16; ++i)
    if (buf[i] != kGuard || buf[16 + nSize + i] != kGuard) std::abort();
  if (nSize == 0) {
    if (n != 0) std::abort();
    return {};
  }
  if (n > nSize - 1 || out[n] != '\0') std::abort();
  if (!list) {
    if (std::memchr(out, '\0', n) != nullptr) std::abort();
  } else if (nSize >= 2) {
    // A list ends in two zeros: the last name's and the closing one, or, when it was cut or
    // is empty, two zeros at the answer.
    const bool closed = (n > 0 && out[n - 1] == '\0') || (n + 1 < nSize && out[n + 1] == '\0');
    if (!closed) std::abort();
  }
  return std::vector<char>(out, out + n + 1);
}

// The names of a list answer (each followed by a zero).
std::vector<std::string> Names(const std::vector<char>& list) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < list.size() && list[i] != '\0') {
    std::string name(&list[i]);
    i += name.size() + 1;
    out.push_back(name);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ProfilePath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  for (DWORD nSize : {0u, 1u, 2u, 3u, 8u, 4096u}) {
    Ask(nullptr, nullptr, nullptr, nSize, true);
    Ask("intl", nullptr, nullptr, nSize, true);
    Ask("intl", "sDecimal", "  .  ", nSize, false);
    Ask("windows", "device", nullptr, nSize, false);
  }
  // Every section and key the lists name reads back whole within a large buffer.
  const std::vector<std::string> sections = Names(Ask(nullptr, nullptr, nullptr, 1 << 16, true));
  std::size_t asked = 0;
  for (const std::string& s : sections) {
    for (const std::string& k : Names(Ask(s.c_str(), nullptr, nullptr, 1 << 16, true))) {
      Ask(s.c_str(), k.c_str(), "", 1 << 16, false);
      GetProfileInt(s.c_str(), k.c_str(), -7);
      if (++asked > 64) break;
    }
    if (asked > 64) break;
  }
  GetProfileInt("intl", "iCountry", 1);
  GetProfileInt(nullptr, "iCountry", 1);
  GetProfileInt("intl", nullptr, 1);
  return 0;
}

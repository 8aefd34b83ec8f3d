// The profile store: the Windows profile (win.ini) as an ini-style file named by the
// environment variable ZU_PROFILE.
//
// Format: "[section]" lines, "key=value" lines, comments starting with ';' or '#'.
// Section and key names compare without regard to case; blanks around names and values
// are dropped, and one pair of matching quotes around a value is removed. The first
// occurrence of a section or key wins. The file is read at every call, so a change of the
// file or of the variable takes effect at once; a missing file, a file that is not a regular
// file and a file above 4 MiB are an empty profile. A zero byte ends the text of its line.
#include "platform/kernel/kernel.h"
#include "platform/kernel/defaultdevice.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr off_t kMaxProfileBytes = off_t{4} << 20;

struct Entry {
  std::string key;
  std::string value;
};
struct Section {
  std::string name;
  std::vector<Entry> entries;
};

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool SameName(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The profile is read again for every key: a failure is told once, until the path or the
// reason changes or the profile has been read.
std::mutex g_reportLock;
std::string g_lastReport;

void ReportUnreadable(const char* path, int error) {
  const std::string now = std::string(path) + '\n' + std::to_string(error);
  {
    std::lock_guard<std::mutex> guard(g_reportLock);
    if (now == g_lastReport) return;
    g_lastReport = now;
  }
  if (error == EFBIG)  // our own limit, not the system's
    OutputDebugString(("zodorodu: profile not read: " + std::string(path) + ": larger than 4 MiB\n").c_str());
  else
    zu::kernel::DebugSystemFailure("profile not read:", path, error);
}

void ReportReadable() {
  std::lock_guard<std::mutex> guard(g_reportLock);
  g_lastReport.clear();
}

std::vector<Section> ReadProfile() {
  std::vector<Section> sections;
  const char* path = std::getenv("ZU_PROFILE");
  if (!path || !*path) return sections;
  // Only a regular file of sane size counts: a device or a huge file reads as no profile.
  struct stat st{};
  const bool found = ::stat(path, &st) == 0;
  if (!found || !S_ISREG(st.st_mode) || st.st_size > kMaxProfileBytes) {
    const int error = !found ? errno : S_ISREG(st.st_mode) ? EFBIG : EINVAL;
    ReportUnreadable(path, error);
    return sections;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportUnreadable(path, errno);
    return sections;
  }
  ReportReadable();
  std::string line;
  Section* current = nullptr;
  while (std::getline(in, line)) {
    // A zero byte ends the line's text: names and values are C strings to every caller.
    const size_t zero = line.find('\0');
    if (zero != std::string::npos) line.resize(zero);
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t[0] == '[') {
      size_t close = t.find(']');
      std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      current = nullptr;
      for (Section& s : sections)
        if (SameName(s.name, name.c_str())) current = &s;
      if (!current) {
        sections.push_back(Section{name, {}});
        current = &sections.back();
      }
      continue;
    }
    if (!current) continue;  // keys before the first section belong to none
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(t.substr(0, eq));
    std::string value = Trim(t.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (key.empty()) continue;
    bool seen = false;
    for (const Entry& e : current->entries)
      if (SameName(e.key, key.c_str())) seen = true;
    if (!seen) current->entries.push_back(Entry{key, value});
  }
  return sections;
}

// Copies a text cut to nSize - 1 bytes and its zero; answers the bytes copied.
DWORD CopyCut(const std::string& text, LPSTR out, DWORD nSize) {
  if (!out || nSize == 0) return 0;
  size_t n = text.size() < nSize - 1 ? text.size() : nSize - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<DWORD>(n);
}

// A list of names, each with its zero, closed by one more zero. A list that does not
// fit is cut after the last name that fits whole, and the answer is nSize - 2.
DWORD CopyList(const std::vector<std::string>& names, LPSTR out, DWORD nSize) {
  if (!out || nSize == 0) return 0;
  if (nSize == 1) {
    out[0] = '\0';
    return 0;
  }
  size_t used = 0;
  for (const std::string& name : names) {
    if (used + name.size() + 1 > nSize - 1) {
      // Cut: as much of this name as fits, then the two closing zeros.
      // The names before may already fill the buffer up to its last byte: then nothing of
      // this one fits.
      size_t room = used < nSize - 2 ? nSize - 2 - used : 0;
      std::memcpy(out + used, name.data(), room);
      out[nSize - 2] = '\0';
      out[nSize - 1] = '\0';
      return nSize - 2;
    }
    std::memcpy(out + used, name.data(), name.size());
    used += name.size();
    out[used++] = '\0';
  }
  out[used] = '\0';
  if (used == 0) out[1] = '\0';  // an empty list is two zeros
  return static_cast<DWORD>(used);
}

// The value of a key, or false when the section or the key is absent.
zu::kernel::DefaultDeviceSource& DeviceSource() {
  static zu::kernel::DefaultDeviceSource source = nullptr;
  return source;
}

bool FindValue(const std::vector<Section>& sections, LPCSTR app, LPCSTR key, std::string* value) {
  for (const Section& s : sections) {
    if (!SameName(s.name, app)) continue;
    for (const Entry& e : s.entries)
      if (SameName(e.key, key)) {
        *value = e.value;
        return true;
      }
  }
  return false;
}

}  // namespace

ZU_EXTERN_C DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                   LPSTR lpReturnedString, DWORD nSize) {
  try {
    std::vector<Section> sections = ReadProfile();
    if (!lpAppName) {
      std::vector<std::string> names;
      for (const Section& s : sections) names.push_back(s.name);
      return CopyList(names, lpReturnedString, nSize);
    }
    const Section* section = nullptr;
    for (const Section& s : sections)
      if (SameName(s.name, lpAppName)) section = &s;
    if (!lpKeyName) {
      std::vector<std::string> names;
      if (section)
        for (const Entry& e : section->entries) names.push_back(e.key);
      return CopyList(names, lpReturnedString, nSize);
    }
    std::string value;
    if (FindValue(sections, lpAppName, lpKeyName, &value)) return CopyCut(value, lpReturnedString, nSize);
    // Without an entry of its own the profile names the system's default printer.
    if (SameName("windows", lpAppName) && SameName("device", lpKeyName) && DeviceSource() &&
        DeviceSource()(&value))
      return CopyCut(value, lpReturnedString, nSize);
    // The default loses its trailing blanks, as on Windows.
    std::string def = lpDefault ? lpDefault : "";
    while (!def.empty() && def.back() == ' ') def.pop_back();
    return CopyCut(def, lpReturnedString, nSize);
  } catch (...) {
    return CopyCut(std::string(), lpReturnedString, nSize);
  }
}

ZU_EXTERN_C UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault) {
  if (!lpAppName || !lpKeyName) return static_cast<UINT>(nDefault);
  // A key that is absent answers the default; a present key is read as a decimal
  // number from its first characters (a value without digits reads as 0).
  std::string value;
  try {
    if (!FindValue(ReadProfile(), lpAppName, lpKeyName, &value)) return static_cast<UINT>(nDefault);
  } catch (...) {
    return static_cast<UINT>(nDefault);
  }
  const char* p = value.c_str();
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  long long v = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    v = v * 10 + (*p++ - '0');
    if (v > 0xFFFFFFFFll) v = 0xFFFFFFFFll;
  }
  if (negative) v = -v;
  return static_cast<UINT>(static_cast<long long>(v));
}

void zu::kernel::SetDefaultDeviceSource(DefaultDeviceSource source) { DeviceSource() = source; }

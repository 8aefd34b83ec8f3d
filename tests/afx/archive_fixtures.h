// Helpers of the tests of stored forms: hex fixtures and archives over memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"

namespace zu::test {

using Bytes = std::vector<BYTE>;

// "0A 0B0C" -> {0x0A, 0x0B, 0x0C}; blanks are ignored, and '"text"' adds the text's bytes.
inline Bytes Hex(const std::string& s) {
  Bytes out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == ' ') { ++i; continue; }
    if (s[i] == '"') {
      size_t end = s.find('"', i + 1);
      out.insert(out.end(), s.begin() + static_cast<long>(i) + 1, s.begin() + static_cast<long>(end));
      i = end + 1;
      continue;
    }
    out.push_back(static_cast<BYTE>(std::stoi(s.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

inline std::string ToHex(const Bytes& b) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (BYTE x : b) { s += d[x >> 4]; s += d[x & 15]; s += ' '; }
  return s;
}

template <class F>
Bytes Store(F&& write) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  write(ar);
  ar.Close();
  return Bytes(file.GetData(), file.GetData() + file.GetLength());
}

// A loading archive over a copy of the bytes, with the stream version recorded (0, as
// before any stream header is read, unless given).
struct Loader {
  explicit Loader(const Bytes& b, DWORD version = 0)
      : data(b), file(data.data(), static_cast<UINT>(data.size())), ar(&file, CArchive::load) {
    ar.SetStreamVersion(version);
  }
  bool AtEnd() const { return file.GetPosition() == file.GetLength(); }
  Bytes data;
  CMemFile file;
  CArchive ar;
};

}  // namespace zu::test

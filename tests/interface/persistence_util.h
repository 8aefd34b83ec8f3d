// Helpers of the persistence tests: objects, blocks as byte vectors, and a little-endian
// builder for expected streams written out from the format's item tables.
#pragma once

#include <gtest/gtest.h>
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace persist_test {

using Bytes = std::vector<uint8_t>;

struct TypeCase {
  int32_t type;
  const char* name;  // also the fixture file name
};

inline const TypeCase kTypes[] = {
    {ZUOT_GRAPH, "graph"},   {ZUOT_PIECHART, "piechart"}, {ZUOT_SGRAPH, "sgraph"},
    {ZUOT_PGRAPH, "pgraph"}, {ZUOT_SGRAPH3D, "sgraph3d"},
};

// A windowless object, destroyed with the fixture.
class Object {
 public:
  explicit Object(int32_t type) {
    RECT rc = {0, 0, 400, 400};
    h_ = ZUcreate(type, 0, &rc, 0, 10001);
  }
  ~Object() {
    if (h_) ZUdestroy(h_);
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  int32_t h() const { return h_; }

 private:
  int32_t h_ = 0;
};

inline Bytes Store(int32_t h, bool partial = false) {
  HGLOBAL block = 0;
  DWORD len = 0;
  int32_t ok = partial ? ZUstorepartial(h, &block, &len) : ZUstore(h, &block, &len);
  Bytes out;
  if (ok && block) {
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(block));
    out.assign(p, p + len);
    GlobalUnlock(block);
    GlobalFree(block);
  }
  return out;
}

// Loads the bytes as a host block of exactly their length.
inline int32_t Load(int32_t h, const Bytes& bytes, bool partial = false) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.empty() ? 1 : bytes.size());
  if (!block) return -1;
  if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  // A block of one byte stands for an empty one: GlobalAlloc(0) makes no usable block.
  int32_t r = partial ? ZUloadpartial(h, &block) : ZUload(h, &block);
  GlobalFree(block);
  return r;
}

// Offset of the first difference of two byte strings, or -1 when they are equal.
inline long FirstDifference(const Bytes& a, const Bytes& b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline std::string HexAround(const Bytes& b, long at) {
  std::string s;
  char buf[4];
  long from = at - 8 < 0 ? 0 : at - 8;
  for (long i = from; i < at + 8 && i < static_cast<long>(b.size()); ++i) {
    std::snprintf(buf, sizeof buf, i == at ? "[%02X" : " %02X", b[i]);
    s += buf;
    if (i == at) s += "]";
  }
  return s;
}

// Equality of two streams with the offset and the bytes around the first difference.
inline ::testing::AssertionResult SameBytes(const Bytes& expected, const Bytes& actual) {
  long d = FirstDifference(expected, actual);
  if (d < 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "first difference at offset " << d << " (sizes " << expected.size() << " and "
         << actual.size() << ")\n  expected:" << HexAround(expected, d)
         << "\n  actual:  " << HexAround(actual, d);
}

// Little-endian writer for expected bytes.
class Builder {
 public:
  Builder& dw(uint32_t v) {
    for (int i = 0; i < 4; ++i) b_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Builder& dws(std::initializer_list<uint32_t> vs) {
    for (uint32_t v : vs) dw(v);
    return *this;
  }
  Builder& w(uint16_t v) {
    b_.push_back(static_cast<uint8_t>(v));
    b_.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  Builder& f(float v) { return raw(&v, 4); }
  Builder& d(double v) { return raw(&v, 8); }
  // A text below 255 bytes: its length byte, then the bytes.
  Builder& str(const char* s) {
    size_t n = std::strlen(s);
    b_.push_back(static_cast<uint8_t>(n));
    return raw(s, n);
  }
  Builder& zeros(size_t n) {
    b_.insert(b_.end(), n, 0);
    return *this;
  }
  Builder& raw(const void* p, size_t n) {
    const uint8_t* q = static_cast<const uint8_t*>(p);
    b_.insert(b_.end(), q, q + n);
    return *this;
  }
  Builder& bytes(std::initializer_list<uint8_t> v) {
    b_.insert(b_.end(), v);
    return *this;
  }
  const Bytes& get() const { return b_; }
  size_t size() const { return b_.size(); }

 private:
  Bytes b_;
};

inline const uint8_t kCurrentIdentifier[16] = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                                               0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF5};

// Number of places where needle occurs in haystack.
inline int CountOccurrences(const Bytes& haystack, const Bytes& needle) {
  if (needle.empty() || haystack.size() < needle.size()) return 0;
  int n = 0;
  for (size_t i = 0; i + needle.size() <= haystack.size(); ++i)
    if (std::memcmp(&haystack[i], needle.data(), needle.size()) == 0) ++n;
  return n;
}

inline long Find(const Bytes& haystack, const Bytes& needle, size_t from = 0) {
  if (needle.empty() || haystack.size() < needle.size()) return -1;
  for (size_t i = from; i + needle.size() <= haystack.size(); ++i)
    if (std::memcmp(&haystack[i], needle.data(), needle.size()) == 0) return static_cast<long>(i);
  return -1;
}

inline std::string FixturePath(const char* name) {
  return std::string(ZU_SOURCE_DIR) + "/tests/data/streams/" + name + ".bin";
}

inline bool ReadFile(const std::string& path, Bytes* out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out->clear();
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
  std::fclose(f);
  return true;
}

inline bool WriteFile(const std::string& path, const Bytes& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = b.empty() || std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}

inline std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

}  // namespace persist_test

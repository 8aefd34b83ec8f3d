// libFuzzer target: a sequence of property calls with outside values and buffers on one
// object of each type. Each step is one byte of operation, a property id from the catalogue
// (or a raw 32-bit id), two 32-bit arguments and a payload. Buffers handed back are sized
// from the library's own size answers, as a careful host sizes them.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "interface/catalogue.h"

namespace {

constexpr int32_t kTypes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};
// Sizes a test host would never ask for are left out, so that a run measures the library's
// checks and not the machine's memory.
constexpr int32_t kLargest = 50000;
// Subset and point counts stay below this, so that the pre-sized data stay small.
constexpr int32_t kLargestCount = 300;

struct Reader {
  const uint8_t* p;
  size_t n;
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4 && n; ++i, ++p, --n) v |= static_cast<uint32_t>(*p) << (8 * i);
    return v;
  }
  uint8_t U8() {
    if (!n) return 0;
    --n;
    return *p++;
  }
};

int32_t PickId(Reader& r) {
  const uint8_t how = r.U8();
  const uint32_t raw = r.U32();
  using namespace zu::props;
  switch (how % 4) {
    case 0: return kIntRows[raw % kIntRowCount].id;
    case 1: return kVecRows[raw % kVecRowCount].id;
    case 2: return kStrRows[raw % kStrRowCount].id;
    default: return static_cast<int32_t>(raw);
  }
}

bool Huge(int32_t v) { return v > kLargest || v < -kLargest; }
bool HugeCount(int32_t v) { return v > kLargestCount || v < -kLargestCount; }

// A new list size for cell -1 in the id's element kind, below kLargest.
void SmallSize(int32_t id, int32_t n, std::vector<uint8_t>& payload) {
  using namespace zu::props;
  const VecRow* row = FindVecRow(id);
  n = static_cast<int32_t>(static_cast<uint32_t>(n) % kLargest);
  if (!row) return;
  switch (row->kind) {
    case VecKind::FloatList: { const float f = static_cast<float>(n); std::memcpy(payload.data(), &f, 4); break; }
    case VecKind::DoubleList: { const double d = n; std::memcpy(payload.data(), &d, 8); break; }
    case VecKind::LabelList: std::snprintf(reinterpret_cast<char*>(payload.data()), 16, "%d", n); break;
    default: std::memcpy(payload.data(), &n, 4); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Reader r{data + 1, size - 1};
  const RECT rc = {0, 0, 400, 400};
  const int32_t h = ZUcreate(kTypes[data[0] % 5], 0, &rc, 0, 10001);
  if (!h) return 0;
  std::vector<uint8_t> payload(64 * 16);
  for (int step = 0; step < 64 && r.n > 0; ++step) {
    const uint8_t op = r.U8();
    const int32_t id = PickId(r);
    const int32_t a = static_cast<int32_t>(r.U32());
    const int32_t b = static_cast<int32_t>(r.U32());
    const size_t take = r.n < payload.size() - 1 ? r.n : payload.size() - 1;
    std::memcpy(payload.data(), r.p, take);
    payload[take] = 0;  // texts are zero-terminated
    r.p += take / 4;    // the payload overlaps the next steps: cheap variety
    r.n -= take / 4;
    // Counts that would make the data sets huge are kept small.
    if ((id == ZUP_nSUBSETS || id == ZUP_nPOINTS) && HugeCount(a)) continue;
    switch (op % 10) {
      case 0: ZUnset(h, id, a); break;
      case 1: ZUnget(h, id); break;
      case 2: ZUszset(h, id, reinterpret_cast<const char*>(payload.data())); break;
      case 3: {
        // The longest plain text is 255 bytes; label ids answer their size through ZUvget.
        int32_t need = ZUvget(h, id, nullptr);
        if (need < 256) need = 256;
        if (need > 4 * kLargest) break;
        std::vector<char> out(static_cast<size_t>(need) + 1);
        ZUszget(h, id, out.data());
        break;
      }
      case 4: {
        // The host's buffer holds what it claims: at most the payload's whole elements.
        const int32_t items = static_cast<int32_t>((a & 0x7FFFFFFF) % 16);
        ZUvset(h, id, payload.data(), items);
        break;
      }
      case 5: {
        const int32_t need = ZUvget(h, id, nullptr);
        if (need < 0 || need > 4 * kLargest) break;
        std::vector<uint8_t> out(static_cast<size_t>(need) + 64);
        ZUvget(h, id, out.data());
        break;
      }
      case 6: {
        const int32_t cell = a % (kLargest * 2);
        if (cell == -1) SmallSize(id, b, payload);
        ZUvsetcell(h, id, cell, payload.data());
        break;
      }
      case 7: {
        // Labels set whole are as long as the host made them: room for two of the longest.
        std::vector<char> out(2 * payload.size() + 2, 0);
        ZUvgetcell(h, id, a, out.data());
        ZUvgetcellEx(h, id, a, b, out.data());
        break;
      }
      case 8: {
        const int32_t count = b & 15;
        if (Huge(a)) break;
        ZUvsetEx(h, id, a, count, (op & 16) ? payload.data() : nullptr, payload.data());
        std::vector<uint8_t> out(16 * 8 + 16 * (payload.size() + 1));
        ZUvgetEx(h, id, a, count, out.data());
        break;
      }
      default: {
        ZUGLOBALPROPS g;
        std::memcpy(&g, payload.data(), sizeof g < payload.size() ? sizeof g : payload.size());
        if (HugeCount(g.nSUBSETS) || HugeCount(g.nPOINTS)) break;
        if (op & 16)
          ZUsetglobal(h, &g);
        else
          ZUgetglobal(h, &g);
        break;
      }
    }
  }
  ZUdestroy(h);
  return 0;
}

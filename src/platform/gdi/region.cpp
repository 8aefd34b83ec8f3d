/*
 * Set operations on pixel areas held as y-bands of sorted x-spans. Combine slices both operands at
 * their y edges and hands the spans of each slice to CombineSpans, which repeats the same sweep
 * along x. FromRows, Combine and Offset finish in Normalize, which joins bands that touch and
 * match, and equality depends on that because it compares the band lists literally. Row searches
 * the sorted bands by bisection and Contains builds on it.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <climits>

#include "platform/gdi/gdi.h"

namespace zu::gdi {

// The corners may come in either order. A zero width or height leaves the region without bands,
// which is what Empty tests.
Region Region::FromRect(int l, int t, int r, int b) {
  Region rg;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (l < r && t < b) rg.bands_.push_back({t, b, {{l, r}}});
  return rg;
}

Region Region::FromRows(int y0, const std::vector<std::vector<Span>>& rows) {
  Region rg;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    int y = y0 + static_cast<int>(i);
    rg.bands_.push_back({y, y + 1, rows[i]});
  }
  rg.Normalize();
  return rg;
}

namespace {

std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b,
                               Region::Op op) {
  // Sweep over the edges of both span lists.
  std::vector<int> xs;
  xs.reserve((a.size() + b.size()) * 2);
  for (const auto& s : a) xs.insert(xs.end(), {s.x0, s.x1});
  for (const auto& s : b) xs.insert(xs.end(), {s.x0, s.x1});
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Span> out;
  // Both indexes only move forward, which works because each list is sorted and disjoint. With a =
  // {0,10} and b = {5,15} the edges are 0, 5, 10, 15: And keeps {5,10}, Diff keeps {0,5}, Xor
  // keeps {0,5} and {10,15}.
  size_t ia = 0, ib = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    int x0 = xs[i], x1 = xs[i + 1];
    while (ia < a.size() && a[ia].x1 <= x0) ++ia;
    while (ib < b.size() && b[ib].x1 <= x0) ++ib;
    bool inA = ia < a.size() && a[ia].x0 <= x0;
    bool inB = ib < b.size() && b[ib].x0 <= x0;
    bool in = false;
    switch (op) {
      case Region::Op::And: in = inA && inB; break;
      case Region::Op::Or: in = inA || inB; break;
      case Region::Op::Xor: in = inA != inB; break;
      case Region::Op::Diff: in = inA && !inB; break;
    }
    if (!in) continue;
    // Pieces that touch are joined, so Or of the same example gives one span {0,15} and not three.
    if (!out.empty() && out.back().x1 == x0)
      out.back().x1 = x1;
    else
      out.push_back({x0, x1});
  }
  return out;
}

}  // namespace

Region Region::Combine(const Region& a, const Region& b, Op op) {
  std::vector<int> ys;
  for (const auto& bd : a.bands_) ys.insert(ys.end(), {bd.y0, bd.y1});
  for (const auto& bd : b.bands_) ys.insert(ys.end(), {bd.y0, bd.y1});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  Region out;
  // Static, because sa and sb are bound by reference and need an empty list that outlives the
  // expression.
  static const std::vector<Span> kNone;
  size_t ia = 0, ib = 0;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    int y0 = ys[i], y1 = ys[i + 1];
    while (ia < a.bands_.size() && a.bands_[ia].y1 <= y0) ++ia;
    while (ib < b.bands_.size() && b.bands_[ib].y1 <= y0) ++ib;
    const auto& sa = (ia < a.bands_.size() && a.bands_[ia].y0 <= y0) ? a.bands_[ia].spans : kNone;
    const auto& sb = (ib < b.bands_.size() && b.bands_[ib].y0 <= y0) ? b.bands_[ib].spans : kNone;
    auto spans = CombineSpans(sa, sb, op);
    if (!spans.empty()) out.bands_.push_back({y0, y1, std::move(spans)});
  }
  out.Normalize();
  return out;
}

void Region::Normalize() {
  // Merge vertically adjacent bands with equal spans.
  std::vector<Band> merged;
  for (auto& b : bands_) {
    // Bands without spans or height go first, so that they cannot part two bands that would
    // otherwise join: {0,1} and {1,2} with equal spans become {0,2}.
    if (b.spans.empty() || b.y0 >= b.y1) continue;
    if (!merged.empty() && merged.back().y1 == b.y0 && merged.back().spans == b.spans)
      merged.back().y1 = b.y1;
    else
      merged.push_back(std::move(b));
  }
  bands_ = std::move(merged);
}

RECT Region::Box() const {
  if (bands_.empty()) return RECT{0, 0, 0, 0};
  // The band order gives top and bottom directly; left and right need the scan, as a middle band
  // may be the widest.
  RECT rc{INT_MAX, bands_.front().y0, INT_MIN, bands_.back().y1};
  for (const auto& b : bands_) {
    rc.left = std::min<LONG>(rc.left, b.spans.front().x0);
    rc.right = std::max<LONG>(rc.right, b.spans.back().x1);
  }
  return rc;
}

int Region::Kind() const {
  if (bands_.empty()) return NULLREGION;
  if (bands_.size() == 1 && bands_[0].spans.size() == 1) return SIMPLEREGION;
  return COMPLEXREGION;
}

const std::vector<Span>* Region::Row(int y) const {
  // Finds the first band ending below y. It may still start below y when y falls into a gap, hence
  // the second test.
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                             [](int v, const Band& b) { return v < b.y1; });
  if (it == bands_.end() || it->y0 > y) return nullptr;
  return &it->spans;
}

bool Region::Contains(int x, int y) const {
  const auto* row = Row(y);
  if (!row) return false;
  for (const auto& s : *row)
    if (x >= s.x0 && x < s.x1) return true;
  return false;
}

bool Region::Intersects(const RECT& rc) const {
  for (const auto& b : bands_) {
    if (b.y1 <= rc.top || b.y0 >= rc.bottom) continue;
    for (const auto& s : b.spans)
      if (s.x1 > rc.left && s.x0 < rc.right) return true;
  }
  return false;
}

void Region::Offset(int dx, int dy) {
  // Coordinates stay within ±2^30, so that offsets never overflow.
  auto move = [](int v, int d) {
    // Clamping can flatten a band to y0 == y1; the closing Normalize drops it.
    constexpr long long kLimit = 1ll << 30;
    return static_cast<int>(std::clamp<long long>(0ll + v + d, -kLimit, kLimit));
  };
  for (auto& b : bands_) {
    b.y0 = move(b.y0, dy);
    b.y1 = move(b.y1, dy);
    for (auto& s : b.spans) {
      s.x0 = move(s.x0, dx);
      s.x1 = move(s.x1, dx);
    }
  }
  Normalize();
}

}  // namespace zu::gdi

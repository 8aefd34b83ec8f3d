// Regions as y-bands of sorted, disjoint x-spans (half-open: right and bottom excluded).
#pragma once

#include <zodorodu_types.h>

#include <vector>

namespace zu::gdi {

struct Span {
  int x0, x1;
  bool operator==(const Span&) const = default;
};

struct Band {
  int y0, y1;
  std::vector<Span> spans;
  bool operator==(const Band&) const = default;
};

class Region {
 public:
  Region() = default;
  static Region FromRect(int l, int t, int r, int b);
  // Rows of spans, one per scan line y0..y0+rows.size()-1, as produced by a fill.
  static Region FromRows(int y0, const std::vector<std::vector<Span>>& rows);

  enum class Op { And, Or, Xor, Diff };
  static Region Combine(const Region& a, const Region& b, Op op);

  bool Empty() const { return bands_.empty(); }
  RECT Box() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Kind() const;
  bool Contains(int x, int y) const;
  bool Intersects(const RECT& rc) const;
  void Offset(int dx, int dy);
  const std::vector<Band>& Bands() const { return bands_; }
  // The spans of scan line y, or null.
  const std::vector<Span>* Row(int y) const;
  bool operator==(const Region& o) const { return bands_ == o.bands_; }

 private:
  void Normalize();
  std::vector<Band> bands_;
};

}  // namespace zu::gdi

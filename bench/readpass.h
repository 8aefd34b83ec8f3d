// One read over a float (or double) vector as fast as memory delivers it: eight independent
// sums, so the pass waits on loads, not on the latency of one chain of additions.
#pragma once

#include <cstddef>

namespace zu::bench {

template <class T>
double ReadPass(const T* y, size_t n) {
  T s[8] = {};
  size_t i = 0;
  for (; i + 8 <= n; i += 8)
    for (int k = 0; k < 8; ++k) s[k] += y[i + k];
  double sum = 0;
  for (; i < n; ++i) sum += y[i];
  for (T v : s) sum += v;
  return sum;
}

}  // namespace zu::bench

// The pure rules of the SGraph X axes: logarithmic ticks and labels.
#pragma once

#include <string>
#include <vector>

namespace zu::charts {

// One tick of a logarithmic axis: K x 10^n at log value v.
struct LogTick {
  double v;
  int K;
  int n;
  bool labelled;
};

// Label density of a log axis from lo to hi (decades): 0 labels 1 x 10^n only, 1 also the
// even multiples, 2 every multiple.
int LogLabelDensity(double lo, double hi);
// The ticks from lo to hi; empty for non-finite bounds or more than 700 decades.
std::vector<LogTick> LogTicks(double lo, double hi);
// Plain decade label K x 10^p with digits, thousands separators when asked, the decimal
// point localized.
std::string PlainLogLabel(int K, int p, bool separators, char decimal);

}  // namespace zu::charts

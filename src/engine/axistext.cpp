// Tick steps, prefix/suffix counts and tick-label texts.
#include "engine/axistext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zu::engine {

namespace {

// The tolerance is relative to b, so steps that went through several multiplications still match
// their nominal value at every magnitude. With b zero only an exact match passes.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

double Pow10(int x) { return std::pow(10.0, x); }

// The largest power of ten not above the step, so 250 gives 100 and 12.5 gives 10. Callers compare
// a step with 1, 2, 2.5 or 5 times this to learn its leading digits. Zero, negative and non-finite
// steps answer 1 because their logarithm is unusable.
double Decade(double major) {
  if (!(major > 0.0) || !std::isfinite(major)) return 1.0;
  return std::pow(10.0, std::floor(std::log10(major)));
}

// A step that gives a usable spacing: finite and above zero.
bool Usable(double v) { return std::isfinite(v) && v > 0.0; }

}  // namespace

// Scales ten times the span into 100..1000, counting the decades in x, then picks the nearest of
// 100, 500 and 1000 and scales it back. A span of 7 gives e = 700 with x = -1, which is nearer
// 500, so the result is 50: a step of 0.5 and 14 steps. Ties go to 100 at 250 and to 1000 at 750.
double FirstTickStep(double span) {
  if (!Usable(span)) return 100.0;
  double e = span * 10.0;
  int x = 0;
  if (!(e >= 100.0 && e <= 1000.0)) {
    for (int i = 0; i < 20; ++i) {
      if (e >= 100.0) {
        e /= 10.0;
        ++x;
      } else {
        e *= 10.0;
        --x;
      }
      if (e >= 100.0 && e <= 1000.0) break;
    }
  }
  if (e > 500.0) return std::fabs(e - 500.0) < std::fabs(e - 1000.0) ? 500.0 * Pow10(x) : 100.0 * Pow10(x + 1);
  return std::fabs(e) > std::fabs(e - 500.0) ? 500.0 * Pow10(x) : 100.0 * Pow10(x);
}

// Steps are times 100 here, so decade 10 covers steps of 0.1 and up: 10 becomes 12.5 (1/8), 20
// becomes 25 (1/4) and 50 stays 1/2. Steps of decade 100 or more leave both values untouched, so
// the caller must have set the minor step beforehand.
void RoundToBinaryFraction(double* major, double* minor) {
  const double l = Decade(*major);
  double m = *major;
  if (Near(l, 10.0)) {
    if (Near(m, 2 * l) || Near(m, l)) m *= 1.25;
    *minor = m / 4.0;
  } else if (Near(l, 1.0)) {
    // In hundredths, 5 becomes 6.25 (1/16), while 1 and 2 both become 3.125 (1/32).
    if (Near(m, 5 * l)) m *= 1.25;
    else if (Near(m, l)) m *= 3.125;
    else if (Near(m, 2 * l)) m *= 1.5625;
    *minor = m / 2.0;
  } else if (l < 1.0) {
    // For decade 0.1 all three cases meet at 1.5625, which is 1/64.
    if (Near(m, 5 * l)) m = 5 * l * 3.125;
    else if (Near(m, l)) m = l * 15.625;
    else if (Near(m, 2 * l)) m = 2 * l * 7.8125;
    *minor = m / 2.0;
  }
  *major = m;
}

int SpacingDecimals(double major100) {
  // "%.7f" of the largest double needs 317 characters.
  char text[400];
  int n = std::snprintf(text, sizeof text, "%.7f", major100 / 100.0);
  if (n < 0) return 0;
  if (n >= static_cast<int>(sizeof text)) n = static_cast<int>(sizeof text) - 1;
  // Reversing puts the trailing zeros first, so the distance from the first nonzero digit to the
  // point is the number of decimals. 12.5 prints as "0.1250000", reversed "0000521.0", and gives 7
  // - 4 = 3. The point is in the search set too, so a whole number stops there and gives 0.
  std::reverse(text, text + n);
  const char* dot = std::strchr(text, '.');
  const char* first = std::strpbrk(text, "123456789.");
  if (!dot || !first) return 0;
  return static_cast<int>(dot - first);
}

// Takes the manual spacings or a first guess, fits the guess to the axis, then derives the
// decimals from the final major step. Manual steps skip the fitting, and a band scale needs only a
// manual major step.
TickStep ChooseTickStep(const TickScale& s, char* format, size_t formatSize) {
  TickStep t;
  bool manual = s.manual;
  if (manual && Usable(s.manualMajor) && Usable(s.manualMinor)) {
    t.major = s.manualMajor * 100.0;
    t.minor = s.manualMinor * 100.0;
  } else if (manual && s.bands && Usable(s.manualMajor)) {
    t.major = t.minor = s.manualMajor * 100.0;
  } else {
    // A manual spacing that is not a usable number is chosen automatically.
    manual = false;
    t.major = FirstTickStep(s.span);
    t.minor = t.major / 5.0;
    if (s.binary) RoundToBinaryFraction(&t.major, &t.minor);
  }

  if (s.fit && !manual) {
    // Enlarging and shrinking can undo each other, so the rounds are bounded.
    for (int round = 0; round < 50; ++round) {
      bool changed = false;
      const double l = Decade(t.major);
      if (s.bands) {
        // The number of bands the step cuts the span into; 6 to 14 are accepted. Growing runs 1,
        // 2.5, 5, 10, and shrinking takes 2.5 to 2 rather than 1.25, which keeps the steps round.
        const double n = s.span / (t.major / 100.0);
        if (n > 14.0) {
          t.major *= (Near(t.major, 5 * l) || Near(t.major, 2.5 * l)) ? 2.0 : 2.5;
          t.minor = t.major / 5.0;
          changed = true;
        } else if (n < 6.0) {
          t.major *= Near(t.major, 2.5 * l) ? 0.8 : 0.5;
          t.minor = t.major / 2.0;
          changed = true;
        }
      } else if (t.minor * s.units / 150.0 < s.imageWidth * 0.0083333) {
        // Reached when minor ticks are too close: with an image width of 5000, under about 62.5
        // logical units apart. Below a step of 1, binary scales mostly double, as in 12.5, 25, 50,
        // 100, to stay on binary fractions.
        if (s.binary && l < 99.0) {
          if (Near(t.major, 5 * l)) t.major *= 2.0;
          else if (Near(t.major, 2 * l) || Near(t.major, l)) t.major *= 1.25;
          else t.major *= 2.0;
          t.minor = t.major / 4.0;
        } else {
          t.major *= (Near(t.major, 5 * l) || Near(t.major, 2.5 * l)) ? 2.0 : 2.5;
          t.minor = t.major / 5.0;
        }
        changed = true;
      } else if (t.major * s.units / 50.0 > s.room) {
        // Reached when one major step takes more than half the axis length. The factor 0.625
        // brings 20 to 12.5, back onto a binary fraction.
        if (s.binary && l < 99.0) t.major *= Near(t.major, 2 * l) ? 0.625 : 0.5;
        else t.major *= Near(t.major, 2.5 * l) ? 0.8 : 0.5;
        t.minor = t.major / 2.0;
        changed = true;
      }
      if (!changed || !Usable(t.major)) break;
    }
  }

  int d = SpacingDecimals(t.major);
  if (s.binary && t.major < 100.0 && d >= 1 && d <= 3) d = 4;
  d = std::clamp(d, 0, 9);
  // Set before leastDecimals is applied, so that minimum changes the printed format but not the
  // width the layout reserves. Two decimals are stored as 3, with the point counted.
  t.decimalsField = d >= 1 ? d + 1 : d;
  if (s.leastDecimals > d) d = s.leastDecimals;
  d = std::clamp(d, 0, 9);
  t.formatDecimals = d;
  if (format && formatSize) std::snprintf(format, formatSize, s.zeroPadded ? "%%03.%df" : "%%.%df", d);
  return t;
}

// Lengths are raw, with commas and mask zeros still counted: "$,0|%" gives prefix 3, suffix 1,
// mask 1 and separators. Without a "|" both lengths stay 0, but the mask and comma are still read.
PrefixSuffixCounts CountPrefixSuffix(const char* text) {
  PrefixSuffixCounts c;
  if (!text || !*text) return c;
  const char* first = std::strchr(text, '|');
  const char* last = std::strrchr(text, '|');
  if (first && first > text) c.prefixLength = static_cast<int>(first - text);
  if (last && last[1]) c.suffixLength = static_cast<int>(std::strlen(last + 1));
  const char* z0 = std::strchr(text, '0');
  const char* z1 = std::strrchr(text, '0');
  if (z0) c.maskDecimals = static_cast<int>(z1 - z0) + 1;
  c.separators = std::strchr(text, ',') != nullptr;
  return c;
}

void DisplayedPrefixSuffix(const char* text, const PrefixSuffixCounts& c, std::string* prefix,
                           std::string* suffix) {
  prefix->clear();
  suffix->clear();
  if (!text || !*text) return;
  const int len = static_cast<int>(std::strlen(text));
  const char* z0 = std::strchr(text, '0');
  const int m0 = z0 ? static_cast<int>(z0 - text) : -1;
  // Without a "0" the range runs from -1 to -2, which is empty, so no character is dropped as
  // mask.
  const int m1 = z0 ? static_cast<int>(std::strrchr(text, '0') - text) : -2;
  auto shown = [&](int i) { return text[i] != ',' && !(i >= m0 && i <= m1); };
  for (int i = 0; i < c.prefixLength && i < len; ++i)
    if (shown(i)) *prefix += text[i];
  const char* last = std::strrchr(text, '|');
  if (!last) return;
  const int start = static_cast<int>(last - text) + 1;
  for (int i = start; i < start + c.suffixLength && i < len; ++i)
    if (shown(i)) *suffix += text[i];
}

// A minus sign counts as a character, so -1200 gives 5. An overlong text's -1 loses to the other
// extreme's length.
int MaxIntegerDigits(double min, double max, int power, int logFlag) {
  if (power && logFlag) {
    min += power;
    max += power;
  }
  auto length = [](double v) {
    char buffer[15];
    int n = std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return (n < 0 || n >= static_cast<int>(sizeof buffer)) ? -1 : n;
  };
  return std::max(length(min), length(max));
}

// For "-1234567.5" the digits span 1 to 8, so commas go in at 5 and then 2, giving "-1,234,567.5".
void InsertThousandsSeparators(std::string* text) {
  std::string& t = *text;
  size_t start = (!t.empty() && t[0] == '-') ? 1 : 0;
  size_t end = start;
  while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
  const int n = static_cast<int>(end - start);
  // From the rightmost group first, so the earlier positions stay valid.
  if (n >= 4) t.insert(end - 3, 1, ',');
  if (n >= 7) t.insert(end - 6, 1, ',');
  if (n >= 10) t.insert(end - 9, 1, ',');
}

void LocalizeDecimal(std::string* text, char decimal) {
  if (!decimal || decimal == '.') return;
  size_t p = text->find('.');
  if (p != std::string::npos) (*text)[p] = decimal;
}

std::string LinearTickLabel(double value, const LinearLabelRule& r) {
  char buffer[400];
  int n = std::snprintf(buffer, sizeof buffer, r.format ? r.format : "%.0f", value);
  if (n < 0) n = 0;
  // snprintf returns the length it wanted, which can exceed the buffer.
  n = std::min({n, r.maxChars, static_cast<int>(sizeof buffer) - 1});
  std::string text(buffer, static_cast<size_t>(n));

  if (r.fractions && r.major < 1.0 && r.major > 0.0) {
    size_t dot = text.find('.');
    if (dot != std::string::npos) {
      const double f = std::atof(text.c_str() + dot);
      // The number of major steps in the fraction: 2.75 at a spacing of 0.125 gives 6 of 8,
      // reduced below to "2 3/4". A spacing outside the table keeps its decimals.
      const double q = std::trunc(f / r.major);
      if (q == 0.0) {
        text.erase(dot);
      } else {
        static constexpr struct { double spacing; int den; } kDen[] = {
            {0.5, 2}, {0.25, 4}, {0.125, 8}, {0.0625, 16}, {0.03125, 32}, {0.015625, 64}};
        int den = 0;
        for (const auto& d : kDen)
          if (r.major == d.spacing) den = d.den;
        if (den) {
          int num = static_cast<int>(q);
          while (num % 2 == 0 && den > 1) {
            num /= 2;
            den /= 2;
          }
          text.erase(dot);
          text += ' ' + std::to_string(num) + '/' + std::to_string(den);
        }
      }
    }
  }
  if (r.separators >= 1) InsertThousandsSeparators(&text);
  // Must follow the fraction step, which looks for ".", and precede the prefix and suffix, whose
  // own points stay as written.
  LocalizeDecimal(&text, r.decimal);

  const char* ps = r.prefixSuffix ? r.prefixSuffix : "";
  if (*ps) {
    PrefixSuffixCounts c = CountPrefixSuffix(ps);
    std::string prefix, suffix;
    DisplayedPrefixSuffix(ps, c, &prefix, &suffix);
    text = prefix + text + suffix;
  }
  return text;
}

// Built from characters, without rounding: i = 3 gives "300" for e = 2 and ".03" for e = -2. An i
// of 10 writes 1 without raising e.
std::string LogTickNumber(int i, int e) {
  // Decades beyond what a double holds never reach here from data; the text is bounded anyway.
  e = std::clamp(e, -330, 330);
  const char digit = static_cast<char>('0' + (i >= 10 ? 1 : std::clamp(i, 1, 9)));
  if (e >= 0) {
    std::string text(1, digit);
    text.append(static_cast<size_t>(e), '0');
    return text;
  }
  std::string text(1, '.');
  text.append(static_cast<size_t>(-e - 1), '0');
  text += digit;
  return text;
}

// The last two integer digits go after the "+": "120.5" becomes "1+20.5", while "50" becomes
// "0+50".
std::string StationLabel(const std::string& text) {
  size_t dot = text.find('.');
  size_t end = dot == std::string::npos ? text.size() : dot;
  std::string out;
  if (end < 3) {
    out = "0+" + text;
  } else {
    out = text.substr(0, end - 2) + "+" + text.substr(end - 2);
  }
  // At most 12 characters follow the "+".
  size_t plus = out.find('+');
  if (plus != std::string::npos && out.size() > plus + 13) out.resize(plus + 13);
  return out;
}

// January and February count as months 13 and 14 of the previous year, which puts the leap day
// last. For 1 January 2000 the sum is 2519, and modulo 7 that leaves 6, Saturday.
int WeekdayOf(int day, int month, int year) {
  int m = month, y = year;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  int w = (day + (26 * (m + 1)) / 10 + (125 * y) / 100 - y / 100 + y / 400 - 1) % 7;
  return w < 0 ? w + 7 : w;
}

}  // namespace zu::engine

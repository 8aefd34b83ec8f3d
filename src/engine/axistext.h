// The arithmetic and text rules of the graph axes that need no object: tick-step choice, the
// decimals of a spacing, prefix/suffix counts and the texts of linear, logarithmic and date
// tick labels. BaseGrph's layout and axis drawing call them with its fields.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <string>

namespace zu::engine {

// What ComputeTickStep decides for one scale; spacings are held times 100.
struct TickStep {
  double major = 100.0;
  double minor = 20.0;
  int decimalsField = 0;  // the label decimals the layout widens for (counts the ".")
  int formatDecimals = 0;  // the digit of the printf format
};

// What one scale hands the tick-step choice.
struct TickScale {
  double span = 0.0;
  double units = 0.0;      // logical units per value unit
  int room = 0;            // logical length of the axis
  int imageWidth = 5000;
  bool manual = false;
  double manualMajor = 0.0;  // given spacings (not times 100)
  double manualMinor = 0.0;
  bool binary = false;     // binary-fraction steps
  bool fit = true;         // run the fitting loop
  bool bands = false;      // contour band scale: fit by band count instead of units
  int leastDecimals = 0;
  bool zeroPadded = false;  // "%03." format (station labels)
};

// The first nice step of a span: 1 or 5 times a power of ten giving 5..25 steps, times 100.
double FirstTickStep(double span);
// Rounds a nice step to binary fractions; returns the minor step that goes with it.
void RoundToBinaryFraction(double* major, double* minor);
// Significant decimals of a spacing (times 100), read from "%.7f" of it.
int SpacingDecimals(double major100);
// The complete choice for one scale, and its label format into format (16 bytes).
TickStep ChooseTickStep(const TickScale& scale, char* format, size_t formatSize);

// Counts of a prefix/suffix text: "prefix|suffix", with "," asking for thousands separators
// and a run of "0" giving the least decimals.
struct PrefixSuffixCounts {
  int prefixLength = 0;
  int suffixLength = 0;
  int maskDecimals = 0;
  bool separators = false;  // the text holds ","
};
PrefixSuffixCounts CountPrefixSuffix(const char* text);
// The prefix and suffix as shown: the counted characters without any "," and without the mask
// run (first "0" to last "0"); the suffix is taken after the last "|".
void DisplayedPrefixSuffix(const char* text, const PrefixSuffixCounts& counts, std::string* prefix,
                           std::string* suffix);

// Longer of "%.0f" of min and max (power added to both when power and logFlag are set); a text
// of 15 characters or more counts as -1.
int MaxIntegerDigits(double min, double max, int power, int logFlag);

// Separator count for n integer digits: one per group of three above the first.
inline int SeparatorCount(int n) { return (n >= 10) + (n >= 7) + (n >= 4); }

// Inserts "," into the integer part of a number text (at most three separators).
void InsertThousandsSeparators(std::string* text);
// Replaces the first "." by the locale's decimal character (when it is another one).
void LocalizeDecimal(std::string* text, char decimal);

// The rules of one linear tick label.
struct LinearLabelRule {
  const char* format = "%.0f";
  int maxChars = 15;     // 17 for X, 15 for Y
  int separators = 0;    // the axis's separator count
  bool fractions = false;
  double major = 1.0;    // major spacing (not times 100), for fractions
  char decimal = '.';
  const char* prefixSuffix = "";
};
std::string LinearTickLabel(double value, const LinearLabelRule& rule);

// Plain text of a logarithmic tick: i (1 for 10) times 10^e.
std::string LogTickNumber(int i, int e);

// Station text of a number ("12+50", "0+5.0").
std::string StationLabel(const std::string& text);

// Weekday of a date, 0 = Sunday.
int WeekdayOf(int day, int month, int year);

}  // namespace zu::engine

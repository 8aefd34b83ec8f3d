// Serial dates broken down and built up for the chart types' date axes: days since
// 30 December 1899 (format 1) or since the year 1 (format 2), the fraction the time of day.
#pragma once

#include <zodorodu.h>

namespace zu::charts {

// Fills date from a serial; FALSE (date untouched) for a serial that is not finite, not
// above 0 or beyond 32 bits, or an unknown format.
bool DecodeSerial(double serial, int mode, ZUDateTime* date);
// The serial of a date (month and day may run past their ranges and carry on).
double EncodeSerial(const ZUDateTime& date, int mode);

}  // namespace zu::charts

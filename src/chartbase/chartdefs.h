// Records shared by the chart classes: the last key-down message, the graph location of the
// last hot-spot test, text measurement descriptions, the per-pass pen and brush caches and
// the record of a text export.
#pragma once

#include <zodorodu_types.h>

#include <cstdint>

class NCUIntArray;

// The three arguments of the last key-down message the chart's window received.
struct KEYDATA {
  int32_t nVirtKey;
  int32_t nRepeat;
  int32_t nFlags;
};
static_assert(sizeof(KEYDATA) == 12);

// Axis and values under the point last given to the graph engine's hot-spot test.
struct GraphLocation {
  int32_t nAxis;
  int32_t nReserved;
  double dX;
  double dY;
};
static_assert(sizeof(GraphLocation) == 24);

// What RBaseEnt::GetTextWidth measures: a text in a described font, followed by a number of
// "X" characters that leave room.
struct TextExtentSpec {
  int height;
  int width;
  int bold;
  int italic;
  int underline;
  const char* faceName;
  const char* text;
  int extraChars;
};

// Entries of the pen and brush caches of one drawing pass.
struct PenCacheEntry {
  HPEN pen;
  int style;
  int width;
  COLORREF colour;
};

struct BrushCacheEntry {
  HBRUSH brush;
  COLORREF colour;  // 0xFFFFFFFF for a hollow brush
};

// Tables of the caches hold this many entries; at most one less is ever used.
inline constexpr int kGdiCacheSlots = 100;

// The record of a text export: filled partly by the chart type, partly by the dialog and
// partly by the runner that owns the allocated buffers and lists.
struct TextExportOptions {
  const char* pszTypeLabels[3];
  int nTypeMask;
  int* pnSelSubsets;
  int nSelSubsets;
  int* pnSelPoints;
  int nSelPoints;
  int nDataChoice;
  int bWithLabels;
  int nStyleOption;
  int bListStyle;
  int nDataType;
  int nPrecision;
  int bRowsAreSubsets;
  int nValuesPerItem;
  int nHeaderRows;
  int nHeaderColumns;
  NCUIntArray* pRowIndexes;
  NCUIntArray* pColumnIndexes;
};

namespace zu::chartbase {

// Says once per text, on the debug output, that a path has not been built yet.
}  // namespace zu::chartbase

#include "platform/kernel/notbuilt.h"

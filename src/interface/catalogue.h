// The property catalogue: one row per property id, shared by the validator, the accessors
// and the tests. A row says what an id is (its kind, who accepts it, how it is reached);
// the member it reads and writes is bound in bindings.cpp.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdint>

namespace zu::props {

// Object types as bits, so that a row can list the types that accept it.
enum TypeMask : uint8_t {
  kGraph = 1,
  kPie = 2,
  kSGraph = 4,
  kPGraph = 8,
  kSGraph3D = 16,
  kAllTypes = 31,
};

// The bit of an object type code (300, 302, 304, 308, 312), or 0 for any other number.
uint8_t TypeBit(int32_t nObjectType);

// The value a new object (ZUcreate: constructor and InitDefaults) reads back: `value`, except
// on the types of `types1`, which read `value1`, and those of `types2`, which read `value2`.
template <class T>
struct Default {
  T value{};
  uint8_t types1 = 0;
  T value1{};
  uint8_t types2 = 0;
  T value2{};

  constexpr T On(uint8_t typeBit) const {
    return (types1 & typeBit) ? value1 : (types2 & typeBit) ? value2 : value;
  }
};

// Integer rows.
enum IntFlags : uint16_t {
  kReadOnly = 1,    // ZUnget only
  kSpecial = 2,     // more than a store (clamps, side effects)
  kPerAxis = 4,     // element m_nCurrentAxis of an array of six on graph objects
  kKeptApart = 8,   // an SGraph3D keeps its own member of the same name
  kShared = 16,     // the member belongs to RBaseEnt, shared by every type accepting it
  kNoDefault = 32,  // no fixed value on a new object (the type code, values in use before the
                    // first reinitialization); the default column does not apply
};

struct IntRow {
  int32_t id;
  const char* name;
  uint8_t types;
  uint16_t flags;
  Default<int32_t> def;
};

// Vector rows.
enum class VecKind : uint8_t {
  FloatList,
  DoubleList,
  IntList,
  ColorList,
  LabelList,
  Float,
  Double,
  Rect,
  HotSpot,
  KeyData,
  Point,
  GraphLocation,
  Polygons,
  BestFitCoeffs,  // the table of 140 doubles: cell reads only
};

enum class VecAccess : uint8_t {
  All,      // whole vector, cells and ranges
  V,        // ZUvset and ZUvget
  Set,      // ZUvset only
  Get,      // ZUvget only
  CellGet,  // ZUvgetcell and ZUvgetcellEx only
};

// The indices a cell accessor admits, every range starting at 0.
enum class Bound : uint8_t {
  None,                // no cell access
  Fixed,               // below limit
  SubsetsTimesPoints,  // below m_nSubsets x m_nPoints
  Subsets,             // below m_nSubsets
  Points,              // below m_nPoints
  Size,                // below the list's current size
  Any,                 // every index from 0 (setting grows the list)
};

struct CellRange {
  Bound bound;
  int32_t limit;
};

enum VecFlags : uint8_t {
  kVecPerAxis = 1,  // element m_nCurrentAxis of an array of six on graph objects
  kAppend = 2,      // appends new points to a data list
};

struct VecRow {
  int32_t id;
  const char* name;
  uint8_t types;
  VecKind kind;
  VecAccess access;
  CellRange set;
  CellRange get;
  int16_t labelLimit;  // characters a label keeps when set by cell
  uint8_t flags;
  // A new object's value of a Float or Double id; the element count of a list id.
  // Other kinds (records, results, write-only appends) have none.
  Default<double> def;
};

// String rows.
enum class LabelCount : uint8_t { None, Subsets, Points, SubsetsTimesPoints };

struct StrRow {
  int32_t id;
  const char* name;
  uint8_t types;
  int16_t limit;      // characters kept on setting, graph types and the others
  int16_t limit3D;    // the same on an SGraph3D
  LabelCount count;   // label ids: the label count taken from the object
  uint16_t flags;     // kPerAxis
  const char* def;    // a new object's text; null for label ids, whose text is built from the counts
};

extern const IntRow kIntRows[];
extern const std::size_t kIntRowCount;
extern const VecRow kVecRows[];
extern const std::size_t kVecRowCount;
extern const StrRow kStrRows[];
extern const std::size_t kStrRowCount;

// Row lookups by id; null when the id has no row of that family.
const IntRow* FindIntRow(int32_t id);
const VecRow* FindVecRow(int32_t id);
const StrRow* FindStrRow(int32_t id);

// The validator's rule without its debug message: 1 when objects of the type accept the id.
bool AcceptsProperty(int32_t nObjectType, int32_t nProperty);

// Sizes of the records handed through the vector accessors.
inline constexpr int kRectBytes = 16;
inline constexpr int kHotSpotBytes = 28;
inline constexpr int kKeyDataBytes = 12;
inline constexpr int kPointBytes = 8;
inline constexpr int kGraphLocationBytes = 24;
inline constexpr int kPolygonBytes = 64;
inline constexpr int kBestFitCells = 140;

}  // namespace zu::props

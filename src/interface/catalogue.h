// The property catalogue: one row per property id, shared by the validator, the accessors
// and the tests. A row says what an id is (its kind, who accepts it) and binds the member it
// reads and writes; the id is the header's macro, named once by ZU_ROW.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdint>

class RBaseEnt;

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

// How a row reaches its member on an object. The member's value on a new object is its
// initialiser (constructor and InitDefaults); the rows repeat no default.
enum class BindKind : uint8_t {
  None,    // the id keeps its own storage, or reaches a label list through its vector row
  Base,    // an RBaseEnt member, shared by every type accepting the id
  Engine,  // a BaseGrph member, with an SGraph3D member of the same name as its twin if any
  Axis,    // element m_nCurrentAxis of a BaseGrph array of six; the SGraph3D twin is one value
  Pie,     // a PieChart member
  Solid,   // an SGraph3D member
  Custom,  // a named accessor that picks the member by more than the type
};

struct Binding {
  void* (*at)(RBaseEnt&) = nullptr;  // the member on this object, or null when it has none
  BindKind kind = BindKind::None;
  bool twin3D = false;  // an SGraph3D keeps its own member of the same name

  constexpr bool PerAxis() const { return kind == BindKind::Axis; }
};

inline constexpr Binding kOwnStorage{};

// Integer rows.
enum IntFlags : uint16_t {
  kReadOnly = 1,  // ZUnget only
  kSpecial = 2,   // more than a store (clamps, side effects)
};

struct IntRow {
  int32_t id;
  const char* name;
  uint8_t types;
  uint16_t flags;
  Binding bind;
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
  kAppend = 2,  // appends new points to a data list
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
  Binding bind;  // appends bind the data list they shift into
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
  Binding bind;       // none for label ids, which are their vector rows' lists
};

// The id and name of a row, both from the header's macro.
#define ZU_ROW(macro) macro, #macro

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

// Bytes of one element of a list or of a scalar or record (0 for a label list).
constexpr int ElementBytes(VecKind k) {
  switch (k) {
    case VecKind::FloatList:
    case VecKind::IntList:
    case VecKind::ColorList:
    case VecKind::Float: return 4;
    case VecKind::DoubleList:
    case VecKind::Double:
    case VecKind::BestFitCoeffs: return 8;
    case VecKind::Rect: return kRectBytes;
    case VecKind::HotSpot: return kHotSpotBytes;
    case VecKind::KeyData: return kKeyDataBytes;
    case VecKind::Point: return kPointBytes;
    case VecKind::GraphLocation: return kGraphLocationBytes;
    case VecKind::Polygons: return kPolygonBytes;
    case VecKind::LabelList: return 0;
  }
  return 0;
}

}  // namespace zu::props

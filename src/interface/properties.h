// The property mechanism shared by the accessor families and the global record.
#pragma once

#include <zodorodu_types.h>

#include <cstdint>

#include "interface/catalogue.h"

class RBaseEnt;
class BaseGrph;

namespace zu::props {

// ZUValidateProperty: 1 when the type accepts the id, else 0 with debug message 50012
// (silent for an SGraph3D).
bool ValidateProperty(int32_t nObjectType, int32_t nProperty);

// The integer cases without the frame (lookup, validation, change flag).
bool ReadInt(RBaseEnt& o, int32_t id, int32_t& value);
int StoreInt(RBaseEnt& o, int32_t id, int32_t value);

// Gives the data lists of a large data set their full size (run after the subset or point
// count was set).
void PresizeData(RBaseEnt& o);

// Elements of the list or label list of a vector row on this object; 0 for other kinds and
// where the type has no member.
int64_t ListElements(RBaseEnt& o, const VecRow& row);

// The data cell of subset s and point p in the object's data order; -1 when either is
// negative or the cell does not fit an int.
int64_t DataCell(const RBaseEnt& o, int64_t s, int64_t p);

// The cursor's view of the graphed lists.
int32_t GraphedSubsetCount(BaseGrph& g);
int32_t GraphedSubsetAt(BaseGrph& g, int32_t position);
// Maps the cursor point v to a point number; false when v names no point.
bool ResolveCursorPoint(BaseGrph& g, int32_t v, int32_t& point);
// True when the Y value (and on SGraph and PGraph the X value) of the cell is present.
bool CellHasValue(BaseGrph& g, int32_t subset, int32_t point);

// Texts cut to a limit in bytes; a valid UTF-8 text is cut at the start of its last whole
// character.
int CutLength(const char* text, int length, int limit);

}  // namespace zu::props

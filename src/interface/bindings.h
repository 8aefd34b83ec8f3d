// Where each property id lives on an object: the member an id reads and writes, chosen by
// the object's type and, for the per-axis ids, by m_nCurrentAxis: the bindings of the
// catalogue rows.
#pragma once

#include <zodorodu_types.h>

#include <cstdint>

#include "interface/catalogue.h"

class RBaseEnt;
class CString;
class CLabelArray;
class NCFloatArray;
class NCDoubleArray;
class NCUIntArray;
class CColorArray;

namespace zu::props {

// The axis the per-axis ids address, always 0..5.
int CurrentAxis(RBaseEnt& o);

// The int member of an integer id, or null when the object's type keeps none for it (the
// page switches that a type has no page for). Not for the ids with their own storage
// (2100, 2629, 3064, 4030).
int32_t* IntMember(RBaseEnt& o, int32_t id);

// The text member of a plain string id, or null.
CString* StrMember(RBaseEnt& o, int32_t id);

// The member of a vector id: a list, a label list, a scalar or a record, as the row's kind
// says; null when the object's type has none.
void* VecMember(RBaseEnt& o, int32_t id);

// Typed views of VecMember for the list kinds.
inline NCFloatArray* FloatList(RBaseEnt& o, int32_t id) { return static_cast<NCFloatArray*>(VecMember(o, id)); }
inline NCDoubleArray* DoubleList(RBaseEnt& o, int32_t id) { return static_cast<NCDoubleArray*>(VecMember(o, id)); }
inline CLabelArray* LabelList(RBaseEnt& o, int32_t id) { return static_cast<CLabelArray*>(VecMember(o, id)); }

}  // namespace zu::props

/*
 * Streams the array of doubles through the base class's versioned-count format.
 */
#include "containers/NCDoubleArray.h"

void NCDoubleArray::Serialize(CArchive& ar) { SerializeVersionedCount(ar); }

/*
 * Streams the array of floats through the base class's versioned-count format.
 */
#include "containers/NCFloatArray.h"

void NCFloatArray::Serialize(CArchive& ar) { SerializeVersionedCount(ar); }

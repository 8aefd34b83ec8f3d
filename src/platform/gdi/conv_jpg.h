// The JPEG conversion routine: a packed DIB in a global memory block to a JPEG file.
#pragma once

#include <zodorodu_types.h>

// Writes the DIB (40-byte or 12-byte header, colour table, bottom-up rows) as a baseline
// JPEG of quality 75, grey when every colour-table entry is grey and in colour otherwise,
// with one comment marker naming the library. Opens and closes the file itself; nonzero on
// success, 0 for a bad block or name or a failed write (no file is left then).
ZU_EXTERN_C int DibToJpegFile(LPCSTR fileName, HGLOBAL dib);

// Windows metafiles: recording through a metafile DC, playing onto any DC, copies and bits.
//
// A metafile is held as the real 16-bit record stream (METAHEADER and records), so its bits
// in and out are byte copies and playing it interprets those records with the GDI functions
// on the target DC. Playing into another metafile DC therefore records the picture again.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/wmf_format.h"

// A memory metafile DC for a null file name, else one whose stream is also written to that
// file (as a disk metafile) when it is closed.
ZU_API HDC CreateMetaFile(LPCSTR file);
// Ends recording and deletes the DC; 0 for a DC that is not a metafile DC (or when the file
// of a disk metafile could not be written).
ZU_API HMETAFILE CloseMetaFile(HDC hdc);
ZU_API BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf);
// A new metafile with the same bits; with a file name the bits are also written there.
ZU_API HMETAFILE CopyMetaFile(HMETAFILE hmf, LPCSTR file);
// The size of the bits for a null buffer, else the bytes copied (0 when size is too small).
ZU_API UINT GetMetaFileBitsEx(HMETAFILE hmf, UINT size, LPVOID buffer);
// A metafile from a stream that passes every check of the record format, else 0.
ZU_API HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data);
ZU_API BOOL DeleteMetaFile(HMETAFILE hmf);

namespace zu::gdi {

// The bits of a live metafile, or null.
const wmf::Stream* MetaFileBits(HMETAFILE hmf);

// The placeable-file header for a picture of cx × cy hundredths of a millimetre: bounding
// box 0, 0, cx / 2.54, cy / 2.54 in thousandths of an inch (single precision, truncated,
// low 16 bits kept), 1000 units per inch.
wmf::PlaceableHeader PlaceableHeaderFor(int cx, int cy);

// Writes a placeable metafile file (22-byte header, then the bits) with checked writes.
BOOL WritePlaceableMetaFile(LPCSTR path, HMETAFILE hmf, int cx, int cy);

// For tests: a metafile played into a recording goes record by record through the DC's
// calls (as onto any other DC) rather than copying what would be recorded unchanged.
void PlayIntoRecordingsRecordByRecord(bool on);

}  // namespace zu::gdi

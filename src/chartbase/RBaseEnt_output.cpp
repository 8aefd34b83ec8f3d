// Image output: the export driver and the copies of the built image to the clipboard and
// to files as metafile, bitmap, DIB, JPEG and OLE object.
#include "chartbase/RBaseEnt.h"

#include <zodorodu_host.h>

int RBaseEnt::LaunchExport() { ZU_NOT_BUILT("RBaseEnt::LaunchExport"); return 0; }
BOOL RBaseEnt::CopyMetaToClipboard(int, int) { ZU_NOT_BUILT("RBaseEnt::CopyMetaToClipboard"); return 0; }
BOOL RBaseEnt::CopyMetaToFile(int, int, LPCSTR) { ZU_NOT_BUILT("RBaseEnt::CopyMetaToFile"); return 0; }
BOOL RBaseEnt::CopyBitmapToClipboard(int, int) { ZU_NOT_BUILT("RBaseEnt::CopyBitmapToClipboard"); return 0; }
BOOL RBaseEnt::CopyBitmapToFile(int, int, LPCSTR) { ZU_NOT_BUILT("RBaseEnt::CopyBitmapToFile"); return 0; }
BOOL RBaseEnt::CopyJpegToClipboard(int, int) { ZU_NOT_BUILT("RBaseEnt::CopyJpegToClipboard"); return 0; }
BOOL RBaseEnt::CopyJpegToFile(int, int, LPCSTR) { ZU_NOT_BUILT("RBaseEnt::CopyJpegToFile"); return 0; }
BOOL RBaseEnt::CopyOleToClipboard(int, int) { ZU_NOT_BUILT("RBaseEnt::CopyOleToClipboard"); return 0; }
HGLOBAL RBaseEnt::DibFromBitmap(HBITMAP, DWORD, WORD, HPALETTE) { ZU_NOT_BUILT("RBaseEnt::DibFromBitmap"); return 0; }
BOOL RBaseEnt::WriteDibFile(HFILE, HGLOBAL) { ZU_NOT_BUILT("RBaseEnt::WriteDibFile"); return 0; }
BOOL RBaseEnt::GetDibInfo(HGLOBAL, BITMAPINFOHEADER*) { ZU_NOT_BUILT("RBaseEnt::GetDibInfo"); return 0; }
WORD RBaseEnt::GetDibColorCount(const BITMAPINFOHEADER*) { return 0; }
WORD RBaseEnt::GetPaletteSize(const BITMAPINFOHEADER*) { return 0; }

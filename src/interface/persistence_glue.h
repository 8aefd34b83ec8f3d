// What persistence needs of the rest of the library: the registry, debug messages, object
// life and image rebuilding, and the archive over a memory file.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <vector>

#include "interface/persistence.h"

class RBaseEnt;

namespace zu::persist {

inline constexpr UINT kDbgInvalidLoadArgument = 50016;
inline constexpr UINT kDbgInvalidStoreArgument = 50017;
inline constexpr UINT kDbgObjectDataInvalid = 50021;

// The registered object of a handle, or null; Lookup sends debug message 50009 for an unknown one.
RBaseEnt* FindObject(int32_t hObject);
RBaseEnt* LookupObject(int32_t hObject);
void DebugMessage(UINT id);

// Writes the object's whole stream through a storing archive over a memory file.
StreamBytes WriteStream(RBaseEnt& object, BOOL partial);
// The length of the object's stream, and the stream written into a block of exactly that
// length (raises the framework's archive exception when the two disagree).
size_t StreamLength(RBaseEnt& object, BOOL partial);
void WriteStreamInto(RBaseEnt& object, BOOL partial, BYTE* block, size_t length);

// Reads a stream through a loading archive over exactly these bytes; raises the framework's
// exceptions. *version receives the stream version the archive recorded. With largestBulk
// the read only guards: the element arrays are checked and skipped, not read, and
// *largestBulk receives the largest element count among them.
void ReadStream(RBaseEnt& object, const BYTE* data, size_t size, BOOL partial, DWORD* version,
                DWORD* largestBulk = nullptr);

// Loaded cursor handles name cursors of the process that stored them. One that names no
// cursor of this process becomes 0, so that the object takes its built-in cursor again.
void ForgetForeignCursors(RBaseEnt& object);

// ZUreinitialize and ZUresetimage(h, 0, 0) after a file was loaded.
void RebuildAfterLoad(int32_t hObject);
// A visible child window object of the type, or 0.
int32_t CreateChartWindow(int32_t type, const RECT* rect, HWND parent, int32_t nID);
void DestroyObject(int32_t hObject);

}  // namespace zu::persist

/*
 * Locks the global block, passes its bytes to WriteJpegFile and returns 1 or 0, turning a thrown
 * exception into 0.
 */
#include "platform/gdi/conv_jpg.h"

#include <zodorodu_gdi.h>

#include "platform/gdi/bmpfile.h"

int DibToJpegFile(LPCSTR fileName, HGLOBAL dib) {
  try {
    if (!fileName || !*fileName || !dib) return 0;
    const std::size_t size = GlobalSize(dib);
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(dib));
    if (!bytes) return 0;
    // The destructor releases the lock on return and on a throw alike.
    struct Unlock {
      HGLOBAL h;
      ~Unlock() { GlobalUnlock(h); }
    } unlock{dib};
    return zu::gdi::WriteJpegFile(fileName, bytes, size) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

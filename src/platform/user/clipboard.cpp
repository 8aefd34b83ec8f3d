// The clipboard: in-process, with Windows' rules for opening, emptying and ownership.
// Data set with SetClipboardData belong to the clipboard; EmptyClipboard (or a later
// SetClipboardData of the same format) frees them as their kind requires.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

// Keeps an in-process clipboard: a list of format and handle pairs, plus the windows that opened
// and own it. The usual order is OpenClipboard, EmptyClipboard, SetClipboardData, CloseClipboard;
// emptying frees the data and makes the opener the owner. Handles stored here are released through
// FreeData, by kind of format.
struct Clipboard {
  bool open = false;
  HWND opener = 0;
  HWND owner = 0;
  std::vector<std::pair<UINT, HANDLE>> formats;  // in the order they were set
  std::vector<std::string> names;                 // registered formats from 0xC000
};

Clipboard& C() {
  // Never deleted, so the state stays usable while other statics are destroyed at exit.
  static Clipboard* c = new Clipboard;
  return *c;
}

bool IsGdiFormat(UINT f) { return f == CF_BITMAP || f == CF_PALETTE || (f >= CF_GDIOBJFIRST && f <= CF_GDIOBJLAST); }

void FreeData(UINT format, HANDLE data) {
  if (!data) return;
  if (IsGdiFormat(format)) {
    DeleteObject(data);
  } else if (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) {
    // Private formats are their owner's to free (WM_DESTROYCLIPBOARD).
  } else if (format == CF_METAFILEPICT) {
    // The picture block refers to a separate metafile, which must be deleted while the block can
    // still be read.
    if (auto* mfp = static_cast<METAFILEPICT*>(GlobalLock(data))) {
      DeleteMetaFile(mfp->hMF);
      GlobalUnlock(data);
    }
    GlobalFree(data);
  } else {
    GlobalFree(data);
  }
}

// Whether a handle is data the format can hold.
bool ValidData(UINT format, HANDLE data) {
  if (IsGdiFormat(format)) {
    DWORD type = GetObjectType(data);
    // CF_BITMAP insists on a bitmap; the other GDI formats take whatever GetObjectType recognizes.
    return format == CF_BITMAP ? type == OBJ_BITMAP : type != 0;
  }
  size_t size = GlobalSize(data);
  if (format == CF_METAFILEPICT) return size >= sizeof(METAFILEPICT);
  return size > 0;
}

void FreeAll() {
  Clipboard& c = C();
  auto formats = std::move(c.formats);
  c.formats.clear();
  for (auto& [f, h] : formats) FreeData(f, h);
}

}  // namespace

void ClipboardOwnerDestroyed(HWND h) {
  Clipboard& c = C();
  // Closes the clipboard on behalf of a vanished opener; otherwise other windows could not open
  // it.
  if (c.open && c.opener == h) {
    c.open = false;
    c.opener = 0;
  }
  if (c.owner == h) c.owner = 0;  // the data stay readable
}

void ResetClipboard() {
  FreeAll();
  C().open = false;
  C().opener = C().owner = 0;
}

}  // namespace zu::user

using namespace zu::user;

namespace {

std::string Lower(LPCSTR s) {
  std::string out;
  for (; *s; ++s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
  return out;
}
}  // namespace

BOOL OpenClipboard(HWND owner) {
  Clipboard& c = C();
  if (owner && !W(owner)) return FALSE;
  // Opening again with the same window succeeds but isn't counted, so one CloseClipboard ends it.
  if (c.open) return c.opener == owner ? TRUE : FALSE;
  c.open = true;
  c.opener = owner;
  return TRUE;
}

BOOL CloseClipboard(void) {
  Clipboard& c = C();
  if (!c.open) return FALSE;
  c.open = false;
  c.opener = 0;
  return TRUE;
}

BOOL EmptyClipboard(void) {
  return Guarded<BOOL>("EmptyClipboard", FALSE, [&]() -> BOOL {
    Clipboard& c = C();
    if (!c.open) return FALSE;
    // Sent before FreeAll, while the old owner can still reach the private data it has to free
    // itself.
    if (c.owner && W(c.owner)) Send(c.owner, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
    c.owner = c.opener;
    return TRUE;
  });
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  return Guarded<HANDLE>("SetClipboardData", 0, [&]() -> HANDLE {
    Clipboard& c = C();
    if (!c.open || format == 0) return 0;
    if (!data) {
      ZU_NOT_BUILT("delayed clipboard rendering (SetClipboardData with no data)");
      return 0;
    }
    if (!ValidData(format, data)) return 0;  // the caller keeps what it could not hand over
    for (auto& [f, h] : c.formats) {
      if (f == format) {
        // Setting the same handle again must not free it, since it stays in the list.
        if (h != data) FreeData(f, h);
        h = data;
        return data;
      }
    }
    c.formats.emplace_back(format, data);
    return data;
  });
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = C();
  if (!c.open) return 0;
  // The handle still belongs to the clipboard, so the caller must not free it.
  for (auto& [f, h] : c.formats)
    if (f == format) return h;
  return 0;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  for (auto& [f, h] : C().formats)
    if (f == format) return TRUE;
  return FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  Clipboard& c = C();
  if (!c.open) return 0;
  if (format == 0) return c.formats.empty() ? 0 : c.formats.front().first;
  // Each answer is passed back in to get the next format. SetClipboardData keeps formats unique,
  // so the walk ends with 0 after the last.
  for (size_t i = 0; i < c.formats.size(); ++i)
    if (c.formats[i].first == format) return i + 1 < c.formats.size() ? c.formats[i + 1].first : 0;
  return 0;
}

int CountClipboardFormats(void) { return static_cast<int>(C().formats.size()); }

UINT RegisterClipboardFormat(LPCSTR name) {
  return Guarded<UINT>("RegisterClipboardFormat", 0, [&]() -> UINT {
    if (!name || !*name || std::strlen(name) > 255) return 0;
    auto& names = C().names;
    std::string key = Lower(name);
    for (size_t i = 0; i < names.size(); ++i)
      if (Lower(names[i].c_str()) == key) return static_cast<UINT>(0xC000 + i);
    // 0x4000 names fill the range from 0xC000 to 0xFFFF.
    if (names.size() >= 0x4000) return 0;
    names.emplace_back(name);
    return static_cast<UINT>(0xC000 + names.size() - 1);
  });
}

int GetClipboardFormatName(UINT format, LPSTR buffer, int size) {
  auto& names = C().names;
  // Testing the lower bound first keeps the unsigned subtraction from wrapping.
  if (format < 0xC000 || format - 0xC000 >= names.size() || !buffer || size <= 0) return 0;
  const std::string& n = names[format - 0xC000];
  // The name is cut to fit: 10 characters with size 5 give 4 and a zero, and the answer is 4.
  int len = static_cast<int>(std::min<size_t>(n.size(), size - 1));
  std::memcpy(buffer, n.data(), len);
  buffer[len] = 0;
  return len;
}

// An owner whose window is gone is reported as 0.
HWND GetClipboardOwner(void) { return W(C().owner) ? C().owner : 0; }
HWND GetOpenClipboardWindow(void) { return C().open ? C().opener : 0; }

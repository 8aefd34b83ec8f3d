// Built-in resources and the resource module in effect.
#include "resources/resources.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// The text sources, one after the other: one resource text in the bundle format.
const char kBuiltin[] =
#include "resources/strings.rc"
#include "resources/cursors.rc"
#include "resources/dialogs.rc"
    ;

}  // namespace

namespace zu::resources {

// Runs ahead of each lookup in FindText and LoadString, so neither depends on start-up having
// called it. The set is filled completely before the library's module receives it, and later calls
// pass straight through.
void InstallBuiltins() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto set = std::make_shared<zu::kernel::ResourceSet>();
    std::string error;
    if (!zu::kernel::ParseResources(kBuiltin, set.get(), &error)) {
      // A fault in strings.rc is a build fault; say so loudly instead of going quiet.
      std::fprintf(stderr, "zodorodu: built-in resources are invalid: %s\n", error.c_str());
      // A plain return still counts as done for call_once, so a failed parse is reported once and
      // not tried again.
      return;
    }
    zu::kernel::SetModuleResources(zu::kernel::LibraryModule(), std::move(set));
  });
}

HINSTANCE ResourceModule() { return zu::kernel::ResourceModule(); }

void SetResourceModule(HINSTANCE module) { zu::kernel::SetResourceModule(module); }

// Keeps a missing text apart from an empty one: on false, out is left untouched, which is why Text
// can answer "" for both.
bool FindText(UINT id, std::string* out) {
  InstallBuiltins();
  auto set = zu::kernel::ModuleResources(ResourceModule());
  if (!set) return false;
  auto it = set->strings.find(id);
  if (it == set->strings.end()) return false;
  if (out) *out = it->second;
  return true;
}

std::string Text(UINT id) {
  std::string text;
  FindText(id, &text);
  return text;
}

std::string TextOr(UINT id, const char* fallback, size_t maxBytes) {
  std::string buffer(maxBytes + 1, '\0');
  // With maxBytes 255 the buffer has 256 bytes, the last one for the terminator. A missing and an
  // empty text both give 0 here, so both end in the fallback.
  if (::LoadString(ResourceModule(), id, buffer.data(), static_cast<int>(buffer.size())) > 0) return buffer.c_str();
  return fallback;
}

const char* BuiltinText() { return kBuiltin; }

}  // namespace zu::resources

ZU_EXTERN_C int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer || cchBufferMax <= 0) return 0;
  // Emptied before the lookup, so the failure returns below leave an empty string.
  lpBuffer[0] = '\0';
  try {
    zu::resources::InstallBuiltins();
    auto set = zu::kernel::ModuleResources(hInstance);
    if (!set) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    auto it = set->strings.find(uID);
    if (it == set->strings.end()) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return 0;
    }
    size_t n = it->second.size();
    // cchBufferMax is at least 1 here, so the subtraction cannot wrap. "Hello" into 4 bytes gives
    // n = 3 and "Hel" with its terminator.
    if (n > static_cast<size_t>(cchBufferMax) - 1) n = static_cast<size_t>(cchBufferMax) - 1;
    std::memcpy(lpBuffer, it->second.data(), n);
    lpBuffer[n] = '\0';
    return static_cast<int>(n);
  } catch (...) {
    // An exception must not leave through the C interface, so it becomes the same 0 as a missing
    // text.
    return 0;
  }
}

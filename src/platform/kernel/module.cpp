// Modules: the library itself and resource bundles loaded in place of a resource library.
#include "platform/kernel/handles.h"

#include <cerrno>
#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

// The limit is inclusive: LoadLibrary refuses only sizes above it, so a file of exactly 16 MiB
// still loads.
constexpr off_t kMaxBundleBytes = off_t{16} << 20;

struct Module {
  std::string path;  // empty for the library itself
  // Starts at 1 for the load that creates the entry; each further LoadLibrary of the same path
  // adds one.
  unsigned refs = 1;
  // Shared and const, so a set obtained through ModuleResources outlives FreeLibrary or a
  // replacement for as long as its holder keeps it.
  std::shared_ptr<const zu::kernel::ResourceSet> resources;
};

struct ModuleTable {
  // Guards the modules' fields and the library handle. The handle table locks single calls only,
  // so a pointer from Get is to be used only while this lock is held.
  std::mutex lock;
  zu::kernel::HandleTable<Module> modules;
  HMODULE library = 0;
};

ModuleTable& Modules() {
  // Never deleted, so calls made during static destruction still find the table.
  static ModuleTable* table = new ModuleTable;
  return *table;
}

// Must be called with the table locked.
HMODULE LibraryLocked(ModuleTable& t) {
  // The library's entry is made on first demand, with an empty resource set that
  // SetModuleResources can replace.
  if (!t.library) {
    auto m = std::make_shared<Module>();
    m->resources = std::make_shared<zu::kernel::ResourceSet>();
    t.library = t.modules.Add(std::move(m));
  }
  return t.library;
}

bool SameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  // The loop stops at the shorter text's end, so both must end together: "ab" against "abc"
  // compares the terminator with 'c' and fails.
  return *a == *b;
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// The file a module name stands for, or "" when there is none.
std::string ResolveModulePath(const char* name) {
  // Only the bare name, in any letter case, goes to the environment variable; "/opt/rovura32.dll"
  // has a slash and is taken as a path below.
  if (SameText(BaseName(name), "rovura32.dll") && !std::strchr(name, '/')) {
    const char* env = std::getenv("ZU_RESOURCE_LIBRARY");
    return env ? env : "";
  }
  if (std::strchr(name, '/')) return name;
  return "";
}

}  // namespace

namespace zu::kernel {

HMODULE LibraryModule() {
  ModuleTable& t = Modules();
  std::lock_guard<std::mutex> guard(t.lock);
  return LibraryLocked(t);
}

std::shared_ptr<const ResourceSet> ModuleResources(HMODULE module) {
  ModuleTable& t = Modules();
  std::lock_guard<std::mutex> guard(t.lock);
  Module* m = t.modules.Get(module);
  return m ? m->resources : nullptr;
}

bool SetModuleResources(HMODULE module, std::shared_ptr<const ResourceSet> resources) {
  // Null is refused so that a null answer from ModuleResources means an unknown handle, not a
  // module without resources.
  if (!resources) return false;
  ModuleTable& t = Modules();
  std::lock_guard<std::mutex> guard(t.lock);
  Module* m = t.modules.Get(module);
  if (!m) return false;
  m->resources = std::move(resources);
  return true;
}

namespace {
// 0 means that no module was chosen; ResourceModule then answers the library itself.
std::atomic<HMODULE> g_resourceModule{0};
}

HMODULE ResourceModule() {
  HMODULE m = g_resourceModule.load();
  return m ? m : LibraryModule();
}

void SetResourceModule(HMODULE module) { g_resourceModule.store(module); }

}  // namespace zu::kernel

ZU_EXTERN_C HMODULE GetModuleHandle(LPCSTR lpModuleName) {
  ModuleTable& t = Modules();
  std::lock_guard<std::mutex> guard(t.lock);
  if (!lpModuleName) return LibraryLocked(t);
  // Only the last path component counts, so "/usr/lib/libzodorodu.so" also names the library.
  if (SameText(BaseName(lpModuleName), "libzodorodu.so")) return LibraryLocked(t);
  std::string path = ResolveModulePath(lpModuleName);
  // An empty path must not be searched for, as it would match the library's own entry. A match
  // adds no reference, unlike LoadLibrary.
  if (!path.empty())
    for (HANDLE h : t.modules.Handles()) {
      Module* m = t.modules.Get(h);
      if (m->path == path) return h;
    }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return 0;
}

ZU_EXTERN_C HMODULE LoadLibrary(LPCSTR lpLibFileName) {
  // Strings, streams and table entries may throw; an exception ends here as a 0 handle with
  // ERROR_NOT_ENOUGH_MEMORY.
  try {
    if (!lpLibFileName || !*lpLibFileName) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    std::string path = ResolveModulePath(lpLibFileName);
    if (path.empty()) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    ModuleTable& t = Modules();
    {
      std::lock_guard<std::mutex> guard(t.lock);
      for (HANDLE h : t.modules.Handles()) {
        Module* m = t.modules.Get(h);
        if (!m->path.empty() && m->path == path) {
          ++m->refs;
          return h;
        }
      }
    }
    // Only a regular file of sane size: a device or a huge file must not hang start-up.
    struct stat st{};
    const bool found = ::stat(path.c_str(), &st) == 0;
    if (!found || !S_ISREG(st.st_mode)) {
      // When stat succeeded, errno says nothing about this file, so a folder or device is reported
      // as EINVAL.
      zu::kernel::DebugSystemFailure("resource file not loaded:", path.c_str(), found ? EINVAL : errno);
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    if (st.st_size > kMaxBundleBytes) {
      OutputDebugString(("zodorodu: resource file " + path + " not loaded: larger than 16 MiB\n").c_str());
      SetLastError(ERROR_BAD_FORMAT);
      return 0;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      zu::kernel::DebugSystemFailure("resource file not loaded:", path.c_str(), errno);
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Filled completely before the module enters the table, so no other thread sees a half-parsed
    // set.
    auto set = std::make_shared<zu::kernel::ResourceSet>();
    std::string error;
    if (!zu::kernel::ParseResources(bytes.str(), set.get(), &error)) {
      // The debugger learns why the bundle was refused; the caller gets the failure.
      OutputDebugString(("zodorodu: resource file " + path + " not loaded: " + error + "\n").c_str());
      SetLastError(ERROR_BAD_FORMAT);
      return 0;
    }
    auto m = std::make_shared<Module>();
    m->path = path;
    m->resources = std::move(set);
    std::lock_guard<std::mutex> guard(t.lock);
    return t.modules.Add(std::move(m));
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
}

ZU_EXTERN_C BOOL FreeLibrary(HMODULE hLibModule) {
  ModuleTable& t = Modules();
  // Declared before the guard, hence destroyed after it: the last reference to a module is dropped
  // with the table unlocked.
  std::shared_ptr<Module> gone;
  std::lock_guard<std::mutex> guard(t.lock);
  Module* m = t.modules.Get(hLibModule);
  if (!m || hLibModule == t.library) {  // the library itself is never unloaded here
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // After two loads of one path refs is 2: the first call leaves 1 and the handle valid, the
  // second removes the entry.
  if (--m->refs == 0) {
    gone = t.modules.Share(hLibModule);
    t.modules.Remove(hLibModule);
  }
  return TRUE;
}

// Resource sets and the resource bundle text format.
//
// A module (the library itself, or a bundle loaded with LoadLibrary) carries one resource
// set. The format is line based:
//
//   # a comment
//   [strings]
//   50002 "ZODORODU.DLL Error creating object.\n"
//
// A string line is an id (0..65535) and a quoted text with the escapes \n \r \t \\ \"
// and \xHH. Blank lines and lines opening with '#' are skipped. An id given twice, an
// unknown section, a line outside a section or an unclosed text makes the whole text
// invalid: a bundle is used entire or not at all.
#pragma once

#include <zodorodu_types.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zu::kernel {

struct ResourceSet {
  std::map<UINT, std::string> strings;
};

// Parses resource text into *out. On failure answers false and describes the first
// fault, with its line number, in *error.
bool ParseResources(std::string_view text, ResourceSet* out, std::string* error);

// The library's own module; GetModuleHandle(NULL) answers it.
HMODULE LibraryModule();

// The resource set of a loaded module, or null for a handle that is not one.
std::shared_ptr<const ResourceSet> ModuleResources(HMODULE module);

// Gives a module its resource set; the library's built-in resources arrive this way.
bool SetModuleResources(HMODULE module, std::shared_ptr<const ResourceSet> resources);

}  // namespace zu::kernel

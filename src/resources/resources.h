// The library's resources: the built-in set compiled from strings.rc, cursors.rc and
// dialogs.rc (a cursor or dialog template is found with zu::kernel::ModuleResources(module)),
// and the resource
// module in effect, which is either the library itself or a loaded resource bundle that
// replaces the built-in resources whole (a text missing from the bundle is missing).
#pragma once

#include <zodorodu_types.h>

#include <string>

// Copies string uID of module hInstance into lpBuffer, cut to cchBufferMax - 1 bytes, and
// answers the bytes copied; 0 (and an empty buffer) for a text that does not exist.
ZU_EXTERN_C int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);

namespace zu::resources {

// Enters the built-in resources into the library's module (once; start-up calls it, and
// every lookup here makes sure of it).
void InstallBuiltins();

// The module resources are taken from: the library's own unless a bundle was set
// (zu::kernel::ResourceModule, for the platform layer).
HINSTANCE ResourceModule();
// Makes a module (from LoadLibrary) the resource module; 0 returns to the library's own.
void SetResourceModule(HINSTANCE module);

// String id of the resource module, or "" when it has none.
std::string Text(UINT id);
// The same, telling whether the text exists.
bool FindText(UINT id, std::string* out);
// A dialog's text: string id of the resource module cut to maxBytes, or fallback when the
// module has none or an empty one.
std::string TextOr(UINT id, const char* fallback, size_t maxBytes = 255);

// The built-in resource text, for tests and for writing a complete override file.
const char* BuiltinText();

}  // namespace zu::resources

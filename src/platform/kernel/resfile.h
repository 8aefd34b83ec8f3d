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
// and \xHH. Blank lines and lines opening with '#' are skipped.
//
// A cursor is a section of its own, "[cursor ID HOTX HOTY]", followed by its rows of
// pixels, one character each: '.' transparent, '#' black, 'o' white, '~' the screen
// inverted. Every row has the same width; width and height are 1..64.
//
// A dialog template is a section "[dialog ID X Y CX CY]" (dialog units) followed by:
//
//   caption "Export Control"
//   style WS_POPUP WS_CAPTION DS_MODALFRAME
//   font 8 "MS Sans Serif"
//   units pixels
//   control KIND ID "TEXT" X Y CX CY [STYLE ...] [data "a" "b" ...]
//
// "units pixels" makes the rectangles of the dialog and of its controls pixels instead of
// dialog units: a layout drawn for its font at one size, which the font does not scale.
//
// KIND is one of push, defpush, check, radio, group, ownerdraw, edit, text, icon, listbox,
// combo, hscroll, tabs; each gives the control's class and base style (visible, child,
// and the tab stop a person expects of it). STYLE adds bits by name, "NOT NAME" takes one
// away. An icon's text is "#ID". ID -1 is a static without an id. "data" gives a combo box
// its initial items. Controls come in the order of the template, which is the tab order.
//
// An id given twice, an unknown section, a line outside a section, an unclosed text or a
// ragged cursor makes the whole text invalid: a bundle is used entire or not at all.
#pragma once

#include <zodorodu_types.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zu::kernel {

struct CursorImage {
  enum Pixel : unsigned char { kTransparent = 0, kBlack = 1, kWhite = 2, kInvert = 3 };
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<unsigned char> pixels;  // row by row, top row first, one Pixel each
};

struct DialogItemTemplate {
  std::string className;
  int id = 0;
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  std::vector<std::string> data;  // initial combo items
};

struct DialogTemplate {
  UINT id = 0;
  std::string caption;
  DWORD style = 0;
  int pointSize = 8;
  std::string face = "MS Sans Serif";
  int x = 0, y = 0, cx = 0, cy = 0;
  bool pixels = false;  // rectangles in pixels rather than dialog units
  std::vector<DialogItemTemplate> items;
};

struct ResourceSet {
  std::map<UINT, std::string> strings;
  std::map<UINT, CursorImage> cursors;
  std::map<UINT, DialogTemplate> dialogs;
};

// The style bit a template gives by name (WS_TABSTOP, BS_OWNERDRAW, LBS_SORT ...); false
// for a name it does not know.
bool StyleBit(std::string_view name, DWORD* bit);

// Parses resource text into *out. On failure answers false and describes the first
// fault, with its line number, in *error.
bool ParseResources(std::string_view text, ResourceSet* out, std::string* error);

// The library's own module; GetModuleHandle(NULL) answers it.
HMODULE LibraryModule();

// The resource set of a loaded module, or null for a handle that is not one.
std::shared_ptr<const ResourceSet> ModuleResources(HMODULE module);

// Gives a module its resource set; the library's built-in resources arrive this way.
bool SetModuleResources(HMODULE module, std::shared_ptr<const ResourceSet> resources);

// The module resources (texts, cursors, templates) are taken from, the framework's resource
// handle: the library itself unless a resource bundle was made the resource module. Setting 0
// returns to the library.
HMODULE ResourceModule();
void SetResourceModule(HMODULE module);

}  // namespace zu::kernel

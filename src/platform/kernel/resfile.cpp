// Parser of the resource bundle text format (see resfile.h).
#include "platform/kernel/resfile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zu::kernel {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Narrows the view without copying, so the result is valid only as long as the text behind s.
// Trimming a whole line also drops the '\r' of a CRLF ending. The cast to unsigned char is needed
// because isspace is undefined for negative char values, which bytes above 0x7F can be.
std::string_view TrimView(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Reads a quoted text at the start of s; answers the rest of the line after it.
bool ParseQuoted(std::string_view s, std::string* out, std::string_view* rest, std::string* why) {
  if (s.empty() || s.front() != '"') {
    *why = "a quoted text is expected";
    return false;
  }
  // From here a failure can leave *out partly filled, and *rest is set only on success. Callers
  // must drop both when the answer is false.
  out->clear();
  size_t i = 1;
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"') {
      *rest = s.substr(i);
      return true;
    }
    if (c == '\0') {
      *why = "a text cannot hold a zero byte";
      return false;
    }
    if (c != '\\') {
      out->push_back(c);
      continue;
    }
    // A backslash as the last character leaves the loop and is reported as a text that is not
    // closed.
    if (i >= s.size()) break;
    char e = s[i++];
    switch (e) {
      case 'n': out->push_back('\n'); break;
      case 'r': out->push_back('\r'); break;
      case 't': out->push_back('\t'); break;
      case '\\': out->push_back('\\'); break;
      case '"': out->push_back('"'); break;
      case 'x': {
        // i already stands behind the 'x', so the digits are s[i] and s[i + 1]; a missing one
        // counts as -1, like a wrong one. Exactly two are taken: \x414 gives 4 * 16 + 1 = 65, 'A',
        // and then a plain '4'.
        int hi = i < s.size() ? HexDigit(s[i]) : -1;
        int lo = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
        if (hi < 0 || lo < 0) {
          *why = "\\x needs two hexadecimal digits";
          return false;
        }
        if (hi == 0 && lo == 0) {
          *why = "a text cannot hold a zero byte";
          return false;
        }
        out->push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        break;
      }
      default:
        *why = std::string("unknown escape \\") + e;
        return false;
    }
  }
  *why = "the text is not closed";
  return false;
}

struct NamedBit {
  const char* name;
  DWORD bit;
};
// Names are looked up without regard to the control's class, and one value serves several classes:
// 0x0080 is DS_MODALFRAME, ES_AUTOHSCROLL and SS_NOPREFIX. Some entries hold more than one bit,
// such as WS_CAPTION, which is WS_BORDER and WS_DLGFRAME together, so NOT WS_CAPTION clears both.
constexpr NamedBit kBits[] = {
    {"WS_POPUP", 0x80000000}, {"WS_CHILD", 0x40000000}, {"WS_VISIBLE", 0x10000000},
    {"WS_DISABLED", 0x08000000}, {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000},
    {"WS_DLGFRAME", 0x00400000}, {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000},
    {"WS_SYSMENU", 0x00080000}, {"WS_GROUP", 0x00020000}, {"WS_TABSTOP", 0x00010000},
    {"DS_3DLOOK", 0x0004}, {"DS_SETFONT", 0x0040}, {"DS_MODALFRAME", 0x0080}, {"DS_CONTROL", 0x0400},
    {"DS_CENTER", 0x0800}, {"BS_DEFPUSHBUTTON", 0x0001}, {"BS_LEFTTEXT", 0x0020},
    {"BS_OWNERDRAW", 0x000B}, {"ES_AUTOHSCROLL", 0x0080}, {"ES_READONLY", 0x0800},
    {"ES_NUMBER", 0x2000}, {"SS_CENTER", 0x0001}, {"SS_RIGHT", 0x0002}, {"SS_NOPREFIX", 0x0080},
    {"SS_SUNKEN", 0x1000}, {"LBS_NOTIFY", 0x0001}, {"LBS_SORT", 0x0002}, {"LBS_MULTIPLESEL", 0x0008},
    {"LBS_OWNERDRAWFIXED", 0x0010}, {"LBS_HASSTRINGS", 0x0040}, {"LBS_NOINTEGRALHEIGHT", 0x0100},
    {"LBS_EXTENDEDSEL", 0x0800}, {"CBS_OWNERDRAWFIXED", 0x0010}, {"CBS_SORT", 0x0100},
    {"CBS_HASSTRINGS", 0x0200},
};

struct Kind {
  const char* name;
  const char* className;
  DWORD style;
};
// Child and visible, the base of every kind below. Where a row adds 0x00010000 the control is a
// tab stop; radio, group, text and icon go without it. The small last number is the class's own
// type or style, such as 0xB for an owner-drawn button.
constexpr DWORD kChild = 0x40000000 | 0x10000000;
constexpr Kind kKinds[] = {
    {"push", "Button", kChild | 0x00010000 | 0x0},
    {"defpush", "Button", kChild | 0x00010000 | 0x1},
    {"check", "Button", kChild | 0x00010000 | 0x3},
    {"radio", "Button", kChild | 0x9},
    {"group", "Button", kChild | 0x7},
    {"ownerdraw", "Button", kChild | 0x00010000 | 0xB},
    {"edit", "Edit", kChild | 0x00010000 | 0x00800000 | 0x80},
    {"text", "Static", kChild},
    {"icon", "Static", kChild | 0x3},
    {"listbox", "ListBox", kChild | 0x00010000 | 0x00800000 | 0x00200000},
    {"combo", "ComboBox", kChild | 0x00010000 | 0x3},
    {"hscroll", "ScrollBar", kChild | 0x00010000},
    {"tabs", "SysTabControl32", kChild | 0x00010000},
};

// Splits the next blank-separated word or quoted text off s.
bool NextToken(std::string_view* s, std::string* out, bool* quoted, std::string* why) {
  *s = TrimView(*s);
  // False has two meanings, told apart by *why: left empty, the line has ended; filled, a quoted
  // text was malformed. Callers therefore pass an empty *why.
  if (s->empty()) return false;
  if (s->front() == '"') {
    std::string_view rest;
    if (!ParseQuoted(*s, out, &rest, why)) return false;
    *s = rest;
    *quoted = true;
    return true;
  }
  // A bare word runs to the next blank, so a quote inside it is an ordinary character. A quoted
  // text ends at its closing quote and needs no blank after it: "a""b" is two tokens.
  size_t n = 0;
  while (n < s->size() && !std::isspace(static_cast<unsigned char>((*s)[n]))) ++n;
  out->assign(s->substr(0, n));
  s->remove_prefix(n);
  *quoted = false;
  return true;
}

bool ParseInt(const std::string& t, long lo, long hi, long* v) {
  if (t.empty()) return false;
  char* end = nullptr;
  long r = std::strtol(t.c_str(), &end, 10);
  // The whole token must be a number: for "12x" strtol stops at the 'x', and for "-" at the start,
  // so *end is not zero. A number too large for long comes back as LONG_MAX or LONG_MIN, which the
  // callers' narrow ranges refuse.
  if (*end || r < lo || r > hi) return false;
  *v = r;
  return true;
}

// The rest of a "style" or control line: style names, "NOT NAME", and a data list.
bool ParseStyles(std::string_view s, DWORD* style, std::vector<std::string>* data, std::string* why) {
  std::string tok;
  bool quoted = false;
  bool inData = false, negate = false;
  while (NextToken(&s, &tok, &quoted, why)) {
    // Once "data" has been seen, the rest of the line is items; there is no way back to style
    // names.
    if (inData) {
      if (!quoted) return *why = "data items are quoted texts", false;
      data->push_back(tok);
      continue;
    }
    if (quoted) return *why = "a style name is expected", false;
    // With a null data pointer the word is looked up as a style name and fails as unknown, which
    // is how a dialog's "style" line refuses a data list.
    if (tok == "data" && data) {
      inData = true;
      continue;
    }
    if (tok == "NOT") {
      negate = true;
      continue;
    }
    DWORD bit = 0;
    if (!StyleBit(tok, &bit)) return *why = "unknown style " + tok, false;
    // Names apply from left to right on top of the style passed in. A push button starts as
    // 0x50010000, and NOT WS_TABSTOP makes it 0x50000000. NOT holds for one name only.
    if (negate) *style &= ~bit;
    else *style |= bit;
    negate = false;
  }
  // The loop also ends on a malformed quoted text, and only a filled *why distinguishes that from
  // the end of the line.
  if (!why->empty()) return false;
  if (negate) return *why = "NOT without a style", false;
  return true;
}

}  // namespace

bool StyleBit(std::string_view name, DWORD* bit) {
  // The match is exact, including case, and *bit stays untouched for an unknown name.
  for (const auto& b : kBits)
    if (name == b.name) {
      *bit = b.bit;
      return true;
    }
  return false;
}

bool ParseResources(std::string_view text, ResourceSet* out, std::string* error) {
  // Everything is built in this local set and moved to *out at the very end, so a failed parse
  // leaves the caller's set as it was.
  ResourceSet set;
  enum class Section { kNone, kStrings, kCursor, kDialog } section = Section::kNone;
  size_t lineNo = 0;
  // Both pointers lead into the maps of set. They stay valid while more entries are added, because
  // std::map does not move its elements.
  CursorImage* cursor = nullptr;
  DialogTemplate* dialog = nullptr;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  // Checks that are possible only once all rows are read: a hot spot of 40 passes the header's
  // limit of 64 but not a cursor 32 wide. It must run before section changes, since section tells
  // whether cursor is the one being closed. The line reported is the next header's, or the last
  // line of the text.
  auto finishCursor = [&]() {
    if (section == Section::kCursor && cursor->height == 0) return fail("a cursor without rows");
    if (section == Section::kCursor && (cursor->hotX >= cursor->width || cursor->hotY >= cursor->height))
      return fail("the hot spot lies outside the cursor");
    return true;
  };
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    line = TrimView(line);
    // Inside a cursor, a line of pixel characters is a row even when it opens with '#'.
    const bool pixelRow = section == Section::kCursor && !line.empty() &&
                          line.find_first_not_of(".#o~") == std::string_view::npos;
    // In a cursor "##" is a row, while "# note" holds other characters and is still a comment.
    // After this test the line is not empty, so front() is valid below.
    if (!pixelRow && (line.empty() || line.front() == '#')) continue;
    if (line.front() == '[') {
      if (!finishCursor()) return false;
      // The section may be opened more than once; the ids all go into one map, so a repeat is
      // found across sections too.
      if (line == "[strings]") {
        section = Section::kStrings;
        continue;
      }
      unsigned long id = 0, hotX = 0, hotY = 0;
      char close = 0;
      std::string header(line);
      // The %c must catch the bracket directly after the last number. "[cursor 7 1 2]" gives four
      // conversions; in "[cursor 7 1 2 ]" the %c reads the blank, and the header ends as an
      // unknown section.
      if (std::sscanf(header.c_str(), "[cursor %lu %lu %lu%c", &id, &hotX, &hotY, &close) == 4 && close == ']' &&
          header.back() == ']') {
        if (id > 0xFFFF) return fail("a cursor id above 65535");
        if (hotX >= 64 || hotY >= 64) return fail("the hot spot lies outside the cursor");
        auto placed = set.cursors.emplace(static_cast<UINT>(id), CursorImage{});
        if (!placed.second) return fail("cursor " + std::to_string(id) + " is given twice");
        cursor = &placed.first->second;
        cursor->hotX = static_cast<int>(hotX);
        cursor->hotY = static_cast<int>(hotY);
        section = Section::kCursor;
        continue;
      }
      long dx = 0, dy = 0, dcx = 0, dcy = 0;
      if (std::sscanf(header.c_str(), "[dialog %lu %ld %ld %ld %ld%c", &id, &dx, &dy, &dcx, &dcy, &close) == 6 &&
          close == ']' && header.back() == ']') {
        // Unlike a cursor or a string, a dialog cannot have the id 0.
        if (id == 0 || id > 0xFFFF) return fail("a dialog id outside 1..65535");
        if (dcx <= 0 || dcy <= 0 || dcx > 2000 || dcy > 2000 || dx < -2000 || dx > 2000 || dy < -2000 || dy > 2000)
          return fail("a dialog's rectangle is out of bounds");
        auto placed = set.dialogs.emplace(static_cast<UINT>(id), DialogTemplate{});
        if (!placed.second) return fail("dialog " + std::to_string(id) + " is given twice");
        dialog = &placed.first->second;
        dialog->id = static_cast<UINT>(id);
        dialog->x = static_cast<int>(dx);
        dialog->y = static_cast<int>(dy);
        dialog->cx = static_cast<int>(dcx);
        dialog->cy = static_cast<int>(dcy);
        dialog->style = 0x80000000 | 0x00C00000 | 0x0080;  // popup, caption, modal frame
        section = Section::kDialog;
        continue;
      }
      return fail("unknown section " + std::string(line));
    }
    if (section == Section::kNone) return fail("a line outside any section");
    if (section == Section::kCursor) {
      if (!pixelRow) return fail("a cursor row is expected");
      if (line.size() > 64) return fail("a cursor row longer than 64");
      // The first row sets the width and later rows must match it, so pixels always holds width *
      // height entries and the pixel at x, y is number y * width + x.
      if (cursor->height == 0) cursor->width = static_cast<int>(line.size());
      if (static_cast<int>(line.size()) != cursor->width) return fail("cursor rows of different widths");
      // Tested before the row is added: row 64 is taken and row 65 refused.
      if (cursor->height == 64) return fail("a cursor taller than 64");
      for (char c : line)
        cursor->pixels.push_back(c == '#'   ? CursorImage::kBlack
                                 : c == 'o' ? CursorImage::kWhite
                                 : c == '~' ? CursorImage::kInvert
                                            : CursorImage::kTransparent);
      ++cursor->height;
      continue;
    }
    if (section == Section::kDialog) {
      std::string_view rest = line;
      std::string word, why;
      bool quoted = false;
      NextToken(&rest, &word, &quoted, &why);
      if (word == "caption") {
        if (!NextToken(&rest, &dialog->caption, &quoted, &why) || !quoted) return fail(why.empty() ? "a quoted caption is expected" : why);
        if (!TrimView(rest).empty()) return fail("text after the caption");
        continue;
      }
      if (word == "style") {
        // A style line replaces the default given at the header instead of adding to it, so a
        // caption or frame must be named again. A second style line starts from zero as well.
        dialog->style = 0;
        if (!ParseStyles(rest, &dialog->style, nullptr, &why)) return fail(why);
        continue;
      }
      if (word == "font") {
        std::string size, face;
        long pt = 0;
        if (!NextToken(&rest, &size, &quoted, &why) || quoted || !ParseInt(size, 1, 72, &pt))
          return fail("a font size of 1..72 is expected");
        // 31 bytes and a closing zero fill the 32 characters of a face name in a Windows LOGFONT.
        if (!NextToken(&rest, &face, &quoted, &why) || !quoted || face.empty() || face.size() > 31)
          return fail("a quoted face of 1..31 bytes is expected");
        if (!TrimView(rest).empty()) return fail("text after the face");
        dialog->pointSize = static_cast<int>(pt);
        dialog->face = face;
        continue;
      }
      if (word == "units") {
        std::string unit;
        if (!NextToken(&rest, &unit, &quoted, &why) || quoted || unit != "pixels" || !TrimView(rest).empty())
          return fail("units takes the one word pixels");
        dialog->pixels = true;
        continue;
      }
      if (word != "control") return fail("caption, style, font, units or control is expected");
      std::string kindName, idText, text;
      if (!NextToken(&rest, &kindName, &quoted, &why) || quoted) return fail("a control kind is expected");
      const Kind* kind = nullptr;
      for (const auto& k : kKinds)
        if (kindName == k.name) kind = &k;
      if (!kind) return fail("unknown control kind " + kindName);
      DialogItemTemplate item;
      item.className = kind->className;
      item.style = kind->style;
      long v = 0;
      if (!NextToken(&rest, &idText, &quoted, &why) || quoted || !ParseInt(idText, -1, 65535, &v))
        return fail("a control id of -1..65535 is expected");
      item.id = static_cast<int>(v);
      if (!NextToken(&rest, &item.text, &quoted, &why) || !quoted) return fail(why.empty() ? "a quoted control text is expected" : why);
      int* coords[] = {&item.x, &item.y, &item.cx, &item.cy};
      for (int* c : coords) {
        std::string t;
        if (!NextToken(&rest, &t, &quoted, &why) || quoted || !ParseInt(t, 0, 2000, &v))
          return fail("a control rectangle of four numbers 0..2000 is expected");
        *c = static_cast<int>(v);
      }
      // -1 and its 16-bit form 0xFFFF mark controls without an id, so they may repeat within a
      // dialog.
      if (item.id != -1 && item.id != 0xFFFF) {
        for (const auto& other : dialog->items)
          if (other.id == item.id) return fail("control " + std::to_string(item.id) + " is given twice");
      }
      // item.style already holds the base style of the kind, so the names on the line add to it or
      // take from it.
      if (!ParseStyles(rest, &item.style, &item.data, &why)) return fail(why);
      if (!item.data.empty() && item.className != "ComboBox") return fail("only a combo box takes data");
      if (dialog->items.size() >= 256) return fail("a dialog of more than 256 controls");
      dialog->items.push_back(std::move(item));
      continue;
    }
    // A string line: id, blanks, quoted text.
    size_t i = 0;
    unsigned long id = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
      id = id * 10 + static_cast<unsigned long>(line[i] - '0');
      // Testing after each digit keeps id from overflowing, however long the digits run: it never
      // exceeds 65535 * 10 + 9.
      if (id > 0xFFFF) return fail("a string id above 65535");
      ++i;
    }
    if (i == 0) return fail("a string id is expected");
    std::string_view after = TrimView(line.substr(i));
    std::string value;
    std::string_view rest;
    std::string why;
    if (!ParseQuoted(after, &value, &rest, &why)) return fail(why);
    rest = TrimView(rest);
    // A comment may follow the closing quote, but no other text.
    if (!rest.empty() && rest.front() != '#') return fail("text after the closing quote");
    if (!set.strings.emplace(static_cast<UINT>(id), std::move(value)).second)
      return fail("string " + std::to_string(id) + " is given twice");
  }
  // The last section has no header after it, so a cursor at the end of the text is checked here.
  if (!finishCursor()) return false;
  if (out) *out = std::move(set);
  return true;
}

}  // namespace zu::kernel

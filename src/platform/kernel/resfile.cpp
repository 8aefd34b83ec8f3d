// Parser of the resource bundle text format (see resfile.h).
#include "platform/kernel/resfile.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace zu::kernel {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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
    if (i >= s.size()) break;
    char e = s[i++];
    switch (e) {
      case 'n': out->push_back('\n'); break;
      case 'r': out->push_back('\r'); break;
      case 't': out->push_back('\t'); break;
      case '\\': out->push_back('\\'); break;
      case '"': out->push_back('"'); break;
      case 'x': {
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

}  // namespace

bool ParseResources(std::string_view text, ResourceSet* out, std::string* error) {
  ResourceSet set;
  enum class Section { kNone, kStrings, kCursor } section = Section::kNone;
  size_t lineNo = 0;
  CursorImage* cursor = nullptr;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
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
    if (!pixelRow && (line.empty() || line.front() == '#')) continue;
    if (line.front() == '[') {
      if (!finishCursor()) return false;
      if (line == "[strings]") {
        section = Section::kStrings;
        continue;
      }
      unsigned long id = 0, hotX = 0, hotY = 0;
      char close = 0;
      std::string header(line);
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
      return fail("unknown section " + std::string(line));
    }
    if (section == Section::kNone) return fail("a line outside any section");
    if (section == Section::kCursor) {
      if (!pixelRow) return fail("a cursor row is expected");
      if (line.size() > 64) return fail("a cursor row longer than 64");
      if (cursor->height == 0) cursor->width = static_cast<int>(line.size());
      if (static_cast<int>(line.size()) != cursor->width) return fail("cursor rows of different widths");
      if (cursor->height == 64) return fail("a cursor taller than 64");
      for (char c : line)
        cursor->pixels.push_back(c == '#'   ? CursorImage::kBlack
                                 : c == 'o' ? CursorImage::kWhite
                                 : c == '~' ? CursorImage::kInvert
                                            : CursorImage::kTransparent);
      ++cursor->height;
      continue;
    }
    // A string line: id, blanks, quoted text.
    size_t i = 0;
    unsigned long id = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
      id = id * 10 + static_cast<unsigned long>(line[i] - '0');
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
    if (!rest.empty() && rest.front() != '#') return fail("text after the closing quote");
    if (!set.strings.emplace(static_cast<UINT>(id), std::move(value)).second)
      return fail("string " + std::to_string(id) + " is given twice");
  }
  if (!finishCursor()) return false;
  if (out) *out = std::move(set);
  return true;
}

}  // namespace zu::kernel

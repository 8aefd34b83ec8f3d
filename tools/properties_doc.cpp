// Writes docs/properties.md, the property reference, from the catalogue rows and the header:
// for every ZUP_ id of include/zodorodu.h its number, the calls that read and write it, the
// chart types that accept it, the value a new object of each type answers, what the row
// admits (read-only, cells, limits), the named values the header lists for it, and the
// header's own comment on it.
//   zu_properties_doc include/zodorodu.h > docs/properties.md
#include "interface/catalogue.h"

#include <zodorodu.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zu::props;

// One ZUP_ define. The number is already resolved, also for an alias, and alias stays empty when
// the define gives a number directly.
struct HeaderId {
  std::string name;
  int32_t id = 0;
  std::string alias;    // another name of the same id
  std::string comment;  // the comment just above the define, if any
};

// The ids keep the header's order, which becomes the order of the sections. Values are filed under
// the name the group's comment uses, so an alias shows them only if that comment names it too.
struct Header {
  std::vector<HeaderId> ids;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> values;  // id name -> named values
};

// The casts to unsigned char matter: isspace is undefined for negative values, which a plain char
// can hold for non-ASCII bytes.
std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

// The text of a comment block without its markers, on one line.
std::string CommentText(const std::vector<std::string>& lines) {
  std::string out;
  for (std::string l : lines) {
    l = Trim(l);
    for (const char* mark : {"/*", "*/"}) {
      for (size_t p; (p = l.find(mark)) != std::string::npos;) l.erase(p, 2);
    }
    l = Trim(l);
    if (!l.empty() && l[0] == '*') l = Trim(l.substr(1));
    if (l.empty()) continue;
    if (!out.empty()) out += ' ';
    out += l;
  }
  return out;
}

// Reads the header line by line, carrying two things forward: the comment block just read, and the
// group of ids that the following constants belong to. A path that cannot be opened gives an empty
// result, not an error, so the caller has to check the count.
Header ReadHeader(const char* path) {
  Header h;
  std::ifstream in(path);
  std::string line;
  std::vector<std::string> comment;  // the comment block just read
  bool inComment = false;
  std::vector<std::string> group;  // the ids the constants being read are values of
  std::map<std::string, int32_t> numbers;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (inComment || t.rfind("/*", 0) == 0) {
      if (!inComment) comment.clear();
      comment.push_back(t);
      // The block ends at the first line holding the closing marker, which may be the line that
      // opened it.
      inComment = t.find("*/") == std::string::npos;
      continue;
    }
    if (t.empty()) {
      // A blank line cuts both links: a comment above it describes nothing below, and constants
      // after it no longer belong to the group.
      comment.clear();
      group.clear();
      continue;
    }
    char name[128], value[128];
    // A define without a value, like an include guard, yields one conversion and is skipped, as is
    // other code. The widths of 127 leave room for the closing zero.
    if (std::sscanf(t.c_str(), "#define %127s %127s", name, value) != 2) {
      comment.clear();
      continue;
    }
    if (std::strncmp(name, "ZUP_", 4) == 0) {
      HeaderId id;
      id.name = name;
      if (std::strncmp(value, "ZUP_", 4) == 0) {
        id.alias = value;
        // An alias takes its number from the define it names, so that define has to stand earlier
        // in the header.
        id.id = numbers[value];
      } else {
        // Base 0 lets the header write numbers in decimal or in hexadecimal with 0x.
        id.id = static_cast<int32_t>(std::strtol(value, nullptr, 0));
      }
      numbers[name] = id.id;
      id.comment = CommentText(comment);
      h.ids.push_back(id);
    } else {
      // A comment opening a group of constants names the ids they are values of, in
      // parentheses: "Plotting methods (ZUP_nPLOTTINGMETHOD)."
      if (!comment.empty()) {
        // A new comment replaces the group. Without one, the constant continues the group of the
        // line above it.
        group.clear();
        const std::string text = CommentText(comment);
        for (size_t p = 0; (p = text.find("ZUP_", p)) != std::string::npos; ++p) {
          const size_t open = text.rfind('(', p);
          // Skips an id outside parentheses: there is no opening one before it, or that one closes
          // before the id starts. In "See ZUP_a (ZUP_b)" only ZUP_b is taken.
          if (open == std::string::npos || text.find(')', open) < p) continue;
          size_t e = p;
          while (e < text.size() && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '_')) ++e;
          group.push_back(text.substr(p, e - p));
          // Steps to the last character of the name, so the loop's increment resumes the search
          // just behind it.
          p = e - 1;
        }
      }
      // A constant is listed under every id of its group, and dropped when the group is empty.
      for (const std::string& g : group) h.values[g].push_back({name, value});
    }
    // A comment serves only the define directly below it. The group stays, so a run of constants
    // needs just one comment.
    comment.clear();
  }
  return h;
}

// The position in this table is shared: it is also the index into kTypeCodes, the bit in a type
// mask, and the slot in the objects and defaults of main. All of them have to change together.
const char* kTypeNames[] = {"Graph", "PieChart", "SGraph", "PGraph", "SGraph3D"};
const int32_t kTypeCodes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};

// Bit i stands for kTypeNames[i], so a mask of 5 (bits 0 and 2) gives "Graph, SGraph".
std::string Types(uint8_t mask) {
  if (mask == kAllTypes) return "every chart type";
  std::string out;
  for (int i = 0; i < 5; ++i) {
    if (!(mask & (1 << i))) continue;
    if (!out.empty()) out += ", ";
    out += kTypeNames[i];
  }
  return out.empty() ? "none" : out;
}

// One value per type of the mask; "a" alone when every type answers the same.
std::string PerType(uint8_t mask, const std::vector<std::string>& values) {
  // An empty string means that no type has been seen yet, so callers must pass a non-empty text
  // for each type in the mask. Values of types outside the mask are ignored. Mask 3 with "1" and
  // "2" gives "Graph 1, PieChart 2".
  std::string first;
  bool same = true;
  for (int i = 0; i < 5; ++i) {
    if (!(mask & (1 << i))) continue;
    if (first.empty()) first = values[i];
    else if (values[i] != first) same = false;
  }
  if (same) return first;
  std::string out;
  for (int i = 0; i < 5; ++i) {
    if (!(mask & (1 << i))) continue;
    if (!out.empty()) out += ", ";
    out += kTypeNames[i] + std::string(" ") + values[i];
  }
  return out;
}

std::string Code(const std::string& s) { return "`" + s + "`"; }

std::string Number(double v) {
  char buf[64];
  // Nine significant digits are enough to tell any two floats apart, at the price of output such
  // as 0.100000001 for a float 0.1.
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

const char* VecKindName(VecKind k) {
  switch (k) {
    case VecKind::FloatList: return "list of floats";
    case VecKind::DoubleList: return "list of doubles";
    case VecKind::IntList: return "list of integers";
    case VecKind::ColorList: return "list of colours (COLORREF)";
    case VecKind::LabelList: return "list of labels";
    case VecKind::Float: return "float";
    case VecKind::Double: return "double";
    case VecKind::Rect: return "rectangle (RECT, 16 bytes)";
    case VecKind::HotSpot: return "hot spot record (28 bytes)";
    case VecKind::KeyData: return "key record (12 bytes)";
    case VecKind::Point: return "point (POINT, 8 bytes)";
    case VecKind::GraphLocation: return "graph location record (24 bytes)";
    case VecKind::Polygons: return "list of polygon records (64 bytes each)";
    case VecKind::BestFitCoeffs: return "table of 140 doubles";
  }
  return "vector";
}

// An empty answer means there is no bound to state, and main then leaves out the line. The limit
// field is read only for a fixed bound.
std::string Bounds(const CellRange& r) {
  switch (r.bound) {
    case Bound::None: return "";
    case Bound::Fixed: return "below " + std::to_string(r.limit);
    case Bound::SubsetsTimesPoints: return "below subsets × points";
    case Bound::Subsets: return "below the subset count";
    case Bound::Points: return "below the point count";
    case Bound::Size: return "below the list's size";
    case Bound::Any: return "any from 0 (setting grows the list)";
  }
  return "";
}

// Reads the value in two calls: with a null buffer ZUvget answers the byte count, and the second
// call fills a buffer made from it. Short values are printed as they are, lists only as a count.
std::string VecDefault(int32_t h, const VecRow& row) {
  // These two kinds of row cannot be read whole, so there is no value to ask for.
  if (row.access == VecAccess::Set || row.access == VecAccess::CellGet) return "–";
  const int32_t bytes = ZUvget(h, row.id, nullptr);
  // A negative count means the object refuses the id, which differs from an accepted list that
  // holds nothing.
  if (bytes < 0) return "–";
  if (bytes == 0) return "empty";
  std::vector<unsigned char> buf(static_cast<size_t>(bytes) + 64);
  ZUvget(h, row.id, buf.data());
  switch (row.kind) {
    // The buffer holds raw bytes, so values are copied out with memcpy instead of being read
    // through a cast pointer.
    case VecKind::Float: { float f; std::memcpy(&f, buf.data(), 4); return Number(f); }
    case VecKind::Double: { double d; std::memcpy(&d, buf.data(), 8); return Number(d); }
    case VecKind::Rect: case VecKind::Point: {
      std::string out = "(";
      // A RECT is four 32-bit integers and a POINT two, read one after the other.
      for (int i = 0; i < (row.kind == VecKind::Rect ? 4 : 2); ++i) {
        int32_t v;
        std::memcpy(&v, buf.data() + 4 * i, 4);
        out += (i ? ", " : "") + std::to_string(v);
      }
      return out + ")";
    }
    // Labels differ in length, so the byte count cannot be turned into a number of items.
    case VecKind::LabelList: return std::to_string(bytes) + " bytes";
    default: {
      const int n = bytes / ElementBytes(row.kind);
      return std::to_string(n) + (n == 1 ? " item" : " items");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong call ends with 2, a failed run with 1. Messages go to stderr because stdout carries
  // the document.
  if (argc != 2) {
    std::fprintf(stderr, "usage: zu_properties_doc include/zodorodu.h\n");
    return 2;
  }
  const Header header = ReadHeader(argv[1]);
  // ReadHeader does not report a missing or wrong file, so a suspiciously small number of ids
  // stands in for that error.
  if (header.ids.size() < 100) {
    std::fprintf(stderr, "zu_properties_doc: only %zu ids read from %s\n", header.ids.size(), argv[1]);
    return 1;
  }
  // One new object per chart type, untouched by any setter, so what it answers below is the
  // default.
  int32_t objects[5];
  for (int i = 0; i < 5; ++i) {
    RECT rc = {0, 0, 640, 480};
    objects[i] = ZUcreate(kTypeCodes[i], 0, &rc, 0, i + 1);
    if (!objects[i]) {
      std::fprintf(stderr, "zu_properties_doc: no object of type %d\n", kTypeCodes[i]);
      return 1;
    }
  }

  // The text is collected in memory and printed at the very end, once every section is complete.
  std::ostringstream out;
  out << "# Property reference\n\n"
         "Made by `zu_properties_doc include/zodorodu.h > docs/properties.md` (built with the tests from\n"
         "`tools/properties_doc.cpp`) from the property catalogue (`src/interface/catalogue_*.cpp`) and\n"
         "the header; the test `Docs.PropertyReferenceIsCurrent` fails when this file is not what the\n"
         "tool writes. For each id: its number; the calls that write and read it; the chart types that\n"
         "accept it (the others refuse it with a debug message); the value a new object of each type\n"
         "answers; what the catalogue admits; the named values the header lists for it; and the\n"
         "header's note on it. Data lists hold subsets × points values, subset by subset.\n\n";
  for (const HeaderId& hid : header.ids) {
    std::string lower = hid.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out << "## " << hid.name << "\n\n";
    out << "- Number: " << hid.id;
    if (!hid.alias.empty()) out << "; another name of " << Code(hid.alias);
    out << "\n";
    std::vector<std::string> defaults(5);
    // The integer, vector and text rows are tried in this order, and the first one found decides
    // how the section is written.
    if (const IntRow* r = FindIntRow(hid.id)) {
      out << "- Kind: integer; "
          << ((r->flags & kReadOnly) ? "read by `ZUnget` only" : "written by `ZUnset`, read by `ZUnget`");
      if (r->flags & kSpecial) out << "; setting it does more than store the value (a clamp or a side effect)";
      out << "\n- Chart types: " << Types(r->types) << "\n";
      // All five objects are asked, including types the row does not accept. PerType drops those
      // answers by the mask.
      for (int i = 0; i < 5; ++i) defaults[i] = std::to_string(ZUnget(objects[i], r->id));
      if (r->bind.PerAxis()) out << "- Per axis: the axis chosen with `ZUP_nCURRENTAXIS`\n";
      out << "- Default: " << PerType(r->types, defaults) << "\n";
    } else if (const VecRow* r = FindVecRow(hid.id)) {
      out << "- Kind: " << VecKindName(r->kind) << "; ";
      switch (r->access) {
        case VecAccess::All: out << "written and read whole (`ZUvset`, `ZUvget`), by cell and by range"; break;
        case VecAccess::V: out << "written and read whole (`ZUvset`, `ZUvget`)"; break;
        case VecAccess::Set: out << "written by `ZUvset` only"; break;
        case VecAccess::Get: out << "read by `ZUvget` only"; break;
        case VecAccess::CellGet: out << "**cells only**: read by `ZUvgetcell` and `ZUvgetcellEx`, not by `ZUvget` (which answers -1)"; break;
      }
      if (r->flags & kAppend) out << "; appends new points to the data";
      out << "\n- Chart types: " << Types(r->types) << "\n";
      const std::string set = Bounds(r->set), get = Bounds(r->get);
      if (!set.empty()) out << "- Cells written: " << set << "\n";
      if (!get.empty()) out << "- Cells read: " << get << "\n";
      if (r->labelLimit > 0) out << "- A label set by cell keeps " << r->labelLimit << " characters\n";
      // Every slot gets a non-empty text, a dash or "empty" at the least, as PerType needs.
      for (int i = 0; i < 5; ++i) defaults[i] = VecDefault(objects[i], *r);
      out << "- Default: " << PerType(r->types, defaults) << "\n";
    } else if (const StrRow* r = FindStrRow(hid.id)) {
      out << "- Kind: text; written by `ZUszset`, read by `ZUszget`";
      switch (r->count) {
        case LabelCount::None: break;
        case LabelCount::Subsets: out << "; one label per subset, tab-separated"; break;
        case LabelCount::Points: out << "; one label per point, tab-separated"; break;
        case LabelCount::SubsetsTimesPoints: out << "; one label per data cell, tab-separated"; break;
      }
      out << "\n- Chart types: " << Types(r->types) << "\n";
      if (r->limit > 0) {
        out << "- Keeps " << r->limit << " characters";
        if (r->limit3D != r->limit) out << " (" << r->limit3D << " on an SGraph3D)";
        out << "\n";
      }
      for (int i = 0; i < 5; ++i) {
        // A text fills at most its limit and a zero byte; a label list the bytes ZUvget names.
        const int32_t listBytes = r->count == LabelCount::None ? 0 : ZUvget(objects[i], r->id, nullptr);
        // Takes the largest of the label bytes and both limits. The 0 in the list keeps a negative
        // answer from ZUvget from becoming a huge size. With limits 47 and 63 and no labels the
        // buffer is 65 bytes.
        const size_t size = static_cast<size_t>(std::max<int32_t>({listBytes, r->limit, r->limit3D, 0})) + 2;
        std::vector<char> buf(size, '\0');
        ZUszget(objects[i], r->id, buf.data());
        std::string v = buf.data();
        // Tabs, line breaks and bars become spaces, so the default stays on one line of Markdown.
        for (char& c : v) if (c == '\t' || c == '\n' || c == '\r' || c == '|') c = ' ';
        // The quotes separate a text that really reads empty from the word used for no text.
        defaults[i] = v.empty() ? "empty" : "\"" + v + "\"";
      }
      out << "- Default: " << PerType(r->types, defaults) << "\n";
    } else {
      // An id without a row still gets its section, so the reference lists each id read from the
      // header.
      out << "- Kind: no catalogue row; no chart type accepts it\n";
    }
    auto vals = header.values.find(hid.name);
    if (vals != header.values.end()) {
      out << "- Values:";
      for (size_t i = 0; i < vals->second.size(); ++i)
        out << (i ? "," : "") << " " << Code(vals->second[i].first) << " " << vals->second[i].second;
      out << "\n";
    }
    if (!hid.comment.empty()) out << "- Note: " << hid.comment << "\n";
    out << "\n";
  }
  for (int32_t h : objects) ZUdestroy(h);
  std::fputs(out.str().c_str(), stdout);
  return 0;
}

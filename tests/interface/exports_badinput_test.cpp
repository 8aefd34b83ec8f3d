// Every exported ZU function on bad input: unknown and destroyed handles, null pointers,
// negative and huge counts, indices and ids. A handle the library does not know gets the
// function's failure answer and changes nothing; the other bad arguments never crash, overrun
// or allocate beyond the data-size limit (the tests run under the sanitizers). The table is
// checked against the functions the public header declares, so a new export without its row
// fails here: add one line to kExports.
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interface/registry.h"
#include "props_fixture.h"

namespace {

// The arguments of one call: a handle (an object handle, or a window for the functions that
// take a parent or a window), a pointer that is null or points at a zeroed scratch block of
// kScratch bytes, and a number used as the count, index, id or size of the call.
struct Arg {
  int32_t h;
  void* p;
  int32_t n;
};

constexpr std::size_t kScratch = 1 << 20;  // holds 65535 doubles, the largest count that is not refused

enum class Takes : uint8_t {
  Object,  // a ZU object handle: unknown and destroyed ones get `failure`
  Window,  // a window handle (parent or chart window): unknown ones get `failure`
  None,    // no handle: only the pointer and number checks apply
};

struct Export {
  const char* name;
  Takes takes;
  int64_t failure;  // the answer for a handle the library does not know
  std::function<int64_t(const Arg&)> call;
  bool live = true;  // false: not called on live objects here (it prints, or makes objects)
};

const RECT kRect{0, 0, 300, 200};
template <class T>
T* P(const Arg& a) {
  return static_cast<T*>(a.p);
}
const char* S(const Arg& a) { return static_cast<const char*>(a.p); }

// One row per export.
const std::vector<Export> kExports = {
    {"ZUcreate", Takes::Window, 0, [](const Arg& a) { return ZUcreate(ZUOT_GRAPH, 0, &kRect, static_cast<HWND>(a.h), a.n); }},
    {"ZUdestroy", Takes::Object, 0, [](const Arg& a) { return ZUdestroy(a.h); }},
    {"ZUreset", Takes::Object, 0, [](const Arg& a) { return ZUreset(a.h); }},
    {"ZUValidateProperty", Takes::None, 0, [](const Arg& a) { return ZUValidateProperty(a.n, a.n); }},
    {"ZUnset", Takes::Object, 0, [](const Arg& a) { return ZUnset(a.h, ZUP_nPOINTS, a.n); }},
    {"ZUnget", Takes::Object, -1, [](const Arg& a) { return ZUnget(a.h, a.n); }},
    {"ZUszset", Takes::Object, 0, [](const Arg& a) { return ZUszset(a.h, ZUP_szPOINTLABELS, S(a)); }},
    {"ZUszget", Takes::Object, 0, [](const Arg& a) { return ZUszget(a.h, ZUP_szSUBSETLABELS, P<char>(a)); }},
    {"ZUvset", Takes::Object, 0, [](const Arg& a) { return ZUvset(a.h, ZUP_faYDATA, a.p, a.n); }},
    {"ZUvget", Takes::Object, -1, [](const Arg& a) { return ZUvget(a.h, a.n, a.p); }},
    {"ZUvsetcell", Takes::Object, 0, [](const Arg& a) { return ZUvsetcell(a.h, ZUP_faZDATA, a.n, a.p); }},
    {"ZUvgetcell", Takes::Object, 0, [](const Arg& a) { return ZUvgetcell(a.h, ZUP_szPOINTLABELS, a.n, a.p); }},
    {"ZUvsetcellEx", Takes::Object, 0, [](const Arg& a) { return ZUvsetcellEx(a.h, ZUP_faYDATA, a.n, a.n, a.p); }},
    {"ZUvgetcellEx", Takes::Object, 0, [](const Arg& a) { return ZUvgetcellEx(a.h, ZUP_faYDATA, 0, a.n, a.p); }},
    {"ZUvsetEx", Takes::Object, 0, [](const Arg& a) { return ZUvsetEx(a.h, ZUP_faYDATA, a.n, 4, a.p, a.p); }},
    {"ZUvgetEx", Takes::Object, 0, [](const Arg& a) { return ZUvgetEx(a.h, ZUP_faYDATA, 0, a.n, a.p); }},
    {"ZUsetglobal", Takes::Object, 0, [](const Arg& a) { return ZUsetglobal(a.h, P<ZUGLOBALPROPS>(a)); }},
    {"ZUgetglobal", Takes::Object, 0, [](const Arg& a) { return ZUgetglobal(a.h, P<ZUGLOBALPROPS>(a)); }},
    {"ZUsetgraph", Takes::None, 1, [](const Arg& a) { return ZUsetgraph(a.h, a.p); }},
    {"ZUgetgraph", Takes::None, 1, [](const Arg& a) { return ZUgetgraph(a.h, a.p); }},
    {"ZUsetsgraph", Takes::None, 1, [](const Arg& a) { return ZUsetsgraph(a.h, a.p); }},
    {"ZUgetsgraph", Takes::None, 1, [](const Arg& a) { return ZUgetsgraph(a.h, a.p); }},
    {"ZUsetpiechart", Takes::None, 1, [](const Arg& a) { return ZUsetpiechart(a.h, a.p); }},
    {"ZUgetpiechart", Takes::None, 1, [](const Arg& a) { return ZUgetpiechart(a.h, a.p); }},
    {"ZUstore", Takes::Object, 0, [](const Arg& a) { return ZUstore(a.h, P<HGLOBAL>(a), P<DWORD>(a)); }},
    {"ZUload", Takes::Object, 0, [](const Arg& a) { return ZUload(a.h, P<HGLOBAL>(a)); }},
    {"ZUstorepartial", Takes::Object, 0, [](const Arg& a) { return ZUstorepartial(a.h, P<HGLOBAL>(a), P<DWORD>(a)); }},
    {"ZUloadpartial", Takes::Object, 0, [](const Arg& a) { return ZUloadpartial(a.h, P<HGLOBAL>(a)); }},
    {"ZUsavetofile", Takes::Object, 0, [](const Arg& a) { return ZUsavetofile(a.h, S(a)); }},
    {"ZUloadfromfile", Takes::Object, 0, [](const Arg& a) { return ZUloadfromfile(a.h, S(a)); }},
    {"ZUcreatefromfile", Takes::Window, 0, [](const Arg& a) { return ZUcreatefromfile(S(a), static_cast<HWND>(a.h), &kRect, a.n); }},
    {"ZUgetmeta", Takes::Object, 0, [](const Arg& a) { return static_cast<int64_t>(ZUgetmeta(a.h)); }},
    {"ZUresetimage", Takes::Object, 0, [](const Arg& a) { return ZUresetimage(a.h, a.n, a.n); }},
    {"ZUpartialresetimage", Takes::Object, 0, [](const Arg& a) { return ZUpartialresetimage(a.h, a.n, a.n); }},
    {"ZUreinitialize", Takes::Object, 0, [](const Arg& a) { return ZUreinitialize(a.h); }},
    {"ZUreinitializecustoms", Takes::Object, 0, [](const Arg& a) { return ZUreinitializecustoms(a.h); }},
    {"ZUlaunchexport", Takes::Object, 0, [](const Arg& a) { return ZUlaunchexport(a.h); }},
    {"ZUcopymetatoclipboard", Takes::Object, 0, [](const Arg& a) { return ZUcopymetatoclipboard(a.h, P<SIZE>(a)); }},
    {"ZUcopymetatofile", Takes::Object, 0, [](const Arg& a) { return ZUcopymetatofile(a.h, P<SIZE>(a), S(a)); }},
    {"ZUcopybitmaptoclipboard", Takes::Object, 0, [](const Arg& a) { return ZUcopybitmaptoclipboard(a.h, P<SIZE>(a)); }},
    {"ZUcopybitmaptofile", Takes::Object, 0, [](const Arg& a) { return ZUcopybitmaptofile(a.h, P<SIZE>(a), S(a)); }},
    {"ZUcopyjpegtoclipboard", Takes::Object, 0, [](const Arg& a) { return ZUcopyjpegtoclipboard(a.h, P<SIZE>(a)); }},
    {"ZUcopyjpegtofile", Takes::Object, 0, [](const Arg& a) { return ZUcopyjpegtofile(a.h, P<SIZE>(a), S(a)); }},
    {"ZUcopyoletoclipboard", Takes::Object, 0, [](const Arg& a) { return ZUcopyoletoclipboard(a.h, P<SIZE>(a)); }},
    {"ZUallocateindmemory", Takes::Object, 0, [](const Arg& a) { return ZUallocateindmemory(a.h); }},
    {"ZUconvpixeltograph", Takes::Object, 0, [](const Arg& a) { return ZUconvpixeltograph(a.h, P<int32_t>(a), P<int32_t>(a), P<int32_t>(a), P<double>(a), P<double>(a), a.n & 1, a.n & 2, a.n & 4); }},
    {"ZUlaunchcustomize", Takes::Object, -1, [](const Arg& a) { return ZUlaunchcustomize(a.h); }},
    {"ZUlaunchmaximize", Takes::Object, 0, [](const Arg& a) { return ZUlaunchmaximize(a.h); }},
    {"ZUlaunchcolordialog", Takes::Object, -1, [](const Arg& a) { return ZUlaunchcolordialog(a.h); }},
    {"ZUlaunchfontdialog", Takes::Object, -1, [](const Arg& a) { return ZUlaunchfontdialog(a.h); }},
    {"ZUlaunchpopupmenu", Takes::Object, 0, [](const Arg& a) { return ZUlaunchpopupmenu(a.h, P<POINT>(a)); }},
    {"ZUgethotspot", Takes::Object, 0, [](const Arg& a) { return ZUgethotspot(a.h, a.n, a.n); }},
    {"ZUdrawcursor", Takes::Object, 0, [](const Arg& a) { return ZUdrawcursor(a.h, 0, a.n); }},
    {"ZUlaunchprintdialog", Takes::Object, 0, [](const Arg& a) { return ZUlaunchprintdialog(a.h, a.n & 1, P<SIZE>(a)); }},
    {"ZUlaunchtextexport", Takes::Object, 0, [](const Arg& a) { return ZUlaunchtextexport(a.h, a.n & 1, S(a)); }},
    {"ZUprintgraph", Takes::Object, 0, [](const Arg& a) { return ZUprintgraph(a.h, 0, a.n, a.n, a.n); }, false},
    {"ZUcreateserialdate", Takes::None, 0, [](const Arg& a) { ZUcreateserialdate(P<double>(a), P<ZUDateTime>(a), a.n); return 0; }},
    {"ZUdecipherserialdate", Takes::None, 0, [](const Arg& a) { ZUdecipherserialdate(P<double>(a), P<ZUDateTime>(a), a.n); return 0; }},
    {"ZUDebugOutput", Takes::None, 0, [](const Arg& a) { return ZUDebugOutput(a.n); }},
    {"ZUfilterdllmsg", Takes::Window, 0, [](const Arg& a) {
       MSG m{};
       m.hwnd = static_cast<HWND>(a.h);
       m.message = static_cast<UINT>(a.n);
       return ZUfilterdllmsg(a.p ? &m : nullptr);
     }},
    {"ZUprocessdllidle", Takes::None, 0, [](const Arg&) { return ZUprocessdllidle(); }},
    {"ZUgethelpcontext", Takes::Window, 0, [](const Arg& a) { return ZUgethelpcontext(static_cast<HWND>(a.h)); }},
};

constexpr int32_t kNumbers[] = {INT32_MIN, -2, -1, 0, 1, 7, 2100, 2140, 65535, ZU_MAX_CELLS + 1, INT32_MAX};

// The ZU functions the public header declares.
std::set<std::string> HeaderExports() {
  std::ifstream in(std::string(ZU_SOURCE_DIR) + "/include/zodorodu.h");
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const std::regex decl(R"(ZU_API[^;(]*?\b(ZU\w+)\s*\()");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), decl); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  return out;
}

// The ZU functions the shared library exports, when it and nm are there.
std::set<std::string> LibraryExports() {
  std::set<std::string> out;
  const std::string command =
      "nm -D --defined-only " + std::string(ZU_BINARY_DIR) + "/lib/libzodorodu.so 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    char kind = 0;
    char name[400] = {};
    if (std::sscanf(line, "%*s %c %399s", &kind, name) == 2 && (kind == 'T' || kind == 'W') &&
        std::strncmp(name, "ZU", 2) == 0)
      out.insert(name);
  }
  pclose(pipe);
  return out;
}

class Exports : public PropsTest {
 protected:
  std::vector<unsigned char> scratch_ = std::vector<unsigned char>(kScratch, 0);
  void* Scratch() {
    std::fill(scratch_.begin(), scratch_.begin() + (1 << 16), 0);  // the calls write no further
    return scratch_.data();
  }
};

}  // namespace

TEST(ExportTable, NamesEveryExportOfTheHeaderAndNoOther) {
  std::set<std::string> table;
  for (const Export& e : kExports) EXPECT_TRUE(table.insert(e.name).second) << e.name << " twice";
  const std::set<std::string> header = HeaderExports();
  ASSERT_GT(header.size(), 30u);
  for (const std::string& name : header) EXPECT_TRUE(table.count(name)) << name << " has no row in kExports";
  for (const std::string& name : table) EXPECT_TRUE(header.count(name)) << name << " is not declared in zodorodu.h";
  // What the library exports under the prefix is what the header declares.
  const std::set<std::string> library = LibraryExports();
  for (const std::string& name : library) EXPECT_TRUE(header.count(name)) << name << " is exported but not declared";
  if (!library.empty()) {
    for (const std::string& name : header) EXPECT_TRUE(library.count(name)) << name << " is declared but not exported";
  }
}

TEST_F(Exports, UnknownAndDestroyedHandlesGetTheFailureAnswer) {
  const int32_t gone = Make(ZUOT_GRAPH);
  ZUdestroy(gone);
  made_.clear();
  WNDCLASS wc{};
  wc.lpfnWndProc = &DefWindowProc;
  wc.lpszClassName = "ExportsTestHost";
  RegisterClass(&wc);
  HWND goneWindow = CreateWindowEx(0, "ExportsTestHost", "gone", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                   0, 0, 0, nullptr);
  ASSERT_NE(goneWindow, 0u);
  DestroyWindow(goneWindow);
  const std::vector<int32_t> objects = {0, -1, gone, ZUOT_GRAPH, 31999, 32000, 0x10000, INT32_MAX, INT32_MIN};
  const std::vector<int32_t> windows = {static_cast<int32_t>(goneWindow), 0x7FFF0001, -1};
  for (const Export& e : kExports) {
    if (e.takes == Takes::None) continue;
    for (int32_t h : e.takes == Takes::Object ? objects : windows) {
      for (bool null : {false, true}) {
        for (int32_t n : {0, 1, -1, INT32_MAX}) {
          const Arg a{h, null ? nullptr : Scratch(), n};
          EXPECT_EQ(e.call(a), e.failure) << e.name << " on " << h << (null ? " with null" : "") << ", " << n;
        }
      }
    }
    // Nothing was made and nothing is left registered.
    EXPECT_EQ(zu::registry::Count(), 0u) << e.name;
  }
}

// Null pointers and every number on a live object of each type: whatever the answer, no
// crash, no overrun, no allocation past the limit, and the object is still whole afterwards.
TEST_F(Exports, NullPointersAndBadNumbersOnLiveObjects) {
  for (int32_t type : kObjectTypes) {
    for (const Export& e : kExports) {
      if (!e.live || std::string(e.name) == "ZUdestroy" || std::string(e.name) == "ZUcreate" ||
          std::string(e.name) == "ZUcreatefromfile")
        continue;  // their live forms are covered by the object and output tests
      const int32_t h = Make(type);
      ASSERT_NE(h, 0);
      for (bool null : {true, false}) {
        for (int32_t n : kNumbers) {
          const Arg a{e.takes == Takes::Object ? h : 0, null ? nullptr : Scratch(), n};
          const int64_t answer = e.call(a);
          if (null && e.takes == Takes::Object && e.failure == -1) { EXPECT_GE(answer, -1) << e.name; }
        }
      }
      EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), type) << e.name;
      EXPECT_LE(int64_t{ZUnget(h, ZUP_nSUBSETS)} * ZUnget(h, ZUP_nPOINTS), ZU_MAX_CELLS) << e.name;
      HGLOBAL block = 0;
      DWORD size = 0;
      EXPECT_EQ(ZUstore(h, &block, &size), 1) << e.name << " on type " << type;
      if (block) GlobalFree(block);
      ZUdestroy(h);
      made_.pop_back();
    }
  }
  Sent();
}

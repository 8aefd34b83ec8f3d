// Object files on the good road: save and load between objects, and a new child window
// object made from a file.
#include <gtest/gtest.h>

#include "persistence_util.h"

using namespace persist_test;

namespace {

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(hwnd, msg, wp, lp); }

HWND MakeParent() {
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &HostProc;
    wc.lpszClassName = "PersistTestHost";
    registered = RegisterClass(&wc) != 0;
  }
  return CreateWindowEx(0, "PersistTestHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, 0, 0, 0,
                        nullptr);
}

}  // namespace

TEST(ObjectFiles, SavedFileLoadsIntoAnotherObjectOfTheType) {
  for (const TypeCase& t : kTypes) {
    SCOPED_TRACE(t.name);
    Object a(t.type), b(t.type);
    ZUszset(a.h(), ZUP_szMAINTITLE, "Saved to a file");
    ZUnset(a.h(), ZUP_nMAXPRECISION, 1);
    std::string path = TempPath(std::string("files_") + t.name + ".zuf");
    ASSERT_EQ(ZUsavetofile(a.h(), path.c_str()), 1);
    ASSERT_EQ(ZUloadfromfile(b.h(), path.c_str()), 1);
    char title[256] = {};
    ZUszget(b.h(), ZUP_szMAINTITLE, title);
    EXPECT_STREQ(title, "Saved to a file");
    EXPECT_EQ(ZUnget(b.h(), ZUP_nMAXPRECISION), 1);
    std::remove(path.c_str());
  }
}

TEST(ObjectFiles, SavingAgainReplacesTheFile) {
  Object a(ZUOT_GRAPH), b(ZUOT_SGRAPH);
  std::string path = TempPath("files_replace.zuf");
  ASSERT_EQ(ZUsavetofile(a.h(), path.c_str()), 1);
  ASSERT_EQ(ZUsavetofile(b.h(), path.c_str()), 1);
  Bytes file;
  ASSERT_TRUE(ReadFile(path, &file));
  Bytes stream = Store(b.h());
  ASSERT_EQ(file.size(), 44 + stream.size());
  EXPECT_EQ(file[4], 0x30);  // 304
  EXPECT_TRUE(SameBytes(stream, Bytes(file.begin() + 44, file.end())));
  std::remove(path.c_str());
}

TEST(ObjectFiles, CreateFromFileMakesAWindowOfTheStoredTypeAndSettings) {
  HWND parent = MakeParent();
  ASSERT_NE(parent, 0u);
  Object pie(ZUOT_PIECHART);
  ZUszset(pie.h(), ZUP_szMAINTITLE, "From a file");
  std::string path = TempPath("files_create.zuf");
  ASSERT_EQ(ZUsavetofile(pie.h(), path.c_str()), 1);
  RECT rc = {10, 10, 410, 310};
  int32_t h = ZUcreatefromfile(path.c_str(), parent, &rc, 7);
  ASSERT_NE(h, 0);
  EXPECT_GT(h, 32000);
  EXPECT_TRUE(IsWindow(static_cast<HWND>(h)));
  EXPECT_TRUE(IsWindowVisible(static_cast<HWND>(h)));
  EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), ZUOT_PIECHART);
  char title[256] = {};
  ZUszget(h, ZUP_szMAINTITLE, title);
  EXPECT_STREQ(title, "From a file");
  EXPECT_EQ(ZUdestroy(h), 1);

  // A file whose stream does not load makes no object at all.
  Bytes file;
  ASSERT_TRUE(ReadFile(path, &file));
  file.resize(44 + 100);
  uint32_t len = 100;
  std::memcpy(&file[8], &len, 4);
  ASSERT_TRUE(WriteFile(path, file));
  EXPECT_EQ(ZUcreatefromfile(path.c_str(), parent, &rc, 8), 0);
  std::remove(path.c_str());
  DestroyWindow(parent);
}

TEST(ObjectFiles, ResetBringsBackTheDefaultsOfTheType) {
  // Reset also reinitializes, so the reference is a fresh object that was reset too.
  for (const TypeCase& t : kTypes) {
    SCOPED_TRACE(t.name);
    Object fresh(t.type), o(t.type);
    ASSERT_EQ(ZUreset(fresh.h()), 1);
    ZUszset(o.h(), ZUP_szMAINTITLE, "Changed");
    ZUnset(o.h(), ZUP_nMAXPRECISION, 1);
    float y[2] = {5, 6};
    ZUvset(o.h(), ZUP_faYDATA, y, 2);
    ASSERT_EQ(ZUreset(o.h()), 1);
    EXPECT_TRUE(SameBytes(Store(fresh.h()), Store(o.h())));
  }
}

TEST(ObjectFiles, FileOfTheEarlierReleaseLoadsNothingButIsNoError) {
  // As its own description has it, the file loader answers 1 for such a file; the stream
  // loads nothing, so every setting stays.
  Object a(ZUOT_GRAPH), b(ZUOT_GRAPH);
  ZUszset(a.h(), ZUP_szMAINTITLE, "Earlier release");
  ZUszset(b.h(), ZUP_szMAINTITLE, "Kept");
  std::string path = TempPath("files_earlier.zuf");
  ASSERT_EQ(ZUsavetofile(a.h(), path.c_str()), 1);
  Bytes file;
  ASSERT_TRUE(ReadFile(path, &file));
  file[44 + 15] = 0xF4;
  ASSERT_TRUE(WriteFile(path, file));
  EXPECT_EQ(ZUloadfromfile(b.h(), path.c_str()), 1);
  char title[256] = {};
  ZUszget(b.h(), ZUP_szMAINTITLE, title);
  EXPECT_STREQ(title, "Kept");
  std::remove(path.c_str());
}

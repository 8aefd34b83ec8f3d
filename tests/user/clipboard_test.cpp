/*
 * Drives the clipboard calls the way host programs do, and checks who owns the data at each point.
 * The tests follow one order: open, empty (which makes the opening window the owner), set, close.
 * A handle passes to the clipboard only when SetClipboardData returns it; after that the tests do
 * not free it, and look at it again only to see whether it is still alive. Sizes and object types
 * that drop to 0 are the sign that the clipboard has freed something.
 */
#include "user_fixture.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/kernel/kernel.h"

namespace {

using Clip = UserTest;

// Makes a movable block holding the text and its terminating NUL. The caller owns it until a
// successful SetClipboardData.
HGLOBAL Text(const char* s) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, std::strlen(s) + 1);
  std::memcpy(GlobalLock(h), s, std::strlen(s) + 1);
  GlobalUnlock(h);
  return h;
}

TEST_F(Clip, TextRoundTripThroughTheHostCalls) {
  HWND w = Top();
  ASSERT_TRUE(OpenClipboard(w));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL t = Text("1.5\t2.5\r\n");
  UINT native = RegisterClipboardFormat("Native");
  HGLOBAL n = Text("native");
  EXPECT_EQ(SetClipboardData(CF_TEXT, t), t);
  EXPECT_EQ(SetClipboardData(native, n), n);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardOwner(), w);
  // The host reads it as a Windows host would.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_EQ(GetClipboardData(CF_TEXT), 0u);  // not open
  ASSERT_TRUE(OpenClipboard(0));
  HGLOBAL got = GetClipboardData(CF_TEXT);
  ASSERT_NE(got, 0u);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), "1.5\t2.5\r\n");
  GlobalUnlock(got);
  // Enumeration starts at 0, takes the last format each time and ends with 0. The formats come in
  // the order they were set.
  EXPECT_EQ(EnumClipboardFormats(0), static_cast<UINT>(CF_TEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), native);
  EXPECT_EQ(EnumClipboardFormats(native), 0u);
  EXPECT_EQ(CountClipboardFormats(), 2);
  CloseClipboard();
}

TEST_F(Clip, DataBelongToTheClipboardOnlyAfterSuccess) {
  HWND w = Top();
  HGLOBAL kept = Text("mine");
  EXPECT_EQ(SetClipboardData(CF_TEXT, kept), 0u);  // not open: the caller keeps it
  // A size above 0 shows that the refused block was not freed.
  EXPECT_GT(GlobalSize(kept), 0u);
  ASSERT_TRUE(OpenClipboard(w));
  EmptyClipboard();
  EXPECT_EQ(SetClipboardData(CF_TEXT, 0x7FFFFFF9u), 0u);  // no such block
  EXPECT_EQ(SetClipboardData(CF_BITMAP, kept), 0u);       // a block is no bitmap
  EXPECT_EQ(SetClipboardData(CF_TEXT, kept), kept);
  HGLOBAL second = Text("second");
  EXPECT_EQ(SetClipboardData(CF_TEXT, second), second);  // the first one is freed now
  EXPECT_EQ(GlobalSize(kept), 0u);
  EmptyClipboard();
  EXPECT_EQ(GlobalSize(second), 0u);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  CloseClipboard();
}

// A bitmap, a memory block and a metafile named inside that block each need their own way of
// freeing. Freeing only the outer block would leave the metafile alive.
TEST_F(Clip, BitmapsAndMetafilePicturesAreFreedAsTheirKind) {
  HWND w = Top();
  HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
  ASSERT_NE(bmp, 0u);
  HDC rec = CreateMetaFile(nullptr);
  ASSERT_NE(rec, 0u);
  MoveToEx(rec, 0, 0, nullptr);
  LineTo(rec, 10, 10);
  HMETAFILE mf = CloseMetaFile(rec);
  ASSERT_NE(mf, 0u);
  HGLOBAL pict = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
  auto* p = static_cast<METAFILEPICT*>(GlobalLock(pict));
  p->mm = 8;
  p->hMF = mf;
  GlobalUnlock(pict);
  ASSERT_TRUE(OpenClipboard(w));
  EmptyClipboard();
  EXPECT_EQ(SetClipboardData(CF_BITMAP, bmp), bmp);
  EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, pict), pict);
  EXPECT_EQ(GetObjectType(bmp), static_cast<DWORD>(OBJ_BITMAP));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(GetObjectType(bmp), 0u);
  // Without a buffer this call returns the size of the metafile's bits, so 0 means the handle is
  // dead.
  EXPECT_EQ(GetMetaFileBitsEx(mf, 0, nullptr), 0u);
  EXPECT_EQ(GlobalSize(pict), 0u);
}

TEST_F(Clip, OpeningAndOwnershipRules) {
  HWND a = Top(), b = Top();
  ASSERT_TRUE(OpenClipboard(a));
  EXPECT_TRUE(OpenClipboard(a));   // the same window again
  EXPECT_FALSE(OpenClipboard(b));  // someone else has it open
  EmptyClipboard();
  SetClipboardData(CF_TEXT, Text("a"));
  CloseClipboard();
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(EmptyClipboard());  // only while open
  ASSERT_TRUE(OpenClipboard(b));
  // Clears messages from the steps before, so that the count below belongs to this EmptyClipboard
  // alone. Opening does not change the owner; emptying does, and it tells the old owner.
  log.clear();
  EmptyClipboard();
  EXPECT_EQ(Count(a, WM_DESTROYCLIPBOARD), 1);
  EXPECT_EQ(GetClipboardOwner(), b);
  CloseClipboard();
  EXPECT_FALSE(OpenClipboard(0x7FFFFFFBu));
}

TEST_F(Clip, RegisteredFormats) {
  UINT a = RegisterClipboardFormat("OwnerLink");
  UINT b = RegisterClipboardFormat("ownerlink");
  UINT c = RegisterClipboardFormat("ObjectLink");
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
  EXPECT_EQ(RegisterClipboardFormat(nullptr), 0u);
  // Room for five characters and the NUL, so "OwnerLink" is cut to "Owner" and the result is 5.
  char name[6];
  EXPECT_EQ(GetClipboardFormatName(a, name, sizeof name), 5);
  EXPECT_STREQ(name, "Owner");
  // A predefined format has no registered name to give.
  EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof name), 0);
}

}  // namespace

/*
 * Checks text output by two independent measures: the sizes the calls report and the pixels
 * captured from a window. The DrawText tests share one window, DC and font, with one helper giving
 * the expected width of a string and another finding the columns where ink landed. The label tests
 * build a fresh static control for each string and return its pixels, so that whole pictures can
 * be compared to show that characters missing from the chosen font come from another face.
 */
#include "user_fixture.h"

#include <string>

#include "platform/gdi/gdi.h"

namespace {

class DrawTextTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    win = Top(300, 120);
    HostPumpMessages();
    dc = GetDC(win);
    // A negative height asks for the height of the characters, not of the line, so the tests
    // compare with tm.tmHeight and not with 16.
    font = CreateFont(-16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
    old = SelectObject(dc, font);
    GetTextMetrics(dc, &tm);
  }
  void TearDown() override {
    // The font has to leave the DC before it is deleted, so the old one goes back in first.
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(win, dc);
    UserTest::TearDown();
  }
  int Extent(const std::string& s) {
    SIZE sz{};
    GetTextExtentPoint32(dc, s.data(), static_cast<int>(s.size()), &sz);
    return sz.cx;
  }
  // The first and last columns with ink inside rows [top, bottom).
  std::pair<int, int> Ink(int top, int bottom) {
    int w, h;
    // The first call has no buffer and yields the pixel count; the second fills a vector of that
    // size.
    int n = HostCaptureWindow(win, nullptr, 0, &w, &h);
    std::vector<DWORD> px(static_cast<size_t>(n));
    HostCaptureWindow(win, px.data(), n, &w, &h);
    // Both stay -1 when the rows hold only white, which is how a test sees that nothing was drawn.
    int first = -1, last = -1;
    for (int y = top; y < bottom && y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (px[static_cast<size_t>(y) * w + x] != 0xFFFFFF) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
        }
    return {first, last};
  }
  HWND win = 0;
  HDC dc = 0;
  HFONT font = 0;
  HGDIOBJ old = 0;
  TEXTMETRIC tm{};
};

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
  struct Case {
    const char* text;
    UINT fmt;
    const char* shown;  // what is measured
    int lines;
  } cases[] = {
      {"&Save", DT_SINGLELINE, "Save", 1},
      {"Fish && Chips", DT_SINGLELINE, "Fish & Chips", 1},
      {"&Save", DT_SINGLELINE | DT_NOPREFIX, "&Save", 1},
      {"one\r\ntwo", 0, "one", 2},
      {"one\ntwo\nthree", 0, "three", 3},
  };
  for (const Case& c : cases) {
    // One pixel in size and away from the origin, so a right result must be computed, and relative
    // to left and top.
    RECT rc{10, 10, 11, 11};
    int h = DrawText(dc, c.text, -1, &rc, c.fmt | DT_CALCRECT);
    EXPECT_EQ(h, c.lines * tm.tmHeight) << c.text;
    EXPECT_EQ(rc.bottom - rc.top, h);
    // For several lines `shown` is just one of them, so its width is a lower bound and not the
    // exact result.
    if (c.lines == 1) { EXPECT_EQ(rc.right - rc.left, Extent(c.shown)) << c.text; }
    else { EXPECT_GE(rc.right - rc.left, Extent(c.shown)) << c.text; }
  }
  EXPECT_EQ(Ink(0, 120).first, -1);  // nothing drawn
}

TEST_F(DrawTextTest, WordBreakKeepsLinesInsideTheWidth) {
  std::string text = "alpha beta alpha beta";
  int width = Extent("alpha beta") + 2;
  RECT rc{0, 0, width, 0};
  int h = DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rc, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h, 2 * tm.tmHeight);
  EXPECT_EQ(rc.right, width);  // the width stays as given
  // Five pixels hold none of the longer words, so each word takes a line of its own: three lines.
  RECT tooNarrow{0, 0, 5, 0};
  EXPECT_EQ(DrawText(dc, "a bb ccc", -1, &tooNarrow, DT_WORDBREAK | DT_CALCRECT), 3 * tm.tmHeight);
}

TEST_F(DrawTextTest, AlignmentAndClipping) {
  RECT right{0, 0, 200, 30};
  DrawText(dc, "XXXX", -1, &right, DT_SINGLELINE | DT_RIGHT);
  auto [l1, r1] = Ink(0, 30);
  // The last X may end a few pixels short of the edge, because a glyph can have blank space at its
  // side.
  EXPECT_GE(r1, 200 - 4);
  EXPECT_LT(r1, 200);
  EXPECT_GE(l1, 200 - Extent("XXXX") - 1);
  RECT centre{0, 40, 300, 70};
  DrawText(dc, "XX", -1, &centre, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  auto [l2, r2] = Ink(40, 70);
  EXPECT_NEAR((l2 + r2) / 2.0, 150, 3);
  RECT clip{0, 80, 20, 110};
  DrawText(dc, "WWWWWWWW", -1, &clip, DT_SINGLELINE);
  auto [l3, r3] = Ink(80, 110);
  EXPECT_GE(l3, 0);
  EXPECT_LT(r3, 20);  // cut at the rectangle
  EXPECT_EQ(DrawText(0, "x", -1, &clip, 0), 0);
  EXPECT_EQ(DrawText(dc, nullptr, -1, &clip, 0), 0);
  EXPECT_EQ(DrawText(dc, "x", -1, nullptr, 0), 0);
}

}  // namespace

namespace {

// The pixels of a static label of text, in a window of its own.
class LabelTest : public UserTest {
 protected:
  std::vector<DWORD> Label(const std::string& text) {
    HWND top = Top(200, 60);
    HWND label = CreateWindowEx(0, "Static", text.c_str(), WS_CHILD | WS_VISIBLE, 10, 10, 160, 30, top, 0, 0, nullptr);
    HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    SendMessage(label, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    HostPumpMessages();
    int w = 0, h = 0;
    const int n = HostCaptureWindow(label, nullptr, 0, &w, &h);
    std::vector<DWORD> px(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0) HostCaptureWindow(label, px.data(), n, &w, &h);
    // Destroying the parent takes the label with it, so the font is no longer in use when it is
    // deleted.
    DestroyWindow(top);
    DeleteObject(font);
    return px;
  }
  static size_t Inked(const std::vector<DWORD>& px) {
    size_t n = 0;
    for (DWORD p : px) n += (p & 0xFF) < 0x80 ? 1 : 0;  // dark on the light face colour
    return n;
  }
};

TEST_F(LabelTest, ALabelOfCjkTextShowsItsGlyphsFromAFaceThatHasThem) {
  // Arial (Liberation Sans) has no ideographs: the label shows those of an installed CJK face.
  const std::vector<DWORD> zhongwen = Label("\xE4\xB8\xAD\xE6\x96\x87");  // U+4E2D U+6587
  const std::vector<DWORD> wenzhong = Label("\xE6\x96\x87\xE4\xB8\xAD");  // the same two, swapped
  const std::vector<DWORD> boxes = Label("\xEE\x80\x80\xEE\x80\x81");      // private use: no face has them
  ASSERT_FALSE(zhongwen.empty());
  EXPECT_GT(Inked(zhongwen), 40u);
  // Glyphs of their own, not two empty boxes: the order shows, and the boxes look otherwise.
  EXPECT_NE(zhongwen, wenzhong);
  EXPECT_NE(zhongwen, boxes);
}

}  // namespace

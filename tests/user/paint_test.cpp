/*
 * Paints into windows and compares the pixels read back from them. Handlers draw between
 * BeginPaint and EndPaint, HostPumpMessages delivers the WM_PAINT, and Capture or a PNG file gives
 * the result; places that nothing painted are expected white. The tests cover how a child is
 * composed into its parent, clipping to the invalid area, drawing through GetDC and erasing with
 * the class brush.
 */
#include "user_fixture.h"

#include <cairo.h>

#include <cstdlib>
#include <string>

#include "platform/gdi/gdi.h"

namespace {

using Painting = UserTest;

// Captured pixels are 0xRRGGBB, while a COLORREF has red in the low byte: RGB(255, 0, 0) is
// 0x0000FF and is read back as 0xFF0000.
constexpr DWORD kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

void Fill(HDC dc, RECT rc, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &rc, b);
  DeleteObject(b);
}

// Asks twice: a null buffer with room for 0 gives the pixel count, then the second call fills a
// vector of that size. Rows follow one another from the top, so pixel (x, y) is at y * w + x.
std::vector<DWORD> Capture(HWND h, int* w, int* hh) {
  int n = HostCaptureWindow(h, nullptr, 0, w, hh);
  std::vector<DWORD> px(static_cast<size_t>(n));
  EXPECT_EQ(HostCaptureWindow(h, px.data(), n, w, hh), n);
  return px;
}

TEST_F(Painting, CaptureShowsWhatWindowsPainted) {
  HWND top = Top(200, 150);
  HWND child = Child(top, 1, 100, 50, 40, 30);
  handler = [child](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (h == child) Fill(dc, RECT{0, 0, 40, 30}, RGB(0, 0, 255));
    else Fill(dc, RECT{10, 10, 60, 40}, RGB(255, 0, 0));
    EndPaint(h, &ps);
    return 0;
  };
  HostPumpMessages();
  int w, hh;
  auto px = Capture(top, &w, &hh);
  ASSERT_EQ(w, 200);
  ASSERT_EQ(hh, 150);
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(59, 39), kRed);
  EXPECT_EQ(at(60, 40), kWhite);  // right and bottom edges excluded
  EXPECT_EQ(at(100, 50), kBlue);
  EXPECT_EQ(at(139, 79), kBlue);
  EXPECT_EQ(at(140, 80), kWhite);
  ShowWindow(child, SW_HIDE);
  // No pump in between: hiding alone takes the child out of the next capture, and the parent
  // painted nothing there.
  px = Capture(top, &w, &hh);
  EXPECT_EQ(at(100, 50), kWhite);  // hidden children are not shown
}

TEST_F(Painting, PngFileHoldsTheSamePixels) {
  HWND top = Top(60, 40);
  handler = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    Fill(dc, RECT{0, 0, 30, 40}, RGB(0, 255, 0));
    EndPaint(h, &ps);
    return 0;
  };
  HostPumpMessages();
  const char* tmp = std::getenv("ZU_TEST_TMP");
  std::string path = std::string(tmp ? tmp : "/tmp") + "/user_capture.png";
  ASSERT_TRUE(HostCaptureWindowPNG(top, path.c_str()));
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 60);
  // The stride is in bytes, so row 10 is found before the cast to 32-bit pixels. The mask below
  // drops the top byte, which is not colour.
  auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + 10 * cairo_image_surface_get_stride(s));
  EXPECT_EQ(row[5] & 0xFFFFFF, kGreen);
  EXPECT_EQ(row[45] & 0xFFFFFF, kWhite);
  cairo_surface_destroy(s);
  EXPECT_FALSE(HostCaptureWindowPNG(0x7FFFFFF1u, path.c_str()));
  EXPECT_FALSE(HostCaptureWindowPNG(top, "/nonexistent-dir/x.png"));
}

TEST_F(Painting, PaintingStaysInsideTheInvalidArea) {
  HWND top = Top(100, 100);
  // Takes out the first paint before the handler is set; otherwise the whole client could still be
  // invalid and the red would rightly cover it.
  HostPumpMessages();
  handler = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    Fill(dc, RECT{0, 0, 100, 100}, RGB(255, 0, 0));  // tries the whole client
    EndPaint(h, &ps);
    return 0;
  };
  RECT small{20, 20, 30, 30};
  InvalidateRect(top, &small, FALSE);
  HostPumpMessages();
  int w, hh;
  auto px = Capture(top, &w, &hh);
  EXPECT_EQ(px[25 * w + 25], kRed);
  EXPECT_EQ(px[50 * w + 50], kWhite);
}

TEST_F(Painting, WindowDcDrawsBetweenPaints) {
  HWND top = Top(50, 50);
  HostPumpMessages();
  HDC dc = GetDC(top);
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(WindowFromDC(dc), top);
  Fill(dc, RECT{0, 0, 5, 5}, RGB(0, 0, 255));
  EXPECT_EQ(ReleaseDC(top, dc), 1);
  EXPECT_EQ(ReleaseDC(top, dc), 0);
  int w, hh;
  auto px = Capture(top, &w, &hh);
  EXPECT_EQ(px[2 * w + 2], kBlue);
  HDC screen = GetDC(0);
  ASSERT_NE(screen, 0u);
  EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_EQ(ReleaseDC(0, screen), 1);
  EXPECT_EQ(GetDC(0x7FFFFFF1u), 0u);
}

TEST_F(Painting, EraseUsesTheClassBrush) {
  WNDCLASS wc{};
  // The window procedure is DefWindowProc itself, so no drawing code of the test is involved and
  // the green has to come from the class brush.
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = CreateSolidBrush(RGB(0, 255, 0));
  wc.lpszClassName = "ZuGreenBackground";
  RegisterClass(&wc);
  HWND h = CreateWindowEx(0, "ZuGreenBackground", "", WS_VISIBLE, 0, 0, 20, 20, 0, 0, 0, nullptr);
  HostPumpMessages();
  int w, hh;
  auto px = Capture(h, &w, &hh);
  EXPECT_EQ(px[10 * w + 10], kGreen);
}

}  // namespace

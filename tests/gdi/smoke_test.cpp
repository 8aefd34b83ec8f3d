/*
 * Draws a horizontal line and checks that LineTo omits its end point.
 */
#include "gdi_fixture.h"

TEST(Smoke, LineAndRect) {
  PixelCanvas c;
  MoveToEx(c.dc, 2, 2, nullptr);
  LineTo(c.dc, 10, 2);
  auto ink = c.Inked();
  ASSERT_EQ(ink.size(), 8u);
  EXPECT_EQ(ink.front().first, 2);
  EXPECT_EQ(ink.back().first, 9);
}

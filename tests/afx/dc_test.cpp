// The framework's DC and GDI object wrappers over the GDI layer.
#include <gtest/gtest.h>

#include "platform/afx/dc.h"
#include "platform/gdi/surfacedc.h"
#include "platform/gdi/metafile.h"

namespace {

// Exercises the wrappers on real handles: drawing into a memory bitmap, object lifetime and
// metafile recording. Selecting an object returns a wrapper for the one it displaced, and the
// tests select that back before their own pen, bitmap or font goes out of scope. A wrapper that
// created a handle deletes it on destruction unless the handle was detached, while stock objects
// stay alive. Results are read back as pixels, positions, object types and sizes.
TEST(CDCWrappers, DrawThroughAMemoryDCAndGetTemporaryWrappersBack) {
  CDC screen;
  ASSERT_TRUE(screen.Attach(zu::gdi::CreateScreenDC()));
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, 20, 10));
  CBitmap* oldBmp = mem.SelectObject(&bmp);
  ASSERT_NE(oldBmp, nullptr);
  mem.FillSolidRect(0, 0, 20, 10, RGB(255, 255, 255));
  EXPECT_EQ(mem.GetPixel(5, 5), RGB(255, 255, 255));
  CPen pen(PS_SOLID, 0, RGB(255, 0, 0));
  CPen* oldPen = mem.SelectObject(&pen);
  ASSERT_NE(oldPen, nullptr);
  // A new DC starts with the stock black pen, so that is what the first selection displaces.
  EXPECT_EQ(oldPen->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_EQ(CPen::FromHandle(oldPen->m_hObject), oldPen);  // one wrapper per handle
  CPoint was = mem.MoveTo(1, 1);
  EXPECT_EQ(was, CPoint(0, 0));
  mem.LineTo(10, 1);
  EXPECT_EQ(mem.GetPixel(5, 1), RGB(255, 0, 0));
  EXPECT_EQ(mem.GetCurrentPosition(), CPoint(10, 1));
  // Comes before the extents, which a DC in the default text mode would not take over.
  mem.SetMapMode(MM_ANISOTROPIC);
  CSize oldExt = mem.SetWindowExt(200, 100);
  EXPECT_EQ(oldExt, CSize(1, 1));
  mem.SetViewportExt(20, 10);
  CRect rc(0, 0, 100, 50);
  mem.LPtoDP(&rc);
  // 200 × 100 logical units cover 20 × 10 pixels, a tenth each way, so (100, 50) becomes (10, 5).
  EXPECT_EQ(rc, CRect(0, 0, 10, 5));
  // The pen and bitmap are destroyed before mem, and a handle should not be deleted while a DC has
  // it selected.
  mem.SelectObject(oldPen);
  mem.SelectObject(oldBmp);
  // The temporary wrapper never deletes the stock pen.
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), static_cast<DWORD>(OBJ_PEN));
}

TEST(CDCWrappers, ObjectsDeleteTheirHandlesAndFailuresThrow) {
  HGDIOBJ h;
  {
    CBrush brush(RGB(1, 2, 3));
    // The raw handle is kept past the brush's scope to show that the destructor deleted it: its
    // type then reads as 0.
    h = brush.m_hObject;
    EXPECT_EQ(GetObjectType(h), static_cast<DWORD>(OBJ_BRUSH));
    LOGBRUSH lb{};
    EXPECT_EQ(brush.GetLogBrush(&lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
  }
  EXPECT_EQ(GetObjectType(h), 0u);
  CGdiObject stock;
  EXPECT_TRUE(stock.CreateStockObject(WHITE_BRUSH));
  // A constructor has no return value to report failure with, so it throws, unlike the Create
  // functions.
  EXPECT_THROW(CBrush(static_cast<CBitmap*>(nullptr)), CResourceException);
  CFont font;
  EXPECT_TRUE(font.CreateFont(-12, 0, 900, 900, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN, "Arial"));
  LOGFONTA lf{};
  font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfEscapement, 900);
  CPalette stockPalette;
  EXPECT_TRUE(stockPalette.CreateStockObject(DEFAULT_PALETTE));
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
  CPalette* before = mem.SelectPalette(static_cast<CPalette*>(&stockPalette), FALSE);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->m_hObject, GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(mem.RealizePalette(), 0u);
  // Detach hands the handle to the caller: the font's destructor no longer deletes it, so
  // DeleteObject must.
  HGDIOBJ detached = font.Detach();
  EXPECT_EQ(font.m_hObject, 0u);
  EXPECT_TRUE(DeleteObject(detached));
}

TEST(CDCWrappers, MetafileDCRecordsAndMeasures) {
  CMetaFileDC meta;
  ASSERT_TRUE(meta.Create());
  EXPECT_FALSE(meta.Create());  // already open
  CFont font;
  font.CreateFont(100, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  CFont* old = meta.SelectObject(&font);
  CSize ext = meta.GetTextExtent("abc", 3);
  EXPECT_GT(ext.cx, 0);
  // A positive font height is the height of the whole character cell, so the extent is exactly
  // 100.
  EXPECT_EQ(ext.cy, 100);
  meta.Rectangle(0, 0, 10, 10);
  meta.SelectObject(old);
  HMETAFILE h = meta.Close();
  ASSERT_NE(h, 0u);
  // Close ends the DC and leaves the metafile to the caller, who deletes it below.
  EXPECT_EQ(meta.m_hDC, 0u);
  // A null buffer asks for the size only. A metafile header takes 18 bytes, so anything above that
  // is recorded content.
  EXPECT_GT(GetMetaFileBitsEx(h, 0, nullptr), 18u);
  DeleteMetaFile(h);
}

}  // namespace

// GDI objects: selection, deletion while selected, stock objects, queries; the recording
// contract of DCs that carry a sink.
#include <memory>
#include <string>
#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi/metasink.h"

namespace {

// Deletes a pen and a brush while the DC holds them, then follows both handles through drawing,
// deselection and an attempt to select again. DeleteObject succeeds at once, but the DC goes on
// using the objects until others take their place.
TEST(Objects, DeletedWhileSelectedKeepsDrawingUntilDeselected) {
  PixelCanvas cv;
  HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  // The previous pen and brush are kept because selecting them again is what deselects the deleted
  // ones below.
  HGDIOBJ oldPen = SelectObject(cv.dc, red);
  HGDIOBJ oldBrush = SelectObject(cv.dc, green);
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_TRUE(DeleteObject(green));
  EXPECT_EQ(GetObjectType(red), 0u);  // the handle is gone for everyone else
  Rectangle(cv.dc, 2, 2, 12, 12);
  // The rectangle starts at (2, 2), so that pixel lies on the pen's outline, while (6, 6) lies
  // inside and shows the brush. Together they prove that both deleted objects still draw.
  EXPECT_EQ(cv.At(2, 2), RGB(255, 0, 0));
  EXPECT_EQ(cv.At(6, 6), RGB(0, 255, 0));
  // Deselecting answers the deleted handle, which can no longer be selected.
  EXPECT_EQ(SelectObject(cv.dc, oldPen), red);
  EXPECT_EQ(SelectObject(cv.dc, oldBrush), green);
  // Once deselected, the deleted pen is no longer held by the DC either, so its handle is refused
  // with 0.
  EXPECT_EQ(SelectObject(cv.dc, red), 0u);
}

TEST(Objects, StockObjectsSurviveDeletion) {
  HGDIOBJ pen = GetStockObject(BLACK_PEN);
  ASSERT_NE(pen, 0u);
  // Deleting a stock object reports success yet changes nothing: the handle keeps its type, and
  // asking for the same index gives the same handle again.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  EXPECT_EQ(GetStockObject(BLACK_PEN), pen);
  // Index 9 is a gap in the stock numbering. The next two lines try the values just outside both
  // ends of the range, and all three answer 0.
  EXPECT_EQ(GetStockObject(9), 0u);
  EXPECT_EQ(GetStockObject(-1), 0u);
  EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT + 1), 0u);
  struct {
    int index;
    DWORD type;
  } kinds[] = {{WHITE_BRUSH, OBJ_BRUSH}, {NULL_BRUSH, OBJ_BRUSH}, {NULL_PEN, OBJ_PEN},
               {SYSTEM_FONT, OBJ_FONT},  {DEFAULT_PALETTE, OBJ_PAL}, {DEFAULT_GUI_FONT, OBJ_FONT}};
  // The index is added to the message because all rows share this one line, so a failure would not
  // otherwise tell which row it was.
  for (auto k : kinds) EXPECT_EQ(GetObjectType(GetStockObject(k.index)), k.type) << k.index;
}

TEST(Objects, GetObjectDescribesEachKind) {
  HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
  LOGPEN lp{};
  // With no buffer, GetObject answers the size the caller has to provide.
  EXPECT_EQ(GetObject(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof(LOGPEN)));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));

  LOGBRUSH lb{BS_NULL, 0, 0};
  HBRUSH hollow = CreateBrushIndirect(&lb);
  LOGBRUSH got{};
  GetObject(hollow, sizeof got, &got);
  EXPECT_EQ(got.lbStyle, static_cast<UINT>(BS_NULL));

  // The negative height must come back with its sign, since in GDI the sign chooses between
  // character height and cell height.
  HFONT font = CreateFont(-13, 0, 900, 900, FW_BOLD, 1, 0, 0, GREEK_CHARSET, 0, 0, 0, FF_ROMAN, "Times New Roman");
  LOGFONTA lf{};
  GetObject(font, sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfCharSet, GREEK_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
  // A short buffer takes what fits.
  LONG first = 0;
  // lfHeight is the first field of LOGFONTA, so a buffer of one LONG receives just the height,
  // -13. The result is the number of bytes copied, not the size of the whole structure.
  EXPECT_EQ(GetObject(font, sizeof first, &first), static_cast<int>(sizeof first));
  EXPECT_EQ(first, -13);

  HBITMAP bm = CreateBitmap(20, 3, 1, 1, nullptr);
  BITMAP b{};
  GetObject(bm, sizeof b, &b);
  EXPECT_EQ(b.bmWidth, 20);
  EXPECT_EQ(b.bmHeight, 3);
  EXPECT_EQ(b.bmBitsPixel, 1);
  // At 1 bit per pixel, 20 pixels need 20 bits, which round up to two 16-bit words, or 4 bytes.
  EXPECT_EQ(b.bmWidthBytes, 4);  // rows padded to 16 bits
  for (HGDIOBJ h : {HGDIOBJ(pen), HGDIOBJ(hollow), HGDIOBJ(font), HGDIOBJ(bm)}) EXPECT_TRUE(DeleteObject(h));
  // After deletion the handle describes nothing, and a second DeleteObject fails, unlike with
  // stock objects.
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), 0);
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(0));
  // HS_DIAGCROSS is the last hatch style, so one past it is out of range and gives no brush.
  EXPECT_EQ(CreateHatchBrush(HS_DIAGCROSS + 1, 0), 0u);
  EXPECT_EQ(CreatePatternBrush(pen), 0u);  // a stale handle is no bitmap
}

TEST(Objects, BitmapsLiveInOneMemoryDCAtATime) {
  HDC screen = zu::gdi::CreateScreenDC();
  HDC a = CreateCompatibleDC(screen), b = CreateCompatibleDC(screen);
  HBITMAP bm = CreateCompatibleBitmap(screen, 8, 8);
  HGDIOBJ oldA = SelectObject(a, bm);
  EXPECT_NE(oldA, 0u);
  // While a holds the bitmap, selecting it into b fails with 0; putting a's old bitmap back is
  // what frees it for b.
  EXPECT_EQ(SelectObject(b, bm), 0u);
  EXPECT_EQ(SelectObject(screen, bm), 0u);  // not a memory DC
  SelectObject(a, oldA);
  EXPECT_NE(SelectObject(b, bm), 0u);
  // A memory DC of the screen starts monochrome, so its compatible bitmaps are too.
  HBITMAP mono = CreateCompatibleBitmap(a, 4, 4);
  BITMAP info{};
  GetObject(mono, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  GetObject(bm, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 32);
  // b still holds bm, so the DC is deleted before the bitmap.
  DeleteDC(b);
  DeleteObject(bm);
  DeleteObject(mono);
  DeleteDC(a);
  DeleteDC(screen);
}

// A sink that notes what it is asked, and answers drawing calls with TRUE.
struct NoteSink : zu::gdi::MetaSink {
  // Not owned: the vector belongs to the test and must outlive the DC that owns this sink, because
  // any later object deletion would still write into it.
  std::vector<std::string>* log;
  explicit NoteSink(std::vector<std::string>* l) : log(l) {}
  void Note(const std::string& s) { log->push_back(s); }
  void SetBkColor(COLORREF) override { Note("SetBkColor"); }
  void SetBkMode(int) override { Note("SetBkMode"); }
  // Arguments are noted where a test compares them; most other calls leave just their name.
  void SetMapMode(int m) override { Note("SetMapMode " + std::to_string(m)); }
  void SetROP2(int) override { Note("SetROP2"); }
  void SetPolyFillMode(int) override { Note("SetPolyFillMode"); }
  void SetStretchBltMode(int) override { Note("SetStretchBltMode"); }
  void SetTextColor(COLORREF) override { Note("SetTextColor"); }
  void SetTextAlign(UINT) override { Note("SetTextAlign"); }
  void SetTextCharacterExtra(int) override { Note("SetTextCharacterExtra"); }
  void SetWindowOrg(int, int) override { Note("SetWindowOrg"); }
  void SetWindowExt(int x, int y) override { Note("SetWindowExt " + std::to_string(x) + "," + std::to_string(y)); }
  void SetViewportOrg(int, int) override { Note("SetViewportOrg"); }
  void SetViewportExt(int, int) override { Note("SetViewportExt"); }
  void OffsetWindowOrg(int, int) override { Note("OffsetWindowOrg"); }
  void OffsetViewportOrg(int, int) override { Note("OffsetViewportOrg"); }
  void ScaleWindowExt(int, int, int, int) override { Note("ScaleWindowExt"); }
  void ScaleViewportExt(int, int, int, int) override { Note("ScaleViewportExt"); }
  void SaveDC() override { Note("SaveDC"); }
  void RestoreDC(int) override { Note("RestoreDC"); }
  void IntersectClipRect(int, int, int, int) override { Note("IntersectClipRect"); }
  void ExcludeClipRect(int, int, int, int) override { Note("ExcludeClipRect"); }
  void OffsetClipRgn(int, int) override { Note("OffsetClipRgn"); }
  void SelectClipRgn(HRGN) override { Note("SelectClipRgn"); }
  void SelectObject(HGDIOBJ) override { Note("SelectObject"); }
  void ObjectDeleted(HGDIOBJ h) override { Note("ObjectDeleted " + std::to_string(h)); }
  BOOL MoveTo(int x, int y) override { Note("MoveTo " + std::to_string(x) + "," + std::to_string(y)); return TRUE; }
  BOOL LineTo(int x, int y) override { Note("LineTo " + std::to_string(x) + "," + std::to_string(y)); return TRUE; }
  BOOL Polyline(const POINT*, int n) override { Note("Polyline " + std::to_string(n)); return TRUE; }
  BOOL Polygon(const POINT*, int n) override { Note("Polygon " + std::to_string(n)); return TRUE; }
  BOOL PolyPolygon(const POINT*, const INT*, int) override { Note("PolyPolygon"); return TRUE; }
  BOOL FillFaces(const zu::gdi::FaceFill*, size_t) override { Note("FillFaces"); return TRUE; }
  BOOL Rectangle(int, int, int, int) override { Note("Rectangle"); return TRUE; }
  BOOL RoundRect(int, int, int, int, int, int) override { Note("RoundRect"); return TRUE; }
  BOOL Ellipse(int, int, int, int) override { Note("Ellipse"); return TRUE; }
  BOOL Arc(int, int, int, int, int, int, int, int) override { Note("Arc"); return TRUE; }
  BOOL Pie(int, int, int, int, int, int, int, int) override { Note("Pie"); return TRUE; }
  BOOL Chord(int, int, int, int, int, int, int, int) override { Note("Chord"); return TRUE; }
  COLORREF SetPixel(int, int, COLORREF c) override { Note("SetPixel"); return c; }
  BOOL PatBlt(int, int, int, int, DWORD) override { Note("PatBlt"); return TRUE; }
  BOOL FillRect(const RECT*, HBRUSH) override { Note("FillRect"); return TRUE; }
  // The text is taken by its count, so it needs no terminating zero.
  BOOL TextOut(int, int, const char* t, int n) override { Note("TextOut " + std::string(t, n)); return TRUE; }
  BOOL ExtTextOut(int, int, UINT, const RECT*, const char*, int, const INT*) override { Note("ExtTextOut"); return TRUE; }
  BOOL StretchBlt(int, int, int, int, HDC, int, int, int, int, DWORD) override { Note("StretchBlt"); return TRUE; }
  int StretchDIBits(int, int, int, int, int, int, int, int, const void*, const void*, UINT, DWORD) override {
    Note("StretchDIBits");
    return 1;
  }
};

TEST(SinkDC, RecordsCallsInOrderAndKeepsTheState) {
  std::vector<std::string> log;
  // The DC takes ownership of the sink, while the log stays with the test and can be read at any
  // time.
  HDC dc = zu::gdi::CreateSinkDC(std::make_unique<NoteSink>(&log));
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_METADC));
  EXPECT_NE(zu::gdi::GetSink(dc), nullptr);
  SetMapMode(dc, MM_ANISOTROPIC);
  // The mapping mode is set first because GDI ignores extents set in the fixed-scale modes.
  SetWindowExtEx(dc, 5000, 5000, nullptr);
  SetViewportExtEx(dc, 500, 500, nullptr);
  HPEN pen = CreatePen(PS_SOLID, 0, 0);
  SelectObject(dc, pen);
  MoveToEx(dc, 10, 20, nullptr);
  LineTo(dc, 30, 40);
  TextOut(dc, 1, 2, "ab", 2);
  // The pen is still selected here, yet the sink hears of the deletion at once, as the last entry
  // of the log.
  DeleteObject(pen);
  // Creating the pen leaves no entry, since it involves no DC. MM_ANISOTROPIC is 8.
  const std::vector<std::string> want = {"SetMapMode 8", "SetWindowExt 5000,5000", "SetViewportExt",
                                         "SelectObject", "MoveTo 10,20", "LineTo 30,40", "TextOut ab",
                                         "ObjectDeleted " + std::to_string(pen)};
  EXPECT_EQ(log, want);
  // The state is the DC's own, on the reference device.
  EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
  // The window extent of 5000 maps onto a viewport of 500, so 5000 becomes 500 and 2500 becomes
  // 250.
  POINT p{5000, 2500};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p.x, 500);
  EXPECT_EQ(p.y, 250);
  POINT cur{};
  GetCurrentPositionEx(dc, &cur);
  // LineTo moved the position to its end point, though the sink itself only noted the call.
  EXPECT_EQ(cur.x, 30);
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_METAFILE);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(zu::gdi::GetDCSurface(dc), nullptr);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(zu::gdi::GetSink(dc), nullptr);
}

TEST(SinkDC, DeletionIsToldToEveryLiveSink) {
  std::vector<std::string> a, b;
  HDC da = zu::gdi::CreateSinkDC(std::make_unique<NoteSink>(&a));
  HDC db = zu::gdi::CreateSinkDC(std::make_unique<NoteSink>(&b));
  HBRUSH br = CreateSolidBrush(RGB(1, 1, 1));
  DeleteObject(br);
  DeleteObject(GetStockObject(WHITE_BRUSH));  // stock objects are never deleted
  // The brush was never selected into either DC, but both sinks are told. Comparing the whole log
  // also shows that the stock brush added no entry.
  EXPECT_EQ(a, std::vector<std::string>{"ObjectDeleted " + std::to_string(br)});
  EXPECT_EQ(b, a);
  // Both sinks must go before their logs do, or deletions elsewhere would reach vectors that no
  // longer exist.
  DeleteDC(da);
  DeleteDC(db);
  EXPECT_EQ(zu::gdi::CreateSinkDC(nullptr), 0u);
}

}  // namespace

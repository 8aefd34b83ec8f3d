// Fonts and text on a pinned face (Liberation, which the setup installs): metrics, extents in
// logical units on any DC, recording DCs measuring like the reference screen, alignment,
// rotation, character sets and enumeration.
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "gdi_fixture.h"
#include "platform/gdi/metasink.h"

namespace {

// Passes esc both as escapement and as orientation, so the glyphs turn together with their
// baseline. It is in tenths of a degree: 900 is a quarter turn. The caller owns the returned
// handle, and in most tests Selected takes it over.
HFONT Font(int height, int width = 0, int esc = 0, const char* face = "Arial", int weight = FW_NORMAL,
           int charset = ANSI_CHARSET, int family = 0) {
  return CreateFont(height, width, esc, esc, weight, 0, 0, 0, static_cast<DWORD>(charset), OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, PROOF_QUALITY, static_cast<DWORD>(family), face);
}

// Ties a font to a DC for one scope. The members are initialised in declaration order, so old
// receives whatever the DC held before f went in. Two of these on one DC nest: the later one is
// destroyed first and puts the earlier one's font back.
struct Selected {
  HDC dc;
  HFONT font;
  HGDIOBJ old;
  Selected(HDC d, HFONT f) : dc(d), font(f), old(SelectObject(d, f)) {}
  ~Selected() {
    // The old object goes back first, because GDI does not allow a font to be deleted while a DC
    // still has it selected.
    SelectObject(dc, old);
    DeleteObject(font);
  }
};

// Uses EXPECT and not ASSERT, since ASSERT returns without a value and so does not compile in a
// function that returns one. After a failed call the test goes on with whatever the structure
// holds, zeros if nothing was written.
TEXTMETRIC Metrics(HDC dc) {
  TEXTMETRIC tm{};
  EXPECT_TRUE(GetTextMetrics(dc, &tm));
  return tm;
}

SIZE Extent(HDC dc, const std::string& s) {
  // Starts from an impossible size, so that a call which reports success without writing the
  // result shows up as -1 in the comparisons.
  SIZE sz{-1, -1};
  EXPECT_TRUE(GetTextExtentPoint32(dc, s.data(), static_cast<int>(s.size()), &sz));
  return sz;
}

// The sign of the height picks what is being measured. For 16 the whole cell, ascent plus descent,
// must be 16 units; for -16 the cell without its internal leading must be 16, which makes the cell
// itself taller.
TEST(FontMetrics, PositiveHeightIsTheCellNegativeTheCharacter) {
  HDC dc = CreateCompatibleDC(0);
  for (int h : {8, 13, 16, 31, 100}) {
    {
      Selected s(dc, Font(h));
      TEXTMETRIC tm = Metrics(dc);
      EXPECT_EQ(tm.tmHeight, h);
      EXPECT_EQ(tm.tmAscent + tm.tmDescent, h);
      EXPECT_GT(tm.tmAscent, tm.tmDescent);
      EXPECT_GE(tm.tmInternalLeading, 0);
      // The vertical extent is the cell height, not the ink: a lone "x" has neither ascender nor
      // descender and still measures h.
      EXPECT_EQ(Extent(dc, "x").cy, h);
    }
    {
      Selected s(dc, Font(-h));
      TEXTMETRIC tm = Metrics(dc);
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, h);
      // Strictly greater, so the face must have some internal leading at each of these sizes, even
      // at 8.
      EXPECT_GT(tm.tmHeight, h);
    }
  }
  DeleteDC(dc);
}

// Measures the face at its natural width first, then asks for half and double that average width
// at the same height and compares the text extents as ratios.
TEST(FontMetrics, WidthStretchesToTheAverageCharacterWidth) {
  HDC dc = CreateCompatibleDC(0);
  LONG natural;
  SIZE base;
  {
    Selected s(dc, Font(40));
    natural = Metrics(dc).tmAveCharWidth;
    base = Extent(dc, "The quick brown fox jumps");
  }
  // Keeps the halved width at 3 or more. A width of 0 would not mean narrow: CreateFont takes it
  // as a request for the natural proportions.
  ASSERT_GT(natural, 5);
  for (int w : {static_cast<int>(natural) / 2, static_cast<int>(natural) * 2}) {
    Selected s(dc, Font(40, w));
    TEXTMETRIC tm = Metrics(dc);
    EXPECT_EQ(tm.tmAveCharWidth, w);
    EXPECT_EQ(tm.tmHeight, 40);  // stretching keeps the height
    SIZE sz = Extent(dc, "The quick brown fox jumps");
    // The whole string has to stretch like the average character. With a natural width of 18,
    // asking for 9 should give a ratio near 0.5 and asking for 36 one near 2; the tolerance leaves
    // room for rounding.
    EXPECT_NEAR(static_cast<double>(sz.cx) / base.cx, static_cast<double>(w) / natural, 0.08);
  }
  DeleteDC(dc);
}

TEST(FontMetrics, ExtentsAreInLogicalUnits) {
  HDC dev = CreateCompatibleDC(0), logical = CreateCompatibleDC(0);
  // The mapping mode comes before the extents, since SetWindowExtEx and SetViewportExtEx have no
  // effect in the fixed modes such as MM_TEXT.
  SetMapMode(logical, MM_ANISOTROPIC);
  // 5000 logical units over 500 pixels make 10 units per pixel. Font(200) on this DC is therefore
  // the same 20 pixel font as Font(20) on dev, and each logical measure must be exactly ten times
  // the device one.
  SetWindowExtEx(logical, 5000, 5000, nullptr);
  SetViewportExtEx(logical, 500, 500, nullptr);
  Selected a(dev, Font(20)), b(logical, Font(200));
  const std::string text = "Sales 1998 (k$)";
  SIZE d = Extent(dev, text), l = Extent(logical, text);
  EXPECT_EQ(l.cx, d.cx * 10);
  EXPECT_EQ(l.cy, 200);
  EXPECT_EQ(Metrics(logical).tmHeight, 200);
  EXPECT_EQ(Metrics(logical).tmAveCharWidth, Metrics(dev).tmAveCharWidth * 10);
  DeleteDC(dev);
  DeleteDC(logical);
}

// A sink that drops each call and reports success. Nothing behind the recording DC can then
// measure text, so the extents and positions the tests read must come from the DC's own handling.
struct NullSink : zu::gdi::MetaSink {
  void SetBkColor(COLORREF) override {}
  void SetBkMode(int) override {}
  void SetMapMode(int) override {}
  void SetROP2(int) override {}
  void SetPolyFillMode(int) override {}
  void SetStretchBltMode(int) override {}
  void SetTextColor(COLORREF) override {}
  void SetTextAlign(UINT) override {}
  void SetTextCharacterExtra(int) override {}
  void SetWindowOrg(int, int) override {}
  void SetWindowExt(int, int) override {}
  void SetViewportOrg(int, int) override {}
  void SetViewportExt(int, int) override {}
  void OffsetWindowOrg(int, int) override {}
  void OffsetViewportOrg(int, int) override {}
  void ScaleWindowExt(int, int, int, int) override {}
  void ScaleViewportExt(int, int, int, int) override {}
  void SaveDC() override {}
  void RestoreDC(int) override {}
  void IntersectClipRect(int, int, int, int) override {}
  void ExcludeClipRect(int, int, int, int) override {}
  void OffsetClipRgn(int, int) override {}
  void SelectClipRgn(HRGN) override {}
  void SelectObject(HGDIOBJ) override {}
  void ObjectDeleted(HGDIOBJ) override {}
  BOOL MoveTo(int, int) override { return TRUE; }
  BOOL LineTo(int, int) override { return TRUE; }
  BOOL Polyline(const POINT*, int) override { return TRUE; }
  BOOL Polygon(const POINT*, int) override { return TRUE; }
  BOOL PolyPolygon(const POINT*, const INT*, int) override { return TRUE; }
  BOOL FillFaces(const zu::gdi::FaceFill*, size_t) override { return TRUE; }
  BOOL Rectangle(int, int, int, int) override { return TRUE; }
  BOOL RoundRect(int, int, int, int, int, int) override { return TRUE; }
  BOOL Ellipse(int, int, int, int) override { return TRUE; }
  BOOL Arc(int, int, int, int, int, int, int, int) override { return TRUE; }
  BOOL Pie(int, int, int, int, int, int, int, int) override { return TRUE; }
  BOOL Chord(int, int, int, int, int, int, int, int) override { return TRUE; }
  COLORREF SetPixel(int, int, COLORREF c) override { return c; }
  BOOL PatBlt(int, int, int, int, DWORD) override { return TRUE; }
  BOOL FillRect(const RECT*, HBRUSH) override { return TRUE; }
  BOOL TextOut(int, int, const char*, int) override { return TRUE; }
  BOOL ExtTextOut(int, int, UINT, const RECT*, const char*, int, const INT*) override { return TRUE; }
  BOOL StretchBlt(int, int, int, int, HDC, int, int, int, int, DWORD) override { return TRUE; }
  int StretchDIBits(int, int, int, int, int, int, int, int, const void*, const void*, UINT, DWORD) override {
    return 1;
  }
};

// Gives a recording DC and a memory DC the same mapping and the same fonts, then demands identical
// extents and metrics, with no tolerance. The cases mix positive and negative heights, natural and
// forced widths, and angles on and off the axes.
TEST(FontMetrics, RecordingDCsMeasureLikeTheReferenceScreen) {
  struct Case {
    int height, width, escapement, weight;
    const char* face;
  } cases[] = {{120, 0, 0, FW_NORMAL, "Arial"},       {120, 0, 900, FW_NORMAL, "Arial"},
               {150, 40, 2700, FW_BOLD, "Times New Roman"}, {-90, 70, 450, FW_NORMAL, "Courier New"},
               {200, 25, 3250, 850, "Arial"}};
  // The unique_ptr hands the sink over to the DC, so the test keeps no pointer to it.
  HDC sink = zu::gdi::CreateSinkDC(std::make_unique<NullSink>());
  HDC ref = CreateCompatibleDC(0);
  for (HDC dc : {sink, ref}) {
    SetMapMode(dc, MM_ANISOTROPIC);
    // Scales of 1024/5000 = 0.2048 across and 768/5000 = 0.1536 down. A turned baseline crosses
    // both, so a measurement that used the wrong axis for the angle would give a different width.
    SetWindowExtEx(dc, 5000, 5000, nullptr);
    SetViewportExtEx(dc, 1024, 768, nullptr);  // x and y scaled unlike
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escapement);
    Selected a(sink, Font(c.height, c.width, c.escapement, c.face, c.weight));
    Selected b(ref, Font(c.height, c.width, c.escapement, c.face, c.weight));
    const std::string text = "Turned label 123";
    SIZE s = Extent(sink, text), r = Extent(ref, text);
    EXPECT_EQ(s.cx, r.cx);
    EXPECT_EQ(s.cy, r.cy);
    TEXTMETRIC ts = Metrics(sink), tr = Metrics(ref);
    EXPECT_EQ(ts.tmHeight, tr.tmHeight);
    EXPECT_EQ(ts.tmAveCharWidth, tr.tmAveCharWidth);
    // The extent runs along the baseline whatever the angle.
    Selected u(ref, Font(c.height, c.width, 0, c.face, c.weight));
    // The unturned font now stands in for b on ref, so r, taken earlier with the turned one, can
    // be compared with it. At the end of the pass it goes first and b's font comes back before b
    // restores the original.
    EXPECT_EQ(Extent(ref, text).cx, r.cx);
  }
  DeleteDC(sink);
  DeleteDC(ref);
}

// A Windows name is reported back as it was asked for, while an unknown or empty name is replaced
// through the family bits: FF_ROMAN gives the serif face, FF_SWISS the sans and FF_MODERN the
// mono.
TEST(Faces, WindowsNamesAndFamilyFallbacks) {
  struct Case {
    const char* face;
    int family;
    const char* expect;
  } cases[] = {{"Arial", 0, "Arial"},
               {"Times New Roman", FF_ROMAN, "Times New Roman"},
               {"Courier New", 0, "Courier New"},
               {"No Such Face", FF_ROMAN, "Liberation Serif"},
               {"No Such Face", FF_SWISS, "Liberation Sans"},
               {"", FF_MODERN, "Liberation Mono"}};
  HDC dc = CreateCompatibleDC(0);
  for (const auto& c : cases) {
    Selected s(dc, Font(20, 0, 0, c.face, FW_NORMAL, ANSI_CHARSET, c.family));
    char name[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFace(dc, sizeof name, name), 0);
    EXPECT_STREQ(name, c.expect);
  }
  {
    Selected s(dc, Font(20, 0, 0, "Courier New"));
    TEXTMETRIC tm = Metrics(dc);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit means variable pitch
    // Narrow and wide letters advance alike in a fixed-pitch face. The proportional face further
    // down must show the opposite in both the flag and the widths.
    EXPECT_EQ(Extent(dc, "iiii").cx, Extent(dc, "MMMM").cx);
    char shortBuf[4];
    // Four bytes hold "Cou" and the terminator. The name is cut to fit, and the returned count
    // leaves the terminator out.
    EXPECT_EQ(GetTextFace(dc, sizeof shortBuf, shortBuf), 3);
    EXPECT_STREQ(shortBuf, "Cou");
  }
  {
    Selected s(dc, Font(20));
    EXPECT_NE(Metrics(dc).tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_GT(Extent(dc, "MMMM").cx, Extent(dc, "iiii").cx);
  }
  DeleteDC(dc);
}

// Decoding is observed only through widths: two byte strings that stand for the same characters
// must measure the same. The rule is applied to a string as a whole, not byte by byte.
TEST(Decoding, Utf8WhenValidElseWindows1252AndCodePagesByCharset) {
  HDC dc = CreateCompatibleDC(0);
  {
    Selected s(dc, Font(30));
    // The single byte E9 opens a multi-byte sequence that never follows, so the right-hand string
    // is not valid UTF-8 and is read as Windows-1252, where E9 is the same letter.
    EXPECT_EQ(Extent(dc, "caf\xC3\xA9").cx, Extent(dc, "caf\xE9").cx);          // é
    // The literals are split because a hex escape takes in as many hex digits as follow: written
    // together, "\x805" would be one escape and not the byte 80 followed by a 5.
    EXPECT_EQ(Extent(dc, "\xE2\x82\xAC" "5").cx, Extent(dc, "\x80" "5").cx);    // €
    // Not valid UTF-8 as a whole: every byte is Windows-1252.
    EXPECT_EQ(Extent(dc, "\xC3\xA9\xE9").cx, Extent(dc, "\xC3\x83\xC2\xA9\xC3\xA9").cx);
    // The counterpart: C3 A9 alone is valid UTF-8 and measures as one letter, whereas C3 83 C2 A9
    // encodes the two characters those bytes would be in Windows-1252.
    EXPECT_NE(Extent(dc, "\xC3\xA9").cx, Extent(dc, "\xC3\x83\xC2\xA9").cx);
  }
  SIZE alpha;
  {
    Selected s(dc, Font(30, 0, 0, "Arial", FW_NORMAL, ANSI_CHARSET));
    alpha = Extent(dc, "\xCE\xB1\xCF\x89");  // αω in UTF-8
  }
  {
    Selected s(dc, Font(30, 0, 0, "Arial", FW_NORMAL, GREEK_CHARSET));
    // E1 F9 is not valid UTF-8, so the character set of the font decides. Under ANSI_CHARSET the
    // same two bytes would be accented Latin letters.
    EXPECT_EQ(Extent(dc, "\xE1\xF9").cx, alpha.cx);  // αω in code page 1253
    EXPECT_EQ(Metrics(dc).tmCharSet, GREEK_CHARSET);
  }
  DeleteDC(dc);
}

// Draws the same two letters at (60, 30) for each pairing of horizontal and vertical alignment and
// compares the painted box with one computed from the extent.
TEST(TextOut, AlignmentPlacesTheTextCell) {
  struct Case {
    UINT align;
  } cases[] = {{TA_LEFT | TA_TOP}, {TA_RIGHT | TA_TOP}, {TA_CENTER | TA_TOP}, {TA_LEFT | TA_BOTTOM},
               {TA_RIGHT | TA_BOTTOM}, {TA_CENTER | TA_BOTTOM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.align);
    PixelCanvas cv(120, 60);
    Selected s(cv.dc, Font(20));
    // An opaque background fills the entire cell, side bearings included. The ink box then equals
    // the measured extent and does not depend on the shapes of the letters.
    SetBkMode(cv.dc, OPAQUE);
    SetBkColor(cv.dc, RGB(255, 255, 0));
    SetTextAlign(cv.dc, c.align);
    SIZE sz = Extent(cv.dc, "Hg");
    ASSERT_TRUE(TextOut(cv.dc, 60, 30, "Hg", 2));
    // The opaque cell shows where the text went.
    RECT ink = cv.InkBox();
    // TA_CENTER is 6 and contains the bit of TA_RIGHT, 2, so centring has to be tested first and
    // against its full mask. For a width of 25 the centred cell starts at 60 - 12 = 48 and ends at
    // 73.
    int left = (c.align & TA_CENTER) == TA_CENTER ? 60 - sz.cx / 2 : (c.align & TA_RIGHT) ? 60 - sz.cx : 60;
    int top = (c.align & TA_BOTTOM) ? 30 - sz.cy : 30;
    EXPECT_EQ(ink.left, left);
    EXPECT_EQ(ink.right, left + sz.cx);
    EXPECT_EQ(ink.top, top);
    EXPECT_EQ(ink.bottom, top + sz.cy);
  }
}

// Writes "ab" twice, first to the right from x = 10, then right-aligned from where that ended.
// Both pass over the same stretch, so the position must return to 10 exactly and the ink must stay
// within one text width.
TEST(TextOut, UpdateCpDrawsAtAndAdvancesTheCurrentPosition) {
  PixelCanvas cv(160, 40);
  Selected s(cv.dc, Font(16));
  SIZE ab = Extent(cv.dc, "ab");
  SetTextAlign(cv.dc, TA_UPDATECP);
  MoveToEx(cv.dc, 10, 5, nullptr);
  TextOut(cv.dc, 999, 999, "ab", 2);  // x and y are ignored
  POINT cur{};
  GetCurrentPositionEx(cv.dc, &cur);
  // Only x advances, by the measured extent; y keeps the value given to MoveToEx.
  EXPECT_EQ(cur.x, 10 + ab.cx);
  EXPECT_EQ(cur.y, 5);
  SetTextAlign(cv.dc, TA_UPDATECP | TA_RIGHT);
  TextOut(cv.dc, 0, 0, "ab", 2);
  GetCurrentPositionEx(cv.dc, &cur);
  EXPECT_EQ(cur.x, 10);  // a right-aligned text moves the position left
  RECT ink = cv.InkBox();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 10 + ab.cx + 1);
}

TEST(TextOut, EscapementTurnsTheTextAboutItsReferencePoint) {
  // Taller than wide, because a text turned by 90 degrees runs up the canvas from y = 110.
  PixelCanvas cv(80, 120);
  Selected s(cv.dc, Font(20, 0, 900));
  SetBkMode(cv.dc, OPAQUE);
  SetBkColor(cv.dc, RGB(0, 255, 255));
  SIZE sz = Extent(cv.dc, "Upwards");
  TextOut(cv.dc, 30, 110, "Upwards", 7);
  // Reading upwards from the reference point, the top of the letters facing left: the
  // cell lies right of x and above y.
  RECT ink = cv.InkBox();
  // Width and height change places. With an extent of 65 by 20 the cell would span x from 30 to 50
  // and y from 45 to 110; one pixel either way is allowed for rounding.
  EXPECT_NEAR(ink.left, 30, 1);
  EXPECT_NEAR(ink.right, 30 + sz.cy, 1);
  EXPECT_NEAR(ink.bottom, 110, 1);
  EXPECT_NEAR(ink.top, 110 - sz.cx, 1);
}

TEST(TextOut, TransparentTextLeavesTheBackgroundAndTextColourApplies) {
  PixelCanvas cv(100, 40);
  Selected s(cv.dc, Font(24, 0, 0, "Arial", FW_BOLD));
  SetBkMode(cv.dc, TRANSPARENT);
  SetTextColor(cv.dc, RGB(0, 0, 255));
  SetROP2(cv.dc, R2_NOT);  // raster operations leave text alone
  TextOut(cv.dc, 5, 5, "IIII", 4);
  std::set<COLORREF> seen;
  for (auto [x, y] : cv.Inked()) seen.insert(cv.At(x, y));
  // Other shades may be in the set as well; what counts is that some pixel carries the text colour
  // itself, unaltered by R2_NOT.
  EXPECT_TRUE(seen.count(RGB(0, 0, 255)));
  EXPECT_EQ(cv.At(2, 2), RGB(255, 255, 255));
}

// Enumeration callback whose p must point to a std::set<int>. It returns 1 to carry on, and since
// the enumeration returns the last callback result, callers expect 1 back.
int CollectCharsets(const LOGFONTA* lf, const TEXTMETRICA* tm, DWORD type, LPARAM p) {
  auto* out = reinterpret_cast<std::set<int>*>(p);
  EXPECT_EQ(type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
  EXPECT_EQ(lf->lfCharSet, tm->tmCharSet);
  out->insert(lf->lfCharSet);
  return 1;
}

// Counts its calls through p and returns 0, which ends the enumeration after the first face.
int StopAtFirst(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM p) {
  ++*reinterpret_cast<int*>(p);
  return 0;
}

// Keeps the names of TrueType faces only, p being a std::set<std::string>. A name reported more
// than once is stored once.
int CollectFaces(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM p) {
  if (type & TRUETYPE_FONTTYPE) reinterpret_cast<std::set<std::string>*>(p)->insert(lf->lfFaceName);
  return 1;
}

TEST(Enumeration, TheWindowsDefaultFacesAreListedWhereTheirMetricTwinsAreInstalled) {
  HDC dc = CreateCompatibleDC(0);
  std::set<std::string> faces;
  // A null family asks for the faces themselves rather than for the styles of one face.
  EXPECT_EQ(EnumFontFamilies(dc, nullptr, CollectFaces, reinterpret_cast<LPARAM>(&faces)), 1);
  for (const char* face : {"Arial", "Times New Roman", "Courier New", "Liberation Sans"})
    EXPECT_TRUE(faces.count(face)) << face;
  EXPECT_FALSE(faces.count("No Such Face"));
  // Asked for by name, the listed face gives the character sets of the face that draws it.
  LOGFONTA lf{};
  // DEFAULT_CHARSET places no limit on the character set, so the callback hears of each one the
  // named face offers.
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(lf.lfFaceName, "Times New Roman");
  std::set<int> sets;
  EXPECT_EQ(EnumFontFamiliesEx(dc, &lf, CollectCharsets, reinterpret_cast<LPARAM>(&sets), 0), 1);
  EXPECT_TRUE(sets.count(ANSI_CHARSET));
  EXPECT_TRUE(sets.count(GREEK_CHARSET));
  DeleteDC(dc);
}

TEST(Enumeration, FacesReportWindowsCharsetNumbers) {
  HDC dc = CreateCompatibleDC(0);
  LOGFONTA lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(lf.lfFaceName, "Liberation Sans");
  std::set<int> sets;
  EXPECT_EQ(EnumFontFamiliesEx(dc, &lf, CollectCharsets, reinterpret_cast<LPARAM>(&sets), 0), 1);
  EXPECT_TRUE(sets.count(ANSI_CHARSET));
  EXPECT_TRUE(sets.count(GREEK_CHARSET));
  EXPECT_TRUE(sets.count(RUSSIAN_CHARSET));
  int calls = 0;
  // The 0 from the callback becomes the result, and the counter proves that no second call
  // followed.
  EXPECT_EQ(EnumFontFamilies(dc, nullptr, StopAtFirst, reinterpret_cast<LPARAM>(&calls)), 0);
  EXPECT_EQ(calls, 1);
  // No LOGFONT means a result of 0 without any callback. Here p is 0 too, so a call to
  // CollectCharsets would write through a null pointer.
  EXPECT_EQ(EnumFontFamiliesEx(dc, nullptr, CollectCharsets, 0, 0), 0);
  DeleteDC(dc);
}

}  // namespace

namespace {

TEST(FontMetrics, HugeSizesStopAtALimitInsteadOfExhaustingMemory) {
  PixelCanvas cv(64, 48);
  // Two thousand million in both directions, turned by 45 degrees. The cell must be reported as at
  // most 2048 high, and drawing a letter at that size must still succeed.
  Selected s(cv.dc, Font(2000000000, 2000000000, 450));
  TEXTMETRIC tm{};
  EXPECT_TRUE(GetTextMetrics(cv.dc, &tm));
  EXPECT_GT(tm.tmHeight, 0);
  EXPECT_LE(tm.tmHeight, 2048);
  EXPECT_TRUE(TextOut(cv.dc, 0, 0, "W", 1));
}

TEST(TextOut, WindowFrameShiftsAndLimitsDrawing) {
  // A window DC on a shared surface: its origin at (20, 10), showing 30 × 20 pixels.
  PixelCanvas surface(80, 60);
  // The second DC draws on the canvas's own surface, which is why the result can be read back
  // through surface.InkBox().
  HDC win = zu::gdi::CreateSurfaceDC(zu::gdi::GetDCSurface(surface.dc), zu::gdi::ReferenceCaps());
  ASSERT_NE(win, 0u);
  // Given in surface pixels. The rectangle from 0 to 100 in window coordinates lands at x 20 to
  // 120 and y 10 to 110, and is cut at 50 and 30.
  RECT visible{20, 10, 50, 30};
  ASSERT_TRUE(zu::gdi::SetDeviceFrame(win, POINT{20, 10}, &visible));
  SelectObject(win, GetStockObject(BLACK_BRUSH));
  Rectangle(win, 0, 0, 100, 100);
  RECT ink = surface.InkBox();
  EXPECT_EQ(ink.left, 20);
  EXPECT_EQ(ink.top, 10);
  EXPECT_EQ(ink.right, 50);
  EXPECT_EQ(ink.bottom, 30);
  RECT box{};
  GetClipBox(win, &box);
  // The clip box is reported in the window's own coordinates: 50 - 20 = 30 and 30 - 10 = 20.
  EXPECT_EQ(box.right, 30);
  EXPECT_EQ(box.bottom, 20);
  DeleteDC(win);
}

}  // namespace

namespace {

TEST(TextOut, FarSpacingAndAdvancesStayBounded) {
  PixelCanvas cv(64, 48);
  SetMapMode(cv.dc, MM_ANISOTROPIC);
  // One logical unit is 1000 pixels, so even Font(-1) is large and small logical numbers become
  // far device distances.
  SetWindowExtEx(cv.dc, 1, 1, nullptr);
  SetViewportExtEx(cv.dc, 1000, 1000, nullptr);
  Selected s(cv.dc, Font(-1));
  SetTextCharacterExtra(cv.dc, INT32_MAX);
  SIZE sz{};
  EXPECT_TRUE(GetTextExtentPoint32(cv.dc, "abcdef", 6, &sz));
  // Six characters with INT32_MAX of extra spacing each add up to about six times the 32-bit
  // range. A sum that wrapped round could come out negative.
  EXPECT_GE(sz.cx, 0);
  // Advances swinging between both ends of the range drive the pen far out and back; the call only
  // has to succeed.
  const INT dx[3] = {INT32_MAX, INT32_MIN, INT32_MAX};
  EXPECT_TRUE(ExtTextOut(cv.dc, 0, 0, 0, nullptr, "abc", 3, dx));
  SetTextAlign(cv.dc, TA_UPDATECP);
  // One below the largest value, so an advance of 2 or more would overflow if it were not held at
  // the limit.
  MoveToEx(cv.dc, INT32_MAX - 1, 0, nullptr);
  EXPECT_TRUE(TextOut(cv.dc, 0, 0, "abc", 3));
  POINT cur{};
  GetCurrentPositionEx(cv.dc, &cur);
  EXPECT_EQ(cur.x, INT32_MAX);  // stops at the end of the range
}

TEST(Regions, FarShapesKeepTheirVisiblePart) {
  // This box is 4294967295 units wide, more than a signed 32-bit difference can hold, yet its
  // centre lies next to the origin.
  HRGN ell = CreateEllipticRgn(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  ASSERT_NE(ell, 0u);
  EXPECT_TRUE(PtInRegion(ell, 0, 0));
  POINT tri[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  HRGN t = CreatePolygonRgn(tri, 3, WINDING);
  EXPECT_TRUE(PtInRegion(t, 0, 0));
  // The row y = 0 is halfway between the base and the tip, where the half width has shrunk from
  // 2000000000 to 1000000000. x = -900000000 is thus still inside.
  EXPECT_TRUE(PtInRegion(t, -900000000, 0));  // wider than any device, rows are exact
  DeleteObject(ell);
  DeleteObject(t);
}

}  // namespace

namespace {

// The requested name wins only if the face can write the requested character set; otherwise
// another face is chosen and GetTextFace reports that one.
TEST(Faces, ACharacterSetTheFaceCannotWriteFallsBackByLanguage) {
  HDC dc = CreateCompatibleDC(0);
  char name[LF_FACESIZE] = {};
  {
    Selected s(dc, Font(20, 0, 0, "Arial", FW_NORMAL, GREEK_CHARSET));
    GetTextFace(dc, sizeof name, name);
    EXPECT_STREQ(name, "Arial");  // the metric-compatible face has Greek
  }
  {
    // Arabic is not in the Liberation faces; DejaVu Sans, which the setup installs, has it.
    Selected s(dc, Font(20, 0, 0, "Arial", FW_NORMAL, ARABIC_CHARSET));
    GetTextFace(dc, sizeof name, name);
    EXPECT_STRNE(name, "Arial");
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test
    // that accepts any DejaVu face.
    EXPECT_EQ(std::string(name).rfind("DejaVu", 0), 0u) << name;
  }
  DeleteDC(dc);
}

}  // namespace

namespace {

TEST(TextOut, RecordingDCsMoveTheCurrentPositionAsTheScreenDoes) {
  HDC sink = zu::gdi::CreateSinkDC(std::make_unique<NullSink>());
  HDC ref = CreateCompatibleDC(0);
  for (HDC dc : {sink, ref}) {
    SelectObject(dc, Font(18));
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 7, 9, nullptr);
    TextOut(dc, 0, 0, "Moves", 5);
  }
  POINT a{}, b{};
  GetCurrentPositionEx(sink, &a);
  GetCurrentPositionEx(ref, &b);
  // Without this check the comparisons below would also pass if neither DC had moved from 7.
  EXPECT_GT(a.x, 7);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  for (HDC dc : {sink, ref}) {
    // SelectObject returns the font it replaces, the one made in the first loop, which can be
    // deleted now that the DC no longer holds it.
    DeleteObject(SelectObject(dc, GetStockObject(SYSTEM_FONT)));
    DeleteDC(dc);
  }
}

}  // namespace

namespace {

TEST(TextOut, CharactersTheFaceLacksComeFromAFaceThatHasThem) {
  // Liberation Sans has neither script: Arabic comes from DejaVu Sans, the CJK ideographs from
  // the CJK face the setup installs (WenQuanYi Micro Hei).
  struct Case {
    const char* script;
    std::string first, second;  // UTF-8, two letters of the script
  };
  const Case cases[] = {
      {"Arabic", "\xD8\xB3\xD9\x84", "\xD8\xA7\xD9\x85"},
      {"CJK", "\xE4\xB8\xAD", "\xE6\x96\x87"},  // U+4E2D, U+6587
  };
  for (const Case& c : cases) {
    // Draws on a fresh canvas of fixed size, at a fixed place and in a fixed font, so two pixel
    // vectors can differ only through the text. The pixels are copied out because the canvas ends
    // with the call.
    auto draw = [](const std::string& text, std::vector<COLORREF>* pixels) {
      PixelCanvas cv(120, 40);
      Selected s(cv.dc, Font(24, 0, 0, "Arial"));
      SetBkMode(cv.dc, TRANSPARENT);
      EXPECT_TRUE(TextOut(cv.dc, 5, 5, text.data(), static_cast<int>(text.size())));
      *pixels = cv.Pixels();
      RECT ink = cv.InkBox();
      return std::make_pair(Extent(cv.dc, text), ink);
    };
    std::vector<COLORREF> a, b, box;
    const auto [sizeA, inkA] = draw(c.first, &a);
    draw(c.second, &b);
    const auto [sizeBox, inkBox] = draw("\xEE\x80\x80", &box);  // a private-use character no face has
    EXPECT_GT(inkA.right - inkA.left, 5) << c.script;
    // Glyphs, not the face's empty boxes: two letters draw differently, and neither is the box.
    EXPECT_NE(a, b) << c.script;
    EXPECT_NE(a, box) << c.script;
    // Halving the byte count gives the number of characters: 4 / 2 = 2 for the Arabic pair and 3 /
    // 2 = 1 for the ideograph. The text must not be as wide as that many empty boxes.
    EXPECT_NE(sizeA.cx, sizeBox.cx * static_cast<int>(c.first.size() / 2)) << c.script;
  }
}

}  // namespace

// Printer pages as vectors: poppler's rendering of a printed page against the layer's own
// raster playback of the same drawing, the text and fonts the document carries, and what
// goes out as images.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "gdi/block_compare.h"
#include "gdi/files_tools.h"
#include "gdi/metafile_scene.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kDpi = 100;
constexpr int kPageW = 850, kPageH = 1100;  // US letter at 100 dpi
// The share of inked blocks that may differ: what the drawing platform allows another
// renderer of its metafiles.
constexpr double kTolerance = 0.15;

std::string Tmp(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return (dir && *dir ? std::string(dir) : std::string(ZU_BINARY_DIR) + "/testtmp") + "/vector_" + name;
}

std::string Shell(const std::string& cmd) {
  int status = 0;
  std::string out = zu::test::RunTool(cmd, &status);
  EXPECT_EQ(status, 0) << zu::test::ToolFailure(cmd);
  return out;
}

// The metafile scene over 800 × 800 dots at 20, 20.
void PlayScene(HDC dc, HMETAFILE scene) {
  const int saved = SaveDC(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetViewportOrgEx(dc, 20, 20, nullptr);
  SetViewportExtEx(dc, 800, 800, nullptr);
  PlayMetaFile(dc, scene);
  RestoreDC(dc, saved);
}

// A checked 8 × 8 bitmap stretched over a square of side dots at x, y.
void BlitChecks(HDC dc, int x, int y, int side, DWORD rop) {
  static const WORD checks[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
  HBITMAP bmp = CreateBitmap(8, 8, 1, 1, checks);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  StretchBlt(dc, x, y, side, side, mem, 0, 0, 8, 8, rop);
  SelectObject(mem, oldBmp);
  DeleteDC(mem);
  DeleteObject(bmp);
}

// The drawing of every page: the metafile scene over 800 × 800 dots, then what only pixels
// can show (an inverting raster operation over ink and paper, a bitmap) below it.
void DrawPage(HDC dc, HMETAFILE scene) {
  PlayScene(dc, scene);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, 40, 860, 200, 960);
  SetROP2(dc, R2_NOT);
  Rectangle(dc, 120, 900, 300, 1000);  // half over the black box, half over paper
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, oldBrush);
  BlitChecks(dc, 400, 860, 160, SRCCOPY);
}

class VectorPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!zu::test::HaveTool("pdftocairo") || !zu::test::HaveTool("pdftotext") || !zu::test::HaveTool("convert"))
      GTEST_SKIP() << "poppler-utils or ImageMagick is missing";
    HOSTPRINTER p{"Vector Printer", 2159, 2794, kDpi, kDpi, DT_RASPRINTER, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&p));
    scene_ = zu::test::RecordScene();
    ASSERT_NE(scene_, 0u);
    pdf_ = Tmp(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdf");
    std::remove(pdf_.c_str());
    HDC dc = CreateDC("zupdf", "Vector Printer", "FILE:", nullptr);
    ASSERT_NE(dc, 0u);
    ASSERT_EQ(GetDeviceCaps(dc, HORZRES), kPageW);
    DOCINFOA di{sizeof di, "Vector test", pdf_.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(dc, &di), 0);
    ASSERT_GT(StartPage(dc), 0);
    DrawPage(dc, scene_);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
  }
  void TearDown() override {
    if (scene_) DeleteMetaFile(scene_);
    HostRemovePrinter("Vector Printer");
  }
  HMETAFILE scene_ = 0;
  std::string pdf_;
};

TEST_F(VectorPrint, PopplersPageAgreesWithTheRasterPlayback) {
  const std::string base = pdf_.substr(0, pdf_.size() - 4);
  Shell("pdftocairo -png -r " + std::to_string(kDpi) + " -singlefile '" + pdf_ + "' '" + base + "'");
  zu::test::Image theirs;
  ASSERT_TRUE(zu::test::Load(base + ".png", &theirs));
  ASSERT_EQ(theirs.w, kPageW);
  ASSERT_EQ(theirs.h, kPageH);

  zu::test::Bitmap32 ours(kPageW, kPageH);
  DrawPage(ours.dc, scene_);
  zu::test::Image mine{kPageW, kPageH, ours.Pixels()};
  zu::test::WritePpm(base + ".ours.ppm", mine.px, kPageW, kPageH);

  const double d = zu::test::DifferingBlocks(mine, theirs);
  std::printf("%.2f%% of inked blocks differ (compare %s.png with %s.ours.ppm)\n", 100 * d, base.c_str(),
              base.c_str());
  EXPECT_LE(d, kTolerance);
  // The measure has teeth: a blank page and a shifted one are further off.
  zu::test::Image blank{kPageW, kPageH, std::vector<uint32_t>(mine.px.size(), 0xFFFFFF)};
  EXPECT_GT(zu::test::DifferingBlocks(blank, theirs), kTolerance);
  EXPECT_GT(zu::test::DifferingBlocks(zu::test::Shifted(mine, 16, 16), theirs), kTolerance);
}

TEST_F(VectorPrint, TextIsTextInEmbeddedFaces) {
  // Turned text comes out a glyph a line: the characters are compared without the breaks.
  std::string text;
  for (char c : Shell("pdftotext -raw '" + pdf_ + "' -"))
    if (!std::isspace(static_cast<unsigned char>(c))) text += c;
  std::size_t found = 0;
  for (std::size_t at = text.find("Zodorodu"); at != std::string::npos; at = text.find("Zodorodu", at + 1)) ++found;
  EXPECT_EQ(found, 6u) << text;  // six placements, rotated ones included
  EXPECT_NE(text.find("Opaque"), std::string::npos) << text;
  const std::string fonts = Shell("pdffonts '" + pdf_ + "'");
  EXPECT_NE(fonts.find("Liberation"), std::string::npos) << fonts;
  // Every face is embedded: the "emb" column says yes on each font line.
  std::istringstream lines(fonts);
  std::string line;
  int fontLines = 0;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i < 2) continue;  // the header
    ++fontLines;
    EXPECT_NE(line.find(" yes "), std::string::npos) << line;
  }
  EXPECT_GT(fontLines, 0);
}

TEST_F(VectorPrint, OnlyRasterOperationsAndBitmapsBecomeImages) {
  // pdfimages -list: two header lines, then one line per image with its width and height.
  const std::string list = Shell("pdfimages -list '" + pdf_ + "'");
  std::istringstream lines(list);
  std::string line;
  int images = 0;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i < 2) continue;
    int page = 0, num = 0, w = 0, h = 0;
    char type[32] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %31s %d %d", &page, &num, type, &w, &h), 5) << line;
    ++images;
    // The inverted box and the bitmap, each no larger than its own bounds and margin.
    EXPECT_LE(w, 200) << line;
    EXPECT_LE(h, 200) << line;
  }
  EXPECT_GE(images, 2) << list;
  EXPECT_LE(images, 4) << list;
}

}  // namespace

namespace {

// A host's own polyline denser than the device: the document keeps what the columns show.
TEST(VectorPrintDense, PolylineDenserThanTheDotsIsThinnedToItsColumns) {
  if (!zu::test::HaveTool("pdftocairo") || !zu::test::HaveTool("convert")) GTEST_SKIP() << "poppler-utils or ImageMagick is missing";
  HOSTPRINTER p{"Dense Printer", 2159, 2794, kDpi, kDpi, DT_RASPRINTER, DMORIENT_PORTRAIT};
  ASSERT_TRUE(HostDefinePrinter(&p));
  constexpr int kPoints = 200000;
  std::vector<POINT> pts(kPoints);
  for (int i = 0; i < kPoints; ++i)
    pts[i] = POINT{50 + i * 700 / kPoints, 500 + static_cast<LONG>(300 * std::sin(i * 0.0001)) + static_cast<LONG>((i * 2654435761u) % 61)};
  auto draw = [&](HDC dc) {
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    Polyline(dc, pts.data(), kPoints);
    SelectObject(dc, old);
  };
  const std::string pdf = Tmp("dense.pdf");
  HDC dc = CreateDC("zupdf", "Dense Printer", "FILE:", nullptr);
  ASSERT_NE(dc, 0u);
  DOCINFOA di{sizeof di, "Dense", pdf.c_str(), nullptr, 0};
  ASSERT_GT(StartDoc(dc, &di), 0);
  ASSERT_GT(StartPage(dc), 0);
  draw(dc);
  ASSERT_GT(EndPage(dc), 0);
  ASSERT_GT(EndDoc(dc), 0);
  DeleteDC(dc);
  HostRemovePrinter("Dense Printer");
  struct stat st{};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  // 700 columns of at most four vertices, some dozen bytes each, and the page around them.
  EXPECT_LT(st.st_size, 20000 + 700 * 4 * 24) << pdf;

  const std::string base = Tmp("dense");
  Shell("pdftocairo -png -r " + std::to_string(kDpi) + " -singlefile '" + pdf + "' '" + base + "'");
  zu::test::Image theirs;
  ASSERT_TRUE(zu::test::Load(base + ".png", &theirs));
  zu::test::Bitmap32 ours(kPageW, kPageH);
  draw(ours.dc);
  const zu::test::Image mine{kPageW, kPageH, ours.Pixels()};
  EXPECT_LE(zu::test::DifferingBlocks(mine, theirs), kTolerance) << "compare " << base << ".png";
}

}  // namespace

namespace {

// A page whose picture only paints keeps no page-sized raster beside it; should the page want
// its pixels later (an inverting operation, a bitmap combined with the picture), the picture
// is painted onto a new raster page first. Either way the document is the one a page that had
// its raster all along gives.
TEST(VectorPrintPages, PagesWithoutTheirRasterGiveTheSameDocument) {
  HOSTPRINTER p{"Page Printer", 2159, 2794, kDpi, kDpi, DT_RASPRINTER, DMORIENT_PORTRAIT};
  ASSERT_TRUE(HostDefinePrinter(&p));
  HMETAFILE scene = zu::test::RecordScene();
  ASSERT_NE(scene, 0u);
  auto print = [&](bool rasterFirst, bool readAfter) {
    const std::string path = Tmp(std::string("pages_") + (rasterFirst ? "r" : "v") + (readAfter ? "x" : "p") + ".pdf");
    std::remove(path.c_str());
    HDC dc = CreateDC("zupdf", "Page Printer", "FILE:", nullptr);
    EXPECT_NE(dc, 0u);
    DOCINFOA di{sizeof di, "Page test", path.c_str(), nullptr, 0};
    EXPECT_GT(StartDoc(dc, &di), 0);
    for (int page = 0; page < 2; ++page) {
      EXPECT_GT(StartPage(dc), 0);
      // Reading a pixel gives the page its raster before the picture.
      if (rasterFirst) GetPixel(dc, 0, 0);
      PlayScene(dc, scene);
      if (readAfter && page == 0) {
        SetROP2(dc, R2_NOT);
        Rectangle(dc, 100, 100, 500, 500);
        SetROP2(dc, R2_COPYPEN);
        BlitChecks(dc, 300, 250, 320, SRCINVERT);
      }
      EXPECT_GT(EndPage(dc), 0);
    }
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    // The document's creation time is the one thing that may differ.
    std::string bytes;
    for (unsigned char ch : zu::test::ReadAll(path)) bytes += static_cast<char>(ch);
    const std::size_t at = bytes.find("/CreationDate (D:");
    if (at != std::string::npos) bytes.replace(at, bytes.find(')', at) - at, "/CreationDate (");
    return bytes;
  };
  for (bool readAfter : {false, true}) {
    SCOPED_TRACE(readAfter ? "raster operations after the picture" : "the picture alone");
    const std::string vectors = print(false, readAfter), raster = print(true, readAfter);
    EXPECT_GT(vectors.size(), 1000u);
    EXPECT_TRUE(vectors == raster);
  }
  DeleteMetaFile(scene);
  HostRemovePrinter("Page Printer");
}

}  // namespace

// Every chart of the README's gallery written as a placeable metafile and read by programs
// written by others: LibreOffice (headless Draw), libwmf (wmf2gd) and ImageMagick. Each
// drawing is compared with the library's own BMP of the chart at 640 × 480 by 8 × 8 blocks,
// each block taken with a margin of 2 pixels round it, whose mean grey levels may be 24 of
// 255 apart (gdi/block_compare.h); a table of every reader's figure is printed.
//
// Tolerance: a reader's drawing must differ from the BMP in fewer blocks than the BMP moved
// by 8 pixels right and 8 down does (the figure "moved 8", which a blank picture always
// exceeds). The readers
// set text in other fonts and draw thin lines anti-aliased, so their figures are not near 0.
// LibreOffice and ImageMagick are held to it on every chart, and LibreOffice's frame to the
// 4:3 aspect within 3 %; libwmf's gd renderer (wmf2gd) sets text larger, does not
// anti-alias and inverts pattern brushes, and is held to it on the pies (whose radials it
// used to count in the picture's bounds), its figures shown for the rest.
//
// Three charts added here draw with a pattern brush, dashed pens and rotated text. The
// metafiles are also walked record by record: no object they make is left alive at their end.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/block_compare.h"
#include "gdi/files_tools.h"
#include "gdi/metafile_scene.h"
#include "chartbase/RBaseEnt.h"
#include "interface/image_fixture.h"
#include "interface/registry.h"
#include "props_fixture.h"

namespace {

namespace fs = std::filesystem;
using zu::test::Image;

// 6.666 × 5 inches: a box of 6666 × 5000 thousandths of an inch, 640 × 480 pixels at 96 dpi.
constexpr SIZE kMeta{16933, 12700};
constexpr SIZE kPixels{640, 480};
// A reader's figure: blocks with a margin of 2 pixels, 24 grey levels apart.
double Differing(const Image& ours, const Image& theirs) {
  return zu::test::DifferingBlocksWithMargin(ours, theirs, 2, 24);
}

LRESULT HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

std::string Shell(const std::string& cmd, int* status = nullptr) {
  int rc = 0;
  std::string out = zu::test::RunTool(cmd, &rc);
  if (status) *status = rc;
  return out;
}

struct Chart {
  std::string name;
  int32_t handle = 0;
  std::string wmf, bmp;
};

// The names of the gallery's charts (its dialogs are no charts).
std::vector<std::string> GalleryCharts() {
  std::vector<std::string> names;
  std::ifstream index(std::string(ZU_SOURCE_DIR) + "/docs/gallery/index.txt");
  std::string line;
  while (std::getline(index, line)) {
    const std::string name = line.substr(0, line.find('\t'));
    if (!name.empty() && name.rfind("dialog-", 0) != 0) names.push_back(name);
  }
  return names;
}

// Slots of the objects a 16-bit metafile leaves alive at its end, by a walk of its records:
// each creation takes the lowest free slot, META_DELETEOBJECT frees one.
std::vector<int> AliveAtEnd(const std::vector<unsigned char>& file, std::string* why) {
  auto word = [&](std::size_t at) { return unsigned(file[at]) | unsigned(file[at + 1]) << 8; };
  std::vector<bool> slots;
  std::size_t at = 22 + 18;  // placeable header, metafile header
  if (file.size() < at) {
    *why = "too short";
    return {};
  }
  for (;;) {
    if (at + 6 > file.size()) {
      *why = "no end record";
      return {};
    }
    const std::size_t words = word(at) | std::size_t(word(at + 2)) << 16;
    const unsigned function = word(at + 4);
    if (words < 3 || at + 2 * words > file.size()) {
      *why = "record size out of the file";
      return {};
    }
    if (function == 0) break;
    switch (function) {
      case 0x00F7: case 0x01F9: case 0x0142: case 0x02FA: case 0x02FB: case 0x02FC: case 0x06FF: {
        std::size_t slot = 0;
        while (slot < slots.size() && slots[slot]) ++slot;
        if (slot == slots.size()) slots.push_back(false);
        slots[slot] = true;
        break;
      }
      case 0x01F0: {
        const unsigned slot = word(at + 6);
        if (slot >= slots.size() || !slots[slot]) {
          *why = "deletes a free slot";
          return {};
        }
        slots[slot] = false;
        break;
      }
      default: break;
    }
    at += 2 * words;
  }
  std::vector<int> alive;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i]) alive.push_back(int(i));
  return alive;
}

// A picture scaled to 640 × 480 by ImageMagick; empty when the file could not be read.
Image At640(const std::string& path) {
  const std::string scaled = path + ".640.png";
  int status = 0;
  Shell("convert '" + path + "' -background white -flatten -resize 640x480! '" + scaled + "'", &status);
  Image img;
  if (status != 0 || !zu::test::Load(scaled, &img)) return Image{};
  return img;
}

class GalleryReaders : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    // A directory, and a LibreOffice profile, of each test's own: the tests run side by side.
    const char* tmp = std::getenv("ZU_TEST_TMP");
    dir_ = std::string(tmp && *tmp ? tmp : ZU_BINARY_DIR "/testtmp") + "/gallery_readers_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WNDCLASS wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "ZuGalleryReaders";
    RegisterClass(&wc);
    host_ = CreateWindowEx(0, "ZuGalleryReaders", "host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, kPixels.cx,
                           kPixels.cy, 0, 0, 0, nullptr);
    ASSERT_NE(host_, HWND{});
  }
  void TearDown() override {
    PropsTest::TearDown();
    if (host_) DestroyWindow(host_);
  }

  // Writes the chart's metafile and BMP.
  bool Write(Chart& c) {
    c.wmf = dir_ + "/" + c.name + ".wmf";
    c.bmp = dir_ + "/" + c.name + ".bmp";
    return ZUcopymetatofile(c.handle, &kMeta, c.wmf.c_str()) == 1 &&
           ZUcopybitmaptofile(c.handle, &kPixels, c.bmp.c_str()) == 1;
  }

  // The gallery's charts, and three that draw with a pattern brush, dashed pens and
  // rotated text.
  std::vector<Chart> Charts() {
    std::vector<Chart> charts;
    const RECT r{0, 0, kPixels.cx, kPixels.cy};
    int id = 100;
    for (const std::string& name : GalleryCharts()) {
      const std::string file = std::string(ZU_SOURCE_DIR) + "/docs/gallery/" + name + ".zuc";
      Chart c{name, ZUcreatefromfile(file.c_str(), host_, &r, id++)};
      EXPECT_NE(c.handle, 0) << file;
      if (!c.handle) continue;
      made_.push_back(c.handle);
      EXPECT_TRUE(Write(c)) << name;
      charts.push_back(c);
    }
    struct Extra {
      const char* name;
      void (*set)(int32_t);
    } extras[] = {
        {"extra-pattern-bands", [](int32_t h) {
           ZUnset(h, ZUP_nLIMITBANDS, 3);
           const double upper = 30, lower = 15;
           ZUvset(h, ZUP_dUPPERLIMIT, &upper, 0);
           ZUvset(h, ZUP_dLOWERLIMIT, &lower, 0);
         }},
        {"extra-dashed-grid", [](int32_t h) {
           ZUnset(h, ZUP_nGRIDSTYLE, 3);
           const int32_t dashed[] = {1, 1, 1, 1};
           ZUvset(h, ZUP_naSUBSETLINETYPES, dashed, 4);
         }},
        {"extra-rotated-labels", [](int32_t h) {
           ZUnset(h, ZUP_nPOINTLABELORIENTATION, 1);
           ZUszset(h, ZUP_szYAXISLABEL, "Rainfall in millimetres");
         }},
    };
    for (const Extra& e : extras) {
      Chart c{e.name, ZUcreate(ZUOT_GRAPH, WS_CHILD | WS_VISIBLE, &r, host_, id++)};
      EXPECT_NE(c.handle, 0);
      if (!c.handle) continue;
      made_.push_back(c.handle);
      ZUszset(c.handle, ZUP_szMAINTITLE, e.name);
      ZUnset(c.handle, ZUP_nSUBSETS, 4);
      ZUnset(c.handle, ZUP_nPOINTS, 12);
      std::vector<float> y(48);
      for (int i = 0; i < 48; ++i) y[i] = static_cast<float>(20 + 5 * (i / 12) + 8 * std::sin(i * 0.7));
      ZUvset(c.handle, ZUP_faYDATA, y.data(), 48);
      ZUnset(c.handle, ZUP_nPLOTTINGMETHOD, ZUGPM_LINE);
      ZUszset(c.handle, ZUP_szPOINTLABELS, "January\tFebruary\tMarch\tApril\tMay\tJune\tJuly\tAugust\tSeptember\t"
                                           "October\tNovember\tDecember");
      e.set(c.handle);
      ZUreinitialize(c.handle);
      EXPECT_TRUE(Write(c)) << e.name;
      charts.push_back(c);
    }
    return charts;
  }

  std::string dir_;
  HWND host_ = 0;
};

TEST_F(GalleryReaders, NoMetafileLeavesAnObjectAlive) {
  const std::vector<Chart> charts = Charts();
  ASSERT_FALSE(charts.empty());
  for (const Chart& c : charts) {
    std::string why;
    const std::vector<int> alive = AliveAtEnd(zu::test::ReadAll(c.wmf), &why);
    EXPECT_EQ(why, "") << c.name;
    EXPECT_TRUE(alive.empty()) << c.name << ": " << alive.size() << " objects alive at the end";
  }
}

// One picture, one layout: the metafile asked in hundredths of a millimetre, played by the
// library at 640 × 480, is the BMP asked in pixels, pixel for pixel.
TEST_F(GalleryReaders, EveryMetafilePlayedAt640Is640PixelBmp) {
  const std::vector<Chart> charts = Charts();
  ASSERT_FALSE(charts.empty());
  for (const Chart& c : charts) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> file = zu::test::ReadAll(c.wmf);
    ASSERT_GT(file.size(), 22u);
    HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(file.size() - 22), file.data() + 22);
    ASSERT_NE(mf, HMETAFILE{});
    zu::test::Bitmap32 played(kPixels.cx, kPixels.cy);
    EXPECT_TRUE(played.Play(mf));
    DeleteMetaFile(mf);
    Image bmp;
    ASSERT_TRUE(zu::test::Load(c.bmp, &bmp));
    const std::size_t differing = zu::test::CountDiffering(played.Pixels(), bmp.px);
    EXPECT_EQ(differing, 0u) << "of " << bmp.px.size() << " pixels";
  }
}

// The frame LibreOffice gives the picture it imports, in centimetres, from the document it
// saves: x, y, width, height.
bool LibreOfficeFrame(const std::string& odg, double frame[4]) {
  int status = 0;
  const std::string xml = Shell("unzip -p '" + odg + "' content.xml", &status);
  const std::size_t at = xml.find("<draw:frame");
  if (status != 0 || at == std::string::npos) return false;
  const std::string tag = xml.substr(at, xml.find('>', at) - at);
  const char* names[4] = {"svg:x=\"", "svg:y=\"", "svg:width=\"", "svg:height=\""};
  for (int i = 0; i < 4; ++i) {
    const std::size_t v = tag.find(names[i]);
    if (v == std::string::npos) return false;
    frame[i] = std::atof(tag.c_str() + v + std::strlen(names[i]));
    if (tag.compare(tag.find('"', v + std::strlen(names[i])) - 2, 2, "cm") != 0) return false;
  }
  return true;
}

TEST_F(GalleryReaders, EveryReaderDrawsEveryChartAsTheBmpShowsIt) {
  ZU_REQUIRE_TOOL("soffice");
  ZU_REQUIRE_TOOL("wmf2gd");
  ZU_REQUIRE_TOOL("convert");
  ZU_REQUIRE_TOOL("unzip");
  const std::vector<Chart> charts = Charts();
  ASSERT_FALSE(charts.empty());

  // LibreOffice: one run converts all files; its page (A4 at 96 dpi) shows the picture in the
  // frame that its saved document names.
  std::string files;
  for (const Chart& c : charts) files += " '" + c.wmf + "'";
  const std::string lo = dir_ + "/libreoffice";
  const std::string profile = "-env:UserInstallation=file://" + dir_ + "/lo-profile";
  // Without anti-aliasing LibreOffice draws a one-unit pen as the one-pixel line GDI draws;
  // with it, such a line fades to a light grey that no block comparison can tell from nothing.
  Shell("mkdir -p '" + dir_ + "/lo-profile/user'");
  {
    std::ofstream xcu(dir_ + "/lo-profile/user/registrymodifications.xcu");
    xcu << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Office.Common/Drawinglayer\"><prop oor:name=\"AntiAliasing\" "
           "oor:op=\"fuse\"><value>false</value></prop></item>\n"
           "</oor:items>\n";
  }
  for (const char* format : {"png", "odg"}) {
    int status = 0;
    Shell("cd '" + dir_ + "' && soffice " + profile + " --headless --convert-to " + format + " --outdir '" + lo +
              "'" + files,
          &status);
    ASSERT_EQ(status, 0) << zu::test::ToolFailure("soffice");
  }

  std::printf("%-30s %9s %9s %9s %9s %9s %9s\n", "chart", "LO aspect", "LO", "wmf2gd", "magick", "blank",
              "moved 8");
  for (const Chart& c : charts) {
    SCOPED_TRACE(c.name);
    Image ours;
    ASSERT_TRUE(zu::test::Load(c.bmp, &ours));
    ASSERT_EQ(ours.w, kPixels.cx);

    double frame[4] = {};
    ASSERT_TRUE(LibreOfficeFrame(lo + "/" + c.name + ".odg", frame));
    const double aspect = frame[2] / frame[3];
    // The frame at 96 dpi cut out of the page.
    const auto px = [](double cm) { return static_cast<int>(std::lround(cm / 2.54 * 96)); };
    const std::string cut = lo + "/" + c.name + "-frame.png";
    int status = 0;
    Shell("convert '" + lo + "/" + c.name + ".png' -crop " + std::to_string(px(frame[2])) + "x" +
              std::to_string(px(frame[3])) + "+" + std::to_string(px(frame[0])) + "+" + std::to_string(px(frame[1])) +
              " +repage '" + cut + "'",
          &status);
    ASSERT_EQ(status, 0) << zu::test::ToolFailure("convert");
    const Image office = At640(cut);

    const std::string gd = dir_ + "/" + c.name + "-wmf2gd.png";
    Shell("wmf2gd -t png --maxwidth=640 --maxheight=480 -o '" + gd + "' '" + c.wmf + "'", &status);
    EXPECT_EQ(status, 0) << zu::test::ToolFailure("wmf2gd");
    const Image libwmf = At640(gd);

    const std::string im = dir_ + "/" + c.name + "-magick.png";
    Shell("convert -density 96 '" + c.wmf + "' '" + im + "'", &status);
    EXPECT_EQ(status, 0) << zu::test::ToolFailure("convert");
    const Image magick = At640(im);

    const Image blank{ours.w, ours.h, std::vector<uint32_t>(ours.px.size(), 0xFFFFFF)};
    const double dOffice = Differing(ours, office), dGd = Differing(ours, libwmf), dMagick = Differing(ours, magick),
                 dBlank = Differing(ours, blank), dMoved = Differing(ours, zu::test::Shifted(ours, 8, 8));
    std::printf("%-30s %9.3f %8.1f%% %8.1f%% %8.1f%% %8.1f%% %8.1f%%\n", c.name.c_str(), aspect, 100 * dOffice,
                100 * dGd, 100 * dMagick, 100 * dBlank, 100 * dMoved);
    EXPECT_NEAR(aspect, 4.0 / 3.0, 0.03 * 4.0 / 3.0) << "LibreOffice's frame " << frame[2] << " x " << frame[3];
    EXPECT_LT(dOffice, dMoved) << "LibreOffice: compare " << cut << " with " << c.bmp;
    EXPECT_LT(dMagick, dMoved) << "ImageMagick: compare " << im << " with " << c.bmp;
    if (c.name.rfind("pie-", 0) == 0) {
      EXPECT_LT(dGd, dMoved) << "wmf2gd: compare " << gd << " with " << c.bmp;
    }
    // The tolerance has teeth: a blank picture is further off than the moved one.
    EXPECT_GT(dBlank, dMoved);
  }
}

// A pie label is its number and its point label; on the left of the pie the point label
// comes first. LibreOffice's PDF of the metafile holds each label's two parts in that order.
TEST_F(GalleryReaders, PieLabelsReadInOrderInLibreOffice) {
  ZU_REQUIRE_TOOL("soffice");
  ZU_REQUIRE_TOOL("pdftotext");
  const RECT r{0, 0, kPixels.cx, kPixels.cy};
  Chart c{"pie-labels", ZUcreate(ZUOT_PIECHART, WS_CHILD | WS_VISIBLE, &r, host_, 300)};
  ASSERT_NE(c.handle, 0);
  made_.push_back(c.handle);
  ZUnset(c.handle, ZUP_nSUBSETS, 1);
  ZUnset(c.handle, ZUP_nPOINTS, 4);
  // Slices from three o'clock counter-clockwise: upper right, upper left, lower left, lower right.
  const float x[] = {20, 30, 15, 35};
  ZUvset(c.handle, ZUP_faXDATA, x, 4);
  ZUszset(c.handle, ZUP_szPOINTLABELS, "North\tWest\tSouth\tEast");
  ZUreinitialize(c.handle);
  ASSERT_TRUE(Write(c));
  int status = 0;
  Shell("soffice -env:UserInstallation=file://" + dir_ + "/lo-profile --headless --convert-to pdf --outdir '" + dir_ +
            "' '" + c.wmf + "'",
        &status);
  ASSERT_EQ(status, 0) << zu::test::ToolFailure("soffice");
  const std::string text = Shell("pdftotext '" + dir_ + "/pie-labels.pdf' -", &status);
  ASSERT_EQ(status, 0) << zu::test::ToolFailure("pdftotext");
  for (const char* label : {"20.000% North", "West 30.000%", "South 15.000%", "35.000% East"})
    EXPECT_NE(text.find(label), std::string::npos) << label << " in\n" << text;
}

// A bitmap copy right after the host's ZUresetimage of the same size plays the screen image
// instead of drawing the export: every gallery chart, and the charts with dashed grids, a
// grid in front, data labels and turned point labels, at three or four sizes, gives the very bytes of
// the drawn export. The copy that follows any other call draws the export again.
TEST(ScreenImageReuse, BitmapCopyAfterResetImageIsTheDrawnExportByteForByte) {
  struct Case {
    std::string name;
    int32_t h;
  };
  std::vector<Case> cases;
  for (const std::string& name : GalleryCharts()) {
    const std::string file = std::string(ZU_SOURCE_DIR) + "/docs/gallery/" + name + ".zuc";
    int32_t h = 0;
    for (int32_t type : zu::test::kAllTypes) {
      const RECT r{0, 0, 640, 480};
      h = ZUcreate(type, 0, &r, 0, 1);
      if (ZUloadfromfile(h, file.c_str())) break;
      ZUdestroy(h);
      h = 0;
    }
    ASSERT_NE(h, 0) << name;
    cases.push_back({name, h});
  }
  auto graph = [](const char* name, void (*set)(int32_t)) {
    const RECT r{0, 0, 640, 480};
    const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
    ZUnset(h, ZUP_nSUBSETS, 4);
    ZUnset(h, ZUP_nPOINTS, 12);
    std::vector<float> y(48);
    for (int i = 0; i < 48; ++i) y[i] = static_cast<float>(20 + 5 * (i / 12) + 8 * std::sin(i * 0.7));
    ZUvset(h, ZUP_faYDATA, y.data(), 48);
    ZUszset(h, ZUP_szPOINTLABELS, "January\tFebruary\tMarch\tApril\tMay\tJune\tJuly\tAugust\tSeptember\t"
                                  "October\tNovember\tDecember");
    set(h);
    return Case{name, h};
  };
  cases.push_back(graph("dashed grid", [](int32_t h) {
    ZUnset(h, ZUP_nGRIDSTYLE, 3);
    const int32_t dashed[] = {1, 2, 3, 4};
    ZUvset(h, ZUP_naSUBSETLINETYPES, dashed, 4);
  }));
  cases.push_back(graph("grid in front", [](int32_t h) { ZUnset(h, ZUP_nGRIDINFRONT, 1); }));
  cases.push_back(graph("data labels", [](int32_t h) {
    ZUnset(h, ZUP_nALLOWDATALABELS, 1);
    ZUnset(h, ZUP_nINCLUDEDATALABELS, 1);
  }));
  cases.push_back(graph("turned point labels", [](int32_t h) { ZUnset(h, ZUP_nPOINTLABELORIENTATION, 1); }));
  // The gallery at three sizes, the graphs made here also at the bench's size.
  const std::vector<SIZE> sizes = {{640, 480}, {333, 500}, {100, 100}};
  const size_t made = cases.size() - 4;
  const std::string reused = zu::test::TempPath("reuse_a.bmp"), drawn = zu::test::TempPath("reuse_b.bmp");
  for (size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    ASSERT_EQ(ZUreinitialize(c.h), 1) << c.name;
    RBaseEnt* o = zu::registry::Find(c.h);
    ASSERT_NE(o, nullptr);
    std::vector<SIZE> these = sizes;
    if (k >= made) these.push_back({1600, 1200});
    for (const SIZE& size : these) {
      SCOPED_TRACE(c.name + " " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
      ASSERT_EQ(ZUresetimage(c.h, size.cx, size.cy), 1);
      ASSERT_EQ(ZUcopybitmaptofile(c.h, &size, reused.c_str()), 1);
      EXPECT_EQ(o->m_bScreenImagePending, 0);  // no export was drawn
      ASSERT_NE(ZUgetmeta(c.h), 0u);
      ASSERT_EQ(ZUcopybitmaptofile(c.h, &size, drawn.c_str()), 1);
      EXPECT_EQ(o->m_bScreenImagePending, 1);  // this one was
      const std::vector<unsigned char> a = zu::test::ReadAll(reused), b = zu::test::ReadAll(drawn);
      EXPECT_GT(a.size(), 54u);
      EXPECT_TRUE(a == b);
    }
    ZUdestroy(c.h);
  }
  std::remove(reused.c_str());
  std::remove(drawn.c_str());
}

}  // namespace

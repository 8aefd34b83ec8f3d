// The README's gallery: the pictures committed in docs/gallery/ are what the demo draws
// now, so that the README never shows a picture the code no longer makes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/xloop.h"
#include "display/xserver.h"

namespace {

namespace fs = std::filesystem;

// A pixel differs when one of its channels differs by more than this; a picture passes
// while at most kShare of its pixels differ.
constexpr int kChannel = 16;
constexpr double kShare = 0.005;

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) out.push_back(l);
  return out;
}

// The share of differing pixels (1 for pictures of different sizes); the difference image
// is written to diffPng: differing pixels red over a faint copy of the committed picture.
double Compare(const zutest::Image& a, const zutest::Image& b, const std::string& diffPng) {
  if (a.width != b.width || a.height != b.height || a.px.empty()) return 1;
  cairo_surface_t* diff = cairo_image_surface_create(CAIRO_FORMAT_RGB24, a.width, a.height);
  auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(diff));
  const int stride = cairo_image_surface_get_stride(diff) / 4;
  long n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      uint32_t p = a.px[static_cast<size_t>(y) * a.width + x], q = b.px[static_cast<size_t>(y) * a.width + x];
      bool differs = false;
      for (int shift = 0; shift < 24; shift += 8)
        differs |= std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > kChannel;
      n += differs;
      uint32_t grey = (((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3) / 4 + 191;
      out[y * stride + x] = differs ? 0xFF0000u : (grey << 16 | grey << 8 | grey);
    }
  cairo_surface_mark_dirty(diff);
  double share = static_cast<double>(n) / (static_cast<double>(a.width) * a.height);
  if (share > kShare) cairo_surface_write_to_png(diff, diffPng.c_str());
  cairo_surface_destroy(diff);
  return share;
}

TEST(Gallery, TheCommittedPicturesAreTheOnesTheDemoDrawsNow) {
  const std::string demo = std::string(ZU_BINARY_DIR) + "/bin/zu_demo";
  const fs::path committed = fs::path(ZU_SOURCE_DIR) / "docs" / "gallery";
  if (!fs::exists(demo)) GTEST_SKIP() << "the examples are not built";
  const std::string dir = zutest::Tmp("gallery");
  fs::remove_all(dir);
  fs::create_directories(dir);
  zutest::Run({demo, dir});  // a failed step elsewhere in the demo is not the gallery's
  const fs::path made = fs::path(dir) / "gallery";

  // The same rows, captions and states: a row added, dropped or built since is refreshed.
  std::vector<std::string> rows = Lines((made / "index.txt").string());
  ASSERT_FALSE(rows.empty()) << "the demo wrote no gallery index";
  EXPECT_EQ(Lines((committed / "index.txt").string()), rows) << "refresh docs/gallery with ./zu gallery";

  for (const std::string& row : rows) {
    const std::string name = row.substr(0, row.find('\t'));
    SCOPED_TRACE(name);
    const fs::path now = made / (name + ".png"), then = committed / (name + ".png");
    ASSERT_EQ(fs::exists(now), fs::exists(then));
    if (!fs::exists(now)) continue;
    const std::string diff = zutest::Tmp(name + "-diff.png");
    double share = Compare(zutest::Load(then.string()), zutest::Load(now.string()), diff);
    EXPECT_LE(share, kShare) << now << " differs from " << then << "; the differences: " << diff;
  }
  fs::remove_all(dir);
}

}  // namespace

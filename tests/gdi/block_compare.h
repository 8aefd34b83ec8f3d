// Pictures compared with another renderer's: both reduced to grey and averaged over 8 × 8
// blocks; only blocks with ink in either picture count, and such a block differs when the
// mean grey levels differ by more than 48 of 255.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "files_tools.h"

namespace zu::test {

constexpr int kBlock = 8;
constexpr int kGreyTolerance = 48;
constexpr double kPaper = 250;  // a block this light has no ink

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0x00RRGGBB, top row first
};

// Any picture ImageMagick reads, as 8-bit RGB pixels over white.
inline bool Load(const std::string& path, Image* out) {
  const std::string ppm = path + ".ppm";  // one per input: tests run side by side
  int status = 0;
  RunTool("convert '" + path + "' -background white -flatten -depth 8 ppm:'" + ppm + "'", &status);
  if (status != 0) return false;
  const auto bytes = zu::test::ReadAll(ppm);
  int w = 0, h = 0, maxv = 0, consumed = 0;
  if (std::sscanf(reinterpret_cast<const char*>(bytes.data()), "P6 %d %d %d%n", &w, &h, &maxv, &consumed) != 3)
    return false;
  const std::size_t start = static_cast<std::size_t>(consumed) + 1;
  if (maxv != 255 || bytes.size() < start + std::size_t(w) * h * 3) return false;
  out->w = w;
  out->h = h;
  out->px.resize(std::size_t(w) * h);
  for (std::size_t i = 0; i < out->px.size(); ++i) {
    const unsigned char* p = bytes.data() + start + 3 * i;
    out->px[i] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }
  return true;
}

inline double Grey(uint32_t p) { return 0.299 * (p >> 16 & 255) + 0.587 * (p >> 8 & 255) + 0.114 * (p & 255); }

// The share of inked 8 × 8 blocks whose mean grey levels differ by more than the tolerance.
inline double DifferingBlocks(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  int inked = 0, differing = 0;
  for (int by = 0; by + kBlock <= a.h; by += kBlock) {
    for (int bx = 0; bx + kBlock <= a.w; bx += kBlock) {
      double ga = 0, gb = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          ga += Grey(a.px[std::size_t(y) * a.w + x]);
          gb += Grey(b.px[std::size_t(y) * b.w + x]);
        }
      ga /= kBlock * kBlock;
      gb /= kBlock * kBlock;
      if (ga >= kPaper && gb >= kPaper) continue;
      ++inked;
      differing += std::fabs(ga - gb) > kGreyTolerance;
    }
  }
  return inked ? double(differing) / inked : 1.0;
}

// The same count over blocks that each take in a margin of pixels around them, with a grey
// tolerance of their own: a line that a renderer puts a pixel or two away stays in its
// block's count, a picture moved by a whole block does not.
inline double DifferingBlocksWithMargin(const Image& a, const Image& b, int margin, double tolerance) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  // Sums of ink (255 - grey) over the rectangle from the origin, one row and column more.
  auto integral = [](const Image& img) {
    std::vector<double> sum(std::size_t(img.w + 1) * (img.h + 1), 0.0);
    for (int y = 0; y < img.h; ++y) {
      double row = 0;
      for (int x = 0; x < img.w; ++x) {
        row += 255 - Grey(img.px[std::size_t(y) * img.w + x]);
        sum[std::size_t(y + 1) * (img.w + 1) + x + 1] = sum[std::size_t(y) * (img.w + 1) + x + 1] + row;
      }
    }
    return sum;
  };
  const std::vector<double> ia = integral(a), ib = integral(b);
  const std::size_t stride = std::size_t(a.w) + 1;
  int inked = 0, differing = 0;
  for (int by = 0; by + kBlock <= a.h; by += kBlock) {
    for (int bx = 0; bx + kBlock <= a.w; bx += kBlock) {
      const int x0 = std::max(0, bx - margin), x1 = std::min(a.w, bx + kBlock + margin);
      const int y0 = std::max(0, by - margin), y1 = std::min(a.h, by + kBlock + margin);
      const double n = double(x1 - x0) * (y1 - y0);
      auto ink = [&](const std::vector<double>& s) {
        return (s[y1 * stride + x1] - s[y0 * stride + x1] - s[y1 * stride + x0] + s[y0 * stride + x0]) / n;
      };
      const double ka = ink(ia), kb = ink(ib);
      if (ka <= 255 - kPaper && kb <= 255 - kPaper) continue;
      ++inked;
      differing += std::fabs(ka - kb) > tolerance;
    }
  }
  return inked ? double(differing) / inked : 1.0;
}

inline Image Shifted(const Image& img, int dx, int dy) {
  Image out{img.w, img.h, std::vector<uint32_t>(img.px.size(), 0xFFFFFF)};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < img.w && sy < img.h) out.px[std::size_t(y) * img.w + x] = img.px[std::size_t(sy) * img.w + sx];
    }
  return out;
}

}  // namespace zu::test

// A Graph of one subset of N float points (a seeded random walk) drawn to a 1600 x 1200 bitmap
// through the exported functions, against one summing pass over the points and the peers
// (matplotlib and PLplot) drawing the same file. Prints every time and ratio.
//
// usage: zu_plot_bench [OUTDIR] [PEERDIR]   (PEERDIR holds peers_line.py and peers_line)
#include <zodorodu.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../hostbench.h"
#include "../readpass.h"

using zu::bench::Now;
using zu::bench::RunPeer;
using zu::bench::Walk;
using zu::bench::WriteF32;

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : ".";
  const std::string peers = argc > 2 ? argv[2] : "../shared/bench";
  std::string self = argv[0];
  const std::string bindir = self.find('/') == std::string::npos ? "." : self.substr(0, self.rfind('/'));
  const int sizes[] = {1000000, 10000000};
  for (int n : sizes) {
    const std::vector<float> y = Walk(n);
    const std::string f32 = out + "/walk_" + std::to_string(n) + ".f32";
    WriteF32(f32, y);

    // The time to read the points once: one memory-bound pass (best of five).
    double read = 1e9, sink = 0;
    for (int r = 0; r < 5; ++r) {
      const double t0 = Now();
      const double sum = zu::bench::ReadPass(y.data(), y.size());
      read = std::min(read, Now() - t0);
      sink += sum;
    }

    RECT rect{0, 0, 1600, 1200};
    const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1);
    if (!h) {
      std::printf("ZUcreate failed\n");
      return 1;
    }
    ZUnset(h, ZUP_nSUBSETS, 1);
    ZUnset(h, ZUP_nPOINTS, n);
    double t0 = Now();
    ZUvset(h, ZUP_faYDATA, y.data(), n);
    const double vset = Now() - t0;

    const SIZE size{1600, 1200};
    const std::string bmp = out + "/zodorodu_line_" + std::to_string(n) + ".bmp";
    double draw = 1e9;
    int ok = 1;
    for (int r = 0; r < 3; ++r) {
      t0 = Now();
      ok &= ZUreinitialize(h) != 0;
      ok &= ZUcopybitmaptofile(h, &size, bmp.c_str()) != 0;
      draw = std::min(draw, Now() - t0);
    }
    ZUdestroy(h);

    std::string mline, pline;
    const double mpl = RunPeer("/usr/bin/env -i PATH=/usr/bin:/bin python3 " + peers + "/peers_line.py " +
                                   std::to_string(n) + " " + out + "/matplotlib_line_" + std::to_string(n) +
                                   ".png " + f32,
                               &mline);
    const double pl = RunPeer(bindir + "/peers_line " + std::to_string(n) + " " + out + "/plplot_line_" +
                                  std::to_string(n) + ".png " + f32,
                              &pline);

    std::printf("zodorodu line %d %.4f   (ZUvset %.4f, exported %s)\n", n, draw, vset, ok ? "ok" : "FAILED");
    std::printf("read-pass line %d %.4f   (sum %g)\n", n, read, sink);
    if (mpl >= 0) std::printf("%s", mline.c_str()); else std::printf("matplotlib line %d not available\n", n);
    if (pl >= 0) std::printf("%s", pline.c_str()); else std::printf("plplot line %d not available\n", n);
    std::printf("ratio draw / read pass at %d: %.2f\n", n, draw / read);
    double peer = -1;
    if (mpl >= 0) peer = mpl;
    if (pl >= 0 && (peer < 0 || pl < peer)) peer = pl;
    if (peer >= 0) std::printf("ratio faster peer / zodorodu at %d: %.2f\n", n, peer / draw);
    std::fflush(stdout);
  }
  return 0;
}

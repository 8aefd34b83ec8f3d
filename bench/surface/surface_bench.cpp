// A shaded 3D surface of N x N points (x and z from -3 to 3, height sin(x) cos(z)) drawn to a
// 1600 x 1200 bitmap file through the exported functions, against the matplotlib peer drawing
// the same grid in the same run. Prints both times, their ratio and the peak memory.
//
// usage: zu_surface_bench [OUTDIR] [PEERDIR]   (PEERDIR holds peers_surface.py)
#include <zodorodu.h>
#include <zodorodu_host.h>

#include "../hostbench.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using zu::bench::Now;
using zu::bench::RunPeer;

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : ".";
  const std::string peers = argc > 2 ? argv[2] : "../shared/bench";
  for (int n : {200, 1000}) {
    // Cell (s, p): x from the point, z from the subset; the peer's grid rows are its y.
    std::vector<float> x(static_cast<size_t>(n) * n), y(x.size()), z(x.size());
    for (int s = 0; s < n; ++s)
      for (int p = 0; p < n; ++p) {
        const size_t c = static_cast<size_t>(s) * n + p;
        x[c] = static_cast<float>(-3.0 + 6.0 * p / (n - 1));
        z[c] = static_cast<float>(-3.0 + 6.0 * s / (n - 1));
        y[c] = static_cast<float>(std::sin(x[c]) * std::cos(z[c]));
      }
    const std::string f32 = out + "/surface_" + std::to_string(n) + ".f32";
    if (FILE* f = std::fopen(f32.c_str(), "wb")) {
      std::fwrite(y.data(), sizeof(float), y.size(), f);
      std::fclose(f);
    }
    RECT r{0, 0, 400, 300};
    const int32_t h = ZUcreate(ZUOT_SGRAPH3D, 0, &r, 0, 1);
    if (!h) return 1;
    ZUnset(h, ZUP_nSUBSETS, n);
    ZUnset(h, ZUP_nPOINTS, n);
    ZUnset(h, ZUP_nPOLYGONMODE, 1);
    ZUnset(h, ZUP_nPLOTTINGMETHOD, ZU3DPM_SURFACESHADING);
    ZUnset(h, ZUP_nROTATIONDETAIL, 2);
    ZUnset(h, ZUP_nSKIRTS, 0);
    ZUnset(h, ZUP_nSHOW2DCONTOUR, 0);
    ZUnset(h, ZUP_nROTATIONANGLE, 30);
    ZUnset(h, ZUP_nELEVATION, 20);
    const std::string bmp = out + "/zodorodu_surface_" + std::to_string(n) + ".bmp";
    const double t0 = Now();
    ZUvset(h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
    ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    ZUvset(h, ZUP_faZDATA, z.data(), static_cast<int32_t>(z.size()));
    ZUreinitialize(h);
    SIZE size{1600, 1200};
    const int32_t ok = ZUcopybitmaptofile(h, &size, bmp.c_str());
    const double draw = Now() - t0;
    ZUdestroy(h);
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("zodorodu surface %d %.4f (written %s, peak RSS %ld MB)\n", n, draw, ok ? "yes" : "NO",
                ru.ru_maxrss / 1024);
    const double peer = RunPeer("/usr/bin/env -i PATH=/usr/bin:/bin python3 " + peers + "/peers_surface.py " +
                                std::to_string(n) + " " + out + "/matplotlib_surface_" + std::to_string(n) + ".png " + f32);
    if (peer >= 0) {
      std::printf("matplotlib surface %d %.4f\n", n, peer);
      std::printf("ratio peer / zodorodu at %d: %.1f\n", n, peer / draw);
    } else {
      std::printf("matplotlib peer not available\n");
    }
    std::fflush(stdout);
  }
  return 0;
}

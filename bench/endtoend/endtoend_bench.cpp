// What a host waits for: a float random walk in memory drawn through the exported functions to a
// 1600 x 1200 bitmap file (create, counts, data, reinitialize, export, destroy), each case in a
// fresh process so that its peak memory is its own; the engine alone (reinitialize and reset
// image) at 100 subsets of 100,000 points; a memory-bound read pass over the same data; and the
// peers (matplotlib, PLplot, gnuplot) drawing the same points. Prints every time and ratio.
//
// usage: zu_endtoend_bench [OUTDIR] [PEERDIR]   (PEERDIR holds peers_line.py; the PLplot peer
//        peers_line is looked for beside this program)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zodorodu.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../hostbench.h"
#include "../readpass.h"

namespace {

using zu::bench::Now;
using zu::bench::Walk;
using zu::bench::WriteF32;

struct Result {
  double seconds = -1;
  double peakMB = -1;
};

// Runs fn in a child process; answers its seconds (written to a pipe) and its peak resident
// memory.
template <class Fn>
Result InChild(Fn fn) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    double s = fn();
    if (write(fds[1], &s, sizeof s) != sizeof s) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  Result r;
  double s = -1;
  if (read(fds[0], &s, sizeof s) == sizeof s) r.seconds = s;
  close(fds[0]);
  int status = 0;
  struct rusage ru {};
  if (wait4(pid, &status, 0, &ru) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
    r.peakMB = ru.ru_maxrss / 1024.0;
  else
    r.seconds = -1;
  return r;
}

// n points in total, in `subsets` subsets of n / subsets points; solid sets every line type to 0.
double DrawLine(size_t n, int subsets, bool solid, const std::string& file) {
  const std::vector<float> y = Walk(n);
  const int points = static_cast<int>(n / static_cast<size_t>(subsets));
  const double t0 = Now();
  RECT rect{0, 0, 1600, 1200};
  const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1);
  if (!h) return -1;
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  if (solid) {
    std::vector<int32_t> types(static_cast<size_t>(subsets), 0);
    ZUvset(h, ZUP_naSUBSETLINETYPES, types.data(), subsets);
  }
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(n));
  const SIZE size{1600, 1200};
  const bool ok = ZUreinitialize(h) != 0 && ZUcopybitmaptofile(h, &size, file.c_str()) != 0;
  ZUdestroy(h);
  const double t = Now() - t0;
  return ok ? t : -1;
}

// The engine alone, warm: reinitialize and rebuild the image of 100 subsets x 100,000 points.
double Engine() {
  const int subsets = 100, points = 100000;
  const std::vector<float> y = Walk(static_cast<size_t>(subsets) * points);
  RECT rect{0, 0, 1600, 1200};
  const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1);
  if (!h) return -1;
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  ZUvset(h, ZUP_faYDATA, y.data(), subsets * points);
  double best = 1e9;
  for (int r = 0; r < 3; ++r) {
    const double t0 = Now();
    if (!ZUreinitialize(h) || !ZUresetimage(h, 1600, 1200)) return -1;
    best = std::min(best, Now() - t0);
  }
  ZUdestroy(h);
  return best;
}

double ReadPassSeconds(size_t n) {
  const std::vector<float> y = Walk(n);
  double best = 1e9, sink = 0;
  for (int r = 0; r < 9; ++r) {
    const double t0 = Now();
    sink += zu::bench::ReadPass(y.data(), y.size());
    best = std::min(best, Now() - t0);
  }
  return sink == 12345.678 ? -1 : best;  // keeps the sums alive
}

// A peer's own time, or, when timed is set, the wall time of the whole command.
double RunPeer(const std::string& cmd, bool timed) {
  if (!timed) return zu::bench::RunPeer(cmd);
  const double t0 = Now();
  return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0 ? Now() - t0 : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : ".";
  const std::string peers = argc > 2 ? argv[2] : "../shared/bench";
  const std::string self = argv[0];
  const std::string bindir = self.find('/') == std::string::npos ? "." : self.substr(0, self.rfind('/'));
  const int rounds = 3;

  struct Case {
    const char* name;
    size_t n;
    int subsets;
    bool solid;
  };
  const Case cases[] = {
      {"line 10k", 10000, 1, false},
      {"line 1M", 1000000, 1, false},
      {"line 10M", 10000000, 1, false},
      {"line 1M 4 subsets", 1000000, 4, false},
      {"line 1M 4 subsets solid", 1000000, 4, true},
      {"line 10M 4 subsets", 10000000, 4, false},
      {"line 10M 4 subsets solid", 10000000, 4, true},
  };
  std::vector<double> secs(std::size(cases));
  std::vector<double> peak(std::size(cases));
  for (size_t c = 0; c < std::size(cases); ++c) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
      const Case& k = cases[c];
      const std::string file = out + "/zodorodu_" + std::to_string(k.n) + "_" + std::to_string(k.subsets) +
                               (k.solid ? "_solid" : "") + ".bmp";
      Result res = InChild([&] { return DrawLine(k.n, k.subsets, k.solid, file); });
      times.push_back(res.seconds);
      peak[c] = std::max(peak[c], res.peakMB);
    }
    secs[c] = Median(times);
    std::printf("zodorodu %-26s %.4f s   peak %.1f MB\n", cases[c].name, secs[c], peak[c]);
    std::fflush(stdout);
  }
  const Result engine = InChild([] { return Engine(); });
  const double read1 = InChild([] { return ReadPassSeconds(1000000); }).seconds;
  const double read10 = InChild([] { return ReadPassSeconds(10000000); }).seconds;
  std::printf("zodorodu engine 100 x 100,000     %.4f s\n", engine.seconds);
  std::printf("read pass 1M                      %.5f s\n", read1);
  std::printf("read pass 10M                     %.5f s\n", read10);

  double peer1 = -1, peer10 = -1;
  for (size_t n : {size_t{1000000}, size_t{10000000}}) {
    const std::string ns = std::to_string(n);
    const std::string f32 = out + "/walk_" + ns + ".f32";
    WriteF32(f32, Walk(n));
    std::vector<double> mpl, pl, gp;
    for (int r = 0; r < rounds; ++r) {
      mpl.push_back(RunPeer("/usr/bin/env -i PATH=/usr/bin:/bin python3 " + peers + "/peers_line.py " + ns + " " +
                                out + "/matplotlib_line_" + ns + ".png " + f32,
                            false));
      pl.push_back(RunPeer(bindir + "/peers_line " + ns + " " + out + "/plplot_line_" + ns + ".png " + f32, false));
      gp.push_back(RunPeer("gnuplot -e \"set terminal pngcairo size 1600,1200; set output '" + out + "/gnuplot_line_" +
                               ns + ".png'; plot '" + f32 + "' binary format='%float32' using 0:1 with lines\"",
                           true));
    }
    const double m = Median(mpl), p = Median(pl), g = Median(gp);
    std::printf("matplotlib line %-10s %.4f s\n", ns.c_str(), m);
    std::printf("plplot line %-14s %.4f s\n", ns.c_str(), p);
    std::printf("gnuplot line %-13s %.4f s   (whole command)\n", ns.c_str(), g);
    double best = -1;
    for (double v : {m, p, g})
      if (v >= 0 && (best < 0 || v < best)) best = v;
    (n == 1000000 ? peer1 : peer10) = best;
  }

  std::printf("\nratio faster peer / zodorodu, 1M:            %.2f\n", peer1 / secs[1]);
  std::printf("ratio faster peer / zodorodu, 10M:           %.2f\n", peer10 / secs[2]);
  std::printf("ratio (10M - 10k) / read pass 10M:           %.2f\n", (secs[2] - secs[0]) / read10);
  std::printf("ratio 4 subsets default / solid, 1M:         %.2f\n", secs[3] / secs[4]);
  std::printf("ratio 4 subsets default / solid, 10M:        %.2f\n", secs[5] / secs[6]);
  std::printf("peak 10M / (2 x 40 MB + 60 MB):              %.2f\n", peak[2] / 140.0);
  std::printf("ratio engine / read pass 10M:                %.2f\n", engine.seconds / read10);
  return 0;
}

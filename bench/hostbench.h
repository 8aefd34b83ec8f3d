// What the benches that run through the exported functions share: a clock, the seeded random
// walk they draw, its float file for the peers, and running a peer for its time.
#pragma once

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace zu::bench {

inline double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline std::vector<float> Walk(size_t n) {
  std::vector<float> y(n);
  std::mt19937 rng(20261227);
  std::normal_distribution<float> step(0.0f, 1.0f);
  float v = 0;
  for (size_t i = 0; i < n; ++i) y[i] = v += step(rng);
  return y;
}

inline bool WriteF32(const std::string& path, const std::vector<float>& y) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Little-endian on every machine this library builds for.
  const bool ok = std::fwrite(y.data(), sizeof(float), y.size(), f) == y.size();
  std::fclose(f);
  return ok;
}

// Runs a peer and answers the SECONDS of its "NAME KIND N SECONDS" line (that line in *line),
// or a negative value when it is not there.
inline double RunPeer(const std::string& cmd, std::string* line = nullptr) {
  FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
  if (!p) return -1;
  char buf[256] = {};
  double secs = -1;
  while (std::fgets(buf, sizeof buf, p)) {
    char name[64], kind[64];
    long n;
    double s;
    if (std::sscanf(buf, "%63s %63s %ld %lf", name, kind, &n, &s) == 4) {
      secs = s;
      if (line) *line = buf;
    }
  }
  return pclose(p) == 0 ? secs : -1;
}

}  // namespace zu::bench

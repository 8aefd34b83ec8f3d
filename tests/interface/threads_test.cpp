// Independent objects on several threads: each thread makes its own windowless chart, draws
// it and writes it out, while the others do the same. The registry, the handle tables and the
// debug output are shared by all of them; a build with ThreadSanitizer (tools/tsan-threads.sh)
// watches them for races, and every build checks that each thread's outputs came out whole.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Scratch(int thread) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  return base + "/threads_" + std::to_string(::getpid()) + "_" + std::to_string(thread);
}

long long SizeOf(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

std::atomic<int> g_debugLines{0};
void CountLine(const char*, void*) { g_debugLines.fetch_add(1, std::memory_order_relaxed); }

// One thread's work: a chart of its own type, drawn and written out a few times.
int Work(int thread, int32_t type, int rounds) {
  const std::string base = Scratch(thread);
  int whole = 0;
  for (int round = 0; round < rounds; ++round) {
    const RECT rc{0, 0, 320, 240};
    const int32_t h = ZUcreate(type, 0, &rc, 0, 1);
    if (!h) continue;
    ZUnset(h, ZUP_nSUBSETS, 3);
    ZUnset(h, ZUP_nPOINTS, 8);
    std::vector<float> v(24);
    for (size_t i = 0; i < v.size(); ++i) v[i] = 1.0f + static_cast<float>((i * 7 + thread) % 11);
    ZUvset(h, type == ZUOT_PIECHART ? ZUP_faXDATA : ZUP_faYDATA, v.data(), 24);
    if (type != ZUOT_PIECHART && type != ZUOT_GRAPH) {
      std::vector<float> x(24);
      for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i % 8);
      ZUvset(h, ZUP_faXDATA, x.data(), 24);
    }
    ZUszset(h, ZUP_szMAINTITLE, ("Thread " + std::to_string(thread)).c_str());
    ZUreinitialize(h);
    ZUnget(h, 987654);  // an unknown property: a debug line from every thread
    const SIZE px{200, 150}, mm{4000, 3000};
    const bool ok = ZUcopybitmaptofile(h, &px, (base + ".bmp").c_str()) == 1 &&
                    ZUcopymetatofile(h, &mm, (base + ".wmf").c_str()) == 1 &&
                    ZUcopyjpegtofile(h, &px, (base + ".jpg").c_str()) == 1 &&
                    ZUsavetofile(h, (base + ".zu").c_str()) == 1 && ZUgetmeta(h) != 0;
    ZUdestroy(h);
    if (ok && SizeOf(base + ".bmp") == 14 + 40 + 200LL * 150 * 3 && SizeOf(base + ".wmf") > 22 &&
        SizeOf(base + ".jpg") > 0 && SizeOf(base + ".zu") > 44)
      ++whole;
  }
  for (const char* ext : {".bmp", ".wmf", ".jpg", ".zu"}) ::unlink((base + ext).c_str());
  return whole;
}

TEST(Threads, FourThreadsDrawAndWriteTheirOwnObjects) {
  constexpr int kRounds = 4;
  const int32_t types[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH};
  HostSetDebugCallback(CountLine, nullptr);
  {
    // Debug output on, library-wide, so that every thread also sends lines.
    const RECT rc{0, 0, 10, 10};
    const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &rc, 0, 1);
    ZUnset(h, ZUP_nDEBUGOUTPUT, 1);
    ZUdestroy(h);
  }
  g_debugLines = 0;
  std::vector<int> whole(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) threads.emplace_back([&, t] { whole[t] = Work(t, types[t], kRounds); });
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(whole[t], kRounds) << "thread " << t;
  EXPECT_GE(g_debugLines.load(), 4 * kRounds);
  {
    const RECT rc{0, 0, 10, 10};
    const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &rc, 0, 1);
    ZUnset(h, ZUP_nDEBUGOUTPUT, 0);
    ZUdestroy(h);
  }
  HostSetDebugCallback(nullptr, nullptr);
}

}  // namespace

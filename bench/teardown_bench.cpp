// Destroying windows one by one, from 1,000 to 100,000 of them: plain child windows of one
// host window, top-level windows, chart windows (ZUcreate under a host window, ZUdestroy),
// and one host window taking all its children with it. Only the destroying is timed; the
// counter ns/window is the time per destroyed window, which should not grow with the count.
#include <benchmark/benchmark.h>

#include <zodorodu.h>

#include <chrono>
#include <vector>

#include "platform/user/user.h"

namespace {

// Adds no handling of its own, so the timings hold only the window system's work and the default
// message processing.
LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// Each benchmark calls this first, since its windows need the class. The flag keeps registration
// to once per process, because registering the same class name again would fail.
void RegisterBenchClass() {
  static bool done = false;
  if (done) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = "ZuTeardownBench";
  RegisterClass(&wc);
  done = true;
}

HWND Host() {
  return CreateWindowEx(0, "ZuTeardownBench", "host", WS_OVERLAPPED, 0, 0, 64, 64, 0, 0, 0, nullptr);
}

// Runs destroy once and hands its wall time to the benchmark as the iteration's manual time, so it
// must be called once per iteration of a benchmark registered with UseManualTime. n must not be
// zero, as it divides: 0.002 s for 1,000 windows gives 2,000 ns/window.
template <typename Destroy>
void Timed(benchmark::State& state, std::size_t n, Destroy destroy) {
  const auto t0 = std::chrono::steady_clock::now();
  destroy();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  state.SetIterationTime(s);
  state.counters["ns/window"] = s * 1e9 / static_cast<double>(n);
}

void BM_DestroyChildWindows(benchmark::State& state) {
  RegisterBenchClass();
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    HWND host = Host();
    std::vector<HWND> kids(n);
    for (std::size_t i = 0; i < n; ++i)
      kids[i] = CreateWindowEx(0, "ZuTeardownBench", "", WS_CHILD, 0, 0, 1, 1, host,
                               static_cast<HMENU>(i + 1), 0, nullptr);
    Timed(state, n, [&] {
      // Children go in creation order, oldest first, while the host still exists.
      for (HWND k : kids) DestroyWindow(k);
    });
    // The host goes after the timing, so its own teardown is not counted.
    DestroyWindow(host);
  }
}

void BM_DestroyTopLevelWindows(benchmark::State& state) {
  RegisterBenchClass();
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::vector<HWND> tops(n);
    for (HWND& t : tops) t = CreateWindowEx(0, "ZuTeardownBench", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
    Timed(state, n, [&] {
      for (HWND t : tops) DestroyWindow(t);
    });
  }
}

void BM_DestroyChartWindows(benchmark::State& state) {
  RegisterBenchClass();
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    HWND host = Host();
    std::vector<int32_t> charts(n);
    RECT rc{0, 0, 4, 4};
    // Control ids start at 1, so no chart gets id 0.
    for (std::size_t i = 0; i < n; ++i)
      charts[i] = ZUcreate(ZUOT_GRAPH, WS_CHILD, &rc, host, static_cast<int32_t>(i + 1));
    Timed(state, n, [&] {
      for (int32_t c : charts) ZUdestroy(c);
    });
    DestroyWindow(host);
  }
}

void BM_DestroyHostWithChildren(benchmark::State& state) {
  RegisterBenchClass();
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    HWND host = Host();
    for (std::size_t i = 0; i < n; ++i)
      CreateWindowEx(0, "ZuTeardownBench", "", WS_CHILD, 0, 0, 1, 1, host, static_cast<HMENU>(i + 1), 0,
                     nullptr);
    // The host's own destruction is timed here too: n + 1 windows go, but the counter divides by
    // n.
    Timed(state, n, [&] { DestroyWindow(host); });
  }
}

void Counts(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 100000}) b->Arg(n);
  // One iteration per count keeps the untimed setup, up to 100,000 windows, from being repeated.
  // UseManualTime makes the reported time the one set in Timed, leaving out window creation.
  b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_DestroyChildWindows)->Apply(Counts);
BENCHMARK(BM_DestroyTopLevelWindows)->Apply(Counts);
BENCHMARK(BM_DestroyChartWindows)->Apply(Counts);
BENCHMARK(BM_DestroyHostWithChildren)->Apply(Counts);

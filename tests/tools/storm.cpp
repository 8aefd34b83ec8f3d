// A random-call storm: a few windowless objects of every type get random settings, data,
// counts and sizes from the catalogue, and are reinitialized, drawn, copied, written, stored,
// loaded and replaced, for a given time under a given seed. Any call that takes longer than
// the limit ends the run with its description (the sanitizers of the build end it on any
// fault). Usage: zu_storm SEED SECONDS [FOLDER]
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "interface/catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;
// Compared with the time of one call after it has returned. The limit does not interrupt a call
// that is still running.
constexpr double kCallLimitSeconds = 10.0;
constexpr int32_t kTypes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};

// Everything one run shares: the generator, the four object slots and the timing totals. Step()
// draws its choices from rng alone, so a seed repeats the same sequence of calls as long as the
// library answers alike. Adding, dropping or reordering a draw changes the rest of the run for
// that seed.
struct Storm {
  std::mt19937 rng;
  std::string folder;
  // Handles owned by this struct; 0 marks an empty slot, which Step() fills before using it.
  int32_t objects[4] = {};
  long long calls = 0;
  double slowest = 0;
  std::string slowestCall;

  explicit Storm(unsigned seed, std::string dir) : rng(seed), folder(std::move(dir)) {}

  // A number from 0 to n - 1, or 0 for n = 0 without taking a draw. The plain remainder is used
  // with mt19937, whose output the C++ standard fixes, whereas the results of the standard
  // distributions may differ between libraries.
  uint32_t U(uint32_t n) { return n ? static_cast<uint32_t>(rng() % n) : 0; }

  // A third of the draws are edge values, a third small numbers from -5 to 14 (U(20) gives 0 to
  // 19, less 5), and a third take the whole 32-bit range.
  int32_t Int() {
    static const int32_t edges[] = {0, 1, -1, 2, 3, 9, 10, 100, 1000, 32767, 65535, INT_MAX, INT_MIN,
                                    INT_MAX - 4, INT_MIN + 1};
    switch (U(3)) {
      case 0: return edges[U(sizeof edges / sizeof edges[0])];
      case 1: return static_cast<int32_t>(U(20)) - 5;
      default: return static_cast<int32_t>(rng());
    }
  }

  // One draw in eight is an edge value, including the infinities and NaN. The others run from
  // -500/7 to 1499/7, about -71.4 to 214.1, so that most data can still be drawn as an ordinary
  // chart.
  float Float() {
    static const float edges[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e30f, -1e30f, 1e-30f, 3e9f,
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()};
    if (U(8) == 0) return edges[U(sizeof edges / sizeof edges[0])];
    return static_cast<float>(static_cast<int>(U(2000)) - 500) / 7.0f;
  }

  // Runs one call, timing it; false when it took longer than the limit.
  template <class F>
  bool Call(const std::string& what, F f) {
    // The steady clock does not jump when the system time is set, which would otherwise look like
    // a slow call.
    const auto start = Clock::now();
    f();
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    ++calls;
    // The slowest call is noted even when it stays under the limit, for the summary line main()
    // prints.
    if (s > slowest) {
      slowest = s;
      slowestCall = what;
    }
    if (s > kCallLimitSeconds) {
      std::printf("storm: %s took %.1f s\n", what.c_str(), s);
      return false;
    }
    return true;
  }

  int32_t Make() {
    // Width 50 to 949 and height 50 to 749, so the object never starts empty. Braces evaluate
    // their entries from left to right, which keeps the order of the two draws fixed.
    const RECT rc{0, 0, static_cast<LONG>(50 + U(900)), static_cast<LONG>(50 + U(700))};
    // The 5 is the number of entries in kTypes and has to change with it.
    return ZUcreate(kTypes[U(5)], 0, &rc, 0, 1);
  }

  // Picks a slot, creates its object if there is none, and makes one random call on it through
  // Call(). The result is false only when that call was too slow, which ends the run. Creation is
  // neither timed nor counted.
  bool Step() {
    const int slot = static_cast<int>(U(4));
    int32_t& h = objects[slot];
    if (!h) h = Make();
    // A failed creation is not an error here: the slot stays empty and is tried again when it is
    // next picked.
    if (!h) return true;
    // The handle is copied because the destroy case clears the slot through h.
    const int32_t obj = h;
    const std::string name = "object " + std::to_string(slot) + " (" + std::to_string(ZUnget(obj, ZUP_nOBJECTTYPE)) + ") ";
    using namespace zu::props;
    // Cases that share a body make that call more likely: setting an integer has 3 chances in 16,
    // reinitializing 2.
    switch (U(16)) {
      case 0:
      case 1:
      case 2: {
        const auto& row = kIntRows[U(static_cast<uint32_t>(kIntRowCount))];
        int32_t v = Int();
        // These two counts decide how much data an object holds, so they stay below 60 subsets and
        // 400 points. A draw such as INT_MAX from Int() would make the run about huge allocations.
        if (row.id == ZUP_nSUBSETS || row.id == ZUP_nPOINTS) v = static_cast<int32_t>(U(row.id == ZUP_nPOINTS ? 400 : 60));
        return Call(name + "ZUnset " + row.name + " " + std::to_string(v), [&] { ZUnset(obj, row.id, v); });
      }
      case 3: {
        const auto& row = kStrRows[U(static_cast<uint32_t>(kStrRowCount))];
        std::string text(U(300), 'x');
        // Printable ASCII only, 32 to 126, so the text holds no early NUL.
        for (char& c : text) c = static_cast<char>(32 + U(95));
        if (U(4) == 0) text += "\t\ttabbed\t";
        return Call(name + "ZUszset " + row.name, [&] { ZUszset(obj, row.id, text.c_str()); });
      }
      case 4:
      case 5: {
        // Data in one of the float lists, up to the shape and a little past it.
        static const int32_t ids[] = {ZUP_faYDATA, ZUP_faXDATA, ZUP_faZDATA};
        const int32_t id = ids[U(3)];
        // Zero to 2999 values; a length of 0 passes a count of 0.
        std::vector<float> v(U(3000));
        for (float& f : v) f = Float();
        return Call(name + "ZUvset data " + std::to_string(v.size()),
                    [&] { ZUvset(obj, id, v.data(), static_cast<int32_t>(v.size())); });
      }
      case 6: {
        const auto& row = kVecRows[U(static_cast<uint32_t>(kVecRowCount))];
        // 1024 random bytes for at most 7 items, which leaves at least 146 bytes for each. The
        // zero at the end stops a string read from this buffer at its last byte at the latest.
        std::vector<uint8_t> bytes(64 * 16);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
        bytes.back() = 0;
        const int32_t items = static_cast<int32_t>(U(8));
        if (row.id == ZUP_faAPPENDYDATA || row.id == ZUP_faAPPENDXDATA || row.id == ZUP_faAPPENDZDATA ||
            row.id == ZUP_daAPPENDYDATA || row.id == ZUP_daAPPENDXDATA || row.id == ZUP_daAPPENDZDATA)
          return true;  // an append reads a whole column per item: not from a small buffer
        return Call(name + "ZUvset " + row.name, [&] { ZUvset(obj, row.id, bytes.data(), items); });
      }
      case 7:
      case 8: return Call(name + "ZUreinitialize", [&] { ZUreinitialize(obj); });
      case 9: {
        const int32_t cx = static_cast<int32_t>(U(2200)), cy = static_cast<int32_t>(U(2200));
        return Call(name + "ZUresetimage " + std::to_string(cx) + "x" + std::to_string(cy),
                    [&] { ZUresetimage(obj, cx, cy); });
      }
      case 10: return Call(name + "ZUgetmeta", [&] { ZUgetmeta(obj); });
      case 11: {
        const SIZE mm{static_cast<LONG>(500 + U(30000)), static_cast<LONG>(500 + U(30000))};
        const SIZE px{static_cast<LONG>(32 + U(1000)), static_cast<LONG>(32 + U(1000))};
        switch (U(4)) {
          case 0: return Call(name + "ZUcopymetatoclipboard", [&] { ZUcopymetatoclipboard(obj, &mm); });
          case 1: return Call(name + "ZUcopybitmaptoclipboard", [&] { ZUcopybitmaptoclipboard(obj, &px); });
          case 2: return Call(name + "ZUcopyjpegtoclipboard", [&] { ZUcopyjpegtoclipboard(obj, &px); });
          default: return Call(name + "ZUcopyoletoclipboard", [&] { ZUcopyoletoclipboard(obj, &mm); });
        }
      }
      case 12: {
        const SIZE mm{static_cast<LONG>(500 + U(30000)), static_cast<LONG>(500 + U(30000))};
        const SIZE px{static_cast<LONG>(32 + U(700)), static_cast<LONG>(32 + U(700))};
        // The fixed name lets each write replace the one before, so a long run does not fill the
        // folder. Runs at the same time need folders of their own.
        const std::string path = folder + "/storm_out";
        switch (U(3)) {
          case 0: return Call(name + "ZUcopymetatofile", [&] { ZUcopymetatofile(obj, &mm, path.c_str()); });
          case 1: return Call(name + "ZUcopybitmaptofile", [&] { ZUcopybitmaptofile(obj, &px, path.c_str()); });
          default: return Call(name + "ZUcopyjpegtofile", [&] { ZUcopyjpegtofile(obj, &px, path.c_str()); });
        }
      }
      case 13: {
        const std::string path = folder + "/storm_object";
        return Call(name + "ZUsavetofile and ZUloadfromfile", [&] {
          // Loading happens only after a successful save, so the object reads back its own state
          // and not a file left by another object.
          if (ZUsavetofile(obj, path.c_str())) ZUloadfromfile(obj, path.c_str());
        });
      }
      case 14: {
        const POINT at{static_cast<LONG>(U(500)), static_cast<LONG>(U(500))};
        return Call(name + "ZUgethotspot and ZUconvpixeltograph", [&] {
          ZUgethotspot(obj, at.x, at.y);
          int32_t axis = 0, x = at.x, y = at.y;
          double gx = 0, gy = 0;
          ZUconvpixeltograph(obj, &axis, &x, &y, &gx, &gy, FALSE, FALSE, FALSE);
        });
      }
      default:
        // Only 15 gets here. Clearing the slot makes the next step that picks it create a new
        // object, possibly of another type.
        return Call(name + "ZUdestroy", [&] {
          ZUdestroy(obj);
          h = 0;
        });
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SEED SECONDS [FOLDER]\n", argv[0]);
    return 2;
  }
  const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
  // Text that is no number gives 0 seconds, and the loop then ends without making an object.
  const double seconds = std::strtod(argv[2], nullptr);
  const std::string folder = argc > 3 ? argv[3] : "/tmp";
  Storm storm(seed, folder);
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  // The time is looked at between steps only, so the last call may run past the end. Exit code 1
  // means a call was too slow; 2 means wrong usage.
  while (Clock::now() < end)
    if (!storm.Step()) return 1;
  for (int32_t h : storm.objects)
    if (h) ZUdestroy(h);
  std::printf("storm seed %u: %lld calls, slowest %.2f s (%s)\n", seed, storm.calls, storm.slowest,
              storm.slowestCall.c_str());
  return 0;
}

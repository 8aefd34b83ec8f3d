// Every property and object export on broken input: unknown and destroyed handles, null
// pointers, negative and huge counts and indices. Each answers its failure result, changes
// nothing and never crashes (the tests run under the sanitizers).
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "interface/registry.h"
#include "props_fixture.h"

using BadInput = PropsTest;

namespace {

// One export with its other arguments fixed, so the handle is the sole thing that varies. failure
// is the result expected for a handle that names no object: -1 for ZUnget and ZUvget, 0 for the
// others.
struct Call {
  const char* name;
  std::function<int32_t(int32_t h)> run;
  int32_t failure;
};

// The buffers are static, so the lambdas can use them without capturing and stay valid after the
// function returns. Except for the null destination of ZUvget, the arguments beside the handle are
// plausible ones, which leaves the handle as the reason for a refusal.
std::vector<Call> Calls() {
  static float f = 1.0f;
  static char text[512] = "x";
  static ZUGLOBALPROPS record{};
  return {
      {"ZUdestroy", [](int32_t h) { return ZUdestroy(h); }, 0},
      {"ZUreset", [](int32_t h) { return ZUreset(h); }, 0},
      {"ZUnset", [](int32_t h) { return ZUnset(h, ZUP_nSUBSETS, 2); }, 0},
      {"ZUnget", [](int32_t h) { return ZUnget(h, ZUP_nSUBSETS); }, -1},
      {"ZUszset", [](int32_t h) { return ZUszset(h, ZUP_szMAINTITLE, "t"); }, 0},
      {"ZUszget", [](int32_t h) { return ZUszget(h, ZUP_szMAINTITLE, text); }, 0},
      {"ZUvset", [](int32_t h) { return ZUvset(h, ZUP_faYDATA, &f, 1); }, 0},
      {"ZUvget", [](int32_t h) { return ZUvget(h, ZUP_faYDATA, nullptr); }, -1},
      {"ZUvsetcell", [](int32_t h) { return ZUvsetcell(h, ZUP_faYDATA, 0, &f); }, 0},
      {"ZUvgetcell", [](int32_t h) { return ZUvgetcell(h, ZUP_faYDATA, 0, &f); }, 0},
      {"ZUvsetcellEx", [](int32_t h) { return ZUvsetcellEx(h, ZUP_faYDATA, 0, 0, &f); }, 0},
      {"ZUvgetcellEx", [](int32_t h) { return ZUvgetcellEx(h, ZUP_faYDATA, 0, 0, &f); }, 0},
      {"ZUvsetEx", [](int32_t h) { return ZUvsetEx(h, ZUP_faYDATA, 0, 1, &f, nullptr); }, 0},
      {"ZUvgetEx", [](int32_t h) { return ZUvgetEx(h, ZUP_faYDATA, 0, 1, &f); }, 0},
      {"ZUsetglobal", [](int32_t h) { return ZUsetglobal(h, &record); }, 0},
      {"ZUgetglobal", [](int32_t h) { return ZUgetglobal(h, &record); }, 0},
  };
}

}  // namespace

TEST_F(BadInput, UnknownAndDestroyedHandles) {
  const int32_t gone = Make(ZUOT_GRAPH);
  ZUdestroy(gone);
  // The fixture's TearDown destroys what is listed in made_, and this object is already gone.
  made_.clear();
  for (int32_t h : {0, -1, gone, 300, 31999, 32000, 0x10000, INT32_MAX, INT32_MIN}) {
    for (const Call& c : Calls()) {
      EXPECT_EQ(c.run(h), c.failure) << c.name << " on " << h;
      // Sent() also empties the store, so each call is judged by its own texts. Only the first is
      // compared, because ZUreset sends a second one about the object type.
      const auto sent = Sent();
      ASSERT_FALSE(sent.empty()) << c.name;
      EXPECT_EQ(sent[0], std::string(kInvalidHandle) + "\n") << c.name;
    }
  }
  // Holds only if ZUreset on a bad handle registered no new object either.
  EXPECT_EQ(zu::registry::Count(), 0u);
}

TEST_F(BadInput, NullBuffersAreAnsweredNotFollowed) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    EXPECT_EQ(ZUszset(h, ZUP_szMAINTITLE, nullptr), 1);  // an empty title
    EXPECT_EQ(ZUszget(h, ZUP_szMAINTITLE, nullptr), 0);
    EXPECT_EQ(ZUszget(h, ZUP_szSUBSETLABELS, nullptr), 0);
    EXPECT_EQ(ZUvset(h, ZUP_faYDATA, nullptr, 3), 0);
    // A rectangle needs its source even with a count of 0, while an empty list of labels needs
    // none and is accepted.
    EXPECT_EQ(ZUvset(h, ZUP_rectPAGELOCATION, nullptr, 0), 0);
    EXPECT_EQ(ZUvset(h, ZUP_szSUBSETLABELS, nullptr, 0), 1);
    EXPECT_EQ(ZUvsetcell(h, ZUP_faYDATA, 0, nullptr), 0);
    EXPECT_EQ(ZUvgetcell(h, ZUP_faYDATA, 0, nullptr), 0);
    EXPECT_EQ(ZUvsetcellEx(h, ZUP_faYDATA, 0, 0, nullptr), 0);
    EXPECT_EQ(ZUvgetcellEx(h, ZUP_faYDATA, 0, 0, nullptr), 0);
    EXPECT_EQ(ZUvgetEx(h, ZUP_faYDATA, 0, 0, nullptr), 0);
    EXPECT_EQ(ZUsetglobal(h, nullptr), 0);
    EXPECT_EQ(ZUgetglobal(h, nullptr), 0);
    const RECT r{0, 0, 1, 1};
    // A null rectangle and an id of 0 are refused separately; the other arguments are good in both
    // calls.
    EXPECT_EQ(ZUcreate(t, 0, nullptr, 0, 1), 0);
    EXPECT_EQ(ZUcreate(t, 0, &r, 0, 0), 0);
  }
}

// Most results are ignored, since 0 and 1 can be legal where the extremes are not. What counts is
// that no call reads or writes outside f or the object's data.
TEST_F(BadInput, CountsAndIndicesOutOfRange) {
  const int32_t h = Make(ZUOT_PGRAPH);
  ZUnset(h, ZUP_nSUBSETS, 2);
  ZUnset(h, ZUP_nPOINTS, 2);
  float f[4] = {1, 2, 3, 4};
  for (int32_t n : {INT32_MIN, -1, 0, 1, INT32_MAX}) {
    ZUvset(h, ZUP_faAPPENDYDATA, f, n);  // more new points than points: nothing
    // Both numbers are n, so adding them in 32 bits would overflow at INT32_MIN and at INT32_MAX.
    ZUvsetEx(h, ZUP_faYDATA, n, n, f, nullptr);
    ZUvgetEx(h, ZUP_faYDATA, n, n, f);
    ZUvgetEx(h, ZUP_faYDATA, 0, n, f);
    ZUvsetcell(h, ZUP_faYDATA, n, f);
    ZUvgetcell(h, ZUP_faYDATA, n, f);
    ZUvsetcellEx(h, ZUP_faYDATA, n, n, f);
    ZUvgetcellEx(h, ZUP_faYDATA, n, 1, f);
    ZUnset(h, ZUP_nCURSORPOINT, n);
    ZUnset(h, ZUP_nCURSORSUBSET, n);
    ZUnset(h, ZUP_nCURRENTAXIS, n);
    ZUnset(h, ZUP_nCLAMPMARGIN, n);
    // From here n stands for the property id instead of a value or an index.
    ZUnget(h, n);
    ZUvget(h, n, nullptr);
    ZUszset(h, n, "x");
    // None of the five n lies in 2100 to 2999, so 0 is expected each time.
    EXPECT_EQ(ZUValidateProperty(n, n), n >= 2100 && n < 3000 ? 1 : 0);
  }
  // Non-finite floats as sizes resize nothing.
  for (float bad : {NAN, INFINITY, -INFINITY, 1e20f}) EXPECT_EQ(ZUvsetcell(h, ZUP_faXDATA, -1, &bad), 0);
  // The data must not have grown: 2 subsets of 2 points are 4 floats, or 16 bytes.
  EXPECT_LE(ZUvget(h, ZUP_faYDATA, nullptr), 16);
}

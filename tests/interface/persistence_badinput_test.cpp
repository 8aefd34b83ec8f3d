// Outside bytes: truncated, flipped and absurd blocks and files are refused, and the target
// keeps every setting it had.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "persistence_util.h"

using namespace persist_test;

namespace {

// An object with settings of its own, so that a load that changed anything shows.
struct Target {
  explicit Target(int32_t type) : o(type) {
    ZUszset(o.h(), ZUP_szMAINTITLE, "Target keeps this title");
    ZUnset(o.h(), ZUP_nMAXPRECISION, 2);
    before = Store(o.h());
  }
  Object o;
  Bytes before;
};

// Debug output switched on (through any registered object) and collected.
struct DebugLog {
  explicit DebugLog(int32_t h) : h(h) {
    HostSetDebugCallback(&DebugLog::Sink, this);
    ZUnset(h, ZUP_nDEBUGOUTPUT, 1);
  }
  ~DebugLog() {
    ZUnset(h, ZUP_nDEBUGOUTPUT, 0);
    HostSetDebugCallback(nullptr, nullptr);
  }
  int32_t h;
  static void Sink(const char* text, void* user) { static_cast<DebugLog*>(user)->text += text; }
  bool Has(const char* s) const { return text.find(s) != std::string::npos; }
  std::string text;
};

class Streams : public ::testing::TestWithParam<TypeCase> {};

}  // namespace

TEST_P(Streams, TruncatedAtEveryOffsetIsRefusedAndChangesNothing) {
  Object source(GetParam().type);
  ZUszset(source.h(), ZUP_szMAINTITLE, "Source");
  Bytes whole = Store(source.h());
  Target t(GetParam().type);
  for (size_t n = 0; n < whole.size(); ++n) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
    ASSERT_EQ(Load(t.o.h(), cut), 0) << "cut at " << n;
    ASSERT_TRUE(SameBytes(t.before, Store(t.o.h()))) << "cut at " << n;
  }
  EXPECT_EQ(Load(t.o.h(), whole), 1);
}

TEST_P(Streams, FlippedBytesLoadWholeOrNotAtAll) {
  Object source(GetParam().type);
  Bytes whole = Store(source.h());
  const unsigned seed = 20261227u + static_cast<unsigned>(GetParam().type);
  std::mt19937 rng(seed);
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  for (int round = 0; round < 300; ++round) {
    Bytes b = whole;
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < flips; ++k) b[rng() % b.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
    Target t(GetParam().type);
    if (Load(t.o.h(), b) == 0) {
      ASSERT_TRUE(SameBytes(t.before, Store(t.o.h()))) << "round " << round;
    } else {
      // Whatever was taken must store and load again.
      Bytes again = Store(t.o.h());
      ASSERT_FALSE(again.empty()) << "round " << round;
      Object copy(GetParam().type);
      ASSERT_EQ(Load(copy.h(), again), 1) << "round " << round;
    }
  }
}

TEST_P(Streams, HugeCountsAreRefusedBeforeAnythingIsAllocated) {
  Object source(GetParam().type);
  Bytes whole = Store(source.h());
  // Offset 20 holds the X data count of every type; 0xFFFFFFFF floats would be 16 GiB.
  for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x40000000u, static_cast<uint32_t>(whole.size())}) {
    Bytes b = whole;
    std::memcpy(&b[20], &count, 4);
    Target t(GetParam().type);
    EXPECT_EQ(Load(t.o.h(), b), 0) << count;
    EXPECT_TRUE(SameBytes(t.before, Store(t.o.h())));
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Streams, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadStreams, AbsurdSubsetAndPointCountsAreRefused) {
  Object source(ZUOT_PIECHART);
  Bytes whole = Store(source.h());
  // Fresh pie: subsets at 152, points at 156 (after 4 X values).
  struct Case {
    int32_t subsets, points;
  } cases[] = {{-1, 4}, {1, -5}, {100000, 100000}, {0x7FFFFFFF, 2}, {0, 1 << 29}, {1 << 29, 0}};
  for (const Case& c : cases) {
    Bytes b = whole;
    std::memcpy(&b[152], &c.subsets, 4);
    std::memcpy(&b[156], &c.points, 4);
    Target t(ZUOT_PIECHART);
    EXPECT_EQ(Load(t.o.h(), b), 0) << c.subsets << " x " << c.points;
    EXPECT_TRUE(SameBytes(t.before, Store(t.o.h())));
  }
}

TEST(BadStreams, LoadArgumentsAreChecked) {
  Object o(ZUOT_GRAPH);
  DebugLog log(o.h());
  Bytes before = Store(o.h());
  EXPECT_EQ(ZUload(o.h(), nullptr), 0);
  HGLOBAL none = 0;
  EXPECT_EQ(ZUload(o.h(), &none), 0);
  // A block handle the host never got from GlobalAlloc, and one already freed.
  HGLOBAL bogus = 0x12345678;
  EXPECT_EQ(ZUload(o.h(), &bogus), 0);
  HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 64);
  GlobalFree(freed);
  EXPECT_EQ(ZUload(o.h(), &freed), 0);
  EXPECT_TRUE(log.Has("Invalid argument to ZUload."));
  EXPECT_TRUE(SameBytes(before, Store(o.h())));

  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  EXPECT_EQ(ZUload(31999, &block), 0);
  EXPECT_TRUE(log.Has("Invalid object handle."));
  GlobalFree(block);
}

TEST(BadStreams, ARefusedBlockSaysSo) {
  Object o(ZUOT_PIECHART);
  DebugLog log(o.h());
  Bytes whole = Store(o.h());
  EXPECT_EQ(Load(o.h(), Bytes(whole.begin(), whole.begin() + 100)), 0);
  EXPECT_TRUE(log.Has("Object data is invalid or missing."));
}

TEST(BadStreams, StoreArgumentsAreChecked) {
  Object o(ZUOT_GRAPH);
  DebugLog log(o.h());
  HGLOBAL block = 0;
  DWORD len = 70000;
  EXPECT_EQ(ZUstore(o.h(), &block, &len), 0);
  EXPECT_EQ(block, 0u);
  EXPECT_TRUE(log.Has("Invalid argument to ZUstore."));
  EXPECT_EQ(ZUstore(o.h(), nullptr, &len), 0);
  len = 0;
  EXPECT_EQ(ZUstore(o.h(), &block, nullptr), 0);
  EXPECT_EQ(ZUstore(o.h(), &block, &len), 1);
  EXPECT_GT(len, 0u);
  EXPECT_EQ(GlobalSize(block), len);
  GlobalFree(block);
}

namespace {

Bytes ObjectFile(int32_t type, uint32_t length, const Bytes& stream) {
  Builder b;
  b.w(3).w(0).dw(static_cast<uint32_t>(type)).dw(length).zeros(32).raw(stream.data(), stream.size());
  return b.get();
}

}  // namespace

TEST(BadFiles, RefusedFilesLeaveTheObjectAsItWas) {
  Object source(ZUOT_GRAPH);
  Bytes stream = Store(source.h());
  const uint32_t n = static_cast<uint32_t>(stream.size());
  Bytes cut(stream.begin(), stream.begin() + static_cast<long>(n / 2));
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"length beyond the file", ObjectFile(ZUOT_GRAPH, n + 1, stream)},
      {"huge length", ObjectFile(ZUOT_GRAPH, 0xFFFFFFF0u, stream)},
      {"length 0", ObjectFile(ZUOT_GRAPH, 0, stream)},
      {"another type", ObjectFile(ZUOT_PIECHART, n, stream)},
      {"stream cut short", ObjectFile(ZUOT_GRAPH, n / 2, cut)},
      {"header only", ObjectFile(ZUOT_GRAPH, n, Bytes())},
      {"short header", Bytes(10, 3)},
      {"empty file", Bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = TempPath("badfile.zuf");
    ASSERT_TRUE(WriteFile(path, c.file));
    Target t(ZUOT_GRAPH);
    EXPECT_EQ(ZUloadfromfile(t.o.h(), path.c_str()), 0);
    EXPECT_TRUE(SameBytes(t.before, Store(t.o.h())));
    std::remove(path.c_str());
  }
  Target t(ZUOT_GRAPH);
  EXPECT_EQ(ZUloadfromfile(t.o.h(), TempPath("no-such-file.zuf").c_str()), 0);
  EXPECT_EQ(ZUloadfromfile(t.o.h(), nullptr), 0);
  EXPECT_TRUE(SameBytes(t.before, Store(t.o.h())));
}

TEST(BadFiles, SaveIntoAnUnwritablePlaceAnswersZero) {
  Object o(ZUOT_GRAPH);
  EXPECT_EQ(ZUsavetofile(o.h(), TempPath("no-such-dir/graph.zuf").c_str()), 0);
  EXPECT_EQ(ZUsavetofile(o.h(), nullptr), 0);
  EXPECT_EQ(ZUsavetofile(31999, TempPath("unregistered.zuf").c_str()), 0);
  FILE* f = std::fopen(TempPath("unregistered.zuf").c_str(), "rb");
  EXPECT_EQ(f, nullptr);
  if (f) std::fclose(f);
}

TEST(BadFiles, ShortWriteLeavesNoFileUnderTheName) {
  // The file-size limit makes the writes stop part-way, as a full disk would.
  Object o(ZUOT_GRAPH);
  std::string path = TempPath("shortwrite.zuf");
  std::remove(path.c_str());
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int32_t r = ZUsavetofile(o.h(), path.c_str());
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(access(path.c_str(), F_OK), -1);
  EXPECT_EQ(access((path + ".zutmp").c_str(), F_OK), -1);
  // With room again the same call writes the file.
  EXPECT_EQ(ZUsavetofile(o.h(), path.c_str()), 1);
  EXPECT_EQ(access(path.c_str(), F_OK), 0);
  std::remove(path.c_str());
}

TEST(BadFiles, CreateFromFileRefusesWhatDoesNotLoad) {
  Object source(ZUOT_PIECHART);
  Bytes stream = Store(source.h());
  RECT rc = {0, 0, 200, 200};
  // A type word that is no chart type never reaches object creation, even when it is the
  // number of a registered object.
  for (int32_t type : {1, 301, 0}) {
    std::string path = TempPath("create.zuf");
    ASSERT_TRUE(WriteFile(path, ObjectFile(type, static_cast<uint32_t>(stream.size()), stream)));
    EXPECT_EQ(ZUcreatefromfile(path.c_str(), 0x10001, &rc, 7), 0) << type;
    std::remove(path.c_str());
  }
  EXPECT_EQ(ZUcreatefromfile(TempPath("create.zuf").c_str(), 0, &rc, 7), 0);
  EXPECT_EQ(ZUcreatefromfile(TempPath("create.zuf").c_str(), 0x10001, nullptr, 7), 0);
}

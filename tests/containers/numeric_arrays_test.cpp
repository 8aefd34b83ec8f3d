// NCFloatArray, NCDoubleArray, NCUIntArray: growth, zeroing, guarded and bulk access,
// shifting and the serialized forms of both stream versions.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "containers/NCDoubleArray.h"
#include "containers/NCFloatArray.h"
#include "containers/NCUIntArray.h"
#include "afx/archive_fixtures.h"

namespace {

using zu::test::Bytes;
using zu::test::Hex;
using zu::test::Loader;
using zu::test::Store;
using zu::test::ToHex;

template <class A>
std::vector<typename A::ElementType> Elements(const A& a) {
  return std::vector<typename A::ElementType>(a.GetData(), a.GetData() + a.GetSize());
}

template <class A>
class NumericArray : public ::testing::Test {};
using ArrayTypes = ::testing::Types<NCFloatArray, NCDoubleArray, NCUIntArray>;
TYPED_TEST_SUITE(NumericArray, ArrayTypes);

TYPED_TEST(NumericArray, NewArrayIsEmptyAndGuarded) {
  TypeParam a;
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(a.GetUpperBound(), -1);
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetAt(0), 0);
  a.SetAt(0, 5);
  EXPECT_EQ(a.GetSize(), 0);
  a.Add(3);
  EXPECT_EQ(a.GetAt(-1), 0);
  EXPECT_EQ(a.GetAt(1), 0);
  a.SetAt(1, 9);
  a.SetAt(-1, 9);
  EXPECT_EQ(Elements(a), (std::vector<typename TypeParam::ElementType>{3}));
}

TYPED_TEST(NumericArray, GrowthStepDecidesTheBlock) {
  TypeParam a;
  EXPECT_EQ(a.Add(1), 0);
  EXPECT_EQ(a.GetAllocSize(), 1);
  EXPECT_EQ(a.Add(2), 1);
  EXPECT_EQ(a.GetAllocSize(), 2);  // step 0: exactly what is needed
  a.SetSize(0, 250);
  EXPECT_EQ(a.GetData(), nullptr);
  a.Add(1);
  EXPECT_EQ(a.GetAllocSize(), 1);
  a.Add(2);
  EXPECT_EQ(a.GetAllocSize(), 251);
  a.SetSize(400);  // capacity + step covers it
  EXPECT_EQ(a.GetAllocSize(), 501);
  a.SetSize(1200);  // beyond capacity + step: exactly the size
  EXPECT_EQ(a.GetAllocSize(), 1200);
  EXPECT_EQ(a.GetGrowBy(), 250);
}

TYPED_TEST(NumericArray, ShrinkKeepsBlockAndRegrowthIsZero) {
  TypeParam a;
  a.SetSize(10);
  for (int i = 0; i < 10; ++i) a.SetAt(i, i + 1);
  a.SetSize(5);
  EXPECT_EQ(a.GetAllocSize(), 10);
  a.SetSize(8);
  EXPECT_EQ(Elements(a), (std::vector<typename TypeParam::ElementType>{1, 2, 3, 4, 5, 0, 0, 0}));
  a.SetSize(12);  // reallocated: the new elements are zero as well
  EXPECT_EQ(a.GetAt(11), 0);
  EXPECT_EQ(a.GetAt(4), 5);
  a.SetSize(-3);  // refused
  EXPECT_EQ(a.GetSize(), 12);
}

TYPED_TEST(NumericArray, CopyFromAndCopyTo) {
  using T = typename TypeParam::ElementType;
  TypeParam a;
  const T src[3] = {7, 8, 9};
  a.CopyFrom(src, 3);
  T out[3] = {};
  a.CopyTo(out);
  EXPECT_EQ(std::vector<T>(out, out + 3), std::vector<T>(src, src + 3));
  a.CopyFrom(src, -1);
  EXPECT_EQ(a.GetSize(), 3);
  a.CopyFrom(src, 0);
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(a.GetData(), nullptr);
}

TYPED_TEST(NumericArray, SetRangeAndGetRange) {
  using T = typename TypeParam::ElementType;
  TypeParam a;
  const T fill = 7;
  const T one = 1;
  a.SetRange(&one, 0, 0, nullptr);  // nothing to copy into an array with no block
  EXPECT_EQ(a.GetSize(), 0);
  a.SetRange(nullptr, 3, 2, &fill);
  EXPECT_EQ(Elements(a), (std::vector<T>{0, 0, 0, 7, 7}));
  const T src[2] = {1, 2};
  a.SetRange(src, 1, 2, &fill);  // a source wins over the fill value
  EXPECT_EQ(Elements(a), (std::vector<T>{0, 1, 2, 7, 7}));
  a.SetRange(nullptr, 6, 1, nullptr);  // growth only
  EXPECT_EQ(Elements(a), (std::vector<T>{0, 1, 2, 7, 7, 0, 0}));
  a.SetRange(src, -1, 2, nullptr);
  a.SetRange(src, 0, -2, nullptr);
  EXPECT_EQ(a.GetSize(), 7);

  T out[4] = {9, 9, 9, 9};
  a.GetRange(out, 2, 2);
  EXPECT_EQ(std::vector<T>(out, out + 2), (std::vector<T>{2, 7}));
  a.GetRange(out, 5, 4);  // places beyond the end read as 0, as GetAt answers
  EXPECT_EQ(std::vector<T>(out, out + 4), (std::vector<T>{0, 0, 0, 0}));
  a.GetRange(nullptr, 0, 3);
}

struct ShiftCase {
  const char* name;
  BOOL subsetMajor;
  BOOL atEnd;
  int nNew;
  std::vector<float> source;
  std::vector<float> want;
};

// 2 subsets of 4 points; subset 0 holds 1 2 3 4, subset 1 holds 5 6 7 8.
const std::vector<float> kSubsetMajor = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<float> kPointMajor = {1, 5, 2, 6, 3, 7, 4, 8};

class ShiftInPoints : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftInPoints, FloatAndDoubleAlike) {
  const ShiftCase& c = GetParam();
  const std::vector<float>& start = c.subsetMajor ? kSubsetMajor : kPointMajor;
  NCFloatArray f;
  f.CopyFrom(start.data(), 8);
  f.ShiftInPoints(c.source.data(), 2, 4, c.nNew, c.atEnd, c.subsetMajor);
  EXPECT_EQ(Elements(f), c.want);

  NCDoubleArray d;
  std::vector<double> ds(start.begin(), start.end()), src(c.source.begin(), c.source.end());
  d.CopyFrom(ds.data(), 8);
  d.ShiftInPoints(src.data(), 2, 4, c.nNew, c.atEnd, c.subsetMajor);
  EXPECT_EQ(Elements(d), std::vector<double>(c.want.begin(), c.want.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftInPoints,
    ::testing::Values(
        ShiftCase{"SubsetMajorAtEnd", 1, 1, 1, {9, 10}, {2, 3, 4, 9, 6, 7, 8, 10}},
        ShiftCase{"SubsetMajorAtFront", 1, 0, 1, {9, 10}, {9, 1, 2, 3, 10, 5, 6, 7}},
        ShiftCase{"SubsetMajorTwoAtEnd", 1, 1, 2, {9, 11, 10, 12}, {3, 4, 9, 11, 7, 8, 10, 12}},
        ShiftCase{"PointMajorAtEnd", 0, 1, 1, {9, 10}, {2, 6, 3, 7, 4, 8, 9, 10}},
        ShiftCase{"PointMajorTwoAtFront", 0, 0, 2, {9, 10, 11, 12}, {9, 10, 11, 12, 1, 5, 2, 6}},
        ShiftCase{"AllPointsReplaced", 1, 1, 4, {9, 9, 9, 9, 8, 8, 8, 8}, {9, 9, 9, 9, 8, 8, 8, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShiftInPointsRefusal, RequestsOutsideTheShapeChangeNothing) {
  struct Case { int subsets, points, nNew, size; };
  const Case cases[] = {
      {2, 4, 0, 8},   // nothing new
      {2, 4, 5, 8},   // more new points than points
      {2, 4, 1, 7},   // the list is shorter than the shape
      {0, 4, 1, 8},   // no subsets
      {65536, 65536, 1, 8},  // the shape overflows 32 bits
  };
  const float src[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  for (const Case& c : cases) {
    NCFloatArray a;
    a.CopyFrom(kSubsetMajor.data(), c.size);
    a.ShiftInPoints(src, c.subsets, c.points, c.nNew, TRUE, TRUE);
    EXPECT_EQ(Elements(a), std::vector<float>(kSubsetMajor.begin(), kSubsetMajor.begin() + c.size))
        << c.subsets << "x" << c.points << " new " << c.nNew;
  }
}

TEST(NCUIntArrayOps, RemoveAtCopyContains) {
  NCUIntArray a;
  const UINT v[6] = {10, 11, 12, 13, 14, 15};
  EXPECT_EQ(a.CopyFrom(v, 6), 6);
  a.RemoveAt(1, 2);
  EXPECT_EQ(Elements(a), (std::vector<UINT>{10, 13, 14, 15}));
  EXPECT_EQ(a.GetAllocSize(), 6);
  a.RemoveAt(3, 10);  // cut to the array
  EXPECT_EQ(Elements(a), (std::vector<UINT>{10, 13, 14}));
  a.RemoveAt(-1, 1);
  a.RemoveAt(5, 1);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_TRUE(a.Contains(14));
  EXPECT_FALSE(a.Contains(11));
  NCUIntArray b;
  b.Copy(a);
  EXPECT_EQ(Elements(b), Elements(a));
  b.Copy(b);
  EXPECT_EQ(b.GetSize(), 3);
}

// An identity list kept as its length answers every call as the filled list 0 … n - 1 does,
// through a seeded run of reads and changes, whichever call first needs its elements.
TEST(NCUIntArrayOps, IdentityListAnswersAsTheFilledList) {
  std::mt19937 rng(2612);
  for (int round = 0; round < 200; ++round) {
    const int n = static_cast<int>(rng() % 40) + 1;
    NCUIntArray lazy, filled;
    lazy.SetIdentity(n);
    filled.SetSize(n);
    for (int i = 0; i < n; ++i) filled.SetAt(i, static_cast<UINT>(i));
    EXPECT_TRUE(lazy.IsIdentity());
    for (int step = 0; step < 6; ++step) {
      const int at = static_cast<int>(rng() % 50) - 5;
      const UINT v = rng() % 60;
      switch (rng() % 11) {
        case 0: lazy.SetAt(at, v); filled.SetAt(at, v); break;
        case 1: lazy.SetSize(at < 0 ? 0 : at); filled.SetSize(at < 0 ? 0 : at); break;
        case 2: lazy.Add(v); filled.Add(v); break;
        case 3: lazy.RemoveAt(at, 2); filled.RemoveAt(at, 2); break;
        case 4: lazy.SetAtGrow(at, v); filled.SetAtGrow(at, v); break;
        case 5: {
          NCUIntArray other;
          other.SetIdentity(at);
          lazy.Copy(other);
          filled.Copy(other);
          break;
        }
        case 6: lazy.SetRange(nullptr, at, 3, &v); filled.SetRange(nullptr, at, 3, &v); break;
        case 7: {
          Bytes a = Store([&](CArchive& ar) { lazy.Serialize(ar); });
          Bytes b = Store([&](CArchive& ar) { filled.Serialize(ar); });
          EXPECT_EQ(ToHex(a), ToHex(b));
          break;
        }
        default: break;  // reads only
      }
      ASSERT_EQ(lazy.GetSize(), filled.GetSize()) << "round " << round;
      for (int i = -2; i < filled.GetSize() + 2; ++i) ASSERT_EQ(lazy.GetAt(i), filled.GetAt(i)) << i;
      EXPECT_EQ(lazy.Contains(v), filled.Contains(v));
      std::vector<UINT> a(8, 7), b(8, 7);
      lazy.GetRange(a.data(), at, 8);
      filled.GetRange(b.data(), at, 8);
      EXPECT_EQ(a, b);
    }
    std::vector<UINT> a(static_cast<size_t>(filled.GetSize()) + 1, 9), b(a);
    lazy.CopyTo(a.data());
    filled.CopyTo(b.data());
    EXPECT_EQ(a, b);
    EXPECT_EQ(Elements(lazy), Elements(filled));
  }
  NCUIntArray empty;
  empty.SetIdentity(0);
  EXPECT_EQ(empty.GetSize(), 0);
  EXPECT_FALSE(empty.IsIdentity());
  EXPECT_FALSE(empty.Contains(0));
}

// Blocks of 4 MB and more are mapped on their own; they keep the rules of small blocks:
// zeroed growth, kept elements, reuse within the capacity, and a move to a small block.
TEST(NumericBulk, LargeBlocksKeepTheRulesOfSmallOnes) {
  const int big = static_cast<int>(zu::containers::kLargeBlock / sizeof(float)) + 3;
  NCFloatArray a;
  a.SetSize(big);
  EXPECT_EQ(a.GetAt(0), 0.0f);
  EXPECT_EQ(a.GetAt(big - 1), 0.0f);
  a.SetAt(big - 1, 7.0f);
  a.SetAt(5, 3.0f);
  a.SetSize(big + 1000);  // a new block: the elements move, the new ones are zero
  EXPECT_EQ(a.GetAt(big - 1), 7.0f);
  EXPECT_EQ(a.GetAt(5), 3.0f);
  EXPECT_EQ(a.GetAt(big + 999), 0.0f);
  a.SetSize(10);
  a.SetSize(big);  // within the capacity: the block stays, the elements past 10 are zero again
  EXPECT_EQ(a.GetAt(5), 3.0f);
  EXPECT_EQ(a.GetAt(big - 1), 0.0f);
  std::vector<float> v(static_cast<size_t>(big) * 2, 1.5f);
  a.CopyFrom(v.data(), static_cast<int>(v.size()));
  EXPECT_EQ(a.GetAt(big * 2 - 1), 1.5f);
  a.CopyFrom(v.data(), 4);  // the large block is reused for four elements
  EXPECT_EQ(a.GetSize(), 4);
  a.RemoveAll();
  a.SetSize(3);
  EXPECT_EQ(a.GetAt(2), 0.0f);
}

TEST(NCFloatArrayOps, ElementAtIsAReference) {
  NCFloatArray a;
  a.SetSize(2);
  a.ElementAt(1) = 4.5f;
  a[0] += 1.0f;
  EXPECT_EQ(Elements(a), (std::vector<float>{1.0f, 4.5f}));
}

// Serialized forms. Storing always writes 32-bit counts; loading reads 16-bit counts for
// the float and double arrays below version 3000.
struct FormCase {
  const char* name;
  DWORD version;
  const char* hex;
};

TEST(SerializedForm, FloatArray) {
  NCFloatArray a;
  const float v[2] = {1.0f, -2.5f};
  a.CopyFrom(v, 2);
  Bytes stored = Store([&](CArchive& ar) { a.Serialize(ar); });
  EXPECT_EQ(ToHex(stored), ToHex(Hex("02000000 0000803F 000020C0")));

  const FormCase cases[] = {{"v3000", 3000, "02000000 0000803F 000020C0"},
                            {"v3001", 3001, "02000000 0000803F 000020C0"},
                            {"headerless", 0, "0200 0000803F 000020C0"},
                            {"earlier", 1, "0200 0000803F 000020C0"}};
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    Loader l(Hex(c.hex), c.version);
    NCFloatArray b;
    b.Serialize(l.ar);
    EXPECT_EQ(Elements(b), (std::vector<float>{1.0f, -2.5f}));
    EXPECT_TRUE(l.AtEnd());
  }
}

TEST(SerializedForm, DoubleArray) {
  NCDoubleArray a;
  const double v[1] = {0.5};
  a.CopyFrom(v, 1);
  EXPECT_EQ(ToHex(Store([&](CArchive& ar) { a.Serialize(ar); })), ToHex(Hex("01000000 000000000000E03F")));
  for (const FormCase& c : {FormCase{"v3000", 3000, "01000000 000000000000E03F"},
                            FormCase{"headerless", 0, "0100 000000000000E03F"}}) {
    SCOPED_TRACE(c.name);
    Loader l(Hex(c.hex), c.version);
    NCDoubleArray b;
    b.Serialize(l.ar);
    EXPECT_EQ(Elements(b), (std::vector<double>{0.5}));
    EXPECT_TRUE(l.AtEnd());
  }
}

TEST(SerializedForm, UIntArrayHas32BitCountsInEveryVersion) {
  NCUIntArray a;
  const UINT v[2] = {1, 0xFFFFFFFF};
  a.CopyFrom(v, 2);
  const char* hex = "02000000 01000000 FFFFFFFF";
  EXPECT_EQ(ToHex(Store([&](CArchive& ar) { a.Serialize(ar); })), ToHex(Hex(hex)));
  for (DWORD version : {0u, 3000u}) {
    Loader l(Hex(hex), version);
    NCUIntArray b;
    b.Serialize(l.ar);
    EXPECT_EQ(Elements(b), (std::vector<UINT>{1, 0xFFFFFFFF}));
  }
}

TEST(SerializedForm, EmptyArraysAndRoundTripOfSpecialValues) {
  NCFloatArray e;
  EXPECT_EQ(ToHex(Store([&](CArchive& ar) { e.Serialize(ar); })), ToHex(Hex("00000000")));
  NCFloatArray a;
  const float v[3] = {-0.0f, 3.4028235e38f, 1e-45f};
  a.CopyFrom(v, 3);
  Bytes b = Store([&](CArchive& ar) { a.Serialize(ar); });
  Loader l(b, 3000);
  NCFloatArray c;
  c.Serialize(l.ar);
  ASSERT_EQ(c.GetSize(), 3);
  EXPECT_EQ(0, std::memcmp(c.GetData(), v, sizeof v));
}

TEST(SerializedForm, TruncatedDataRaisesEndOfFileAndKeepsTheArray) {
  struct Case { DWORD version; const char* hex; };
  const Case cases[] = {{3000, "03000000 0000803F 0000803F"},  // one element short
                        {3000, "FFFFFF7F"},                    // absurd count, no data
                        {3000, "FFFFFFFF 00"},                 // count beyond INT_MAX
                        {0, "0300 0000803F"},
                        {3000, "0200"}};                       // count cut short
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    NCFloatArray a;
    a.Add(42.0f);
    Loader l(Hex(c.hex), c.version);
    try {
      a.Serialize(l.ar);
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(Elements(a), (std::vector<float>{42.0f}));
  }
}

}  // namespace

// A bulk set into a block that already holds the elements overwrites it in place; a larger
// one takes a block of exactly its size. Either way every element is the source's.
TEST(NumericBulk, CopyFromReusesABlockThatFits) {
  NCFloatArray a;
  std::vector<float> big(1000, 1.5f), small(10, 2.5f), bigger(1001, 3.5f);
  a.CopyFrom(big.data(), 1000);
  const float* block = a.GetData();
  a.CopyFrom(small.data(), 10);
  EXPECT_EQ(a.GetData(), block);
  EXPECT_EQ(a.GetAllocSize(), 1000);
  EXPECT_EQ(Elements(a), small);
  a.CopyFrom(bigger.data(), 1001);
  EXPECT_EQ(a.GetAllocSize(), 1001);
  EXPECT_EQ(Elements(a), bigger);
  // Growing again within the block zeroes what SetSize adds, whatever was there before.
  a.CopyFrom(small.data(), 10);
  a.SetSize(20);
  for (int i = 10; i < 20; ++i) EXPECT_EQ(a.GetAt(i), 0.0f) << i;
}

// A loaded array reads its elements straight into a block that holds them; a guarding read
// checks the count against the bytes left, skips them, leaves the array as it was and keeps
// the largest count.
TEST(NumericBulk, LoadReusesTheBlockAndAGuardingReadSkips) {
  NCFloatArray source;
  std::vector<float> v(300);
  for (int i = 0; i < 300; ++i) v[i] = static_cast<float>(i);
  source.CopyFrom(v.data(), 300);
  const Bytes bytes = Store([&](CArchive& ar) { source.Serialize(ar); });

  NCFloatArray target;
  std::vector<float> old(500, 9.0f);
  target.CopyFrom(old.data(), 500);
  const float* block = target.GetData();
  Loader load(bytes, 3000);
  target.Serialize(load.ar);
  EXPECT_EQ(target.GetData(), block);
  EXPECT_EQ(Elements(target), v);

  NCFloatArray guarded;
  guarded.CopyFrom(old.data(), 5);
  Loader guard(bytes, 3000);
  guard.ar.SetBulkSkipping(TRUE);
  guarded.Serialize(guard.ar);
  EXPECT_TRUE(guard.AtEnd());
  EXPECT_EQ(guard.ar.GetLargestBulkCount(), 300u);
  EXPECT_EQ(guarded.GetSize(), 5);

  Bytes cut(bytes.begin(), bytes.end() - 1);
  Loader truncated(cut, 3000);
  truncated.ar.SetBulkSkipping(TRUE);
  EXPECT_THROW(guarded.Serialize(truncated.ar), CArchiveException);
  EXPECT_EQ(guarded.GetSize(), 5);
}

/*
 * Checks the Windows-style global memory calls: allocation, locking, resizing, discarding, freeing
 * and the lookup from storage back to handle. A block is reached through its handle, and
 * GlobalLock yields the storage address. Movable blocks count their locks while fixed ones do not,
 * and that count decides whether a resize may move or discard the storage. The last test covers
 * the reuse of freed large storage, where old bytes must not show through in an ordinary
 * allocation or in a block that grows.
 */
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool AllZero(const void* p, size_t n) {
  const unsigned char* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i]) return false;
  return true;
}

}  // namespace

// Zeroed storage is expected even for the flags without GMEM_ZEROINIT. The fixed block of size 0
// still needs a handle and a non-null address, unlike an empty movable block.
TEST(GlobalMemory, AllocationsOfEveryKindHaveTheirSizeAndZeroedStorage) {
  struct Case {
    UINT flags;
    size_t size;
  } cases[] = {{GMEM_FIXED, 16}, {GMEM_MOVEABLE, 16}, {GHND, 4096}, {GPTR, 1}, {GMEM_FIXED, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " size " << c.size);
    HGLOBAL h = GlobalAlloc(c.flags, c.size);
    ASSERT_NE(h, 0u);
    // Handles stay above the 16-bit range.
    EXPECT_GT(h, 0xFFFFu);
    EXPECT_EQ(GlobalSize(h), c.size);
    void* p = GlobalLock(h);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(AllZero(p, c.size));
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), 0u);
  }
}

TEST(GlobalMemory, MovableBlocksCountLocksFixedBlocksDoNot) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  void* first = GlobalLock(h);
  void* second = GlobalLock(h);
  EXPECT_EQ(first, second);
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
  // The result tells whether the block is still locked, so the count going 2, 1, 0 gives true and
  // then false. A false result is ambiguous by itself: the last error is NO_ERROR when this call
  // released the last lock and ERROR_NOT_LOCKED when there was none to release.
  EXPECT_TRUE(GlobalUnlock(h));  // still locked once
  EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
  EXPECT_FALSE(GlobalUnlock(h));  // was not locked
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
  GlobalFree(h);

  HGLOBAL f = GlobalAlloc(GMEM_FIXED, 8);
  ASSERT_NE(GlobalLock(f), nullptr);
  EXPECT_EQ(GlobalFlags(f) & GMEM_LOCKCOUNT, 0u);
  EXPECT_FALSE(GlobalUnlock(f));
  GlobalFree(f);
}

TEST(GlobalMemory, StaleZeroAndForeignHandlesAreRefusedEverywhere) {
  HGLOBAL h = GlobalAlloc(GHND, 32);
  ASSERT_EQ(GlobalFree(h), 0u);
  // Zero, a handle already freed, and two values that were not handed out by GlobalAlloc.
  const HGLOBAL bad[] = {0u, h, 1u, 0xFFFFFFFFu};
  for (HGLOBAL b : bad) {
    SCOPED_TRACE(b);
    EXPECT_EQ(GlobalLock(b), nullptr);
    EXPECT_FALSE(GlobalUnlock(b));
    EXPECT_EQ(GlobalSize(b), 0u);
    EXPECT_EQ(GlobalFlags(b), static_cast<UINT>(GMEM_INVALID_HANDLE));
    EXPECT_EQ(GlobalReAlloc(b, 64, GMEM_MOVEABLE), 0u);
    EXPECT_EQ(GlobalFree(b), b);  // a failed free answers the handle
  }
}

TEST(GlobalMemory, ReAllocKeepsContentsAndZeroesGrowthOnRequest) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(h), "abcd", 4);
  GlobalUnlock(h);
  // The block was unlocked first, so it may move, but the handle has to stay the same. Of the 1000
  // bytes, the first 4 are kept and the other 996 must be zero.
  ASSERT_EQ(GlobalReAlloc(h, 1000, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
  EXPECT_EQ(GlobalSize(h), 1000u);
  const char* p = static_cast<const char*>(GlobalLock(h));
  EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
  EXPECT_TRUE(AllZero(p + 4, 996));
  GlobalUnlock(h);
  // Shrinking and growing again inside the old storage: the new bytes are zeroed again.
  std::memset(GlobalLock(h), 'x', 1000);
  GlobalUnlock(h);
  // After shrinking to 2, bytes 2 to 9 may still hold the old 'x' in the same storage. Growing to
  // 10 must clear those 8 bytes and keep the first two.
  ASSERT_EQ(GlobalReAlloc(h, 2, 0), h);
  ASSERT_EQ(GlobalReAlloc(h, 10, GMEM_ZEROINIT), h);
  p = static_cast<const char*>(GlobalLock(h));
  EXPECT_EQ(std::memcmp(p, "xx", 2), 0);
  EXPECT_TRUE(AllZero(p + 2, 8));
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST(GlobalMemory, ALockedBlockMovesOnlyWhenTheCallerAllowsIt) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  void* p = GlobalLock(h);
  // Growing from 16 bytes to 1 MiB without GMEM_MOVEABLE fails while the block is locked, and the
  // failed call leaves size and address alone.
  EXPECT_EQ(GlobalReAlloc(h, 1 << 20, 0), 0u);  // would move the locked storage
  EXPECT_EQ(GlobalSize(h), 16u);
  // This check takes a second lock, which the next line gives back. The first one is still held
  // when the resize with GMEM_MOVEABLE succeeds, so p must not be used after that.
  EXPECT_EQ(GlobalLock(h), p);  // the old storage is untouched
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE), h);
  EXPECT_EQ(GlobalSize(h), size_t{1} << 20);
  GlobalUnlock(h);
  GlobalFree(h);

  HGLOBAL f = GlobalAlloc(GMEM_FIXED, 16);
  // A fixed block is its own address holder, so growing it also needs GMEM_MOVEABLE, even without
  // a lock.
  EXPECT_EQ(GlobalReAlloc(f, 4096, 0), 0u);
  EXPECT_EQ(GlobalReAlloc(f, 4096, GMEM_MOVEABLE), f);
  EXPECT_EQ(GlobalSize(f), 4096u);
  GlobalFree(f);
}

TEST(GlobalMemory, EmptyMovableBlocksAreDiscardedBlocks) {
  // A movable block of size 0 has a valid handle but no storage, so locking gives null. Resizing
  // it to 12 gives it storage under the same handle.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(GlobalLock(h), nullptr);
  EXPECT_TRUE(GlobalFlags(h) & GMEM_DISCARDED);
  ASSERT_EQ(GlobalReAlloc(h, 12, GMEM_MOVEABLE), h);
  // This lock stays held on purpose until the refused discard below has been checked.
  EXPECT_NE(GlobalLock(h), nullptr);
  EXPECT_FALSE(GlobalFlags(h) & GMEM_DISCARDED);
  EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MOVEABLE), 0u);  // locked: cannot be discarded
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MOVEABLE), h);
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_EQ(GlobalLock(h), nullptr);
  GlobalFree(h);
}

TEST(GlobalMemory, AbsurdSizesAreRefusedNotAttempted) {
  // 2 GiB, the largest size_t and half of it. The largest value would wrap round to a small number
  // if a header or padding were added before the check.
  const size_t sizes[] = {size_t{1} << 31, ~size_t{0}, ~size_t{0} / 2};
  for (size_t n : sizes) {
    EXPECT_EQ(GlobalAlloc(GHND, n), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  }
  HGLOBAL h = GlobalAlloc(GHND, 8);
  // A refused resize must leave the old block valid at its old size, so it still has to be freed.
  EXPECT_EQ(GlobalReAlloc(h, ~size_t{0}, GMEM_MOVEABLE), 0u);
  EXPECT_EQ(GlobalSize(h), 8u);
  GlobalFree(h);
}

TEST(GlobalMemory, ModifyChangesAttributesOnly) {
  HGLOBAL f = GlobalAlloc(GMEM_FIXED, 8);
  // With GMEM_MODIFY the size argument is ignored: 999 is passed and the block stays at 8 bytes.
  EXPECT_EQ(GlobalReAlloc(f, 999, GMEM_MODIFY | GMEM_MOVEABLE), f);
  EXPECT_EQ(GlobalSize(f), 8u);
  GlobalLock(f);
  EXPECT_EQ(GlobalFlags(f) & GMEM_LOCKCOUNT, 1u);  // movable now, so locks count
  GlobalUnlock(f);
  GlobalFree(f);
}

TEST(GlobalMemory, HandleFindsTheBlockOfItsStorage) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  void* p = GlobalLock(h);
  EXPECT_EQ(GlobalHandle(p), h);
  int local = 0;
  EXPECT_EQ(GlobalHandle(&local), 0u);
  EXPECT_EQ(GlobalHandle(nullptr), 0u);
  GlobalUnlock(h);
  GlobalFree(h);
  // The address is used here just as a value to look up; the storage behind it is already gone.
  EXPECT_EQ(GlobalHandle(p), 0u);
}

// The storage of a large freed block serves the next large block: a host block still reads
// as zeros, a block made for overwriting may keep the old bytes, and growing a block in place
// never reaches bytes beyond what it was given.
TEST(GlobalMemSpare, ReusedStorageNeverShowsOldBytesToTheHost) {
  constexpr size_t kBig = 3u << 20;
  // A failed ASSERT leaves the lambda, not the test, so the caller carries on after it.
  auto fill = [](HGLOBAL h, size_t n, unsigned char v) {
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    std::memset(p, v, n);
    GlobalUnlock(h);
  };
  // Checks the half-open range from..to and counts a failed lock as not zero.
  auto allZero = [](HGLOBAL h, size_t from, size_t to) {
    auto* p = static_cast<const unsigned char*>(GlobalLock(h));
    bool zero = p != nullptr;
    for (size_t i = from; zero && i < to; ++i) zero = p[i] == 0;
    GlobalUnlock(h);
    return zero;
  };
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, kBig);
  ASSERT_NE(a, 0u);
  fill(a, kBig, 0xAB);
  ASSERT_EQ(GlobalFree(a), 0u);

  // Slightly smaller than the freed block, so the freed 3 MiB can serve it and leave 4096 bytes of
  // old 0xAB beyond its end.
  HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, kBig - 4096);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(GlobalSize(b), kBig - 4096);
  EXPECT_TRUE(allZero(b, 0, kBig - 4096));
  fill(b, kBig - 4096, 0xCD);
  // Growing past its size without GMEM_ZEROINIT: the new bytes are not the spare's.
  HGLOBAL grown = GlobalReAlloc(b, kBig, GMEM_MOVEABLE);
  ASSERT_EQ(grown, b);
  EXPECT_TRUE(allZero(b, kBig - 4096, kBig));
  ASSERT_EQ(GlobalFree(b), 0u);

  // A block made for overwriting is a full block of its size.
  HGLOBAL c = zu::kernel::GlobalAllocForOverwrite(GMEM_MOVEABLE | GMEM_ZEROINIT, kBig);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(GlobalSize(c), kBig);
  fill(c, kBig, 0x11);
  ASSERT_EQ(GlobalFree(c), 0u);

  // A small request does not take a large spare.
  HGLOBAL d = GlobalAlloc(GMEM_FIXED, 100);
  EXPECT_TRUE(allZero(d, 0, 100));
  GlobalFree(d);
}

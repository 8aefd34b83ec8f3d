// Global memory blocks on the handle table.
//
// A block owns its storage. A movable block may change address whenever it is unlocked; a
// fixed block only when the caller of GlobalReAlloc allows it with GMEM_MOVEABLE. Fixed
// blocks have no lock count, as on Windows. A movable block of 0 bytes is a discarded
// block: it has a handle but no storage, and GlobalLock answers null for it.
#include "platform/kernel/handles.h"
#include "platform/kernel/kernel.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace {

// Larger requests are refused rather than attempted: a size read from outside must not be
// able to take the process down.
constexpr size_t kMaxBlock = size_t{1} << 30;

struct Block {
  std::unique_ptr<unsigned char[]> data;
  size_t size = 0;
  size_t capacity = 0;
  UINT flags = 0;  // GMEM_MOVEABLE, GMEM_DISCARDABLE as given
  unsigned lockCount = 0;

  bool Movable() const { return (flags & GMEM_MOVEABLE) != 0; }
};

// The storage of the last large block freed is kept for the next large block, so that a
// host or a store that makes and frees blocks of tens of megabytes in turn does not fault
// in and give back fresh pages each time. One spare at most, of bounded size.
constexpr size_t kSpareMin = size_t{1} << 20;
constexpr size_t kSpareMax = size_t{128} << 20;

struct GlobalHeap {
  std::mutex lock;
  zu::kernel::HandleTable<Block> blocks;
  std::unique_ptr<unsigned char[]> spare;
  size_t spareCapacity = 0;
};

GlobalHeap& Heap() {
  static GlobalHeap* heap = new GlobalHeap;  // outlives every static destructor
  return *heap;
}

// Storage of at least one byte so that a fixed block of 0 bytes still has an address.
std::unique_ptr<unsigned char[]> NewStorage(size_t n, bool zero) {
  auto p = std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[n ? n : 1]);
  if (p && zero) std::memset(p.get(), 0, n ? n : 1);
  return p;
}

// The failure answer of the allocating calls.
HGLOBAL NoMemory() {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return 0;
}

// The block a handle names, looked up with the heap's lock held; null, with
// ERROR_INVALID_HANDLE set, for a handle that names no block.
Block* FindBlock(GlobalHeap& heap, HGLOBAL hMem) {
  Block* b = heap.blocks.Get(hMem);
  if (!b) SetLastError(ERROR_INVALID_HANDLE);
  return b;
}

// The spare storage when it suits a block of n bytes (not more than twice as large).
std::unique_ptr<unsigned char[]> TakeSpare(GlobalHeap& heap, size_t n) {
  if (n < kSpareMin) return nullptr;
  std::lock_guard<std::mutex> guard(heap.lock);
  if (!heap.spare || n > heap.spareCapacity || n < heap.spareCapacity / 2) return nullptr;
  heap.spareCapacity = 0;
  return std::move(heap.spare);
}

HGLOBAL Alloc(UINT uFlags, size_t dwBytes, bool zero) {
  try {
    if (dwBytes > kMaxBlock) return NoMemory();
    auto block = std::make_shared<Block>();
    block->flags = uFlags & (GMEM_MOVEABLE | GMEM_DISCARDABLE);
    if (dwBytes > 0 || !block->Movable()) {
      block->data = TakeSpare(Heap(), dwBytes);
      // A spare's capacity is not handed on: growing in place must never reach bytes of
      // the block it served before.
      if (block->data && zero) std::memset(block->data.get(), 0, dwBytes);
      if (!block->data) block->data = NewStorage(dwBytes, zero);
      if (!block->data) return NoMemory();
      block->size = dwBytes;
      block->capacity = dwBytes;
    }
    GlobalHeap& heap = Heap();
    std::lock_guard<std::mutex> guard(heap.lock);
    return heap.blocks.Add(std::move(block));
  } catch (...) {
    return NoMemory();
  }
}

}  // namespace

// Every block of the host is zeroed, whatever the flags: no stale bytes leak out.
ZU_API HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes) { return Alloc(uFlags, dwBytes, true); }

namespace zu::kernel {

HGLOBAL GlobalAllocForOverwrite(UINT uFlags, size_t dwBytes) { return Alloc(uFlags, dwBytes, false); }

}  // namespace zu::kernel

ZU_API LPVOID GlobalLock(HGLOBAL hMem) {
  GlobalHeap& heap = Heap();
  std::lock_guard<std::mutex> guard(heap.lock);
  Block* b = FindBlock(heap, hMem);
  if (!b) return nullptr;
  if (!b->data) {  // discarded
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (b->Movable() && b->lockCount < 0xFFFFFFFFu) ++b->lockCount;
  return b->data.get();
}

ZU_API BOOL GlobalUnlock(HGLOBAL hMem) {
  GlobalHeap& heap = Heap();
  std::lock_guard<std::mutex> guard(heap.lock);
  Block* b = FindBlock(heap, hMem);
  if (!b) return FALSE;
  if (!b->Movable()) {
    SetLastError(NO_ERROR);
    return FALSE;
  }
  if (b->lockCount == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  --b->lockCount;
  SetLastError(NO_ERROR);
  return b->lockCount > 0 ? TRUE : FALSE;
}

ZU_API size_t GlobalSize(HGLOBAL hMem) {
  GlobalHeap& heap = Heap();
  std::lock_guard<std::mutex> guard(heap.lock);
  Block* b = FindBlock(heap, hMem);
  if (!b) return 0;
  return b->size;
}

ZU_API UINT GlobalFlags(HGLOBAL hMem) {
  GlobalHeap& heap = Heap();
  std::lock_guard<std::mutex> guard(heap.lock);
  Block* b = FindBlock(heap, hMem);
  if (!b) return GMEM_INVALID_HANDLE;
  UINT flags = b->lockCount > GMEM_LOCKCOUNT ? GMEM_LOCKCOUNT : b->lockCount;
  if (b->flags & GMEM_DISCARDABLE) flags |= GMEM_DISCARDABLE;
  if (!b->data) flags |= GMEM_DISCARDED;
  return flags;
}

ZU_API HGLOBAL GlobalFree(HGLOBAL hMem) {
  GlobalHeap& heap = Heap();
  std::shared_ptr<Block> gone;                // released outside the lock
  std::unique_ptr<unsigned char[]> oldSpare;  // likewise
  std::lock_guard<std::mutex> guard(heap.lock);
  gone = heap.blocks.Share(hMem);
  if (!gone) {
    SetLastError(ERROR_INVALID_HANDLE);
    return hMem;
  }
  heap.blocks.Remove(hMem);
  // A large block nobody else holds leaves its storage as the spare.
  if (gone.use_count() == 1 && gone->data && gone->capacity >= kSpareMin && gone->capacity <= kSpareMax) {
    oldSpare = std::move(heap.spare);
    heap.spare = std::move(gone->data);
    heap.spareCapacity = gone->capacity;
  }
  return 0;
}

ZU_API HGLOBAL GlobalReAlloc(HGLOBAL hMem, size_t dwBytes, UINT uFlags) {
  try {
    GlobalHeap& heap = Heap();
    std::lock_guard<std::mutex> guard(heap.lock);
    Block* b = FindBlock(heap, hMem);
    if (!b) return 0;
    if (uFlags & GMEM_MODIFY) {
      // Only the attributes change. A fixed block may become movable; a movable one may
      // become discardable or stop being so.
      if (uFlags & GMEM_MOVEABLE) b->flags |= GMEM_MOVEABLE;
      b->flags = (b->flags & ~UINT{GMEM_DISCARDABLE}) | (uFlags & GMEM_DISCARDABLE);
      return hMem;
    }
    if (dwBytes > kMaxBlock) return NoMemory();
    if (dwBytes == 0 && b->Movable()) {
      if (b->lockCount > 0) return NoMemory();  // a locked block cannot be discarded
      b->data.reset();
      b->size = b->capacity = 0;
      return hMem;
    }
    if (b->data && dwBytes <= b->capacity) {  // fits in place: the address stays
      if (dwBytes > b->size && (uFlags & GMEM_ZEROINIT))
        std::memset(b->data.get() + b->size, 0, dwBytes - b->size);
      b->size = dwBytes;
      return hMem;
    }
    // The block has to move: allowed for an unlocked movable block, or when the caller
    // says it may move.
    bool mayMove = (b->Movable() && b->lockCount == 0) || (uFlags & GMEM_MOVEABLE) || !b->data;
    if (!mayMove) return NoMemory();
    auto fresh = NewStorage(dwBytes, true);
    if (!fresh) return NoMemory();
    if (b->data && b->size) std::memcpy(fresh.get(), b->data.get(), b->size);
    b->data = std::move(fresh);
    b->size = b->capacity = dwBytes;
    return hMem;
  } catch (...) {
    return NoMemory();
  }
}

ZU_EXTERN_C HGLOBAL GlobalHandle(LPCVOID pMem) {
  if (!pMem) return 0;
  GlobalHeap& heap = Heap();
  std::lock_guard<std::mutex> guard(heap.lock);
  for (HANDLE h : heap.blocks.Handles()) {
    Block* b = heap.blocks.Get(h);
    if (b->data && b->data.get() == pMem) return h;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}

// Large blocks of the numeric arrays: whole pages of their own, aligned to 2 MB and marked
// for transparent huge pages where the system offers them.
#include <sys/mman.h>

#include <cstdint>

#include "containers/NCArrayBase.h"

namespace zu::containers {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

size_t MappedSize(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* MapLargeBlock(size_t bytes) {
  const size_t size = MappedSize(bytes);
  if (size < bytes || size + kHugePage < size) return nullptr;
  // One huge page more than needed, so that an aligned run of size bytes lies inside.
  void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = start + size + kHugePage;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(p, size, MADV_HUGEPAGE);  // a hint: without huge pages the block works the same
#endif
  return p;
}

void UnmapLargeBlock(void* p, size_t bytes) { munmap(p, MappedSize(bytes)); }

}  // namespace zu::containers

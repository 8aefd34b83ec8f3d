#include "platform/gdi/wmf_format.h"

#include "platform/gdi/metafile_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace zu::gdi::wmf {

Params& Params::Bytes(const void* data, std::size_t n) {
  Append(data, n);
  if (n % 2) B(0);
  return *this;
}

namespace {

// Blocks of this size and more are mapped pages: they grow by remapping, without a copy,
// and give back the tail a finished stream does not use.
constexpr std::size_t kMappedBlock = std::size_t{1} << 20;

std::size_t PageSize() {
  static const std::size_t page = [] {
    const long p = ::sysconf(_SC_PAGESIZE);
    return p > 0 ? static_cast<std::size_t>(p) : std::size_t{4096};
  }();
  return page;
}
std::size_t RoundToPages(std::size_t bytes) {
  const std::size_t page = PageSize();
  return (bytes + page - 1) / page * page;
}

uint8_t* MapPages(std::size_t bytes) {
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return static_cast<uint8_t*>(p);
}

// A large block: mapped pages.
struct Block {
  uint8_t* data = nullptr;
  std::size_t size = 0;
};

// The large blocks kept for the writers of one thread, within bounds: a block too large to
// keep, or one beyond the pool's total, is unmapped.
class Pool {
 public:
  ~Pool() {
    gone = true;
    for (const Block& b : kept_) ::munmap(b.data, b.size);
  }
  // The pool of this thread; null once the thread's pool is gone (a block that outlives
  // it is unmapped).
  static Pool* Get() {
    if (gone) return nullptr;
    thread_local Pool pool;
    return &pool;
  }
  // The smallest block kept of at least `bytes`, else the largest of at least `least` (a
  // little short of a stream's next size, most of its pages are in); an empty one when none
  // is kept.
  Block Take(std::size_t bytes, std::size_t least) {
    std::size_t best = kept_.size();
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (kept_[i].size < least) continue;
      if (best == kept_.size()) {
        best = i;
        continue;
      }
      const std::size_t size = kept_[i].size, bestSize = kept_[best].size;
      const bool fits = size >= bytes, bestFits = bestSize >= bytes;
      if (fits ? !bestFits || size < bestSize : !bestFits && size > bestSize) best = i;
    }
    if (best == kept_.size()) return Block{};
    const Block b = kept_[best];
    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(best));
    bytes_ -= b.size;
    return b;
  }
  void Give(Block b) {
    if (!b.size) return;
    if (b.size > kMaxPiece || bytes_ + b.size > kMaxBytes || kept_.size() >= kMaxPieces) {
      ::munmap(b.data, b.size);
      return;
    }
    kept_.push_back(b);
    bytes_ += b.size;
  }

 private:
  static constexpr std::size_t kMaxPiece = std::size_t{32} << 20;
  static constexpr std::size_t kMaxBytes = std::size_t{40} << 20;
  static constexpr std::size_t kMaxPieces = 8;
  static thread_local bool gone;
  std::vector<Block> kept_;
  std::size_t bytes_ = 0;
};

thread_local bool Pool::gone = false;

void Release(uint8_t* data, std::size_t size, bool mapped) {
  if (!data) return;
  if (!mapped) {
    std::free(data);
  } else if (Pool* pool = Pool::Get()) {
    pool->Give({data, size});
  } else {
    ::munmap(data, size);
  }
}

// A copy by blocks of 64 bytes. The library's copy takes a string move for sizes of a few
// kilobytes up to about a megabyte, several times slower on some processors when source and
// destination differ in alignment, as a stream's records do.
void CopyBytes(uint8_t* to, const uint8_t* from, std::size_t n) {
  constexpr std::size_t kBlock = 64;
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    uint8_t block[kBlock];
    std::memcpy(block, from + i, kBlock);
    std::memcpy(to + i, block, kBlock);
  }
  std::memcpy(to + i, from + i, n - i);
}

}  // namespace

Stream::~Stream() { Release(data_, room_, mapped_); }

void Stream::assign(const uint8_t* first, const uint8_t* last) {
  const std::size_t n = static_cast<std::size_t>(last - first);
  if (n > room_) {
    auto* grown = static_cast<uint8_t*>(std::malloc(n));
    if (!grown) throw std::bad_alloc();
    Release(data_, room_, mapped_);
    data_ = grown;
    room_ = n;
    mapped_ = false;
  }
  if (n) std::memmove(data_, first, n);
  size_ = n;
}

Writer::~Writer() { Release(block_, room_, mapped_); }

void Writer::Grow(std::size_t bytes) {
  constexpr std::size_t kFirstBlock = 4096;
  std::size_t room = std::max({kFirstBlock, 2 * room_, end_ + bytes});
  if (room < kMappedBlock) {
    auto* grown = static_cast<uint8_t*>(std::realloc(block_, room));
    if (!grown) throw std::bad_alloc();
    block_ = grown;
    room_ = room;
    return;
  }
  room = RoundToPages(room);
  if (!mapped_) {
    // Into a block kept from a stream gone before, where one is: its pages are in already.
    Pool* pool = Pool::Get();
    Block kept = pool ? pool->Take(room, end_) : Block{};
    if (!kept.data) kept = Block{MapPages(room), room};
    if (block_) std::memcpy(kept.data, block_, end_);
    std::free(block_);
    block_ = kept.data;
    room_ = kept.size;
    mapped_ = true;
    if (room_ >= end_ + bytes) return;
  }
  void* grown = ::mremap(block_, room_, room, MREMAP_MAYMOVE);
  if (grown == MAP_FAILED) throw std::bad_alloc();
  block_ = static_cast<uint8_t*>(grown);
  room_ = room;
}

void Writer::Append(const uint8_t* records, std::size_t bytes, std::size_t count, DWORD maxWords) {
  if (!bytes) return;
  if (bytes > room_ - end_) Grow(bytes);
  CopyBytes(block_ + end_, records, bytes);
  end_ += bytes;
  records_ += count;
  if (maxWords > maxRecord_) maxRecord_ = maxWords;
}

void Writer::Record(WORD function, const Params& params) {
  // An odd byte count (a caller's slip) keeps its bytes; the size counts whole words.
  uint8_t* out = Open(function, static_cast<DWORD>(3 + params.size() / 2), 6 + params.size());
  if (params.size()) std::memcpy(out, params.data(), params.size());
}

int Writer::TakeSlot() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) {
      slots_[i] = true;
      return static_cast<int>(i);
    }
  }
  if (slots_.size() >= kMaxObjects) return -1;
  slots_.push_back(true);
  return static_cast<int>(slots_.size() - 1);
}

void Writer::FreeSlot(int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < slots_.size()) slots_[slot] = false;
}

Stream Writer::FinishStream() {
  // The end record, then the header in the room kept for it.
  Open(META_EOF, kEofRecordWords, 6);
  uint8_t* h = block_;
  StoreWord(h, type_);
  StoreWord(h + 2, kHeaderWords);
  StoreWord(h + 4, kVersion);
  StoreDword(h + 6, static_cast<DWORD>(end_ / 2));
  // The table size a player must provide: every slot ever used.
  StoreWord(h + 10, static_cast<WORD>(slots_.size()));
  StoreDword(h + 12, maxRecord_);
  StoreWord(h + 16, 0);
  // The stream keeps the block, less the pages of its tail.
  Stream out;
  out.data_ = block_;
  out.size_ = end_;
  out.room_ = room_;
  out.mapped_ = mapped_;
  if (mapped_) {
    const std::size_t used = RoundToPages(end_);
    if (used < room_) {
      ::munmap(block_ + used, room_ - used);
      out.room_ = used;
    }
  } else if (room_ - end_ > 4096) {
    // Shrunk in place as a rule; should it move, the bytes go with it.
    if (auto* shrunk = static_cast<uint8_t*>(std::realloc(block_, end_))) {
      out.data_ = shrunk;
      out.room_ = end_;
    }
  }
  block_ = nullptr;
  mapped_ = false;
  room_ = end_ = kHeaderBytes;
  slots_.clear();
  records_ = 0;
  maxRecord_ = kEofRecordWords;
  return out;
}

std::vector<uint8_t> Writer::Finish() {
  const Stream s = FinishStream();
  return std::vector<uint8_t>(s.begin(), s.end());
}

bool InsertBeforeEof(std::vector<uint8_t>& stream, WORD function, const Params& params) {
  const std::size_t length = ValidStreamLength(stream.data(), stream.size());
  if (length < kHeaderBytes + 6 || params.size() % 2 != 0) return false;
  if (Dword(stream.data() + length - 6) != kEofRecordWords) return false;
  const DWORD words = static_cast<DWORD>(3 + params.size() / 2);
  std::vector<uint8_t> record;
  PutDword(record, words);
  PutWord(record, function);
  record.insert(record.end(), params.data(), params.data() + params.size());
  stream.resize(length);
  stream.insert(stream.end() - 6, record.begin(), record.end());
  std::vector<uint8_t> sizes;
  PutDword(sizes, static_cast<DWORD>(stream.size() / 2));
  std::copy(sizes.begin(), sizes.end(), stream.begin() + 6);
  if (words > Dword(stream.data() + 12)) {
    sizes.clear();
    PutDword(sizes, words);
    std::copy(sizes.begin(), sizes.end(), stream.begin() + 12);
  }
  return true;
}

bool ReadHeader(const uint8_t* data, std::size_t size, Header* out) {
  if (!data || size < kHeaderBytes) return false;
  Header h;
  h.type = Word(data);
  h.headerSize = Word(data + 2);
  h.version = Word(data + 4);
  h.sizeWords = Dword(data + 6);
  h.objects = Word(data + 10);
  h.maxRecord = Dword(data + 12);
  h.parameters = Word(data + 16);
  if (h.type != kMemoryMetafile && h.type != kDiskMetafile) return false;
  if (h.headerSize != kHeaderWords) return false;
  if (h.version != 0x0300 && h.version != 0x0100) return false;
  if (out) *out = h;
  return true;
}

bool ForEachRecord(const uint8_t* data, std::size_t size,
                   const std::function<bool(const RecordView&)>& visit) {
  return VisitRecords(data, size, [&](const RecordView& r) { return visit ? visit(r) : true; });
}

std::size_t ValidStreamLength(const uint8_t* data, std::size_t size) {
  std::size_t end = 0;
  bool ok = ForEachRecord(data, size, [&](const RecordView& r) {
    if (r.function == META_EOF) end = r.offset + 6 + r.paramBytes;
    return true;
  });
  return ok ? end : 0;
}

std::vector<uint8_t> PlaceableHeaderBytes(const PlaceableHeader& h) {
  std::vector<uint8_t> out;
  out.reserve(kPlaceableHeaderBytes);
  PutDword(out, kPlaceableKey);
  PutWord(out, 0);  // metafile handle, always 0 on disk
  PutWord(out, static_cast<uint16_t>(h.left));
  PutWord(out, static_cast<uint16_t>(h.top));
  PutWord(out, static_cast<uint16_t>(h.right));
  PutWord(out, static_cast<uint16_t>(h.bottom));
  PutWord(out, h.unitsPerInch);
  PutDword(out, 0);  // reserved
  uint16_t sum = 0;
  for (std::size_t i = 0; i < 20; i += 2) sum ^= Word(out.data() + i);
  PutWord(out, sum);
  return out;
}

bool WritePlaceableFile(const char* path, const PlaceableHeader& h, const uint8_t* bits,
                        std::size_t size) {
  if (!path || !bits) return false;
  CheckedFile f(path);
  if (!f.ok()) return false;
  const std::vector<uint8_t> head = PlaceableHeaderBytes(h);
  f.Write(head.data(), head.size());
  f.Write(bits, size);
  return f.Commit();
}

}  // namespace zu::gdi::wmf

#include "platform/gdi/wmf_format.h"

#include "platform/gdi/metafile_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zu::gdi::wmf {

Params& Params::Bytes(const void* data, std::size_t n) {
  Append(data, n);
  if (n % 2) B(0);
  return *this;
}

namespace {

// A writer's block: raw bytes, freed by hand.
struct Block {
  uint8_t* data;
  std::size_t size;
};
std::size_t SizeOf(const Block& b) { return b.size; }
void Release(const Block& b) { std::free(b.data); }
// A finished stream's storage, freed with it.
std::size_t SizeOf(const std::vector<uint8_t>& v) { return v.capacity(); }
void Release(const std::vector<uint8_t>&) {}

// The storage kept for the writers of one thread, within bounds: a piece too large to keep,
// or one beyond the pool's total, is freed.
template <typename Piece>
class Pool {
 public:
  ~Pool() {
    gone = true;
    for (const Piece& b : kept_) Release(b);
  }
  // The pool of this thread; null once the thread's pool is gone (a writer that outlives
  // it frees its storage).
  static Pool* Get() {
    if (gone) return nullptr;
    thread_local Pool pool;
    return &pool;
  }
  // The smallest piece kept of at least `bytes`; an empty one when none is.
  Piece Take(std::size_t bytes) {
    std::size_t best = kept_.size();
    for (std::size_t i = 0; i < kept_.size(); ++i)
      if (SizeOf(kept_[i]) >= bytes && (best == kept_.size() || SizeOf(kept_[i]) < SizeOf(kept_[best]))) best = i;
    if (best == kept_.size()) return Piece{};
    Piece b = std::move(kept_[best]);
    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(best));
    bytes_ -= SizeOf(b);
    return b;
  }
  void Give(Piece b) {
    const std::size_t size = SizeOf(b);
    if (!size) return;
    if (size > kMaxPiece || bytes_ + size > kMaxBytes || kept_.size() >= kMaxPieces) {
      Release(b);
      return;
    }
    kept_.push_back(std::move(b));
    bytes_ += size;
  }

 private:
  static constexpr std::size_t kMaxPiece = std::size_t{32} << 20;
  static constexpr std::size_t kMaxBytes = std::size_t{40} << 20;
  static constexpr std::size_t kMaxPieces = 8;
  static thread_local bool gone;
  std::vector<Piece> kept_;
  std::size_t bytes_ = 0;
};

template <typename Piece>
thread_local bool Pool<Piece>::gone = false;

using BlockPool = Pool<Block>;
using StreamPool = Pool<std::vector<uint8_t>>;

void GiveBack(uint8_t* data, std::size_t size) {
  if (BlockPool* pool = BlockPool::Get()) pool->Give({data, size});
  else std::free(data);
}

}  // namespace

Writer::~Writer() { GiveBack(block_, block_ ? room_ : 0); }

void Writer::Grow(std::size_t bytes) {
  constexpr std::size_t kFirstBlock = 4096;
  const std::size_t room = std::max({kFirstBlock, 2 * room_, end_ + bytes});
  BlockPool* pool = BlockPool::Get();
  const Block kept = pool ? pool->Take(room) : Block{nullptr, 0};
  if (kept.data) {
    if (block_) std::memcpy(kept.data, block_, end_);
    GiveBack(block_, block_ ? room_ : 0);
    block_ = kept.data;
    room_ = kept.size;
    return;
  }
  auto* grown = static_cast<uint8_t*>(std::realloc(block_, room));
  if (!grown) throw std::bad_alloc();
  block_ = grown;
  room_ = room;
}

void Writer::Append(const uint8_t* records, std::size_t bytes, std::size_t count, DWORD maxWords) {
  if (!bytes) return;
  if (bytes > room_ - end_) Grow(bytes);
  std::memcpy(block_ + end_, records, bytes);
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

std::vector<uint8_t> Writer::Finish() {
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
  // Into the storage of a stream gone before, where one is kept: its pages are in already.
  StreamPool* pool = StreamPool::Get();
  std::vector<uint8_t> out = pool ? pool->Take(end_) : std::vector<uint8_t>{};
  out.assign(block_, block_ + end_);
  end_ = kHeaderBytes;
  slots_.clear();
  records_ = 0;
  maxRecord_ = kEofRecordWords;
  return out;
}

void KeepStreamStorage(std::vector<uint8_t>&& stream) {
  if (StreamPool* pool = StreamPool::Get()) pool->Give(std::move(stream));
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

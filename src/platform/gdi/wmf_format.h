// The 16-bit Windows metafile byte format: record numbers, the writer that builds a record
// stream with its object table, and the reader that walks a stream with every size checked.
//
// A metafile is an 18-byte METAHEADER followed by records. Every record is
// RecordSize (DWORD, in 16-bit words, the six header bytes included), RecordFunction (WORD)
// and its parameters, all little-endian; the stream ends with META_EOF (size 3, function 0).
// Objects created by records go into the lowest free slot of the object table; the header
// names the largest table the stream needs (mtNoObjects) and its largest record (mtMaxRecord).
#pragma once

#include <zodorodu_types.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zu::gdi::wmf {

// Record functions; the high byte is the parameter count of the classic form.
enum : WORD {
  META_EOF = 0x0000,
  META_REALIZEPALETTE = 0x0035,
  META_SETPALENTRIES = 0x0037,
  META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103,
  META_SETROP2 = 0x0104,
  META_SETRELABS = 0x0105,
  META_SETPOLYFILLMODE = 0x0106,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_SETTEXTCHAREXTRA = 0x0108,
  META_RESTOREDC = 0x0127,
  META_INVERTREGION = 0x012A,
  META_PAINTREGION = 0x012B,
  META_SELECTCLIPREGION = 0x012C,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_RESIZEPALETTE = 0x0139,
  META_DIBCREATEPATTERNBRUSH = 0x0142,
  META_SETLAYOUT = 0x0149,
  META_DELETEOBJECT = 0x01F0,
  META_CREATEPATTERNBRUSH = 0x01F9,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETTEXTJUSTIFICATION = 0x020A,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_SETVIEWPORTORG = 0x020D,
  META_SETVIEWPORTEXT = 0x020E,
  META_OFFSETWINDOWORG = 0x020F,
  META_OFFSETVIEWPORTORG = 0x0211,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_OFFSETCLIPRGN = 0x0220,
  META_FILLREGION = 0x0228,
  META_SETMAPPERFLAGS = 0x0231,
  META_SELECTPALETTE = 0x0234,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_SCALEWINDOWEXT = 0x0410,
  META_SCALEVIEWPORTEXT = 0x0412,
  META_EXCLUDECLIPRECT = 0x0415,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_FLOODFILL = 0x0419,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_FRAMEREGION = 0x0429,
  META_ANIMATEPALETTE = 0x0436,
  META_TEXTOUT = 0x0521,
  META_POLYPOLYGON = 0x0538,
  META_EXTFLOODFILL = 0x0548,
  META_ROUNDRECT = 0x061C,
  META_PATBLT = 0x061D,
  META_ESCAPE = 0x0626,
  META_CREATEREGION = 0x06FF,
  META_ARC = 0x0817,
  META_PIE = 0x081A,
  META_CHORD = 0x0830,
  META_BITBLT = 0x0922,
  META_DIBBITBLT = 0x0940,
  META_EXTTEXTOUT = 0x0A32,
  META_STRETCHBLT = 0x0B23,
  META_DIBSTRETCHBLT = 0x0B41,
  META_SETDIBTODEV = 0x0D33,
  META_STRETCHDIB = 0x0F43,
  META_SAVEDC = 0x001E,
  META_CREATEPALETTE = 0x00F7,
};

constexpr std::size_t kHeaderBytes = 18;     // METAHEADER
constexpr WORD kHeaderWords = 9;
constexpr WORD kVersion = 0x0300;            // with device-independent bitmaps
constexpr WORD kMemoryMetafile = 1;
constexpr WORD kDiskMetafile = 2;
constexpr DWORD kEofRecordWords = 3;
// The largest table a stream may ask for; a record naming a slot beyond it is refused.
constexpr WORD kMaxObjects = 0xFFFF;

// Coordinates are int16 in the stream. Larger values are clamped to the nearest
// representable one so that a far point keeps its direction instead of wrapping around.
inline int16_t Clamp16(long long v) {
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int16_t>(v);
}

// Reads little-endian values from bytes that the caller has checked to be there.
inline uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t Short(const uint8_t* p) { return static_cast<int16_t>(Word(p)); }
inline uint32_t Dword(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutWord(std::vector<uint8_t>& out, uint16_t w) {
  out.push_back(static_cast<uint8_t>(w));
  out.push_back(static_cast<uint8_t>(w >> 8));
}
inline void PutDword(std::vector<uint8_t>& out, uint32_t d) {
  PutWord(out, static_cast<uint16_t>(d));
  PutWord(out, static_cast<uint16_t>(d >> 16));
}

// Builds one record's parameters; the writer adds the six header bytes.
// A record's parameter bytes. The first few are kept in place, so that the short records a
// drawing makes by the million cost no allocation; longer ones go on in a growing block.
class Params {
 public:
  Params& W(uint16_t w) {
    const uint8_t b[2] = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)};
    Append(b, 2);
    return *this;
  }
  Params& S(long long v) { return W(static_cast<uint16_t>(Clamp16(v))); }
  Params& D(uint32_t d) { return W(static_cast<uint16_t>(d)).W(static_cast<uint16_t>(d >> 16)); }
  Params& B(uint8_t b) {
    Append(&b, 1);
    return *this;
  }
  // Bytes, padded with a zero to an even length.
  Params& Bytes(const void* data, std::size_t n);
  const uint8_t* data() const { return heap_.empty() ? small_ : heap_.data(); }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kSmall = 32;
  void Append(const void* p, std::size_t n) {
    if (heap_.empty() && size_ + n <= kSmall) {
      std::memcpy(small_ + size_, p, n);
      size_ += n;
      return;
    }
    if (heap_.empty()) heap_.assign(small_, small_ + size_);
    const auto* b = static_cast<const uint8_t*>(p);
    heap_.insert(heap_.end(), b, b + n);
    size_ += n;
  }

  uint8_t small_[kSmall];
  std::size_t size_ = 0;
  std::vector<uint8_t> heap_;
};

// Stores little-endian values at p (in one store where the host is little-endian).
inline void StoreWord(uint8_t* p, uint16_t w) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &w, 2);
  } else {
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
  }
}
inline void StoreDword(uint8_t* p, uint32_t d) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &d, 4);
  } else {
    StoreWord(p, static_cast<uint16_t>(d));
    StoreWord(p + 2, static_cast<uint16_t>(d >> 16));
  }
}

// A finished stream's bytes. It owns the block its writer filled, handed over at the finish
// rather than copied; a large block is mapped pages, its unused tail given back then. The
// blocks of large streams deleted go to the next writers on the thread (within bounds):
// their pages are in already.
class Stream {
 public:
  Stream() = default;
  Stream(const uint8_t* data, std::size_t size) { assign(data, data + size); }
  Stream(const Stream& other) : Stream(other.data(), other.size()) {}
  Stream& operator=(const Stream& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  Stream(Stream&& other) noexcept { Swap(other); }
  Stream& operator=(Stream&& other) noexcept {
    Stream gone(std::move(*this));
    Swap(other);
    return *this;
  }
  ~Stream();

  void assign(const uint8_t* first, const uint8_t* last);
  const uint8_t* data() const { return data_; }
  uint8_t* data() { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const uint8_t* begin() const { return data_; }
  const uint8_t* end() const { return data_ + size_; }
  uint8_t operator[](std::size_t i) const { return data_[i]; }

 private:
  friend class Writer;
  void Swap(Stream& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(room_, other.room_);
    std::swap(mapped_, other.mapped_);
  }
  uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t room_ = 0;  // bytes of the block
  bool mapped_ = false;
};

// Accumulates records into a stream and keeps the object table's slots. The records go
// straight into one block that grows geometrically (a large one in place, by remapping), so
// a record costs the stores of its bytes; the finished stream keeps the block. Large blocks
// of writers and streams gone are kept for the next writers on the thread: a picture's
// streams are made again and again at about the same sizes, and a block reused has no pages
// to fault in.
class Writer {
 public:
  explicit Writer(WORD type = kMemoryMetafile) : type_(type) {}
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Record(WORD function, const Params& params);
  void Record(WORD function) { Begin(function, 0); }
  // A record of these parameter words, in stream order.
  template <typename... Words>
  void RecordOf(WORD function, Words... words) {
    uint8_t* p = Begin(function, sizeof...(Words));
    ((StoreWord(p, static_cast<uint16_t>(words)), p += 2), ...);
  }
  // Up to `most` records of one function, each of `words` parameter words, made room for at
  // once: fill(k, params) stores the parameters of the k-th, or answers false, which ends the
  // run there (that record is not kept). Answers how many were kept.
  template <typename Fill>
  std::size_t RecordRun(WORD function, std::size_t words, std::size_t most, Fill&& fill) {
    const std::size_t bytes = 6 + 2 * words;
    if (most * bytes > room_ - end_) Grow(most * bytes);
    uint8_t* out = block_ + end_;
    const DWORD size = static_cast<DWORD>(3 + words);
    // The header in one store where the host is little-endian and a parameter word follows
    // it (fill stores that word over the store's last two bytes).
    const uint64_t head = size | static_cast<uint64_t>(function) << 32;
    std::size_t k = 0;
    for (; k < most; ++k, out += bytes) {
      if (std::endian::native == std::endian::little && words > 0) {
        std::memcpy(out, &head, 8);
      } else {
        StoreDword(out, size);
        StoreWord(out + 4, function);
      }
      if (!fill(k, out + 6)) break;
    }
    end_ += k * bytes;
    records_ += k;
    if (k > 0 && size > maxRecord_) maxRecord_ = size;
    return k;
  }
  // Appends a record of `words` parameter words with its header and answers where its
  // parameters go; the caller stores all of them before the next record.
  uint8_t* Begin(WORD function, std::size_t words) {
    return Open(function, static_cast<DWORD>(3 + words), 6 + 2 * words);
  }
  // A record whose length is known once its parameters are stored: Reserve makes room for
  // up to maxWords of them and answers where they go; Commit then appends the record with
  // the first `words` of them.
  uint8_t* Reserve(std::size_t maxWords) {
    if (6 + 2 * maxWords > room_ - end_) Grow(6 + 2 * maxWords);
    return block_ + end_ + 6;
  }
  void Commit(WORD function, std::size_t words) { Begin(function, words); }
  // Makes room for `bytes` more, so that records of about that size to come need no growth.
  void Expect(std::size_t bytes) {
    if (bytes > room_ - end_) Grow(bytes);
  }
  // Appends `count` whole records as they are, `bytes` in all, the largest of `maxWords`.
  void Append(const uint8_t* records, std::size_t bytes, std::size_t count, DWORD maxWords);
  // The lowest free slot, now taken; -1 when the table is full.
  int TakeSlot();
  void FreeSlot(int slot);
  std::size_t RecordCount() const { return records_; }
  // The finished stream: header, records, META_EOF, in the block the records went into.
  // The writer starts afresh.
  Stream FinishStream();
  // The same bytes in a vector.
  std::vector<uint8_t> Finish();

 private:
  uint8_t* Open(WORD function, DWORD size, std::size_t bytes) {
    if (bytes > room_ - end_) Grow(bytes);
    uint8_t* out = block_ + end_;
    end_ += bytes;
    StoreDword(out, size);
    StoreWord(out + 4, function);
    if (size > maxRecord_) maxRecord_ = size;
    ++records_;
    return out + 6;
  }
  // Makes room for `bytes` more, at least doubling the block.
  void Grow(std::size_t bytes);

  WORD type_;
  // The header's room, then the records up to end_, then room not yet used (room_ starts
  // at the header's size with no block, so room_ - end_ never wraps around).
  uint8_t* block_ = nullptr;
  bool mapped_ = false;  // block_ is mapped pages, not from malloc
  std::size_t room_ = kHeaderBytes;
  std::size_t end_ = kHeaderBytes;
  std::vector<bool> slots_;
  std::size_t records_ = 0;
  DWORD maxRecord_ = kEofRecordWords;
};

struct Header {
  WORD type = 0;
  WORD headerSize = 0;
  WORD version = 0;
  DWORD sizeWords = 0;
  WORD objects = 0;
  DWORD maxRecord = 0;
  WORD parameters = 0;
};

// One record seen by the reader: its function and its parameter bytes.
struct RecordView {
  WORD function = 0;
  const uint8_t* params = nullptr;
  std::size_t paramBytes = 0;
  std::size_t offset = 0;  // of the record in the stream
  // Parameter word i read as unsigned/signed; 0 when the record is shorter.
  uint16_t W(std::size_t i) const { return 2 * i + 2 <= paramBytes ? Word(params + 2 * i) : 0; }
  int16_t S(std::size_t i) const { return static_cast<int16_t>(W(i)); }
  uint32_t D(std::size_t i) const { return static_cast<uint32_t>(W(i)) | (static_cast<uint32_t>(W(i + 1)) << 16); }
  bool Has(std::size_t words) const { return paramBytes >= 2 * words; }
};

// Checks the header of a stream; false for anything that is not a 16-bit metafile.
bool ReadHeader(const uint8_t* data, std::size_t size, Header* out);

// Walks the records of a checked stream up to META_EOF (or the end of the bytes), calling
// visit for each; false when a record's size runs past the stream or is below three words,
// or when visit answers false.
bool ForEachRecord(const uint8_t* data, std::size_t size,
                   const std::function<bool(const RecordView&)>& visit);
// The same walk with the visitor called inline, for walks over millions of records.
template <typename Visit>
bool VisitRecords(const uint8_t* data, std::size_t size, Visit&& visit) {
  if (!ReadHeader(data, size, nullptr)) return false;
  std::size_t pos = kHeaderBytes;
  while (pos + 6 <= size) {
    const uint64_t words = Dword(data + pos);
    if (words < 3 || words * 2 > size - pos) return false;
    RecordView r;
    r.function = Word(data + pos + 4);
    r.params = data + pos + 6;
    r.paramBytes = static_cast<std::size_t>(words * 2 - 6);
    r.offset = pos;
    if (r.function == META_EOF) return visit(r);
    if (!visit(r)) return false;
    pos += static_cast<std::size_t>(words * 2);
  }
  // No META_EOF: the stream was cut short.
  return false;
}

// A full check of a stream: header, record sizes, META_EOF last. Bytes after META_EOF are
// tolerated (files are often padded). Answers the length up to and including META_EOF.
std::size_t ValidStreamLength(const uint8_t* data, std::size_t size);

// Puts one record before the META_EOF of a stream that ValidStreamLength accepts and
// updates the header's sizes; false (the stream unchanged) for any other stream.
bool InsertBeforeEof(std::vector<uint8_t>& stream, WORD function, const Params& params);

// The Aldus placeable-metafile header that precedes the metafile in a .wmf file.
constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderBytes = 22;
struct PlaceableHeader {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  WORD unitsPerInch = 1000;
};
// The 22 header bytes with the checksum (exclusive or of the ten words before it).
std::vector<uint8_t> PlaceableHeaderBytes(const PlaceableHeader& h);
// Writes header and metafile bits to a file, every write checked; false when the file could
// not be created or any write came up short (the incomplete file is then removed).
bool WritePlaceableFile(const char* path, const PlaceableHeader& h, const uint8_t* bits,
                        std::size_t size);

}  // namespace zu::gdi::wmf

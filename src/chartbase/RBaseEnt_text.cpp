// Text export: the dialog runner, the text pool the chart types append their cell texts to,
// and the writer that joins them into delimited lines for a file or the clipboard.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "chartbase/framelink.h"
#include "chartbase/TextExport.h"
#include "chartbase/dialogfactory.h"
#include "platform/afx/afx.h"
#include "platform/kernel/savetarget.h"
#include "resources/resources.h"

namespace {

constexpr int kPoolStart = 4096;
constexpr size_t kTextGrowth = 32768;
constexpr size_t kOffsetGrowth = 16384;
constexpr size_t kTextReserve = 3072;  // kept free at the end of the text block
constexpr size_t kFlushAt = 64999;     // a file is written in pieces above this
constexpr UINT kMsgOpenFailed = 61735;
constexpr UINT kMsgWriteFailed = 61736;

int AskRetry(const RBaseEnt& chart, UINT textId) {
  const std::string text = zu::resources::Text(textId);
  HWND owner = chart.m_hWnd && IsWindow(chart.m_hWnd) ? chart.m_hWnd : 0;
  return MessageBox(owner, text.c_str(), "Error", MB_RETRYCANCEL | MB_ICONQUESTION);
}

// A cell of a comma-delimited list that holds the delimiter or a quote is quoted, so that
// the columns read back (a comma decimal point would otherwise split every number).
void AppendCell(std::string& out, const char* text, bool quoteForComma) {
  if (quoteForComma && std::strpbrk(text, ",\"")) {
    out += '"';
    for (const char* p = text; *p; ++p) {
      if (*p == '"') out += '"';
      out += *p;
    }
    out += '"';
    return;
  }
  out += text;
}

// The file the text goes to, written in the name's place as every file the library writes
// (see platform/kernel/savetarget.h): a failed or cancelled export leaves the previous file
// (or none) under the name.
class TextFile {
 public:
  explicit TextFile(std::string target) : target_(std::move(target)), file_("text export") {}
  ~TextFile() { Discard(); }

  bool Open() {
    Discard();
    if (!file_.Begin(target_.c_str())) return false;
    fd_ = ::open(file_.Temp(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
      file_.ReportWriteFailure(errno);
      file_.Discard();
      return false;
    }
    written_ = 0;
    return true;
  }
  // After a failed Open: the name cannot take a regular file, so asking again cannot help.
  bool Refused() const { return file_.Refused(); }
  // Writes all of data after what was written before (a retry writes over a short write).
  bool Write(const std::string& data) {
    if (fd_ < 0) return false;
    if (lseek(fd_, static_cast<off_t>(written_), SEEK_SET) < 0) return false;
    if (ftruncate(fd_, static_cast<off_t>(written_)) != 0) return false;
    size_t done = 0;
    while (done < data.size()) {
      const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        file_.ReportWriteFailure(n < 0 ? errno : ENOSPC);
        return false;
      }
      done += static_cast<size_t>(n);
    }
    written_ += done;
    return true;
  }
  bool Commit() {
    if (fd_ < 0) return false;
    if (fsync(fd_) != 0 && errno != EINVAL) {
      file_.ReportWriteFailure(errno);
      return false;
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed) {
      file_.ReportWriteFailure(errno);
      file_.Discard();
      return false;
    }
    return file_.Commit();
  }
  void Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    file_.Discard();
  }

 private:
  std::string target_;
  zu::kernel::FileReplacement file_;
  int fd_ = -1;
  size_t written_ = 0;
};

}  // namespace

// ---- the runner ----

int RBaseEnt::RunTextExportDialog(TextExportOptions* options) {
  if (!options) return 0;
  const int subsets = std::max(m_nSubsets, 0), points = std::max(m_nPoints, 0);
  options->pnSelSubsets = new int[subsets ? subsets : 1]();
  options->pnSelPoints = new int[points ? points : 1]();
  options->pRowIndexes = new NCUIntArray;
  options->pColumnIndexes = new NCUIntArray;

  // Without the dialog the export cannot be asked for: as if it could not be shown.
  int result = -1;
  if (auto make = zu::chartbase::GetDialogFactory().textExportDialog) {
    if (std::unique_ptr<CDialog> dialog = make(options, m_nNoHelp, m_szHelpFile, DialogParent(), this))
      result = RunModalDialog(dialog.get());
  }
  if (result != IDOK) return result;
  auto fill = [](NCUIntArray& list, int selected, const int* chosen, int count) {
    list.RemoveAll();
    if (selected <= 0) {
      for (int i = 0; i < count; ++i) list.Add(static_cast<UINT>(i));
      return;
    }
    for (int i = 0; i < selected && i < count; ++i) list.Add(static_cast<UINT>(chosen[i]));
  };
  fill(*options->pRowIndexes, options->nSelSubsets, options->pnSelSubsets, subsets);
  fill(*options->pColumnIndexes, options->nSelPoints, options->pnSelPoints, points);
  options->bRowsAreSubsets = 1;
  if (options->bListStyle == 0 && options->nStyleOption == 1) {
    options->bRowsAreSubsets = 0;
    std::swap(options->pRowIndexes, options->pColumnIndexes);
  }
  const int header = options->bListStyle == 0 && options->bWithLabels == 1 ? 1 : 0;
  options->nHeaderRows = header;
  options->nHeaderColumns = header;
  return result;
}

// ---- the pool ----

BOOL RBaseEnt::OpenExportTextPool() {
  ReleaseExportTextPool();
  m_hTextExport = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kPoolStart);
  m_hTextExport2 = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kPoolStart);
  m_pTextExport = m_hTextExport ? static_cast<char*>(GlobalLock(m_hTextExport)) : nullptr;
  m_pTextExportOffsets =
      m_hTextExport2 ? static_cast<int32_t*>(GlobalLock(m_hTextExport2)) : nullptr;
  if (!m_pTextExport || !m_pTextExportOffsets) {
    ReleaseExportTextPool();
    return FALSE;
  }
  m_nTextExportBlockSize = static_cast<int>(GlobalSize(m_hTextExport));
  m_nTextExportOffsetsSize = static_cast<int>(GlobalSize(m_hTextExport2));
  m_nTextExportUsed = 0;
  m_nTextExportCount = 0;
  m_nTextExportTotal = 0;
  return TRUE;
}

void RBaseEnt::ReleaseExportTextPool() {
  for (HGLOBAL* block : {&m_hTextExport, &m_hTextExport2}) {
    if (*block) {
      GlobalUnlock(*block);
      GlobalFree(*block);
    }
    *block = 0;
  }
  m_pTextExport = nullptr;
  m_pTextExportOffsets = nullptr;
  m_nTextExportUsed = 0;
  m_nTextExportCount = 0;
  m_nTextExportBlockSize = 0;
  m_nTextExportOffsetsSize = 0;
  m_nTextExportTotal = 0;
}

namespace {

// Grows a locked pool block to at least `wanted` bytes in steps of `step`; the block is
// locked again afterwards (also when growing fails, which throws the memory exception).
template <class T>
void GrowBlock(HGLOBAL block, T*& locked, int& size, size_t wanted, size_t step) {
  size_t newSize = static_cast<size_t>(size);
  while (newSize < wanted) newSize += step;
  if (newSize > static_cast<size_t>(INT_MAX)) AfxThrowMemoryException();
  GlobalUnlock(block);
  HGLOBAL grown = GlobalReAlloc(block, newSize, GMEM_MOVEABLE | GMEM_ZEROINIT);
  locked = static_cast<T*>(GlobalLock(block));
  if (!grown || !locked) AfxThrowMemoryException();
  size = static_cast<int>(GlobalSize(block));
}

}  // namespace

int RBaseEnt::AppendExportText(LPCSTR text) {
  if (!m_hTextExport || !m_hTextExport2 || !m_pTextExport || !m_pTextExportOffsets) return 1;
  if (!text) text = "";
  const size_t n = std::strlen(text) + 1;
  const size_t used = static_cast<size_t>(m_nTextExportUsed);
  if (n > static_cast<size_t>(INT_MAX) - used - kTextReserve - kTextGrowth ||
      m_nTextExportCount >= INT_MAX / 4 - 1)
    AfxThrowMemoryException();
  // The text block grows until the text fits with the reserve behind it, however long the
  // text is.
  if (used + n >= static_cast<size_t>(m_nTextExportBlockSize) - kTextReserve)
    GrowBlock(m_hTextExport, m_pTextExport, m_nTextExportBlockSize, used + n + kTextReserve + 1,
              kTextGrowth);
  m_pTextExportOffsets[m_nTextExportCount] = static_cast<int32_t>(used);
  ++m_nTextExportCount;
  std::memcpy(m_pTextExport + used, text, n);
  m_nTextExportUsed += static_cast<int>(n);
  m_nTextExportTotal += static_cast<int>(n);
  const size_t needed = 4 * static_cast<size_t>(m_nTextExportCount) + 4;
  if (needed >= static_cast<size_t>(m_nTextExportOffsetsSize))
    GrowBlock(m_hTextExport2, m_pTextExportOffsets, m_nTextExportOffsetsSize, needed + 1,
              kOffsetGrowth);
  return 1;
}

int RBaseEnt::GetExportTextLength(int index) const {
  if (!m_pTextExport || !m_pTextExportOffsets || index < 0 || index >= m_nTextExportCount)
    return -1;
  const int32_t start = m_pTextExportOffsets[index];
  if (start < 0 || start >= m_nTextExportUsed) return -1;
  const void* end = std::memchr(m_pTextExport + start, 0, static_cast<size_t>(m_nTextExportUsed - start));
  return end ? static_cast<int>(static_cast<const char*>(end) - (m_pTextExport + start)) : -1;
}

char* RBaseEnt::GetExportText(int index, char* out, int outSize) const {
  if (!out || outSize <= 0) return out;
  out[0] = '\0';
  const int length = GetExportTextLength(index);
  if (length < 0) return out;
  const int n = std::min(length, outSize - 1);
  std::memcpy(out, m_pTextExport + m_pTextExportOffsets[index], static_cast<size_t>(n));
  out[n] = '\0';
  return out;
}

// ---- the writer ----

void RBaseEnt::WriteExportText(BOOL toFile, LPCSTR fileName, int* status,
                               TextExportOptions* options) {
  auto cleanUp = [&] {
    ReleaseExportTextPool();
    if (!options) return;
    delete[] options->pnSelSubsets;
    delete[] options->pnSelPoints;
    delete options->pRowIndexes;
    delete options->pColumnIndexes;
    options->pnSelSubsets = nullptr;
    options->pnSelPoints = nullptr;
    options->pRowIndexes = nullptr;
    options->pColumnIndexes = nullptr;
  };
  if (!status || *status != 1 || !options) {
    cleanUp();
    return;
  }
  *status = 0;
  if (toFile && !fileName) {
    zu::chartbase::Debug(ZUDBG_NULLFILENAME);
    cleanUp();
    return;
  }

  const long long rows =
      (options->pRowIndexes ? options->pRowIndexes->GetSize() : 0) + std::max(options->nHeaderRows, 0);
  const long long columns = (options->pColumnIndexes ? options->pColumnIndexes->GetSize() : 0) +
                            std::max(options->nHeaderColumns, 0);
  const bool list = options->bListStyle != 0;
  const char delimiter = list && options->nStyleOption == 1 ? ',' : '\t';
  const bool quote = list && delimiter == ',';
  const int values = std::max(options->nValuesPerItem, 0);
  // The size the block has always had: the pool's texts with one byte each for the
  // separator after them, the second line-end byte per line and a little room.
  const long long lines = list ? rows * columns : rows;
  const long long plannedSize = static_cast<long long>(m_nTextExportTotal) + lines + 10;

  TextFile file(toFile ? fileName : "");
  if (toFile) {
    while (!file.Open()) {
      if (file.Refused() || AskRetry(*this, kMsgOpenFailed) != IDRETRY) {
        cleanUp();
        return;
      }
    }
  }

  std::string out;
  BeginWaitCursor();
  bool cancelled = false;
  try {
    out.reserve(static_cast<size_t>(std::min<long long>(plannedSize, kFlushAt + 4096)));
    int k = 0;
    char empty[1] = {0};
    // Texts beyond the pool read as empty: a chart type that appended fewer texts than the
    // record's shape never makes the walk read stale offsets.
    auto next = [&]() -> const char* {
      const char* t = empty;
      if (k < m_nTextExportCount && GetExportTextLength(k) >= 0)
        t = m_pTextExport + m_pTextExportOffsets[k];
      ++k;
      return t;
    };
    auto flush = [&]() -> bool {
      if (!toFile || out.size() <= kFlushAt) return true;
      while (!file.Write(out)) {
        if (AskRetry(*this, kMsgWriteFailed) != IDRETRY) return false;
      }
      out.clear();
      return true;
    };
    for (long long r = 0; r < rows && !cancelled; ++r) {
      for (long long c = 0; c < columns && !cancelled; ++c) {
        if (list) {
          if (options->bWithLabels == 1) {
            AppendCell(out, next(), quote);
            out += delimiter;
            AppendCell(out, next(), quote);
            out += delimiter;
          }
          for (int v = 0; v < values; ++v) {
            if (v) out += delimiter;
            AppendCell(out, next(), quote);
          }
          out += "\r\n";
        } else {
          AppendCell(out, next(), false);
          if (c + 1 < columns) out += '\t';
        }
        if (!flush()) cancelled = true;
      }
      if (!list && !cancelled) out += "\r\n";
    }
  } catch (const std::bad_alloc&) {
    cancelled = true;
  } catch (const CMemoryException&) {
    cancelled = true;
  }
  if (cancelled) {
    file.Discard();
    EndWaitCursor();
    cleanUp();
    return;
  }

  if (toFile) {
    bool ok = false;
    for (;;) {
      if (file.Write(out)) {
        out.clear();
        if (file.Commit()) {
          ok = true;
          break;
        }
        // The temporary file is gone with a failed commit and the text with it.
        break;
      }
      if (AskRetry(*this, kMsgWriteFailed) != IDRETRY) break;
    }
    if (!ok) file.Discard();
    EndWaitCursor();
    if (ok) *status = 1;
    cleanUp();
    return;
  }

  // The clipboard: the text, one zero byte, the rest of the block zero.
  const size_t blockSize = std::max<size_t>(out.size() + 1, static_cast<size_t>(std::max(plannedSize, 1LL)));
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, blockSize);
  char* p = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
  if (!p) {
    if (block) GlobalFree(block);
    EndWaitCursor();
    cleanUp();
    return;
  }
  std::memcpy(p, out.data(), out.size());
  p[out.size()] = '\0';
  GlobalUnlock(block);
  bool placed = false;
  if (OpenClipboard(m_hWnd && IsWindow(m_hWnd) ? m_hWnd : 0)) {
    EmptyClipboard();
    placed = SetClipboardData(CF_TEXT, block) != 0;
    CloseClipboard();
  }
  if (!placed) GlobalFree(block);
  EndWaitCursor();
  if (placed) *status = 1;
  cleanUp();
}

// ---- number texts of the chart types' exports ----

namespace zu::chartbase {

void LocalizeDecimal(RBaseEnt& chart, std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  chart.LocalizeDecimalPoint(buffer.data());
  text = buffer.data();
}

std::string ExportNumber(RBaseEnt& chart, double value, bool maxPrecision,
                         const char* maxFormat, int maxLength) {
  std::string format = maxPrecision ? maxFormat : static_cast<const char*>(chart.m_szNumberFormat);
  if (format.empty()) {
    // Before the first reinitialization the format follows the host's precision.
    const int precision = chart.m_nPrecision < 0 ? 0 : chart.m_nPrecision > 7 ? 7 : chart.m_nPrecision;
    format = "%." + std::to_string(precision) + "f";
  }
  char buffer[64];
  const int size = std::clamp(maxLength, 1, 63) + 1;
  std::snprintf(buffer, static_cast<size_t>(size), format.c_str(), value);
  std::string text = buffer;
  LocalizeDecimal(chart, text);
  return text;
}

}  // namespace zu::chartbase

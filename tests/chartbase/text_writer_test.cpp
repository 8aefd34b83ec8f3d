// The text export's pool and writer: the joined bytes of both styles, the bounds of the walk,
// long texts, files written in pieces and the failure paths that must leave nothing behind.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "chartbase/TextExport.h"
#include "platform/user/user.h"

namespace {

// Runs the export's text pool and its writer through an RBaseEnt and compares the bytes that come
// out. A test describes the shape with Record, fills the pool with Append, then has
// WriteExportText join the texts for the clipboard or for a file. A write uses up both the pool
// and the record's lists, so the next write needs a new Record and a new Append. The status int
// goes in as 1 and comes back as the result. The chart, the clipboard and the modal hook are reset
// around each test.
std::string TempDir() {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  base += "/text_writer";
  // Makes one level only and ignores the result: an existing directory is fine, but the base
  // directory must already be there.
  mkdir(base.c_str(), 0777);
  return base;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

// Every name in the directory (to see that no temporary file stays).
int EntriesIn(const std::string& dir) {
  int n = 0;
  // The -A option counts hidden names but not "." and "..", so a leftover file with a leading dot
  // is seen too.
  std::string cmd = "ls -A '" + dir + "' | wc -l";
  if (FILE* p = popen(cmd.c_str(), "r")) {
    // Output that is not a number gives -1, which cannot pass for a real count; a failed popen
    // leaves 0.
    if (fscanf(p, "%d", &n) != 1) n = -1;
    pclose(p);
  }
  return n;
}

// The CF_TEXT block as bytes, the whole block.
std::string ClipboardBlock() {
  // Stays empty when the clipboard cannot be opened, holds no CF_TEXT or gives no pointer, so an
  // empty answer means that no text was found.
  std::string out;
  if (!OpenClipboard(0)) return out;
  HANDLE h = GetClipboardData(CF_TEXT);
  if (h) {
    const char* p = static_cast<const char*>(GlobalLock(h));
    // GlobalSize is the size of the block, not of the text, so the zero byte and whatever follows
    // it are kept for the tests to check.
    if (p) out.assign(p, GlobalSize(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

class TextWriter : public ::testing::Test {
 protected:
  // The clipboard is emptied as well, otherwise a block left by an earlier test could pass for
  // this test's output.
  void SetUp() override {
    chart_ = std::make_unique<RBaseEnt>();
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
  }
  void TearDown() override {
    // Cleared first because the hook's user pointer refers to a local variable of the test body,
    // which has ended by now.
    HostSetModalHook(nullptr, nullptr);
    chart_.reset();
    zu::user::ResetForTests();
  }

  // A record as the runner leaves it: rows and columns 0 .. n - 1.
  TextExportOptions Record(int rows, int columns, bool list, bool labels, int valuesPerItem = 1,
                           int styleOption = 0) {
    TextExportOptions o{};
    // On the heap because the writer takes the lists over: the tests find the pointers null after
    // a write.
    o.pnSelSubsets = new int[1]();
    o.pnSelPoints = new int[1]();
    o.pRowIndexes = new NCUIntArray;
    o.pColumnIndexes = new NCUIntArray;
    for (int i = 0; i < rows; ++i) o.pRowIndexes->Add(static_cast<UINT>(i));
    for (int i = 0; i < columns; ++i) o.pColumnIndexes->Add(static_cast<UINT>(i));
    o.bListStyle = list ? 1 : 0;
    o.bWithLabels = labels ? 1 : 0;
    o.nStyleOption = styleOption;
    o.nValuesPerItem = valuesPerItem;
    o.bRowsAreSubsets = 1;
    // Only a table with labels has a header row and column. A 2 x 3 table then takes 3 x 4 = 12
    // texts, the corner cell included; a list carries its labels in every line and counts no
    // header.
    const int header = !list && labels ? 1 : 0;
    o.nHeaderRows = o.nHeaderColumns = header;
    return o;
  }

  void Append(const std::vector<std::string>& texts) {
    // A failed ASSERT leaves only this helper, not the calling test. The texts go in line by line,
    // since the writer finds a cell's text by its position in the pool.
    ASSERT_TRUE(chart_->OpenExportTextPool());
    for (const std::string& t : texts) chart_->AppendExportText(t.c_str());
  }

  // Writes the pool to the clipboard; answers the status and the text before the zero byte.
  int ToClipboard(TextExportOptions& o, std::string* text) {
    // Must be 1 on entry, because any other value makes the writer skip the output.
    int status = 1;
    chart_->WriteExportText(FALSE, nullptr, &status, &o);
    // An empty block has no zero byte; find then gives npos and the text comes out empty instead
    // of failing.
    const std::string block = ClipboardBlock();
    *text = block.substr(0, block.find('\0'));
    return status;
  }

  std::unique_ptr<RBaseEnt> chart_;
};

// One export: its shape, the pool's texts in order and the full output. A list takes, for each
// pair of row and column, two labels if they are on plus valuesPerItem values, so the labelled 1 x
// 2 list needs 2 x 3 = 6 texts. Style option 0 separates with tabs, 1 with commas.
struct StyleCase {
  const char* name;
  int rows, columns;
  bool list, labels;
  int valuesPerItem, styleOption;
  std::vector<std::string> texts;
  std::string expected;
};

// The record's shape, not the number of texts, sets how far the walk goes. Three texts in a 2 x 2
// table still give four cells, the last one empty, and two list items without values still give
// two line ends.
TEST_F(TextWriter, JoinsTheTextsOfEachStyleWithItsSeparatorsAndLineEnds) {
  const StyleCase cases[] = {
      {"table 2 x 3 without labels", 2, 3, false, false, 1, 0,
       {"a", "b", "c", "d", "e", "f"},
       "a\tb\tc\r\nd\te\tf\r\n"},
      {"table with labels: header row and column", 2, 3, false, true, 1, 0,
       {" ", "P1", "P2", "P3", "S1", "1", "2", "3", "S2", "4", "5", "6"},
       " \tP1\tP2\tP3\r\nS1\t1\t2\t3\r\nS2\t4\t5\t6\r\n"},
      {"list with labels, comma, one value", 1, 2, true, true, 1, 1,
       {"S1", "P1", "10", "S1", "P2", "20"},
       "S1,P1,10\r\nS1,P2,20\r\n"},
      {"list without labels, tab, two values", 1, 2, true, false, 2, 0,
       {"1", "10", "2", "20"},
       "1\t10\r\n2\t20\r\n"},
      {"list with nothing per item gives empty lines", 1, 2, true, false, 0, 0, {}, "\r\n\r\n"},
      {"fewer texts than the shape: missing ones are empty", 2, 2, false, false, 1, 0,
       {"a", "b", "c"},
       "a\tb\r\nc\t\r\n"},
  };
  // All cases share one chart, so they also show that a released pool can be opened again.
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextExportOptions o = Record(c.rows, c.columns, c.list, c.labels, c.valuesPerItem, c.styleOption);
    Append(c.texts);
    std::string text;
    EXPECT_EQ(ToClipboard(o, &text), 1);
    EXPECT_EQ(text, c.expected);
    // The writer releases the pool and the record's lists in every case.
    EXPECT_EQ(chart_->m_hTextExport, 0u);
    EXPECT_EQ(chart_->m_hTextExport2, 0u);
    EXPECT_EQ(o.pRowIndexes, nullptr);
    EXPECT_EQ(o.pnSelSubsets, nullptr);
  }
}

// A quote mark alone is enough to quote a cell: the second text has no comma, yet it is wrapped
// and its inner quotes are doubled. Without quoting, "1,5" would read as two cells.
TEST_F(TextWriter, CommaListQuotesCellsThatHoldTheDelimiter) {
  TextExportOptions o = Record(1, 1, true, true, 1, 1);
  Append({"Sub, one", "say \"hi\"", "1,5"});
  std::string text;
  EXPECT_EQ(ToClipboard(o, &text), 1);
  EXPECT_EQ(text, "\"Sub, one\",\"say \"\"hi\"\"\",\"1,5\"\r\n");
  // Tab-delimited output is never quoted.
  TextExportOptions t = Record(1, 1, true, true, 1, 0);
  Append({"Sub, one", "say \"hi\"", "1,5"});
  EXPECT_EQ(ToClipboard(t, &text), 1);
  EXPECT_EQ(text, "Sub, one\tsay \"hi\"\t1,5\r\n");
}

TEST_F(TextWriter, ClipboardBlockEndsWithOneZeroAndIsZeroAfterIt) {
  TextExportOptions o = Record(1, 2, false, false);
  Append({"x", "y"});
  int status = 1;
  chart_->WriteExportText(FALSE, nullptr, &status, &o);
  EXPECT_EQ(status, 1);
  const std::string block = ClipboardBlock();
  ASSERT_GE(block.size(), 6u);
  // The length is given because the string constructor would otherwise stop at the zero byte: five
  // bytes of text and one terminator.
  EXPECT_EQ(block.substr(0, 6), std::string("x\ty\r\n\0", 6));
  // The block may be larger than the text; the search starts at the terminator, index 5, and must
  // meet nothing but zeros up to the end.
  EXPECT_EQ(block.find_first_not_of('\0', 5), std::string::npos);
}

TEST_F(TextWriter, AStatusOtherThanOneWritesNothingButStillReleases) {
  for (int status : {0, 2}) {
    TextExportOptions o = Record(1, 1, false, false);
    Append({"z"});
    // A copy, because the writer gets a pointer to it; the value must come back unchanged.
    int s = status;
    chart_->WriteExportText(FALSE, nullptr, &s, &o);
    EXPECT_EQ(s, status);
    EXPECT_TRUE(ClipboardBlock().empty());
    EXPECT_EQ(chart_->m_pTextExport, nullptr);
    EXPECT_EQ(o.pColumnIndexes, nullptr);
  }
}

TEST_F(TextWriter, PoolGrowsUntilATextLongerThanOneStepFits) {
  ASSERT_TRUE(chart_->OpenExportTextPool());
  const std::string longText(100000, 'q');  // three growth steps at once
  chart_->AppendExportText("head");
  chart_->AppendExportText(longText.c_str());
  chart_->AppendExportText("tail");
  EXPECT_EQ(chart_->m_nTextExportCount, 3);
  // Each text counts with its zero byte: 4 + 1, 100000 + 1 and 4 + 1, so 100011.
  EXPECT_EQ(chart_->m_nTextExportTotal, 5 + 100001 + 5);
  // More than 3072 bytes must still be free behind the used part after the last append.
  EXPECT_GT(chart_->m_nTextExportBlockSize, chart_->m_nTextExportUsed + 3072);
  EXPECT_EQ(chart_->GetExportTextLength(1), 100000);
  char small[8];
  EXPECT_STREQ(chart_->GetExportText(1, small, sizeof small), "qqqqqqq");  // cut, terminated
  EXPECT_STREQ(chart_->GetExportText(2, small, sizeof small), "tail");
  EXPECT_STREQ(chart_->GetExportText(3, small, sizeof small), "");  // none: empty
  // A bad index gives -1, which keeps it apart from an empty text of length 0.
  EXPECT_EQ(chart_->GetExportTextLength(-1), -1);
  // Nothing is written here, so the test has to release the pool that the writer would have
  // released.
  chart_->ReleaseExportTextPool();
}

TEST_F(TextWriter, ManyTextsGrowTheOffsetBlock) {
  ASSERT_TRUE(chart_->OpenExportTextPool());
  for (int i = 0; i < 5000; ++i) chart_->AppendExportText(std::to_string(i).c_str());
  EXPECT_EQ(chart_->m_nTextExportCount, 5000);
  // At four bytes an offset, 5000 texts fill 20000 bytes; the block must be larger than that by
  // more than one further entry.
  EXPECT_GT(chart_->m_nTextExportOffsetsSize, 4 * 5000 + 4);
  char out[16];
  EXPECT_STREQ(chart_->GetExportText(4999, out, sizeof out), "4999");
  // The first text must still be found after the block has grown, so growth has to keep the old
  // offsets.
  EXPECT_STREQ(chart_->GetExportText(0, out, sizeof out), "0");
  chart_->ReleaseExportTextPool();
}

TEST_F(TextWriter, AppendWithoutAnOpenPoolAppendsNothing) {
  // The answer 1 does not mean that the text was stored; only the count shows that it was not.
  EXPECT_EQ(chart_->AppendExportText("x"), 1);
  EXPECT_EQ(chart_->m_nTextExportCount, 0);
}

TEST_F(TextWriter, LargeFileIsWrittenInPiecesAndEqualsTheClipboardText) {
  const std::string dir = TempDir();
  const std::string path = dir + "/large.txt";
  // A file left by an earlier run could otherwise pass for this one's output.
  std::remove(path.c_str());
  std::vector<std::string> texts;
  for (int i = 0; i < 30000; ++i) texts.push_back("cell" + std::to_string(i));
  TextExportOptions toFile = Record(300, 100, false, false);
  Append(texts);
  int status = 1;
  chart_->WriteExportText(TRUE, path.c_str(), &status, &toFile);
  EXPECT_EQ(status, 1);
  const std::string file = ReadFile(path);
  // The cells hold 258890 bytes and the tabs and line ends 30300, together 289190, so the text is
  // well past two runs of 64999 bytes.
  EXPECT_GT(file.size(), 64999u * 2);

  TextExportOptions toClip = Record(300, 100, false, false);
  Append(texts);
  std::string clip;
  EXPECT_EQ(ToClipboard(toClip, &clip), 1);
  // The clipboard text serves as the reference: a byte lost or doubled where two pieces meet would
  // show here.
  EXPECT_EQ(file, clip);
  std::remove(path.c_str());
}

TEST_F(TextWriter, FileThatCannotBeOpenedAsksThenLeavesNothing) {
  // Never created, so every attempt to open the file fails, the retry included.
  const std::string dir = TempDir() + "/missing-dir";
  const std::string path = dir + "/out.txt";
  struct Seen {
    int boxes = 0;
    std::string text;
  } seen;
  HostSetModalHook(
      [](HWND modal, UINT kind, void* user) {
        if (kind != HOST_MODAL_MESSAGEBOX) return;
        auto* s = static_cast<Seen*>(user);
        // Counted before the answer is sent, so the first box sees 1 and gets Retry, and the
        // second gets Cancel.
        ++s->boxes;
        char text[512];
        GetWindowText(GetDlgItem(modal, 0xFFFF), text, sizeof text);
        s->text = text;
        // Retry once, then cancel.
        SendMessage(modal, WM_COMMAND, s->boxes == 1 ? IDRETRY : IDCANCEL, 0);
      },
      &seen);
  TextExportOptions o = Record(1, 1, false, false);
  Append({"x"});
  int status = 1;
  chart_->WriteExportText(TRUE, path.c_str(), &status, &o);
  EXPECT_EQ(status, 0);
  // The retry fails like the first attempt and asks again; the cancel ends the loop and sets the
  // status to 0.
  EXPECT_EQ(seen.boxes, 2);
  EXPECT_EQ(seen.text,
            "Error attempting to open file.  Make sure the drive door is closed, and  the "
            "destination disk is formatted and free of errors.");
  EXPECT_FALSE(Exists(path));
  EXPECT_EQ(chart_->m_hTextExport, 0u);
}

TEST_F(TextWriter, WriteFailureCancelledKeepsThePreviousFileAndNoTemporary) {
  const std::string dir = TempDir() + "/keep";
  // A directory of its own, so that the count of entries below sees nothing from other tests.
  mkdir(dir.c_str(), 0777);
  const std::string path = dir + "/old.txt";
  std::remove((dir + "/old.txt").c_str());
  { std::ofstream(path) << "previous"; }
  // Files may not grow past 70000 bytes: the first piece is written, the second fails.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // afterwards.
  small.rlim_cur = 70000;
  // By default this signal ends the process. Ignored, it lets the write past the limit fail with
  // an error that the writer can report.
  void (*oldSignal)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int boxes = 0;
  HostSetModalHook(
      [](HWND modal, UINT kind, void* user) {
        if (kind != HOST_MODAL_MESSAGEBOX) return;
        char text[512];
        GetWindowText(GetDlgItem(modal, 0xFFFF), text, sizeof text);
        // Only this message is counted, but every message box is cancelled, so an unexpected one
        // cannot hold up the test.
        if (std::string(text) == "Error writing information to disk.  Disk may be damaged.")
          ++*static_cast<int*>(user);
        SendMessage(modal, WM_COMMAND, IDCANCEL, 0);
      },
      &boxes);
  // 200 rows of 100 ten-byte cells make 220200 bytes with tabs and line ends, over three times the
  // limit.
  std::vector<std::string> texts(20000, "0123456789");
  TextExportOptions o = Record(200, 100, false, false);
  Append(texts);
  int status = 1;
  chart_->WriteExportText(TRUE, path.c_str(), &status, &o);
  // Limit and signal handling belong to the whole process, so both are put back before the checks
  // and the tests that follow.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(boxes, 1);
  // The old content survives although part of the new text was already written, so the target may
  // be replaced only once the output is complete.
  EXPECT_EQ(ReadFile(path), "previous");
  // The one entry is old.txt itself.
  EXPECT_EQ(EntriesIn(dir), 1);
  EXPECT_EQ(chart_->m_hTextExport, 0u);
}

TEST_F(TextWriter, NullFileNameForAFileIsRefused) {
  TextExportOptions o = Record(1, 1, false, false);
  Append({"x"});
  int status = 1;
  chart_->WriteExportText(TRUE, nullptr, &status, &o);
  EXPECT_EQ(status, 0);
  // The refusal must release the pool just as a finished write does.
  EXPECT_EQ(chart_->m_hTextExport, 0u);
}

}  // namespace

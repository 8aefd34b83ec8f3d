// ZUlaunchtextexport on every chart type: the dialog's choices taken through the modal hook,
// the bytes of each type's export against small fixtures, cancel, bad handles and names.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "props_fixture.h"

namespace {

// Carries orders into the dialog hook and observations back out: the hook writes seen and caption.
// The cases fill it by position, so the order of the members matters. {0, 1, 1, 1, 0} means list,
// comma, data and labels, the second data type and not maximum precision.
struct Choice {
  int style;      // 0 list, 1 table
  int second;     // list: 0 tab, 1 comma; table: 0 subsets as rows, 1 points as rows
  int labels;     // 1 data and labels
  int type;       // data type
  int precision;  // 1 maximum
  bool answer = true;
  // A text that is not empty switches the dialog to "Selected Data", even when it is a single
  // blank that selects no entry.
  std::string subsets, points;  // "Selected Data": the selected list entries
  int seen = 0;
  std::string caption;
};

// Clicks the chosen button of a radio group, as a person would.
void Pick(HWND dialog, std::initializer_list<int> group, int chosen) {
  // The choice is a position in the group and not a control id: with {1517, 1516}, 0 clicks 1517
  // and 1 clicks 1516. A position outside the group clicks nothing.
  int i = 0;
  for (int id : group)
    if (i++ == chosen) HostClick(GetDlgItem(dialog, id), 0, 4, 4);
}

// Clicks the list entries whose indexes the text gives, blank-separated.
void SelectEntries(HWND list, const std::string& indexes) {
  // strtol leaves end equal to p when no number remains, and that ends the loop; a text of one
  // blank therefore clicks nothing.
  const char* p = indexes.c_str();
  char* end = nullptr;
  for (long i = std::strtol(p, &end, 10); end != p; i = std::strtol(p, &end, 10)) {
    p = end;
    // The entry is scrolled into view first, since the click needs a point inside the visible part
    // of the list.
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
    RECT r{};
    // An index past the last entry has no rectangle and is skipped. The position in the text has
    // already moved on, so the loop still advances.
    if (SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)) == LB_ERR) continue;
    HostClick(list, 0, r.left + 2, r.top + 2);
  }
}

// The hook is called for modal windows in general. Anything but the dialog whose user data is 131
// is left alone and gets its default answer, as the message box about an unwritable file does.
void DriveTextDialog(HWND modal, UINT kind, void* user) {
  auto* c = static_cast<Choice*>(user);
  if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 131) return;
  // Counted before the early return, so a cancelled dialog is still known to have appeared.
  ++c->seen;
  char caption[128];
  GetWindowText(modal, caption, sizeof caption);
  c->caption = caption;
  if (!c->answer) return;  // nobody answers: the dialog cancels
  Pick(modal, {1517, 1516}, c->style);
  // The same member feeds a different radio group depending on the style chosen just above.
  if (c->style == 1) Pick(modal, {1519, 1520}, c->second);
  else Pick(modal, {1558, 1559}, c->second);
  Pick(modal, {1509, 1510}, c->labels);
  Pick(modal, {1526, 1527, 1528}, c->type);
  Pick(modal, {1521, 1522}, c->precision);
  if (!c->subsets.empty() || !c->points.empty()) {
    Pick(modal, {1507, 1508}, 1);
    SelectEntries(GetDlgItem(modal, 1505), c->subsets);
    SelectEntries(GetDlgItem(modal, 1506), c->points);
  }
  // OK comes last, because it ends the dialog with the choices made so far.
  HostClick(GetDlgItem(modal, IDOK), 0, 4, 4);
}

// Read in binary, as the exports end their lines with a carriage return and a line feed and are
// compared byte for byte. A missing fixture records a failure and yields an empty text, and the
// test goes on.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ZU_SOURCE_DIR) + "/tests/data/textexport/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An empty ZU_TEST_TMP counts as unset. The directory is not created here, so it has to exist
// before a test writes to it.
std::string TempPath(const char* name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  return base + "/" + name;
}

// Gives an empty text both when the clipboard cannot be opened and when it holds no text. The
// handle still belongs to the clipboard, so it is locked, copied and unlocked but not freed, and
// the copy is made before closing.
std::string ClipboardText() {
  std::string out;
  if (!OpenClipboard(0)) return out;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(h))) out = p;
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

class TextExport : public PropsTest {
 protected:
  void TearDown() override {
    // The hook holds a pointer to a Choice on the test's stack, so it must not outlive the test.
    HostSetModalHook(nullptr, nullptr);
    PropsTest::TearDown();
  }
  // A windowless object with two subsets of three points and set labels.
  int32_t MakeSmall(int32_t type) {
    const int32_t h = Make(type);
    // The counts come first, since the arrays below are sized by them: 2 subsets of 3 points make
    // 6 values.
    ZUnset(h, ZUP_nSUBSETS, 2);
    ZUnset(h, ZUP_nPOINTS, 3);
    // The first three values belong to "North" and the last three to "South", so a table with
    // subsets as rows starts with 1.500, 2.000, -3.250.
    const float y[] = {1.5f, 2.0f, -3.25f, 40.0f, 0.0f, 6.125f};
    const float x[] = {1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 30.0f};
    ZUvset(h, ZUP_faYDATA, y, 6);
    ZUvset(h, ZUP_faXDATA, x, 6);
    if (type == ZUOT_SGRAPH3D) {
      const float z[] = {7.0f, 8.0f, 9.0f, 7.5f, 8.5f, 9.5f};
      ZUvset(h, ZUP_faZDATA, z, 6);
    }
    ZUvsetcell(h, ZUP_szSUBSETLABELS, 0, "North");
    ZUvsetcell(h, ZUP_szSUBSETLABELS, 1, "South");
    ZUvsetcell(h, ZUP_szPOINTLABELS, 0, "Jan");
    ZUvsetcell(h, ZUP_szPOINTLABELS, 1, "Feb");
    ZUvsetcell(h, ZUP_szPOINTLABELS, 2, "Mar");
    Sent();
    return h;
  }
  // Runs one export to the clipboard with the dialog answered from c and returns the text. The
  // hook stays installed afterwards and keeps pointing at c, so a test may launch again with the
  // same choices as long as c is alive.
  std::string Export(int32_t h, Choice& c) {
    HostSetModalHook(DriveTextDialog, &c);
    // Emptied beforehand, so that an export that writes nothing cannot be mistaken for the text of
    // the previous one.
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    EXPECT_EQ(ZUlaunchtextexport(h, FALSE, nullptr), 1);
    return ClipboardText();
  }
};

struct TypeCase {
  int32_t type;
  const char* fixture;
  Choice choice;
};

TEST_F(TextExport, EveryTypeExportsItsCellsByteForByte) {
  const TypeCase cases[] = {
      {ZUOT_GRAPH, "graph_table_labels.txt", {1, 0, 1, 0, 0}},
      {ZUOT_GRAPH, "graph_list_pointnumbers_comma.txt", {0, 1, 1, 1, 0}},
      {ZUOT_GRAPH, "graph_table_points_as_rows_pointnumbers.txt", {1, 1, 0, 1, 0}},
      {ZUOT_SGRAPH, "sgraph_table_labels.txt", {1, 0, 1, 0, 0}},
      {ZUOT_SGRAPH, "sgraph_list_tab.txt", {0, 0, 0, 0, 1}},
      {ZUOT_PGRAPH, "pgraph_list_labels_tab.txt", {0, 0, 1, 0, 0}},
      {ZUOT_PIECHART, "pie_table_percent.txt", {1, 0, 1, 1, 0}},
      {ZUOT_PIECHART, "pie_list_values_max.txt", {0, 1, 1, 0, 1}},
      {ZUOT_SGRAPH3D, "sgraph3d_table_labels.txt", {1, 0, 1, 0, 0}},
      {ZUOT_SGRAPH3D, "sgraph3d_list_comma.txt", {0, 1, 0, 0, 0}},
  };
  // Taken by copy because the hook writes into the choice while the table is constant.
  for (TypeCase c : cases) {
    SCOPED_TRACE(c.fixture);
    const int32_t h = MakeSmall(c.type);
    const std::string text = Export(h, c.choice);
    EXPECT_EQ(c.choice.seen, 1);
    EXPECT_EQ(text, Fixture(c.fixture));
    // Writing comes after the comparison, so a run that changes a fixture still reports the
    // mismatch with the old one.
    if (std::getenv("ZU_WRITE_FIXTURES")) {
      std::ofstream(std::string(ZU_SOURCE_DIR) + "/tests/data/textexport/" + c.fixture, std::ios::binary)
          << text;
    }
  }
}

LRESULT GalleryHostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// A value of the export against the cell's value: the maximum precision writes six
// significant digits (or six decimals).
bool SameValue(const std::string& text, double want) {
  char* end = nullptr;
  const double got = std::strtod(text.c_str(), &end);
  // The whole field has to be a number: an empty field, or one with trailing characters such as a
  // percent sign, does not match.
  if (end == text.c_str() || *end != '\0') return false;
  // The relative part covers rounding to six digits: 1234567 written as 1.23457e+06 is off by 3,
  // and about 12.3 is allowed. The absolute part covers values near zero.
  return std::fabs(got - want) <= 1e-6 + 1e-5 * std::fabs(want);
}

// Every gallery chart's export, one item a line with the values its type writes: Graph Y;
// SGraph and PGraph X and Y (X a date text in date mode, not compared); PieChart X; SGraph3D
// X, Z and Y, or Y alone for bars. Each line is compared with the values ZUvget reads for its
// cell.
TEST_F(TextExport, EveryGalleryChartExportsEveryValueZUvgetReads) {
  WNDCLASS wc{};
  wc.lpfnWndProc = GalleryHostProc;
  wc.lpszClassName = "ZuTextGalleryHost";
  RegisterClass(&wc);
  HWND host = CreateWindowEx(0, "ZuTextGalleryHost", "host", WS_OVERLAPPED, 0, 0, 640, 480, 0, 0, 0, nullptr);
  ASSERT_NE(host, HWND{});
  std::ifstream index(std::string(ZU_SOURCE_DIR) + "/docs/gallery/index.txt");
  int charts = 0;
  for (std::string line; std::getline(index, line);) {
    // The name ends at the first tab; a line without one is taken whole.
    const std::string name = line.substr(0, line.find('\t'));
    if (name.empty() || name.rfind("dialog-", 0) == 0) continue;
    SCOPED_TRACE(name);
    const RECT r{0, 0, 640, 480};
    const int32_t h = ZUcreatefromfile((std::string(ZU_SOURCE_DIR) + "/docs/gallery/" + name + ".zuc").c_str(), host,
                                       &r, 100 + charts);
    ASSERT_NE(h, 0);
    made_.push_back(h);
    ++charts;
    const int32_t type = ZUnget(h, ZUP_nOBJECTTYPE);
    const int32_t subsets = ZUnget(h, ZUP_nSUBSETS), points = ZUnget(h, ZUP_nPOINTS);
    auto values = [&](int32_t property) {
      // A call with a null pointer asks for the number of values and the second call fills the
      // vector. A negative answer is treated as no values.
      std::vector<float> v(static_cast<size_t>(std::max(ZUvget(h, property, nullptr), 0)));
      if (!v.empty()) ZUvget(h, property, v.data());
      return v;
    };
    const std::vector<float> x = values(ZUP_faXDATA), y = values(ZUP_faYDATA), z = values(ZUP_faZDATA);
    std::vector<const std::vector<float>*> listed;
    if (type == ZUOT_GRAPH) listed = {&y};
    if (type == ZUOT_SGRAPH || type == ZUOT_PGRAPH) listed = {&x, &y};
    if (type == ZUOT_PIECHART) listed = {&x};
    // The order inside the braces is the order of the fields on an exported line. The type is
    // spelled out because a conditional expression cannot take bare brace lists.
    if (type == ZUOT_SGRAPH3D) listed = ZUnget(h, ZUP_nPOLYGONMODE) == 2 ? decltype(listed){&y} : decltype(listed){&x, &z, &y};
    ASSERT_FALSE(listed.empty()) << type;
    const bool dates = (type == ZUOT_SGRAPH || type == ZUOT_PGRAPH) && ZUnget(h, ZUP_nDATETIMEMODE) != 0;
    const bool bySubset = ZUnget(h, ZUP_nDATAORDER) != 0;

    Choice c{0, 0, 0, 0, 1};  // list, tab, data only, the first data type, maximum precision
    const std::string text = Export(h, c);
    std::istringstream lines(text);
    int item = 0, mismatches = 0;
    for (std::string row; std::getline(lines, row); ++item) {
      // getline removes the line feed but leaves the carriage return of the pair.
      if (!row.empty() && row.back() == '\r') row.pop_back();
      // The list goes through the points of one subset before the next. With 4 subsets of 5
      // points, item 7 is subset 1, point 2; its value sits at 1 * 5 + 2 = 7 when data is stored
      // by subset and at 2 * 4 + 1 = 9 when stored by point.
      const int s = item / points, p = item % points;
      const size_t cell = bySubset ? static_cast<size_t>(s) * points + p : static_cast<size_t>(p) * subsets + s;
      std::vector<std::string> fields;
      for (size_t at = 0;; ++at) {
        const size_t tab = row.find('\t', at);
        // On the last field tab is npos, and the huge length is cut to the rest of the line. The
        // loop's own increment then steps over each tab found.
        fields.push_back(row.substr(at, tab - at));
        if (tab == std::string::npos) break;
        at = tab;
      }
      bool same = fields.size() == listed.size() && cell < listed.front()->size();
      for (size_t k = 0; same && k < listed.size(); ++k)
        if (!(dates && listed[k] == &x)) same = SameValue(fields[k], (*listed[k])[cell]);
      // The first three bad lines are printed and the rest just counted, which keeps a wholly
      // wrong chart from flooding the log.
      if (!same && ++mismatches <= 3) ADD_FAILURE() << "item " << item << ": " << row;
    }
    EXPECT_EQ(item, subsets * points);
    EXPECT_EQ(mismatches, 0);
  }
  // Without this, an index that cannot be opened would run no charts and pass.
  EXPECT_GE(charts, 20);  // the index was read
  DestroyWindow(host);
}

TEST_F(TextExport, SelectedDataExportsTheChosenEntriesAndNothingSelectedMeansAll) {
  const int32_t h = MakeSmall(ZUOT_GRAPH);
  Choice c{1, 0, 0, 0, 0};
  c.subsets = "1";
  // Clicking 2 before 0 does not change the output order: subset 1 gives 40.000 and then 6.125,
  // while entry 7 does not exist among three points.
  c.points = "2 0 7";  // out of range entries are dropped, the list is ascending
  EXPECT_EQ(Export(h, c), "40.000\t6.125\r\n");
  Choice all{1, 0, 0, 0, 0};
  // The blank turns "Selected Data" on without clicking any entry.
  all.subsets = " ";
  all.points = " ";
  EXPECT_EQ(Export(h, all), "1.500\t2.000\t-3.250\r\n40.000\t0.000\t6.125\r\n");
}

TEST_F(TextExport, CommaListQuotesNumbersThatCarryADecimalComma) {
  const int32_t h = MakeSmall(ZUOT_SGRAPH);
  // Set on the object itself, so the result does not hang on the locale values the library started
  // with.
  std::strcpy(zu::registry::Find(h)->m_szDecimalSep, ",");
  Choice c{0, 1, 0, 0, 0};
  EXPECT_EQ(Export(h, c).substr(0, 28), "\"1,000\",\"1,500\"\r\n\"2,000\",\"2,");
  // With a tab between the fields a decimal comma is not ambiguous, so the same numbers come
  // without quotes.
  Choice tab{0, 0, 0, 0, 0};
  EXPECT_EQ(Export(h, tab).substr(0, 13), "1,000\t1,500\r\n");
}

TEST_F(TextExport, DialogCaptionNamesTheChart) {
  const int32_t h = MakeSmall(ZUOT_GRAPH);
  ZUszset(h, ZUP_szMAINTITLE, "Rainfall");
  Choice c{1, 0, 1, 0, 0};
  Export(h, c);
  EXPECT_EQ(c.caption, "Export Rainfall");
}

TEST_F(TextExport, FileEqualsTheClipboardTextWithoutItsZero) {
  for (int32_t type : kObjectTypes) {
    SCOPED_TRACE(type);
    const int32_t h = MakeSmall(type);
    Choice c{1, 0, 1, 0, 0};
    const std::string clip = Export(h, c);
    const std::string path = TempPath("text_export_file.txt");
    // Removed first, so that a file from an earlier run cannot satisfy the comparison.
    std::remove(path.c_str());
    // The hook that Export installed is still in place and answers this second dialog with the
    // same choices.
    EXPECT_EQ(ZUlaunchtextexport(h, TRUE, path.c_str()), 1);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), clip);
    std::remove(path.c_str());
  }
}

TEST_F(TextExport, CancelWritesNothingAndAnswersTheDialogsResult) {
  for (int32_t type : kObjectTypes) {
    SCOPED_TRACE(type);
    const int32_t h = MakeSmall(type);
    Choice c{1, 0, 1, 0, 0};
    c.answer = false;
    HostSetModalHook(DriveTextDialog, &c);
    const std::string path = TempPath("text_export_cancel.txt");
    std::remove(path.c_str());
    // Cancelling gives IDCANCEL, which a caller can tell from the 0 of a failed export.
    EXPECT_EQ(ZUlaunchtextexport(h, TRUE, path.c_str()), IDCANCEL);
    EXPECT_EQ(c.seen, 1);
    struct stat st{};
    // stat must fail: naming a file is not enough to create it when the dialog is cancelled.
    EXPECT_NE(stat(path.c_str(), &st), 0);
  }
}

TEST_F(TextExport, BadInputGetsTheFailureResultAndItsMessage) {
  EXPECT_EQ(ZUlaunchtextexport(987654, FALSE, nullptr), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  // A file export without a name is refused before the dialog.
  struct NameCase {
    int32_t type;
    const char* message;
  } cases[] = {
      {ZUOT_GRAPH, "ZODORODU.DLL Null pointer to lpszFilename."},
      {ZUOT_PIECHART, "ZODORODU.DLL Null pointer to lpszFilename."},
      {ZUOT_SGRAPH, "ZODORODU.DLL Object data is invalid or missing."},
      {ZUOT_PGRAPH, "ZODORODU.DLL Object data is invalid or missing."},
      {ZUOT_SGRAPH3D, "ZODORODU.DLL Object data is invalid or missing."},
  };
  for (const NameCase& c : cases) {
    const int32_t h = MakeSmall(c.type);
    Choice choice{1, 0, 1, 0, 0};
    HostSetModalHook(DriveTextDialog, &choice);
    EXPECT_EQ(ZUlaunchtextexport(h, TRUE, nullptr), 0);
    // The hook is ready to answer, so a count of 0 shows that the dialog was not opened at all.
    EXPECT_EQ(choice.seen, 0);
    EXPECT_TRUE(SentOnly(c.message)) << c.type;
  }
}

TEST_F(TextExport, MissingDirectoryLeavesNoFileAndAnswersZero) {
  const int32_t h = MakeSmall(ZUOT_GRAPH);
  Choice c{1, 0, 1, 0, 0};
  HostSetModalHook(DriveTextDialog, &c);  // the message box is left to its default, Cancel
  const std::string path = TempPath("no-such-dir/out.txt");
  // The dialog itself is answered with OK and the failure comes on writing, so the result is 0 and
  // not IDCANCEL.
  EXPECT_EQ(ZUlaunchtextexport(h, TRUE, path.c_str()), 0);
  struct stat st{};
  EXPECT_NE(stat(path.c_str(), &st), 0);
}

}  // namespace

namespace zu::test {
namespace {

TEST_F(TextExport, PieShareOfAPieThatSumsToZeroIsZeroPercent) {
  const int32_t h = MakeSmall(ZUOT_PIECHART);
  // The first pie sums to 4, so its slices are 25, 75 and 0 percent. The second sums to 0 and its
  // cells read a bare "0%", unlike the "0.000%" of an empty slice in a pie that has a total.
  const float x[] = {1.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  ZUvset(h, ZUP_faXDATA, x, 6);
  Choice c{1, 0, 0, 1, 0};
  EXPECT_EQ(Export(h, c), "25.000%\t75.000%\t0.000%\r\n0%\t0%\t0%\r\n");
}


TEST_F(TextExport, StackedPercentCellsAreSharesOfThePointsTotal) {
  const int32_t h = MakeSmall(ZUOT_GRAPH);
  // Stored by subset, so the rows are 1, 3, 0 and 3, 1, 0. Point 0 totals 4 and splits into 25 and
  // 75 percent; a point without a total gives 0.000%, with its decimals.
  const float y[] = {1.0f, 3.0f, 0.0f, 3.0f, 1.0f, 0.0f};  // point 2 sums to 0
  ZUvset(h, ZUP_faYDATA, y, 6);
  ZUnset(h, ZUP_nNOSTACKEDDATA, 0);
  ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_BARSTACKEDPERCENT);
  ZUnset(h, ZUP_nDATAORDER, 1);
  ZUreinitialize(h);
  ZUresetimage(h, 400, 300);
  // The data type is the first one, so the percentages come from the plotting method and not from
  // the dialog.
  Choice c{1, 0, 0, 0, 0};
  EXPECT_EQ(Export(h, c), "25.000%\t75.000%\t0.000%\r\n75.000%\t25.000%\t0.000%\r\n");
}

TEST_F(TextExport, SGraphDateCellsAndANullX) {
  const int32_t h = MakeSmall(ZUOT_SGRAPH);
  // 1 January 2024 9:00, 2 January 2024 and a null X.
  const double null = -99999.0;
  ZUvset(h, ZUP_dNULLDATAVALUEX, &null, 0);
  // The whole part is the day and the fraction the time: 0.375 of 24 hours is 9:00.
  const float x[] = {45292.375f, 45293.0f, -99999.0f, 45294.0f, 45295.5f, 45296.0f};
  ZUvset(h, ZUP_faXDATA, x, 6);
  ZUnset(h, ZUP_nDATETIMEMODE, 1);
  ZUnset(h, ZUP_nDATAORDER, 1);
  auto* o = zu::registry::Find(h);
  // Date and time formats are fixed on the object, so the expected text does not depend on the
  // start-up locale. With no leading zero the hour reads 9:00 and not 09:00.
  o->m_nDateOrder = 0;
  std::strcpy(o->m_szDateSep, "/");
  std::strcpy(o->m_szTimeSep, ":");
  o->m_nTimeLeadingZero = 0;
  Choice c{1, 0, 0, 0, 0};
  const std::string text = Export(h, c);
  EXPECT_EQ(text.substr(0, text.find('\t')), "1/1/2024 9:00, 1.500");
  // A null X is written as a plain number even in date mode, beside its Y value in the same cell.
  EXPECT_NE(text.find("-99999.000, -3.250"), std::string::npos) << text;
}

}  // namespace
}  // namespace zu::test

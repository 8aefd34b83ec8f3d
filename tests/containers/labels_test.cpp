// CLabelArray: default labels, tab joining and splitting, shifting, the serialized form;
// CTrimString.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "containers/CLabelArray.h"
#include "containers/CTrimString.h"
#include "afx/archive_fixtures.h"

namespace {

using zu::test::Bytes;
using zu::test::Hex;
using zu::test::Loader;
using zu::test::Store;
using zu::test::ToHex;

std::vector<std::string> Labels(const CLabelArray& a) {
  std::vector<std::string> out;
  for (int i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i).str());
  return out;
}

std::string Tabbed(const CLabelArray& a) {
  std::string buf(static_cast<size_t>(a.GetTabbedLength()) + 4, '#');
  a.GetTabbed(buf.data());
  return buf;  // the trailing '#' show that nothing follows the last tab
}

class SubsetLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    a.SetPrefix("Subset ");
    a.Add("A");
    a.Add("B");
  }
  CLabelArray a;
};

TEST_F(SubsetLabels, OwnTextsDefaultsAndEmpty) {
  EXPECT_EQ(a.GetLabel(1), "B");
  EXPECT_EQ(a.GetLabel(2), "Subset 3");
  EXPECT_EQ(a.GetLabel(-1), "");
  EXPECT_EQ(a.GetAt(2), "");  // the guarded element access gives no default label
  EXPECT_EQ(a.GetAt(-1), "");
  a.SetAt(5, "x");
  a.SetAt(-1, "x");
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"A", "B"}));
  a.SetAt(0, "Z");
  EXPECT_EQ(a.GetLabel(0), "Z");
}

TEST_F(SubsetLabels, CountOverrideAddsDefaultLabelsToTheTabbedText) {
  EXPECT_EQ(Tabbed(a), "A\tB\t####");
  a.SetCountOverride(4);
  EXPECT_EQ(a.GetTabbedLength(), 22);
  EXPECT_EQ(Tabbed(a), "A\tB\tSubset 3\tSubset 4\t####");
  std::string range(30, '#');
  a.GetTabbedRange(range.data(), 1, 2);
  EXPECT_EQ(range.substr(0, 12), "B\tSubset 3\t#");
}

TEST(LabelArray, TabbedLengthMatchesTheTabbedText) {
  // Counts that cross digit boundaries, with short and overlong prefixes.
  struct Case { const char* prefix; int stored; int count; };
  const Case cases[] = {{"", 0, 9}, {"P", 3, 10}, {"Point ", 2, 1234}, {"", 5, 3},
                        {"", 0, 0}, {nullptr, 1, 101}};
  for (const Case& c : cases) {
    CLabelArray a;
    std::string longPrefix(130, 'q');
    a.SetPrefix(c.prefix ? c.prefix : longPrefix.c_str());
    for (int i = 0; i < c.stored; ++i) a.Add(std::string(static_cast<size_t>(i), 'x').c_str());
    a.SetCountOverride(c.count);
    std::string text = Tabbed(a);
    size_t end = text.find_last_not_of('#');
    size_t written = end == std::string::npos ? 0 : end + 1;
    EXPECT_EQ(static_cast<size_t>(a.GetTabbedLength()), written) << c.count;
  }
}

TEST(LabelArray, HugeCountOverrideAnswersQuickly) {
  CLabelArray a;
  a.SetPrefix("Subset ");
  a.SetCountOverride(2000000000);
  // Far beyond INT_MAX bytes: the length stops at the last whole label that fits.
  const int capped = a.GetTabbedLength();
  EXPECT_LE(capped, INT_MAX);
  EXPECT_GT(capped, INT_MAX - 20);  // no label is longer than 18 bytes here
  EXPECT_EQ((static_cast<int64_t>(capped) - 9 * 9 - 90 * 10 - 900 * 11 - 9000 * 12 - 90000 * 13 -
             900000 * 14 - 9000000 * 15 - 90000000 * 16) % 17,
            0);  // only whole 17-byte labels ("Subset " and 9 digits, a tab) after the 8-digit ones
  a.SetCountOverride(100000);
  int64_t want = 0;
  for (int64_t d = 1, lo = 1; d <= 6; ++d, lo *= 10) {
    int64_t hi = d == 6 ? 100000 : lo * 10 - 1;
    want += (hi - lo + 1) * (7 + d + 1);
  }
  EXPECT_EQ(a.GetTabbedLength(), want);
}

TEST(LabelArray, DefaultLabelWithoutPrefixAndWithAnOverlongOne) {
  CLabelArray a;
  EXPECT_EQ(a.GetLabel(4), "5");
  a.SetPrefix(std::string(200, 'p').c_str());
  CString label = a.GetLabel(1233);
  EXPECT_EQ(label.GetLength(), 127);  // the 128-byte buffer, the number kept whole
  EXPECT_EQ(label.Right(4), "1234");
  // A UTF-8 prefix is cut at a character boundary.
  std::string e(200, '\0');
  for (size_t i = 0; i < e.size(); i += 2) { e[i] = '\xC3'; e[i + 1] = '\xA9'; }
  a.SetPrefix(e.c_str());
  label = a.GetLabel(99999);  // six digits: 121 bytes are left, cut back to 120
  EXPECT_EQ(label.GetLength(), 126);
  EXPECT_EQ(label.Right(6), "100000");
}

struct SplitCase {
  const char* text;
  int count;
  std::vector<std::string> want;
};

TEST(LabelArray, SetTabbed) {
  const SplitCase cases[] = {
      {"x\t\ty", 3, {"x", "y"}},          // a run of tabs is one separator; size cut to tokens
      {"", 3, {"", "", ""}},               // no token: count empty labels
      {"\t\t", 2, {"", ""}},
      {"\ta\tb\tc\t", 2, {"a", "b"}},     // leading and trailing tabs ignored; extra tokens dropped
      {"one", 0, {}},
      {"a b\tc", 2, {"a b", "c"}},
  };
  for (const SplitCase& c : cases) {
    CLabelArray a;
    a.Add("old");
    a.SetTabbed(c.text, c.count);
    EXPECT_EQ(Labels(a), c.want) << "text \"" << c.text << "\" count " << c.count;
  }
  CLabelArray keep;
  keep.Add("old");
  keep.SetTabbed("a", -1);
  EXPECT_EQ(Labels(keep), (std::vector<std::string>{"old"}));
  keep.SetTabbed(nullptr, 2);
  EXPECT_EQ(Labels(keep), (std::vector<std::string>{"", ""}));
}

TEST(LabelArray, SetTabbedRange) {
  struct Case { const char* text; int start, count; std::vector<std::string> want; };
  const Case cases[] = {
      {"p\tq", 1, 3, {"a", "p", "q"}},                 // tokens ran out: size cut to 3
      {"p\tq\tr\ts", 1, 2, {"a", "p", "q", "d", "e"}},  // further tokens ignored
      {"", 6, 2, {"a", "b", "c", "d", "e", "", "", ""}},  // growth only
      {"z", 4, 1, {"a", "b", "c", "d", "z"}},
  };
  for (const Case& c : cases) {
    CLabelArray a;
    for (const char* s : {"a", "b", "c", "d", "e"}) a.Add(s);
    a.SetTabbedRange(c.text, c.start, c.count);
    EXPECT_EQ(Labels(a), c.want) << c.text << " @" << c.start << "+" << c.count;
  }
}

TEST(LabelArray, ShiftInTabbedOverTheWholeArray) {
  struct Case { const char* text; int nNew; BOOL atEnd; std::vector<std::string> want; };
  const Case cases[] = {
      {"x\ty", 2, TRUE, {"c", "d", "x", "y"}},
      {"x\ty", 2, FALSE, {"x", "y", "a", "b"}},
      {"x", 2, TRUE, {"c", "d", "x", ""}},       // a label the text did not supply is empty
      {"x\ty", 4, TRUE, {"a", "b", "c", "d"}},   // nNew equal to the size: nothing
      {"x", 0, TRUE, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    CLabelArray a;
    for (const char* s : {"a", "b", "c", "d"}) a.Add(s);
    a.ShiftInTabbed(c.text, c.nNew, c.atEnd);
    EXPECT_EQ(Labels(a), c.want) << c.text << " new " << c.nNew;
  }
}

TEST(LabelArray, ShiftInTabbedInStepWithTheData) {
  // Two stored point labels, five points: the three missing labels keep the defaults they
  // showed, then the labels shift with the data.
  CLabelArray a;
  a.Add("a");
  a.Add("b");
  a.ShiftInTabbed("new", 1, TRUE, 5);
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"b", "3", "4", "5", "new"}));
  a.ShiftInTabbed("n1\tn2\tn3\tn4\tn5", 5, FALSE, 5);  // every label replaced
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"n1", "n2", "n3", "n4", "n5"}));
  a.ShiftInTabbed("x", 6, TRUE, 5);  // more than the points: nothing
  a.ShiftInTabbed("x", 1, TRUE, 3);  // labels beyond the points stay in place
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"n2", "n3", "x", "n4", "n5"}));
}

TEST(LabelArray, SerializedForm) {
  CLabelArray a;
  a.SetPrefix("Subset ");
  a.Add("A");
  a.Add("B");
  a.SetCountOverride(4);
  const std::string hex = "0200 01\"A\" 01\"B\" 04000000 07\"Subset \"";
  EXPECT_EQ(ToHex(Store([&](CArchive& ar) { a.Serialize(ar); })), ToHex(Hex(hex)));
  for (DWORD version : {0u, 3000u}) {
    Loader l(Hex(hex), version);
    CLabelArray b;
    b.Serialize(l.ar);
    EXPECT_EQ(Labels(b), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(b.GetCountOverride(), 4);
    EXPECT_EQ(b.GetPrefix(), "Subset ");
    EXPECT_TRUE(l.AtEnd());
  }
}

TEST(LabelArray, LoadsLongAndWideStrings) {
  std::string longText(300, 'L');
  // One 300-byte label (0xFF, WORD 300), one 16-bit label "Ω" (U+03A9), override -1, no prefix.
  Bytes b = Hex("0200 FF 2C01");
  b.insert(b.end(), longText.begin(), longText.end());
  Bytes rest = Hex("FF FEFF 01 A903 FFFFFFFF 00");
  b.insert(b.end(), rest.begin(), rest.end());
  Loader l(b, 3000);
  CLabelArray a;
  a.Serialize(l.ar);
  EXPECT_EQ(Labels(a), (std::vector<std::string>{longText, "\xCE\xA9"}));
  EXPECT_EQ(a.GetCountOverride(), -1);
  EXPECT_TRUE(a.GetPrefix().IsEmpty());
}

TEST(LabelArray, MoreThan65535LabelsStoreACountThatMatchesTheStrings) {
  CLabelArray a;
  a.SetSize(70000);
  a.SetAt(65534, "last kept");
  a.SetAt(65535, "dropped");
  a.SetCountOverride(7);
  a.SetPrefix("P");
  Bytes b = Store([&](CArchive& ar) { a.Serialize(ar); });
  Loader l(b, 3000);
  CLabelArray c;
  c.Serialize(l.ar);
  EXPECT_EQ(c.GetSize(), 65535);
  EXPECT_EQ(c.GetAt(65534), "last kept");
  EXPECT_EQ(c.GetCountOverride(), 7);  // the items behind the strings are still found
  EXPECT_EQ(c.GetPrefix(), "P");
  EXPECT_TRUE(l.AtEnd());
}

TEST(LabelArray, TruncatedStreamRaisesEndOfFile) {
  for (const char* hex : {"0300 01\"A\"", "FFFF", "0100 01\"A\" 0400", "0000 00000000"}) {
    SCOPED_TRACE(hex);
    Loader l(Hex(hex), 3000);
    CLabelArray a;
    EXPECT_THROW(a.Serialize(l.ar), CArchiveException);
  }
}

TEST(TrimString, TrimRightDropsTrailingBlanksAndControls) {
  struct Case { const char* in; const char* want; };
  const Case cases[] = {{"Title  ", "Title"}, {" lead", " lead"}, {"", ""},
                        {"a\t\r\n\x01 ", "a"}, {"x\xA0", "x\xA0"}, {"   ", ""}};
  for (const Case& c : cases) {
    CTrimString s(c.in);
    EXPECT_EQ(s.TrimRight(), c.want) << '"' << c.in << '"';
    EXPECT_EQ(s, c.in);  // the string itself is unchanged
  }
  CTrimString a(CString("copy")), b;
  b = a;
  EXPECT_EQ(b, "copy");
}

}  // namespace

namespace {

// Empty labels behind the stored ones are kept as a count: every call answers as if they
// were strings, and a label stored among them makes strings only up to itself.
TEST(LabelArray, EmptyLabelsAtTheEndCostNoStrings) {
  CLabelArray a;
  a.SetPrefix("P");
  a.Add("A");
  a.SetSize(10000000);
  a.SetAtGrow(12000000 - 1, "");
  a.Add("");
  EXPECT_EQ(a.GetSize(), 12000001);
  EXPECT_EQ(a.GetStoredCount(), 1);
  EXPECT_EQ(a.GetAt(0), "A");
  EXPECT_EQ(a.GetAt(5), "");
  EXPECT_EQ(a.GetLabel(12000000), "");
  EXPECT_EQ(a.GetLabel(12000001), "P12000002");
  EXPECT_EQ(a.GetTabbedBytes(), 2 + 12000000);
  EXPECT_EQ(a.GetTabbedBytes(12000003), 2 + 12000000 + 2 * 10);

  a.SetAt(3, "D");
  EXPECT_EQ(a.GetStoredCount(), 4);
  EXPECT_EQ(a.GetSize(), 12000001);
  a.SetSize(6);
  EXPECT_EQ(a.GetSize(), 6);
  std::string text(static_cast<size_t>(a.GetTabbedLength()) + 1, '#');
  a.GetTabbed(text.data());
  EXPECT_EQ(text, "A\t\t\tD\t\t\t#");
  // Stored with every label, as the strings would be.
  EXPECT_EQ(ToHex(Store([&](CArchive& ar) { a.Serialize(ar); })),
            ToHex(Hex("0600 01\"A\" 00 00 01\"D\" 00 00 00000000 01\"P\"")));
  EXPECT_EQ(a.ElementAt(5), "");
  EXPECT_EQ(a.GetStoredCount(), 6);
}

}  // namespace

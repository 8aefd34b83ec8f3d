// CString: slicing, searching, trimming, formatting in the C locale, buffers.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx/afx.h"

namespace {

// Checks CString results for ordinary input and for the edges: counts and positions out of range,
// a null pointer, empty text and text edited through a raw buffer. Most tests work on local
// strings and are independent of each other. The formatting test is the exception: it switches the
// numeric locale of the whole process through UseCommaLocale and has to put it back before it
// checks anything.
TEST(String, SlicesClampLikeTheFramework) {
  struct Case { const char* op; CString got; const char* want; };
  CString s("abcdef");
  // A negative count gives an empty string and one that is too large stops at the end. In
  // Mid(-3,2) the start is raised to 0 and the count stays 2, which gives "ab".
  const Case cases[] = {
      {"Left(2)", s.Left(2), "ab"},       {"Left(-1)", s.Left(-1), ""},
      {"Left(99)", s.Left(99), "abcdef"}, {"Right(2)", s.Right(2), "ef"},
      {"Right(99)", s.Right(99), "abcdef"}, {"Mid(2)", s.Mid(2), "cdef"},
      {"Mid(2,2)", s.Mid(2, 2), "cd"},    {"Mid(-3,2)", s.Mid(-3, 2), "ab"},
      {"Mid(5,9)", s.Mid(5, 9), "f"},     {"Mid(9)", s.Mid(9), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.op;
}

TEST(String, FindAndCompare) {
  CString s("a,b,,c");
  EXPECT_EQ(s.Find(','), 1);
  // The search begins at index 2, on the 'b', so it skips the comma at 1 and finds the one at 3.
  EXPECT_EQ(s.Find(',', 2), 3);
  EXPECT_EQ(s.Find(",,"), 3);
  EXPECT_EQ(s.Find('z'), -1);
  EXPECT_EQ(s.Find(',', 99), -1);
  EXPECT_EQ(s.ReverseFind(','), 4);
  EXPECT_EQ(CString("abc").Compare("abd"), -1);
  EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
  EXPECT_TRUE(CString("x") == "x");
  EXPECT_TRUE(CString("x") != CString("y"));
  EXPECT_TRUE(CString("a") < CString("b"));
}

TEST(String, ConcatenationAndEmpty) {
  CString s;
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_STREQ(static_cast<LPCSTR>(s), "");
  s += "ab";
  s += 'c';
  s += CString("d");
  EXPECT_EQ(s, "abcd");
  EXPECT_EQ(s.GetLength(), 4);
  EXPECT_EQ("<" + s + ">", "<abcd>");
  CString n(static_cast<LPCSTR>(nullptr));
  EXPECT_TRUE(n.IsEmpty());
  // Index 9 lies past the four characters and is answered with a null character.
  EXPECT_EQ(s.GetAt(9), '\0');
}

TEST(String, TrimForms) {
  CString a(" \t x y \r\n");
  // Trims the end alone; the space between x and y stays, and the leading blanks wait for
  // TrimLeft.
  a.TrimRight();
  EXPECT_EQ(a, " \t x y");
  a.TrimLeft();
  EXPECT_EQ(a, "x y");
  CString b("xxaxx");
  b.TrimLeft('x');
  EXPECT_EQ(b, "axx");
  b.TrimRight("x");
  EXPECT_EQ(b, "a");
  CString e;
  EXPECT_EQ(e.TrimRight(), "");
}

// Makes a German locale available to this process (compiled into the test directory when
// the system has none installed); false when no such locale can be had.
bool UseCommaLocale() {
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = std::string(dir && *dir ? dir : "/tmp") + "/locales";
  std::string cmd = "mkdir -p '" + base + "' && localedef -i de_DE -f UTF-8 '" + base +
                    "/de_DE.UTF-8' >/dev/null 2>&1";
  // A failing localedef does not settle the matter: if the locale directory exists, from this run
  // or an earlier one, it is still tried.
  if (std::system(cmd.c_str()) != 0 && std::system(("test -d '" + base + "/de_DE.UTF-8'").c_str()) != 0)
    return false;
  // The C library searches LOCPATH when a locale is loaded, so it has to be set before the next
  // setlocale call.
  setenv("LOCPATH", base.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(String, FormatIgnoresTheProcessLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the pointer refers to.
  std::string saved = old ? old : "C";
  const bool switched = UseCommaLocale();
  char probe[16];
  // Formats with the plain C function under the same locale, to prove that the switch took effect
  // and that Format had something to ignore.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  CString s;
  s.Format("%.3f|%d|%s", 1.5, -42, "t");
  // Restored before the checks, so the comma locale does not reach later tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(s, "1.500|-42|t");
  if (switched) {
    EXPECT_STREQ(probe, "1,5");  // the process locale really uses a decimal comma
  } else {
    GTEST_LOG_(INFO) << "no comma locale available; checked in the C locale only";
  }
  CString big;
  // The width of 300 makes the text longer than a small fixed buffer would hold: 299 zeros and the
  // 7.
  big.Format("%0300d", 7);
  EXPECT_EQ(big.GetLength(), 300);
  EXPECT_EQ(big.Right(2), "07");
}

TEST(String, GetBufferReleaseBuffer) {
  CString s("abc");
  // The argument asks for room for ten characters and the old text stays in place, so the five
  // letters copied in below fit.
  LPSTR p = s.GetBuffer(10);
  EXPECT_STREQ(p, "abc");
  std::strcpy(p, "hello");
  // Without an argument the new length is found from the terminator, so the buffer must hold one.
  s.ReleaseBuffer();
  EXPECT_EQ(s, "hello");
  EXPECT_EQ(s.GetLength(), 5);
  p = s.GetBuffer(0);
  p[1] = 'E';
  // The given length cuts "hEllo" after two characters, with no terminator needed there.
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, "hE");
  s.GetBufferSetLength(4);
  s.ReleaseBuffer();
  EXPECT_EQ(s, "hE");  // bytes past the old text are zero
}

TEST(String, ReplaceInsertDelete) {
  CString s("a-b-c");
  // Each dash is replaced once and the inserted dashes are not searched again, so the count is 2
  // while Remove later finds 4.
  EXPECT_EQ(s.Replace("-", "--"), 2);
  EXPECT_EQ(s, "a--b--c");
  EXPECT_EQ(s.Remove('-'), 4);
  EXPECT_EQ(s, "abc");
  s.Insert(1, "XY");
  EXPECT_EQ(s, "aXYbc");
  // Four characters follow index 1, so a count of 9 deletes up to the end.
  s.Delete(1, 9);
  EXPECT_EQ(s, "a");
}

}  // namespace

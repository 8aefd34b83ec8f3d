// Printed charts are vector documents: every text the chart draws can be found in the PDF,
// and a chart of a million points prints to a document of bounded size.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_gdi.h>
#include <zodorodu_host.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "props_fixture.h"

#include "gdi/files_tools.h"
#include "gdi/metafile_scene.h"

namespace {

std::string Shell(const std::string& cmd) {
  int status = 0;
  std::string out = zu::test::RunTool(cmd, &status);
  EXPECT_EQ(status, 0) << zu::test::ToolFailure(cmd);
  return out;
}

std::string NoSpace(const std::string& s) {
  std::string out;
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

// The strings of a metafile's TextOut and ExtTextOut records.
std::vector<std::string> TextsOf(HMETAFILE mf) {
  std::vector<std::string> out;
  for (const zu::test::Record& r : zu::test::RecordsOf(mf)) {
    const std::vector<int16_t>& p = r.params;
    auto bytes = [&](std::size_t word, int n) {
      std::string s;
      for (int i = 0; i < n && word + i / 2 < p.size(); ++i)
        s += static_cast<char>((static_cast<uint16_t>(p[word + i / 2]) >> (8 * (i % 2))) & 0xFF);
      return s;
    };
    if (r.function == zu::gdi::wmf::META_TEXTOUT && !p.empty()) {
      out.push_back(bytes(1, p[0]));
    } else if (r.function == zu::gdi::wmf::META_EXTTEXTOUT && p.size() >= 4) {
      const int n = p[2];
      const bool rect = (static_cast<uint16_t>(p[3]) & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
      out.push_back(bytes(rect ? 8 : 4, n));
    }
  }
  return out;
}

class PrintVector : public PropsTest {
 protected:
  void SetUp() override {
    if (!zu::test::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
    PropsTest::SetUp();
    const char* tmp = std::getenv("ZU_TEST_TMP");
    dir_ = std::string(tmp && *tmp ? tmp : ZU_BINARY_DIR "/testtmp") + "/print_vector_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Shell("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'");
    HostSetPrintDirectory(dir_.c_str());
  }
  void TearDown() override {
    HostSetPrintDirectory(nullptr);
    PropsTest::TearDown();
  }
  // Prints the chart on the built-in printer at 10 × 7.5 inches; the document's path.
  std::string Print(int32_t h) {
    EXPECT_EQ(ZUprintgraph(h, 0, 25400, 19050, ZUPO_LANDSCAPE), 1);
    char path[1024] = {};
    HostGetPrintOutput(path, sizeof path);
    return path;
  }
  std::string dir_;
};

TEST_F(PrintVector, EveryTextOfThePrintedChartIsInTheDocument) {
  struct Case {
    int32_t type;
    const char* name;
  } cases[] = {{ZUOT_GRAPH, "graph"}, {ZUOT_PIECHART, "pie"}, {ZUOT_SGRAPH, "sgraph"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t h = Make(c.type);
    ZUnset(h, ZUP_nSUBSETS, 2);
    ZUnset(h, ZUP_nPOINTS, 6);
    std::vector<float> y(12), x(12);
    for (int i = 0; i < 12; ++i) {
      y[i] = static_cast<float>(10 + 5 * (i % 6) + 7 * (i / 6));
      x[i] = static_cast<float>(i % 6 + 1);
    }
    ZUvset(h, ZUP_faYDATA, y.data(), 12);
    if (c.type == ZUOT_SGRAPH) ZUvset(h, ZUP_faXDATA, x.data(), 12);
    ZUszset(h, ZUP_szMAINTITLE, "Quarterly Harvest");
    ZUszset(h, ZUP_szSUBTITLE, "Printed as vectors");
    ZUszset(h, ZUP_szYAXISLABEL, "Tonnes");
    ZUszset(h, ZUP_szXAXISLABEL, "Field");
    ZUszset(h, ZUP_szSUBSETLABELS, "Wheat\tBarley");
    ZUszset(h, ZUP_szPOINTLABELS, "North\tSouth\tEast\tWest\tHill\tValley");
    const std::string pdf = Print(h);
    ASSERT_FALSE(pdf.empty());
    const std::string text = NoSpace(Shell("pdftotext -raw '" + pdf + "' -"));
    // What the chart draws at the printed size: its image at the same size in pixels of the
    // printer's resolution has the same layout.
    ZUreinitialize(h);
    ASSERT_EQ(ZUresetimage(h, 3000, 2250), 1);
    const std::vector<std::string> drawn = TextsOf(ZUgetmeta(h));
    ASSERT_FALSE(drawn.empty());
    std::printf("%s: %zu texts drawn\n", c.name, drawn.size());
    std::set<std::string> missing;
    for (const std::string& t : drawn)
      if (!NoSpace(t).empty() && text.find(NoSpace(t)) == std::string::npos) missing.insert(t);
    std::string list;
    for (const std::string& m : missing) list += " [" + m + "]";
    EXPECT_TRUE(missing.empty()) << drawn.size() << " texts drawn, not in " << pdf << ":" << list;
    EXPECT_NE(text.find("QuarterlyHarvest"), std::string::npos);
  }
}

TEST_F(PrintVector, MillionPointChartPrintsToABoundedDocument) {
  std::string last;
  auto printed = [&](int points) {
    const int32_t h = Make(ZUOT_SGRAPH);
    ZUnset(h, ZUP_nSUBSETS, 1);
    ZUnset(h, ZUP_nPOINTS, points);
    std::vector<float> x(points), y(points);
    for (int i = 0; i < points; ++i) {
      x[i] = static_cast<float>(i);
      y[i] = static_cast<float>(50 + 40 * std::sin(i * 6.0 / points) + (i * 7919LL % 101) * 0.04);
    }
    ZUvset(h, ZUP_faXDATA, x.data(), points);
    ZUvset(h, ZUP_faYDATA, y.data(), points);
    ZUszset(h, ZUP_szMAINTITLE, "Many Points");
    const std::string pdf = last = Print(h);
    struct stat st{};
    EXPECT_EQ(::stat(pdf.c_str(), &st), 0) << pdf;
    std::printf("%d points: %lld bytes (%s)\n", points, static_cast<long long>(st.st_size), pdf.c_str());
    return static_cast<long long>(st.st_size);
  };
  const long long thousand = printed(1000);
  const long long million = printed(1000000);
  // Decimated to the printer's columns: a thousand times the points cost no more than what
  // the columns of a page hold (3000 columns of four vertices, some dozen bytes each).
  EXPECT_LT(million, thousand + 3000LL * 4 * 24);
  EXPECT_NE(NoSpace(Shell("pdftotext '" + last + "' -")).find("ManyPoints"), std::string::npos);
  Shell("pdftocairo -png -r 40 -singlefile '" + last + "' '" + dir_ + "/million'");
}

}  // namespace

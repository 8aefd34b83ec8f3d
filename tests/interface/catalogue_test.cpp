// The property catalogue against the validator's rule and the counts the interface promises.
#include <gtest/gtest.h>
#include <zodorodu.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "interface/catalogue.h"

using namespace zu::props;

namespace {

constexpr int32_t kTypes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};

template <class Row>
void ExpectAcceptance(const Row* rows, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    for (int32_t t : kTypes) {
      const bool listed = (rows[i].types & TypeBit(t)) != 0;
      EXPECT_EQ(AcceptsProperty(t, rows[i].id), listed) << rows[i].name << " on type " << t;
    }
  }
}

template <class Row>
void ExpectSortedUnique(const Row* rows, std::size_t n) {
  for (std::size_t i = 1; i < n; ++i) EXPECT_LT(rows[i - 1].id, rows[i].id) << rows[i].name;
}

// The property macros of the public header: name to value, and the aliases (a macro defined
// as another macro) to the name they stand for.
struct HeaderIds {
  std::map<std::string, int32_t> ids;
  std::map<std::string, std::string> aliases;
};

HeaderIds ReadHeaderIds() {
  HeaderIds h;
  std::ifstream in(std::string(ZU_SOURCE_DIR) + "/include/zodorodu.h");
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const std::regex define(R"(#define\s+(ZUP_\w+)\s+(\S+))");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), define); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1], value = (*it)[2];
    if (value.rfind("ZUP_", 0) == 0)
      h.aliases[name] = value;
    else
      h.ids[name] = std::stoi(value);
  }
  return h;
}

}  // namespace

// Every id macro of the header has its row, under its own name and value, and every row is a
// header macro: no id written twice, none missing on either side.
TEST(Catalogue, RowsAreTheHeaderMacros) {
  const HeaderIds header = ReadHeaderIds();
  ASSERT_GT(header.ids.size(), 400u);
  std::map<std::string, int32_t> rows;
  for (std::size_t i = 0; i < kIntRowCount; ++i) rows[kIntRows[i].name] = kIntRows[i].id;
  for (std::size_t i = 0; i < kStrRowCount; ++i) rows[kStrRows[i].name] = kStrRows[i].id;
  for (std::size_t i = 0; i < kVecRowCount; ++i) rows[kVecRows[i].name] = kVecRows[i].id;
  for (const auto& [name, id] : header.ids) {
    auto it = rows.find(name);
    ASSERT_NE(it, rows.end()) << name << " has no row";
    EXPECT_EQ(it->second, id) << name;
  }
  for (const auto& [name, id] : rows) {
    auto it = header.ids.find(name);
    ASSERT_NE(it, header.ids.end()) << name << " is no header macro";
    EXPECT_EQ(it->second, id) << name;
  }
  for (const auto& [alias, target] : header.aliases)
    EXPECT_TRUE(rows.count(target)) << alias << " stands for " << target << ", which has no row";
}

// A row's binding reaches a member on every type that accepts it, except the own-storage ids,
// the label texts (reached as lists) and the page switches a type has no page for.
TEST(Catalogue, EveryAcceptedRowIsBound) {
  for (std::size_t i = 0; i < kIntRowCount; ++i) {
    const IntRow& r = kIntRows[i];
    if (r.bind.kind == BindKind::None) {
      EXPECT_TRUE(r.id == ZUP_nOBJECTTYPE || r.id == ZUP_nDEBUGOUTPUT || r.id == ZUP_nCLAMPMARGIN ||
                  r.id == ZUP_nCONTOURFACTOR) << r.name;
      continue;
    }
    EXPECT_NE(r.bind.at, nullptr) << r.name;
  }
  for (std::size_t i = 0; i < kVecRowCount; ++i) EXPECT_NE(kVecRows[i].bind.at, nullptr) << kVecRows[i].name;
  for (std::size_t i = 0; i < kStrRowCount; ++i)
    EXPECT_EQ(kStrRows[i].bind.at == nullptr, kStrRows[i].count != LabelCount::None) << kStrRows[i].name;
}

TEST(Catalogue, FamiliesHoldTheirIds) {
  EXPECT_EQ(kIntRowCount, 348u);
  EXPECT_EQ(kStrRowCount, 31u);
  EXPECT_EQ(kVecRowCount, 120u);
  std::size_t readOnly = 0;
  for (std::size_t i = 0; i < kIntRowCount; ++i)
    if (kIntRows[i].flags & kReadOnly) ++readOnly;
  EXPECT_EQ(kIntRowCount - readOnly, 337u);

  // No integer id is a text or vector id; only the three label ids are both of the others.
  std::set<int32_t> all;
  for (std::size_t i = 0; i < kIntRowCount; ++i) {
    EXPECT_EQ(FindStrRow(kIntRows[i].id), nullptr) << kIntRows[i].name;
    EXPECT_EQ(FindVecRow(kIntRows[i].id), nullptr) << kIntRows[i].name;
    all.insert(kIntRows[i].id);
  }
  std::set<int32_t> both;
  for (std::size_t i = 0; i < kStrRowCount; ++i) {
    all.insert(kStrRows[i].id);
    if (FindVecRow(kStrRows[i].id)) both.insert(kStrRows[i].id);
  }
  for (std::size_t i = 0; i < kVecRowCount; ++i) all.insert(kVecRows[i].id);
  EXPECT_EQ(both, (std::set<int32_t>{ZUP_szSUBSETLABELS, ZUP_szPOINTLABELS, ZUP_szDATAPOINTLABELS}));
  EXPECT_EQ(all.size(), 496u);
}

TEST(Catalogue, RowsAreSortedAndFound) {
  ExpectSortedUnique(kIntRows, kIntRowCount);
  ExpectSortedUnique(kStrRows, kStrRowCount);
  ExpectSortedUnique(kVecRows, kVecRowCount);
  for (std::size_t i = 0; i < kIntRowCount; ++i) EXPECT_EQ(FindIntRow(kIntRows[i].id), &kIntRows[i]);
  EXPECT_EQ(FindIntRow(2101), nullptr);
  EXPECT_EQ(FindIntRow(-1), nullptr);
  EXPECT_EQ(FindVecRow(4201), nullptr);
}

// The types each row lists (from the ranges and the 3D marks of the catalogue) are exactly
// the types the validator accepts the id for.
TEST(Catalogue, ValidatorAcceptsExactlyTheListedTypes) {
  ExpectAcceptance(kIntRows, kIntRowCount);
  ExpectAcceptance(kStrRows, kStrRowCount);
  ExpectAcceptance(kVecRows, kVecRowCount);
}

TEST(Catalogue, SGraph3DSharesNinetyEightIds) {
  std::set<int32_t> shared;
  auto collect = [&](int32_t id, uint8_t types) {
    if ((id < 2100 || id >= 3000) && (id < 4000 || id >= 4200) && (types & kSGraph3D)) shared.insert(id);
  };
  for (std::size_t i = 0; i < kIntRowCount; ++i) collect(kIntRows[i].id, kIntRows[i].types);
  for (std::size_t i = 0; i < kStrRowCount; ++i) collect(kStrRows[i].id, kStrRows[i].types);
  for (std::size_t i = 0; i < kVecRowCount; ++i) collect(kVecRows[i].id, kVecRows[i].types);
  // The three common data ids are listed among them too.
  EXPECT_EQ(shared.size() + 3, 98u);
  for (std::size_t i = 0; i < kIntRowCount; ++i) {
    const IntRow& r = kIntRows[i];
    if (r.bind.twin3D) {
      EXPECT_TRUE(r.types & kSGraph3D) << r.name;
    }
  }
}

TEST(Catalogue, ValidatorRanges) {
  struct Case {
    int32_t type, id;
    bool accepted;
  } cases[] = {
      {999, 2500, true},         {0, 2100, true},          {ZUOT_GRAPH, -1, false},
      {ZUOT_PIECHART, 3049, true}, {ZUOT_PIECHART, 3048, false}, {ZUOT_GRAPH, 3599, true},
      {ZUOT_GRAPH, 3600, false}, {ZUOT_SGRAPH, 3300, false}, {ZUOT_SGRAPH, 3899, true},
      {ZUOT_PGRAPH, 3899, true}, {ZUOT_PGRAPH, 3900, false}, {ZUOT_PIECHART, 3999, true},
      {ZUOT_SGRAPH3D, 4199, true}, {ZUOT_SGRAPH3D, 4200, false}, {ZUOT_SGRAPH3D, 3064, false},
      {ZUOT_SGRAPH3D, 3006, false}, {ZUOT_GRAPH, 4000, false}, {999, 3000, false},
      {ZUOT_GRAPH, 2099, false}, {ZUOT_GRAPH, INT32_MIN, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AcceptsProperty(c.type, c.id), c.accepted) << c.type << " " << c.id;
}

TEST(Catalogue, CellRangesOfTheData) {
  const VecRow* y = FindVecRow(ZUP_faYDATA);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->set.bound, Bound::SubsetsTimesPoints);
  const VecRow* axis = FindVecRow(ZUP_naLEGENDANNOTATIONAXIS);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->set.bound, Bound::Fixed);
  EXPECT_EQ(axis->set.limit, 5001);
  EXPECT_EQ(axis->get.limit, 15);
  EXPECT_EQ(FindVecRow(ZUP_szaMULTISUBTITLES)->labelLimit, 255);
  EXPECT_EQ(FindVecRow(ZUP_daBESTFITCOEFFS)->kind, VecKind::BestFitCoeffs);
  std::size_t cellIds = 0, rangeIds = 0;
  for (std::size_t i = 0; i < kVecRowCount; ++i) {
    if (kVecRows[i].access == VecAccess::All) ++rangeIds;
    if (kVecRows[i].access == VecAccess::All || kVecRows[i].access == VecAccess::CellGet) ++cellIds;
  }
  EXPECT_EQ(rangeIds, 59u);
  EXPECT_EQ(cellIds, 60u);
}

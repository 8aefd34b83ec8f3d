// Vector properties: whole vectors, cells, ranges, appends, pre-sizing, refusals.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "containers/CPolygonArray.h"
#include "graph3d/SGraph3D.h"
#include "interface/catalogue.h"
#include "interface/registry.h"
#include "props_fixture.h"

using namespace zu::props;
using VecProps = PropsTest;

namespace {

// Asks twice: with a null buffer ZUvget answers the size in bytes, then it fills a vector of bytes
// / 4 elements, so 48 gives 12 floats. An answer of 0 or -1 yields an empty vector, and the second
// call is left out, because the data pointer of an empty vector may be null and would make it a
// size query again.
std::vector<float> Floats(int32_t h, int32_t id) {
  const int32_t bytes = ZUvget(h, id, nullptr);
  std::vector<float> out(bytes > 0 ? static_cast<std::size_t>(bytes) / 4 : 0);
  if (!out.empty()) ZUvget(h, id, out.data());
  return out;
}

// The same two calls as Floats, with 8 bytes to an element.
std::vector<double> Doubles(int32_t h, int32_t id) {
  const int32_t bytes = ZUvget(h, id, nullptr);
  std::vector<double> out(bytes > 0 ? static_cast<std::size_t>(bytes) / 8 : 0);
  if (!out.empty()) ZUvget(h, id, out.data());
  return out;
}

// The access kinds whose ids ZUvget can read as a whole. For the other kinds the size query below
// has to answer -1.
bool WholeGet(VecAccess a) { return a == VecAccess::All || a == VecAccess::V || a == VecAccess::Get; }

}  // namespace

// Every vector id on every type: the size query answers for readable ids, -1 with 50012 for
// ids that cannot be read whole, 0 where the type refuses the id.
TEST_F(VecProps, SizeQueryOfEveryIdOnEveryType) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    // Takes the messages sent so far, so that SentNothing below judges the queries alone.
    Sent();
    for (std::size_t i = 0; i < kVecRowCount; ++i) {
      const VecRow& r = kVecRows[i];
      const int32_t n = ZUvget(h, r.id, nullptr);
      if (!(r.types & TypeBit(t))) {
        EXPECT_EQ(n, 0) << r.name << " on " << t;
        // The refusal has left a message. It is taken here, or the SentNothing check of the next
        // id would fail on it.
        Sent();
      } else if (WholeGet(r.access)) {
        EXPECT_GE(n, 0) << r.name << " on " << t;
        EXPECT_TRUE(SentNothing()) << r.name << " on " << t;
      } else {
        EXPECT_EQ(n, -1) << r.name << " on " << t;
        EXPECT_TRUE(SentOnly(kUnknownProperty)) << r.name << " on " << t;
      }
    }
  }
}

TEST_F(VecProps, SizesOfScalarsAndRecords) {
  const int32_t g = Make(ZUOT_GRAPH);
  // Fixed-size values answer their size without having been set first. A RECT, for example, is
  // four 4-byte integers, hence 16.
  struct Case {
    int32_t id, bytes;
  } cases[] = {{ZUP_rectPAGELOCATION, 16}, {ZUP_structHOTSPOTDATA, 28}, {ZUP_structKEYDATA, 12},
               {ZUP_ptLASTMOUSEMOVE, 8},   {ZUP_structGRAPHLOCATION, 24}, {ZUP_rectGRAPHAREA, 16},
               {ZUP_dUPPERLIMIT, 8},       {ZUP_fFONTSIZEFACTOR, 4}};
  for (const Case& c : cases) EXPECT_EQ(ZUvget(g, c.id, nullptr), c.bytes) << c.id;
}

TEST_F(VecProps, WholeListsAndTheirSizes) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nSUBSETS, 3);
  ZUnset(h, ZUP_nPOINTS, 4);
  std::vector<float> y(12);
  for (int i = 0; i < 12; ++i) y[i] = 0.5f * i;
  // The count is in elements while sizes are answered in bytes: 12 floats go in and the query on
  // the next line gives 12 * 4 = 48.
  ASSERT_EQ(ZUvset(h, ZUP_faYDATA, y.data(), 12), 1);
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 48);
  // One element more than the list holds. The -1 in back[12] must survive, which shows that the
  // read writes 48 bytes and no more.
  std::vector<float> back(13, -1.0f);
  // A read into a buffer answers 0 on success, unlike ZUszget and the cell reads, which answer 1.
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, back.data()), 0);
  EXPECT_EQ(std::vector<float>(back.begin(), back.begin() + 12), y);
  EXPECT_EQ(back[12], -1.0f);

  EXPECT_EQ(ZUvset(h, ZUP_faXDATA, nullptr, 0), 1);  // empties
  EXPECT_EQ(ZUvget(h, ZUP_faXDATA, nullptr), 0);
  // Null is accepted together with a count of 0, which empties the list. With a positive count
  // there is nothing to copy from, so the call is refused with a message.
  EXPECT_EQ(ZUvset(h, ZUP_faXDATA, nullptr, 5), 0);
  EXPECT_TRUE(SentOnly(kNullSource));
  EXPECT_EQ(ZUvset(h, ZUP_faYDATA, y.data(), -4), 1);  // negative count: unchanged
  EXPECT_EQ(Floats(h, ZUP_faYDATA), y);
  double d = 2.5;
  EXPECT_EQ(ZUvset(h, ZUP_dUPPERLIMIT, nullptr, 0), 0);  // a scalar needs its value
  EXPECT_TRUE(SentOnly(kNullSource));
  // For a scalar the count plays no part: 0 with a valid pointer still stores the value.
  ASSERT_EQ(ZUvset(h, ZUP_dUPPERLIMIT, &d, 0), 1);
  double out = 0;
  ZUvget(h, ZUP_dUPPERLIMIT, &out);
  EXPECT_EQ(out, 2.5);
}

TEST_F(VecProps, LabelListsAsTabbedText) {
  const int32_t h = Make(ZUOT_PIECHART);
  ASSERT_EQ(ZUvset(h, ZUP_szaMULTISUBTITLES, "one\ttwo\t", 2), 1);
  const int32_t n = ZUvget(h, ZUP_szaMULTISUBTITLES, nullptr);
  // Each label is followed by a tab and no zero byte is counted: 3 + 1 + 3 + 1 = 8.
  EXPECT_EQ(n, 8);
  // The extra '#' sits right behind the 8 bytes and would be overwritten if the read added a
  // terminating zero.
  std::string buf(static_cast<std::size_t>(n) + 1, '#');
  ZUvget(h, ZUP_szaMULTISUBTITLES, buf.data());
  EXPECT_EQ(buf, "one\ttwo\t#");
  EXPECT_EQ(ZUvset(h, ZUP_szaMULTISUBTITLES, "x", -1), 1);  // a negative count changes nothing
  EXPECT_EQ(ZUvget(h, ZUP_szaMULTISUBTITLES, nullptr), 8);
  EXPECT_EQ(ZUvset(h, ZUP_szaMULTISUBTITLES, nullptr, 0), 1);  // empties
  EXPECT_EQ(ZUvget(h, ZUP_szaMULTISUBTITLES, nullptr), 0);
}

TEST_F(VecProps, CellsAtTheEdgesOfTheData) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nSUBSETS, 2);
  ZUnset(h, ZUP_nPOINTS, 3);
  RBaseEnt* o = zu::registry::Find(h);
  const float f = 4.25f;
  o->m_bDirty = 0;
  // 2 subsets of 3 points give cells 0 to 5, so 6 is the first one outside. The refused set comes
  // before the good one because the changed flag is cleared just once and must still be 0 after
  // it.
  EXPECT_EQ(ZUvsetcell(h, ZUP_faYDATA, 6, &f), 0);
  EXPECT_EQ(o->m_bDirty, 0);
  EXPECT_EQ(ZUvsetcell(h, ZUP_faYDATA, 5, &f), 1);
  EXPECT_EQ(o->m_bDirty, 1);
  float r = 0;
  EXPECT_EQ(ZUvgetcell(h, ZUP_faYDATA, 5, &r), 1);
  EXPECT_EQ(r, f);
  EXPECT_EQ(ZUvgetcell(h, ZUP_faYDATA, 6, &r), 0);
  EXPECT_EQ(ZUvgetcell(h, ZUP_faYDATA, -2, &r), 0);
  EXPECT_EQ(ZUvgetcell(h, ZUP_faYDATA, 5, nullptr), 0);
  EXPECT_EQ(ZUvsetcell(h, ZUP_faYDATA, 0, nullptr), 0);
  EXPECT_TRUE(SentOnly(kNullSource));
  // Among the negative cells just -1 has a meaning, the resize. The smallest int is refused like
  // other cells outside the data.
  EXPECT_EQ(ZUvsetcell(h, ZUP_faYDATA, INT32_MIN, &f), 0);
}

TEST_F(VecProps, CellRangesOfTheCatalogue) {
  const int32_t h = Make(ZUOT_PGRAPH);
  ZUnset(h, ZUP_nSUBSETS, 3);
  ZUnset(h, ZUP_nPOINTS, 8);
  const int32_t n = 1;
  const COLORREF c = 0x123456;
  const float f = 0.5f;
  // The highest cell that can be set belongs to the id, not to the current size of its list, and
  // the bounds differ by one between ids: the annotation axis list takes 5000 and refuses 5001,
  // the subset colors take 4999 and refuse 5000. The value pointer must match the element type of
  // the id.
  struct Case {
    int32_t id;
    int32_t cell;
    const void* value;
    int32_t set;
  } cases[] = {
      {ZUP_naLEGENDANNOTATIONAXIS, 5000, &n, 1}, {ZUP_naLEGENDANNOTATIONAXIS, 5001, &n, 0},
      {ZUP_dwaSUBSETCOLORS, 5000, &c, 0},        {ZUP_dwaSUBSETCOLORS, 4999, &c, 1},
      {ZUP_naSUBSETSTOLEGEND, 5000, &n, 1},      {ZUP_faMULTIAXESPROPORTIONS, 6, &f, 0},
      {ZUP_faMULTIAXESPROPORTIONS, 5, &f, 1},    {ZUP_naAUTOSTATSUBSETS, 10, &n, 0},
      {ZUP_naCUSTOMRANDOMPOINTSTOGRAPH, 7, &n, 1}, {ZUP_naRANDOMSUBSETSTOGRAPH, 7, &n, 0},
      {ZUP_naRANDOMSUBSETSTOGRAPH, 2, &n, 1},    {ZUP_naBESTFITDEGREE, 100000, &n, 1},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ZUvsetcell(h, k.id, k.cell, k.value), k.set) << k.id << " cell " << k.cell;
  int32_t out = 0;
  // Reading has a bound of its own here: cell 5000 of this list was set in the table above, yet
  // cells from 15 on cannot be read.
  EXPECT_EQ(ZUvgetcell(h, ZUP_naLEGENDANNOTATIONAXIS, 15, &out), 0);
  EXPECT_EQ(ZUvgetcell(h, ZUP_naLEGENDANNOTATIONAXIS, 14, &out), 1);
  // Readable because the table above stored cell 5000, which made the list 5001 elements long.
  // This check depends on that earlier set.
  EXPECT_EQ(ZUvgetcell(h, ZUP_naSUBSETSTOLEGEND, 5000, &out), 1);
  EXPECT_EQ(ZUvgetcell(h, ZUP_naSUBSETSTOLEGEND, 5001, &out), 0);  // below its size
  double coeff = -1;
  // The coefficients are 140 doubles, cells 0 to 139, and can be read without any having been set.
  EXPECT_EQ(ZUvgetcell(h, ZUP_daBESTFITCOEFFS, 139, &coeff), 1);
  EXPECT_EQ(ZUvgetcell(h, ZUP_daBESTFITCOEFFS, 140, &coeff), 0);
  EXPECT_EQ(ZUvsetcell(h, ZUP_daBESTFITCOEFFS, 0, &coeff), 0);  // read only
  EXPECT_TRUE(SentOnly(kUnknownProperty));
}

TEST_F(VecProps, ResizeByCellMinusOne) {
  const int32_t h = Make(ZUOT_SGRAPH);
  const float f = 7.9f;
  // Cell -1 sets the number of elements, passed in the list's own element type. The fraction is
  // dropped: 7.9 becomes 7 floats, which is 28 bytes.
  ASSERT_EQ(ZUvsetcell(h, ZUP_faYDATA, -1, &f), 1);
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 28);
  // A label list takes its new size as decimal text, since the value of a label cell is a string.
  ASSERT_EQ(ZUvsetcell(h, ZUP_szSUBSETLABELS, -1, "12"), 1);
  char buf[4] = "";
  EXPECT_EQ(ZUvgetcell(h, ZUP_szSUBSETLABELS, 0, buf), 1);
  // Sizes that are no count are refused.
  for (float bad : {-1.0f, NAN, INFINITY, -INFINITY, 3e9f})
    EXPECT_EQ(ZUvsetcell(h, ZUP_faYDATA, -1, &bad), 0) << bad;
  // The double lists need their own range check: 1e300 and -0.5e10 do not fit an int, and
  // converting such a value, or a NaN, to int is undefined in C++.
  for (double bad : {static_cast<double>(NAN), 1e300, -0.5e10})
    EXPECT_EQ(ZUvsetcell(h, ZUP_daXDATA, -1, &bad), 0) << bad;
  const int32_t negative = -3;
  EXPECT_EQ(ZUvsetcell(h, ZUP_naSUBSETPOINTTYPES, -1, &negative), 0);
  // Digits alone are not enough; a number too large for an int is refused as well.
  EXPECT_EQ(ZUvsetcell(h, ZUP_szSUBSETLABELS, -1, "99999999999999999999"), 0);
  EXPECT_EQ(ZUvsetcell(h, ZUP_szSUBSETLABELS, -1, "-4"), 0);
  // The refused sizes have left the list at the 7 floats set at the start.
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 28);
}

TEST_F(VecProps, LabelCells) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nSUBSETS, 3);
  ZUvsetcell(h, ZUP_szSUBSETLABELS, 1, "second");
  char buf[64] = "A";
  EXPECT_EQ(ZUvgetcell(h, ZUP_szSUBSETLABELS, 1, buf), 1);
  EXPECT_STREQ(buf, "Asecond");  // appended to what the buffer held
  const std::string line(300, 'l');
  // The list takes ten subtitles, cells 0 to 9. The text of 300 characters is accepted and cut to
  // 255.
  EXPECT_EQ(ZUvsetcell(h, ZUP_szaMULTISUBTITLES, 9, line.c_str()), 1);
  EXPECT_EQ(ZUvsetcell(h, ZUP_szaMULTISUBTITLES, 10, "x"), 0);
  // The buffer has to start with a zero byte because a label cell is appended to the text already
  // there. Without the zeros the append would have no defined starting point.
  std::string out(400, '\0');
  ASSERT_EQ(ZUvgetcell(h, ZUP_szaMULTISUBTITLES, 9, out.data()), 1);
  EXPECT_EQ(std::string(out.c_str()), line.substr(0, 255));
  const std::string label(60, 'p');
  ZUvsetcell(h, ZUP_szPOINTLABELS, 0, label.c_str());
  // Cleared again, or the point label would be appended behind the subtitle read before.
  out.assign(400, '\0');
  ZUvgetcell(h, ZUP_szPOINTLABELS, 0, out.data());
  EXPECT_EQ(std::string(out.c_str()), label.substr(0, 48));
}

TEST_F(VecProps, CellsBySubsetAndPoint) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nSUBSETS, 3);
  ZUnset(h, ZUP_nPOINTS, 4);
  const float f = 9.0f;
  float r = 0;
  for (int order : {1, 0}) {
    ZUnset(h, ZUP_nDATAORDER, order);
    // Both orders start from zeros, so the value found below can only come from the set in the
    // same round.
    std::vector<float> zeros(12, 0.0f);
    ZUvset(h, ZUP_faYDATA, zeros.data(), 12);
    ASSERT_EQ(ZUvsetcellEx(h, ZUP_faYDATA, 1, 2, &f), 1);
    // With order 1 the points of a subset lie together: 1 * 4 + 2 = cell 6. With order 0 the
    // subsets of a point lie together: 2 * 3 + 1 = cell 7.
    EXPECT_EQ(Floats(h, ZUP_faYDATA)[order ? 6 : 7], f);
    EXPECT_EQ(ZUvgetcellEx(h, ZUP_faYDATA, 1, 2, &r), 1);
    EXPECT_EQ(r, f);
  }
  // Negative subsets or points never reach the resize of cell -1.
  EXPECT_EQ(ZUvsetcellEx(h, ZUP_faYDATA, 0, -1, &f), 0);
  // Order 0 is still in force from the loop, and there subset -1 of point 0 works out as 0 * 3 - 1
  // = -1, exactly the resize cell.
  EXPECT_EQ(ZUvsetcellEx(h, ZUP_faYDATA, -1, 0, &f), 0);
  // Here the computed cell would be 3 * 3 - 1 = 8, inside the 12 cells. Subset and point must
  // therefore be checked one by one, not just their result.
  EXPECT_EQ(ZUvgetcellEx(h, ZUP_faYDATA, -1, 3, &r), 0);
  // The product of these indexes does not fit an int, so it must be refused and not wrap around
  // into a valid cell.
  EXPECT_EQ(ZUvsetcellEx(h, ZUP_faYDATA, INT32_MAX, INT32_MAX, &f), 0);
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 48);
  EXPECT_EQ(ZUvsetcellEx(h, ZUP_faYDATA, 0, 0, nullptr), 0);
  EXPECT_TRUE(SentOnly(kNullSource));
  EXPECT_EQ(ZUvsetcellEx(777, ZUP_faYDATA, 0, 0, &f), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
}

TEST_F(VecProps, Ranges) {
  const int32_t h = Make(ZUOT_GRAPH);
  RBaseEnt* o = zu::registry::Find(h);
  const double d = 3.5;
  o->m_bDirty = 0;
  // With a null source the last argument is the one value that fills the whole range, cells 5 to
  // 7. The list grows to 8 elements and the gap before the range becomes 0.
  ASSERT_EQ(ZUvsetEx(h, ZUP_daGRAPHANNOTATIONX, 5, 3, nullptr, &d), 1);
  // A range set leaves the changed flag alone, unlike ZUvsetcell, which raises it.
  EXPECT_EQ(o->m_bDirty, 0);
  EXPECT_EQ(Doubles(h, ZUP_daGRAPHANNOTATIONX),
            (std::vector<double>{0, 0, 0, 0, 0, 3.5, 3.5, 3.5}));
  double two[2] = {1.0, 2.0};
  // With a source array the elements are copied one for one, and the fill value may be null.
  ASSERT_EQ(ZUvsetEx(h, ZUP_daGRAPHANNOTATIONX, 1, 2, two, nullptr), 1);
  double back[2] = {};
  EXPECT_EQ(ZUvgetEx(h, ZUP_daGRAPHANNOTATIONX, 1, 2, back), 1);
  EXPECT_EQ(back[1], 2.0);
  // 7 + 2 = 9 is past the 8 elements. A range that fits only in part is refused as a whole.
  EXPECT_EQ(ZUvgetEx(h, ZUP_daGRAPHANNOTATIONX, 7, 2, back), 0);  // beyond the list
  float x[4] = {1, 2, 3, 4};
  ZUvset(h, ZUP_faXDATA, x, 4);
  float buf[3];
  // The bound is start + count: 2 + 3 = 5 exceeds the 4 elements, while 1 + 3 = 4 on the next line
  // just fits.
  EXPECT_EQ(ZUvgetEx(h, ZUP_faXDATA, 2, 3, buf), 0);
  EXPECT_EQ(ZUvgetEx(h, ZUP_faXDATA, 1, 3, buf), 1);
  EXPECT_EQ(buf[2], 4.0f);
  // The last two pairs overflow an int when start and count are added, so a plain comparison of
  // the sum would let them through.
  for (auto [start, count] : {std::pair{-1, 1}, {0, -1}, {INT32_MAX, 2}, {1, INT32_MAX}}) {
    EXPECT_EQ(ZUvsetEx(h, ZUP_faXDATA, start, count, x, nullptr), 0);
    EXPECT_EQ(ZUvgetEx(h, ZUP_faXDATA, start, count, buf), 0);
  }
  EXPECT_EQ(ZUvsetEx(h, ZUP_daZAXISANNOTATION, 0, 1, &d, nullptr), 0);  // an SGraph3D id
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUvgetEx(h, ZUP_daBESTFITCOEFFS, 0, 1, back), 0);  // cell reads only
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  ZUnset(h, ZUP_nSUBSETS, 2);
  ASSERT_EQ(ZUvsetEx(h, ZUP_szSUBSETLABELS, 0, 2, "a\tb", nullptr), 1);
  char labels[16] = {};
  EXPECT_EQ(ZUvgetEx(h, ZUP_szSUBSETLABELS, 0, 2, labels), 1);
  // Compared by length, because the four bytes are two labels with their tabs and the text has no
  // zero byte of its own.
  EXPECT_EQ(std::string(labels, 4), "a\tb\t");
}

TEST_F(VecProps, AppendShiftsEverySubset) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nSUBSETS, 2);
  ZUnset(h, ZUP_nPOINTS, 5);
  ZUnset(h, ZUP_nDATAORDER, 1);
  ZUnset(h, ZUP_nAPPENDTOEND, 1);
  ZUnset(h, ZUP_nAPPENDNOREFRESH, 1);
  const float y[10] = {0, 1, 2, 3, 4, 10, 11, 12, 13, 14};
  ZUvset(h, ZUP_faYDATA, y, 10);
  RBaseEnt* o = zu::registry::Find(h);
  o->m_bDirty = 0;
  const float add[4] = {5, 6, 15, 16};
  // The count is points per subset, not elements: 2 reads four floats, 5 and 6 for the first
  // subset, 15 and 16 for the second. Each subset drops its two oldest points and takes its own
  // new ones at the end.
  ASSERT_EQ(ZUvset(h, ZUP_faAPPENDYDATA, add, 2), 1);
  EXPECT_EQ(Floats(h, ZUP_faYDATA), (std::vector<float>{2, 3, 4, 5, 6, 12, 13, 14, 15, 16}));
  EXPECT_EQ(o->m_bDirty, 0);
  // The call answers 1 although nothing is appended. The source holds just 4 floats, far fewer
  // than 6 for each of 2 subsets, so it must not be read before the count is checked against the 5
  // points.
  ASSERT_EQ(ZUvset(h, ZUP_faAPPENDYDATA, add, 6), 1);  // more than the points: nothing
  EXPECT_EQ(Floats(h, ZUP_faYDATA), (std::vector<float>{2, 3, 4, 5, 6, 12, 13, 14, 15, 16}));
}

// A list shorter than subsets x points is first grown to that shape, so the shift stays
// inside it.
TEST_F(VecProps, AppendToAShortListGrowsItFirst) {
  const int32_t h = Make(ZUOT_SGRAPH);
  ZUnset(h, ZUP_nSUBSETS, 3);
  ZUnset(h, ZUP_nPOINTS, 4);
  ZUnset(h, ZUP_nDATAORDER, 1);
  ZUnset(h, ZUP_nAPPENDTOEND, 1);
  // Emptied on purpose, so that the append finds a list shorter than 3 * 4 cells.
  ZUvset(h, ZUP_daXDATA, nullptr, 0);
  const double add[3] = {1, 2, 3};
  ASSERT_EQ(ZUvset(h, ZUP_daAPPENDXDATA, add, 1), 1);
  const auto x = Doubles(h, ZUP_daXDATA);
  ASSERT_EQ(x.size(), 12u);
  // One new point goes to the last cell of each subset, 4 * subset + 3, which gives cells 3, 7 and
  // 11.
  EXPECT_EQ(x[3], 1.0);
  EXPECT_EQ(x[7], 2.0);
  EXPECT_EQ(x[11], 3.0);
  EXPECT_EQ(x[0], 0.0);
}

TEST_F(VecProps, PresizingOfLargeDataSets) {
  const int32_t h = Make(ZUOT_SGRAPH);
  // Both lists start empty, so that any size seen later comes from the pre-sizing.
  ZUvset(h, ZUP_faYDATA, nullptr, 0);
  ZUvset(h, ZUP_faXDATA, nullptr, 0);
  ZUnset(h, ZUP_nPOINTS, 24);
  ZUnset(h, ZUP_nSUBSETS, 40);  // 960 cells: left alone
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 0);
  // 25 * 40 reaches 1000 cells, where both float lists are sized: 1000 * 4 bytes = 4000.
  ZUnset(h, ZUP_nPOINTS, 25);  // 1000 cells
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 4000);
  EXPECT_EQ(ZUvget(h, ZUP_faXDATA, nullptr), 4000);
  // A full list keeps its values but the last, which is written as 0.
  std::vector<float> ones(1000, 1.0f);
  ZUvset(h, ZUP_faYDATA, ones.data(), 1000);
  // Setting the same count again is enough to run the pre-sizing once more, now over a full list.
  ZUnset(h, ZUP_nPOINTS, 25);
  const auto y = Floats(h, ZUP_faYDATA);
  ASSERT_EQ(y.size(), 1000u);
  EXPECT_EQ(y[998], 1.0f);
  EXPECT_EQ(y[999], 0.0f);
  // Counts whose product leaves the int range size nothing (the record stores counts raw).
  ZUGLOBALPROPS g;
  ZUgetglobal(h, &g);
  // The count goes in through the record because setting it as a property would run the pre-sizing
  // with it. The next set of the points then meets 100000 * 100000 = 10^10 cells.
  g.nSUBSETS = 100000;
  ZUsetglobal(h, &g);
  ZUnset(h, ZUP_nPOINTS, 100000);
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 4000);
}

// A graph sized to millions of points holds its empty point labels as a count, not as
// strings, and answers for them as for stored ones.
TEST_F(VecProps, PresizedPointLabelsAreACount) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nPOINTS, 5000000);
  RBaseEnt* o = zu::registry::Find(h);
  ASSERT_NE(o, nullptr);
  // The size counts the empty labels too, while the stored count covers those that really exist as
  // strings.
  EXPECT_EQ(o->m_szaPointLabels.GetSize(), 5000000);
  EXPECT_EQ(o->m_szaPointLabels.GetStoredCount(), 0);
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 4 * 5000000);
  char label[8] = "";
  EXPECT_EQ(ZUvgetcell(h, ZUP_szPOINTLABELS, 4999999, label), 1);
  EXPECT_STREQ(label, "");
  // Setting cell 2 turns the labels up to it into stored ones, 0 to 2, hence three. The labels
  // behind it stay a mere count.
  EXPECT_EQ(ZUvsetcell(h, ZUP_szPOINTLABELS, 2, "c"), 1);
  EXPECT_EQ(o->m_szaPointLabels.GetStoredCount(), 3);
  // An empty label still takes its tab: 5000000 tabs and the one character "c".
  EXPECT_EQ(ZUvget(h, ZUP_szPOINTLABELS, nullptr), 5000000 + 1);
}

// A PieChart has no double-data flags: they are refused as graph ids, and its float lists
// are sized.
TEST_F(VecProps, PresizingOfAPieChartUsesTheFloatLists) {
  const int32_t h = Make(ZUOT_PIECHART);
  ZUnset(h, ZUP_nPOINTS, 4);
  // Messages from the setup are taken first, so that the next set is judged by its own.
  Sent();
  // 4 * 250 = 1000 cells, just enough for the pre-sizing to start.
  ZUnset(h, ZUP_nSUBSETS, 250);
  const auto sent = Sent();
  EXPECT_EQ(sent.size(), 2u);
  for (const auto& s : sent) EXPECT_EQ(s, std::string(kUnknownProperty) + "\n");
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 4000);
  EXPECT_EQ(ZUvget(h, ZUP_faXDATA, nullptr), 4000);
}

TEST_F(VecProps, RectanglesOfAWindowlessObjectAreEmpty) {
  const int32_t h = Make(ZUOT_PIECHART);
  // Filled with values other than 0, so that the zeros below show that the read really wrote an
  // empty rectangle.
  RECT r{1, 2, 3, 4};
  EXPECT_EQ(ZUvget(h, ZUP_rectGRAPHAREA, &r), 0);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.bottom, 0);
}

TEST_F(VecProps, UnregisteredHandlesAndUnknownIds) {
  float f = 1;
  // ZUvget answers -1 for a bad handle because 0 is its success and also the size of an empty
  // list. The other calls answer 0 for failure.
  EXPECT_EQ(ZUvget(4242, ZUP_faYDATA, nullptr), -1);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUvset(4242, ZUP_faYDATA, &f, 1), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUvsetcell(4242, ZUP_faYDATA, 0, &f), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUvgetcell(4242, ZUP_faYDATA, 0, &f), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUvgetEx(4242, ZUP_faYDATA, 0, 1, &f), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  const int32_t h = Make(ZUOT_GRAPH);
  Sent();
  EXPECT_EQ(ZUvget(h, ZUP_nSUBSETS, nullptr), -1);
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  // A vector id that the object's type does not accept gives 0, the same as an empty list. Just
  // the message tells the two apart.
  EXPECT_EQ(ZUvget(h, ZUP_structaPOLYGONDATA, nullptr), 0);  // an SGraph3D id
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUvset(h, ZUP_structKEYDATA, &f, 1), 0);  // read only
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUvget(h, ZUP_faAPPENDYDATA, &f), -1);  // set only
  EXPECT_TRUE(SentOnly(kUnknownProperty));
}

TEST_F(VecProps, HostPolygonsOfAnSGraph3D) {
  const int32_t h = Make(ZUOT_SGRAPH3D);
  POLYGONDATA polys[3] = {};
  for (int i = 0; i < 3; ++i) {
    polys[i].nVertices = 3;
    // Each polygon gets its own color, 0x10, 0x20 and 0x30, so that a wrong order or a repeated
    // record would show in the byte comparison.
    polys[i].crColor = static_cast<COLORREF>(0x10 * (i + 1));
  }
  ASSERT_EQ(ZUvset(h, ZUP_structaPOLYGONDATA, polys, 3), 1);
  // The cast is valid only because the handle was made as an SGraph3D.
  auto* s = static_cast<SGraph3D*>(zu::registry::Find(h));
  ASSERT_EQ(s->m_pSurfacePolygons->GetSize(), 3);
  EXPECT_EQ(s->m_pSurfacePolygons->GetDefaultColor(), 0x006400u);
  EXPECT_EQ(std::memcmp(s->m_pSurfacePolygons->GetData(), polys, sizeof polys), 0);
  EXPECT_EQ(ZUvset(h, ZUP_structaPOLYGONDATA, polys, 0), 1);
  EXPECT_EQ(s->m_pSurfacePolygons->GetSize(), 0);
  // A count whose bytes do not fit an int is refused before anything is allocated.
  EXPECT_EQ(ZUvset(h, ZUP_structaPOLYGONDATA, polys, INT32_MAX / 64 + 1), 0);
  // The count is 33554432. At 64 bytes a record that would be 2^31 bytes, one more than an int can
  // hold.
  EXPECT_EQ(s->m_pSurfacePolygons->GetSize(), 0);
  EXPECT_EQ(ZUvget(h, ZUP_structaPOLYGONDATA, nullptr), -1);  // set only
}

TEST_F(VecProps, AppendedPointLabelsKeepStepWithTheData) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nPOINTS, 3);
  ZUnset(h, ZUP_nAPPENDTOEND, 1);
  ZUvset(h, ZUP_szPOINTLABELS, "a\tb\tc", 3);
  ASSERT_EQ(ZUvset(h, ZUP_szaAPPENDPOINTLABELS, "d", 1), 1);
  // Zeroed because the list read writes no zero byte, and the text is then taken as a C string.
  char buf[32] = {};
  ZUvget(h, ZUP_szPOINTLABELS, buf);
  EXPECT_EQ(std::string(buf), "b\tc\td\t");
}

namespace {

// A value of a vector id's kind that no other id is given: three elements for lists, one for
// scalars and records, two labels for label lists.
std::vector<unsigned char> ValueFor(const VecRow& r, int32_t& items) {
  std::vector<unsigned char> bytes;
  // Values are collected as raw bytes, in the form in which ZUvget writes them, so that one
  // comparison serves every kind.
  auto put = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), b, b + n);
  };
  items = 3;
  for (int k = 0; k < 3; ++k) {
    // Multiplying by ten keeps the ids apart: id 25 gives 250, 251 and 252, and id 26 starts at
    // 260.
    const int32_t n = r.id * 10 + k;
    switch (r.kind) {
      case VecKind::FloatList: { const float v = static_cast<float>(n); put(&v, 4); break; }
      case VecKind::DoubleList: { const double v = n; put(&v, 8); break; }
      case VecKind::IntList:
      case VecKind::ColorList: put(&n, 4); break;
      default: break;
    }
  }
  // Kinds that are no plain number list added nothing in the loop above. They build their value
  // here and replace the item count of 3.
  switch (r.kind) {
    case VecKind::LabelList: {
      const std::string id = std::to_string(r.id);
      const std::string t = "L" + id + "\tM" + id + "\t";
      put(t.data(), t.size());
      // The count is in labels, not bytes.
      items = 2;
      break;
    }
    // Zero is enough as a count, since scalars and records are stored whatever the count says.
    case VecKind::Float: { const float v = static_cast<float>(r.id) + 0.5f; put(&v, 4); items = 0; break; }
    case VecKind::Double: { const double v = r.id + 0.25; put(&v, 8); items = 0; break; }
    case VecKind::Rect:
    case VecKind::HotSpot: {
      // Four integers make the 16 bytes of a rectangle, seven the 28 bytes of a hot spot, the
      // sizes that ZUvget reports for them.
      const int32_t n = r.kind == VecKind::Rect ? 4 : 7;
      for (int32_t k = 0; k < n; ++k) { const int32_t v = r.id + k; put(&v, 4); }
      items = 0;
      break;
    }
    default: break;
  }
  return bytes;
}

// Append ids are left out because setting them shifts the list of another id, and polygons because
// they can be set but not read back.
bool RoundTrips(const VecRow& r) {
  return (r.access == VecAccess::All || r.access == VecAccess::V) && !(r.flags & kAppend) &&
         r.kind != VecKind::Polygons;
}

}  // namespace

// Every vector id that can be set and read whole, on every type that accepts it: what is set
// comes back, and each id keeps its own member.
TEST_F(VecProps, EveryVectorIdRoundTripsInItsOwnMember) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    ZUnset(h, ZUP_nSUBSETS, 2);
    ZUnset(h, ZUP_nPOINTS, 2);  // label ids read whole show these counts
    for (std::size_t i = 0; i < kVecRowCount; ++i) {
      const VecRow& r = kVecRows[i];
      if (!(r.types & TypeBit(t)) || !RoundTrips(r)) continue;
      int32_t items = 0;
      const auto value = ValueFor(r, items);
      const std::string text(value.begin(), value.end());  // label lists: zero-terminated
      const void* data = r.kind == VecKind::LabelList ? static_cast<const void*>(text.c_str()) : value.data();
      EXPECT_EQ(ZUvset(h, r.id, data, items), 1) << r.name << " on " << t;
    }
    // Reading starts only after every id has been set. If two ids shared a member, the later set
    // would have replaced the earlier value and the comparison would fail.
    for (std::size_t i = 0; i < kVecRowCount; ++i) {
      const VecRow& r = kVecRows[i];
      if (!(r.types & TypeBit(t)) || !RoundTrips(r)) continue;
      int32_t items = 0;
      const auto value = ValueFor(r, items);
      const int32_t size = ZUvget(h, r.id, nullptr);
      // Stops the test on a wrong size, because the next read writes into a buffer of exactly
      // value.size() bytes.
      ASSERT_EQ(size, static_cast<int32_t>(value.size())) << r.name << " on " << t;
      std::vector<unsigned char> back(value.size());
      EXPECT_EQ(ZUvget(h, r.id, back.data()), 0);
      // The two rectangles kept in layout units come back in pixels (none without a window).
      if (r.id == ZUP_rectGRAPHAREA || r.id == ZUP_rectAXISAREA) continue;
      EXPECT_EQ(back, value) << r.name << " on " << t;
    }
    EXPECT_TRUE(SentNothing());
  }
}

// Every label id keeps its own limit when a label is set by cell.
TEST_F(VecProps, EveryLabelCellIsCutAtItsLimit) {
  for (std::size_t i = 0; i < kVecRowCount; ++i) {
    const VecRow& r = kVecRows[i];
    if (r.kind != VecKind::LabelList || r.access != VecAccess::All) continue;
    // 0 stands for no type found yet. The loop below keeps the first type that accepts the id and
    // passes over the rest.
    int32_t type = 0;
    for (int32_t t : kObjectTypes)
      if (!type && (r.types & TypeBit(t))) type = t;
    const int32_t h = Make(type);
    const std::string exact(static_cast<std::size_t>(r.labelLimit), 'q');
    // The text is four characters over the limit, so a limit of 48 gets 52 characters and must
    // give back the first 48.
    ASSERT_EQ(ZUvsetcell(h, r.id, 0, (exact + "rest").c_str()), 1) << r.name;
    std::string out(512, '\0');
    ASSERT_EQ(ZUvgetcell(h, r.id, 0, out.data()), 1) << r.name;
    EXPECT_EQ(std::string(out.c_str()), exact) << r.name;
  }
}

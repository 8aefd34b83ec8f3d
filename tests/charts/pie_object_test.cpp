// PieChart as an object: the recorded image (slices, brushes, texts, shadow, 3D, explode),
// hot spots, the data check and other bad input, popup commands, scrolling and the
// double-click explode.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "charts/PieGeometry.h"
#include "charts/pie_fixture.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

using zu::test::Pie;
namespace wmf = zu::gdi::wmf;

// What a recorded data layer drew: each filled shape with the brush selected for it, and
// each text.
struct Shape {
  WORD function;
  COLORREF brush;
  // The 16-bit parameter words in the order of the record, which for GDI calls is the reverse of
  // the argument order.
  std::vector<int16_t> params;
};
struct Drawing {
  std::vector<Shape> shapes;
  std::vector<std::string> texts;
  // Keeps the drawing order, which the tests rely on to tell shadows from slices and rims from
  // tops.
  std::vector<Shape> Of(WORD f) const {
    std::vector<Shape> out;
    for (const Shape& s : shapes)
      if (s.function == f) out.push_back(s);
    return out;
  }
};

// Walks the records and keeps the metafile's object table up to date alongside. Shape records do
// not name their brush, so the brush in effect can only be known by following creation, selection
// and deletion.
Drawing Read(HMETAFILE mf) {
  Drawing d;
  // The first call, without a buffer, only asks for the size; the second fills the vector.
  const UINT n = GetMetaFileBitsEx(mf, 0, nullptr);
  std::vector<uint8_t> bits(n);
  GetMetaFileBitsEx(mf, n, bits.data());
  // One entry of the object table. Select and delete records refer to objects by their index in
  // it.
  struct Slot {
    bool used = false;
    bool brush = false;
    COLORREF colour = 0;
  };
  std::vector<Slot> slots;
  COLORREF brush = 0;
  // A new object takes the lowest free entry, as it does when a metafile is played. Simply
  // appending would make later select records point at the wrong object once something had been
  // deleted.
  auto create = [&](bool isBrush, COLORREF c) {
    size_t i = 0;
    while (i < slots.size() && slots[i].used) ++i;
    if (i == slots.size()) slots.emplace_back();
    slots[i] = {true, isBrush, c};
  };
  wmf::ForEachRecord(bits.data(), bits.size(), [&](const wmf::RecordView& r) {
    // The words are read as signed, so they are converted to unsigned before serving as colour
    // bytes or table indexes.
    auto w = [&](size_t i) { return static_cast<uint16_t>(r.S(i)); };
    switch (r.function) {
      // Word 0 is the brush style. The colour follows in two words: red is the low byte of word 1,
      // green its high byte, and blue the low byte of word 2.
      case wmf::META_CREATEBRUSHINDIRECT: create(true, RGB(w(1) & 0xFF, w(1) >> 8, w(2) & 0xFF)); break;
      // Pens, fonts, regions and palettes fill table entries as well. They are entered without a
      // colour so that the indexes of the brushes stay right.
      case wmf::META_CREATEPENINDIRECT:
      case wmf::META_CREATEFONTINDIRECT:
      case wmf::META_CREATEPATTERNBRUSH:
      case wmf::META_CREATEREGION:
      case wmf::META_CREATEPALETTE: create(false, 0); break;
      case 0x0142: create(true, 0); break;  // DIB pattern brush
      case wmf::META_DELETEOBJECT:
        // Only the entry becomes free; the remembered brush colour stays until another brush is
        // selected.
        if (w(0) < slots.size()) slots[w(0)].used = false;
        break;
      case wmf::META_SELECTOBJECT:
        // Selecting a pen or a font must leave the current brush unchanged, hence the test of the
        // brush flag.
        if (w(0) < slots.size() && slots[w(0)].brush) brush = slots[w(0)].colour;
        break;
      case wmf::META_PIE:
      case wmf::META_ELLIPSE:
      case wmf::META_POLYGON: {
        Shape s{r.function, brush, {}};
        for (size_t i = 0; i < r.paramBytes / 2; ++i) s.params.push_back(r.S(i));
        d.shapes.push_back(s);
        break;
      }
      case wmf::META_TEXTOUT: {
        const int len = r.S(0);
        // The text starts after the two-byte count and has no terminator, so its length must come
        // from that count.
        const auto* p = reinterpret_cast<const char*>(r.params) + 2;
        d.texts.emplace_back(p, static_cast<size_t>(len));
        break;
      }
      case wmf::META_EXTTEXTOUT: {
        const int len = r.S(2);
        const int options = r.S(3);
        // Y, x, count and options take 8 bytes. When the opaque or clipping option (2 or 4,
        // together 6) is set, a rectangle of another 8 bytes stands before the text.
        const auto* p = reinterpret_cast<const char*>(r.params) + 8 + ((options & 6) ? 8 : 0);
        d.texts.emplace_back(p, static_cast<size_t>(len));
        break;
      }
      default: break;
    }
    return true;
  });
  return d;
}

// The first n colours the slices take from the subset colour list.
std::vector<COLORREF> SliceColours(const PieChart& o, int n) {
  std::vector<COLORREF> out;
  // Colours equal to the graph's background or foreground are passed over, as they are for the
  // slices. A short colour list ends the loop early and returns fewer than n.
  for (int i = 0; static_cast<int>(out.size()) < n && i < o.m_craSubsetColors.GetSize(); ++i) {
    const COLORREF c = o.m_craSubsetColors.GetAt(i);
    if (c != o.m_crGraphBackColorInUse && c != o.m_crGraphForeColorInUse) out.push_back(c);
  }
  return out;
}

// Compares the whole text, so spaces and separators count: " 1" is not "1".
bool Has(const std::vector<std::string>& texts, const std::string& t) {
  for (const std::string& s : texts)
    if (s == t) return true;
  return false;
}

// A label is recorded as two texts, with the joining space on whichever part stands to the right.
// The first slice lies at the upper right and gives "20.000%" and " 1"; the second lies at the
// upper left, where the point label comes first, giving "2" and " 30.000%".
TEST(PieObject, FlatPieRecordsOnePiePerSliceInColourOrderWithLabels) {
  Pie pie;
  pie.o->m_nDataShadows = 0;
  ASSERT_TRUE(pie.Build());
  const Drawing d = Read(pie.o->m_hLayerMeta3);
  const auto pies = d.Of(wmf::META_PIE);
  ASSERT_EQ(pies.size(), 4u);
  const auto colours = SliceColours(*pie.o, 4);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pies[i].brush, colours[i]) << i;
  // Values 100, 150, 75, 175 of 500: 20, 30, 15 and 35 %, number then point label.
  for (const char* t : {"20.000%", " 1", " 30.000%", "2", " 15.000%", "3", "35.000%", " 4"})
    EXPECT_TRUE(Has(d.texts, t)) << t;
  // An ellipse is recorded only for a pie that consists of a single slice.
  EXPECT_TRUE(d.Of(wmf::META_ELLIPSE).empty());

  pie.o->m_nDataLabelType = 1;  // values: the "%" is not drawn
  ASSERT_TRUE(pie.Build());
  const Drawing v = Read(pie.o->m_hLayerMeta3);
  EXPECT_TRUE(Has(v.texts, "100.000"));
  EXPECT_TRUE(Has(v.texts, " 150.000"));
  EXPECT_TRUE(Has(v.texts, "175.000"));
}

TEST(PieObject, SingleSliceIsTheWholeEllipseAndShadowsLieFortyUnitsOff) {
  Pie one;
  one.o->m_nDataShadows = 0;
  // Only position 2 has a value, so it fills the circle, and the zeros at positions 1 and 3 are
  // named in the legend text instead.
  one.Values(1, {0, 5, 0});
  ASSERT_TRUE(one.Build());
  const Drawing d = Read(one.o->m_hLayerMeta3);
  EXPECT_TRUE(d.Of(wmf::META_PIE).empty());
  ASSERT_EQ(d.Of(wmf::META_ELLIPSE).size(), 1u);
  EXPECT_TRUE(Has(d.texts, "* Zero Data, 1, 3"));

  Pie shadowed;
  shadowed.o->m_nDataShadows = 1;
  ASSERT_TRUE(shadowed.Build());
  const auto pies = Read(shadowed.o->m_hLayerMeta3).Of(wmf::META_PIE);
  // The four slices are recorded twice: records 0 to 3 are the shadows, drawn first so that they
  // lie underneath, and 4 to 7 are the slices. Shadow i therefore belongs to slice i + 4.
  ASSERT_EQ(pies.size(), 8u);
  for (size_t i = 0; i < 4; ++i) {
    // A larger value in all four box words means that the shadow is shifted right and down without
    // changing its size.
    EXPECT_EQ(pies[i].brush, RGB(0, 0, 0));
    // Pie parameters are stored last to first: bottom, right, top, left at the end.
    for (size_t k = 4; k < 8; ++k) EXPECT_EQ(pies[i].params[k], pies[i + 4].params[k] + 40) << i << "," << k;
  }
}

TEST(PieObject, ThreeDimensionalRimThenTopInDepthOrder) {
  Pie pie;
  pie.o->m_nDataShadows = 2;
  ASSERT_TRUE(pie.Build());
  const Drawing d = Read(pie.o->m_hLayerMeta3);
  EXPECT_TRUE(d.Of(wmf::META_PIE).empty());
  // Without the box fill before the slices and the four mask areas after them.
  auto polys = d.Of(wmf::META_POLYGON);
  // The next step drops one polygon at the front and four at the back, which would run outside a
  // shorter list.
  ASSERT_GT(polys.size(), 5u);
  polys = std::vector<Shape>(polys.begin() + 1, polys.end() - 4);
  const auto colours = SliceColours(*pie.o, 4);
  // The top faces come last, one per slice, each in full colour.
  ASSERT_GE(polys.size(), 4u * 4u);
  std::vector<COLORREF> tops;
  for (size_t i = polys.size() - 4; i < polys.size(); ++i) tops.push_back(polys[i].brush);
  // Which top comes first depends on the depth order, so each slice colour is looked up anywhere
  // among the last four.
  for (COLORREF c : colours) EXPECT_NE(std::find(tops.begin(), tops.end(), c), tops.end());
  // The rim faces are darker: every colour seen before the tops is a halved slice colour
  // (or the box fill and shadow, which are not polygons of slices).
  size_t halved = 0;
  // Writing i + 4 on the left avoids subtracting from an unsigned size. Rim colours are the slice
  // colours with each channel halved by integer division.
  for (size_t i = 0; i + 4 < polys.size(); ++i)
    for (COLORREF c : colours)
      if (polys[i].brush == RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2)) ++halved;
  EXPECT_GE(halved, 4u * 3u);  // bottom and two sides of each slice at least
  // Depth order: 175 (lower right, spans the front) is drawn last.
  EXPECT_EQ(tops.back(), colours[3]);
}

TEST(PieObject, GroupingLegendAndHotSpots) {
  Pie pie;
  // With a limit of 5, the values 3 and 2 merge, so five points give four pie records. The merged
  // points are then listed singly in the legend.
  pie.Values(1, {50, 30, 15, 3, 2});
  pie.o->m_nDataShadows = 0;
  pie.o->m_nGroupPercent = 5;
  pie.o->m_nPointHotSpots = 1;
  ASSERT_TRUE(pie.Build());
  const Drawing d = Read(pie.o->m_hLayerMeta3);
  EXPECT_EQ(d.Of(wmf::META_PIE).size(), 4u);
  EXPECT_TRUE(Has(d.texts, "5.000%"));
  EXPECT_TRUE(Has(d.texts, " Other *"));
  // The legend is recorded piece by piece, each with its trailing separator except the last.
  // Separate pieces are what allow each grouped point its own hot spot.
  EXPECT_TRUE(Has(d.texts, "* Other, "));
  EXPECT_TRUE(Has(d.texts, "4 3.000%, "));
  EXPECT_TRUE(Has(d.texts, "5 2.000%"));
  std::vector<int> firsts;
  HOTSPOTDATA hs{};
  for (int i = 0; i < pie.o->m_aPointHotSpots.GetSize(); ++i) {
    // For a point hot spot, nData1 is the zero-based point and nData2 the subset, here the only
    // one.
    pie.o->m_aPointHotSpots.GetAt(&hs, i);
    EXPECT_EQ(hs.nType, ZUHS_POINT);
    EXPECT_EQ(hs.nData2, 0);
    EXPECT_LT(hs.rect.left, hs.rect.right);
    firsts.push_back(hs.nData1);
  }
  // Slice labels 0, 1, 2 and the grouped slice, then the two legend pieces.
  EXPECT_EQ(firsts, (std::vector<int>{0, 1, 2, zu::pie::kOtherPoint, 3, 4}));

  // Charting only some slices: legend pieces still name their points.
  pie.o->m_naSlicesToChart.RemoveAll();
  // Points 4 and 3 are listed first and are small, so the legend names them in that order, as 4
  // and 3 and not as their places in the list. The entry 77 matches no point and is ignored.
  for (UINT q : {4u, 3u, 0u, 1u, 2u, 77u}) pie.o->m_naSlicesToChart.Add(q);
  pie.o->m_nCustomSliceMode = 2;
  // With custom settings in use, the limit is taken from the custom field, so the 5 set earlier
  // has to be repeated here.
  pie.o->m_nCustomGroupPercent = 5;
  pie.o->m_nUseCustomSettings = 1;
  ASSERT_TRUE(pie.Build());
  firsts.clear();
  for (int i = 0; i < pie.o->m_aPointHotSpots.GetSize(); ++i) firsts.push_back(pie.o->m_aPointHotSpots.GetAt(&hs, i)->nData1);
  EXPECT_EQ(firsts, (std::vector<int>{0, 1, 2, zu::pie::kOtherPoint, 4, 3}));
}

TEST(PieObject, ScrolledPiesShowTheirTitleAndClampThePieIndex) {
  Pie pie;
  // Three pies of three values. A zero sum in the third does not make the whole data unusable,
  // because the others have values.
  pie.Values(3, {1, 2, 3, 4, 5, 6, 0, 0, 0});
  pie.o->m_nSubsetHotSpots = 1;
  // One position in range, one beyond the last pie and one before the first; they show pies 2, 3
  // and 1.
  for (int asked : {2, 99, -5}) {
    pie.o->m_nSubsetScrollPos = asked;
    ASSERT_TRUE(pie.Build());
    const int shown = asked < 1 ? 1 : (asked > 3 ? 3 : asked);
    const Drawing d = Read(pie.o->m_hLayerMeta3);
    EXPECT_TRUE(Has(d.texts, "Subset " + std::to_string(shown))) << asked;
    ASSERT_EQ(pie.o->m_aSubsetHotSpots.GetSize(), 1);
    HOTSPOTDATA hs{};
    // The title's hot spot holds the subset counted from zero, one less than the scroll position.
    EXPECT_EQ(pie.o->m_aSubsetHotSpots.GetAt(&hs, 0)->nData1, shown - 1);
    // The third pie sums to 0: box and title, no slices.
    EXPECT_EQ(d.Of(wmf::META_PIE).empty(), shown == 3) << asked;
  }
}

// Builds an unexploded pie as the baseline and compares the left and top of each slice box with
// it. Slices that are not flagged must stay exactly where they were.
TEST(PieObject, ExplodedSlicesMoveAlongTheirMidAngle) {
  struct Case {
    const char* name;
    // Flags by point index. Only exactly 1 moves a slice, and an index beyond the end counts as
    // not flagged.
    std::vector<float> y;
    int sliceMode;
    std::vector<UINT> list;
    int moved;  // slice index moved out, -1 none
  };
  const Case cases[] = {
      {"flag at q", {0, 1, 0, 0}, 0, {}, 1},
      {"flag not exactly 1", {0, 0.5f, 0, 0}, 0, {}, -1},
      {"index past the end", {0}, 0, {}, -1},
      {"listed in slice mode 1", {}, 1, {3}, 3},
  };
  Pie plain;
  plain.o->m_nDataShadows = 0;
  ASSERT_TRUE(plain.Build());
  const auto base = Read(plain.o->m_hLayerMeta3).Of(wmf::META_PIE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pie pie;
    pie.o->m_nDataShadows = 0;
    // The last row switches custom settings on, and the shadow setting then comes from this field.
    // Without the zero, shadow records could be added to the four that are expected.
    pie.o->m_nCustomDataShadows = 0;
    pie.o->m_faYData.RemoveAll();
    for (float f : c.y) pie.o->m_faYData.Add(f);
    for (UINT q : c.list) pie.o->m_naSlicesToExplode.Add(q);
    if (c.sliceMode) {
      pie.o->m_nCustomSliceMode = c.sliceMode;
      pie.o->m_nUseCustomSettings = 1;
    }
    ASSERT_TRUE(pie.Build());
    const auto pies = Read(pie.o->m_hLayerMeta3).Of(wmf::META_PIE);
    ASSERT_EQ(pies.size(), 4u);
    // Planning the same values again supplies the mid angles. The second slice runs from -0.4 pi
    // to -pi, so its middle is -0.7 pi and the offset from 5000 units is -146, -202.
    const zu::pie::PiePlan plan = zu::pie::PlanPie({100, 150, 75, 175}, 0);
    for (int i = 0; i < 4; ++i) {
      const zu::pie::Offset o =
          i == c.moved ? zu::pie::ExplodeOffset(plan.slices[static_cast<size_t>(i)].Mid(), 5000) : zu::pie::Offset{};
      EXPECT_EQ(pies[i].params[7], base[i].params[7] + o.dx) << i;  // left
      EXPECT_EQ(pies[i].params[6], base[i].params[6] + o.dy) << i;  // top
    }
  }
}

TEST(PieObject, BadDataIsRefusedAndOddValuesAreSafe) {
  struct Case {
    const char* name;
    std::vector<float> x;
  };
  const Case refused[] = {
      {"negative", {10, -1, 5}}, {"all zero", {0, 0, 0}}, {"nan", {1, NAN, 2}},
      {"infinite", {1, INFINITY}},
  };
  for (const Case& c : refused) {
    Pie pie;
    // A good image is built first, so that the check for an empty m_hMeta below proves that
    // refused data removes an image that already existed.
    ASSERT_TRUE(pie.Build());
    pie.Values(1, c.x);
    pie.o->m_nGroupPercent = 3;
    EXPECT_FALSE(pie.o->Reinitialize()) << c.name;
    EXPECT_FALSE(pie.o->ResetImage(0, 500, 500)) << c.name;
    EXPECT_EQ(pie.o->m_hMeta, 0u) << c.name;
    // Refusal must leave the caller's settings and values as they were, so the data can be
    // corrected and built again.
    EXPECT_EQ(pie.o->m_nGroupPercent, 3) << c.name;
    EXPECT_EQ(pie.o->m_faXData.GetSize(), static_cast<int>(c.x.size())) << c.name;
  }

  // Huge values format without overrunning anything.
  Pie huge;
  huge.Values(1, {3.4e38f, 1.0f});
  huge.o->m_nDataLabelType = 1;
  ASSERT_TRUE(huge.Build());
  // 3.4e38 written out has 39 digits; with the point and three decimals that makes 43 characters.
  EXPECT_GE(huge.o->m_nWidestValueWidth, 43);
  EXPECT_EQ(huge.o->m_fWidestValue, 0);

  // Too few X values for the counts are padded with zeros.
  Pie padded;
  padded.o->m_nSubsets = 3;
  // The default data has four values for one subset. Three subsets need twelve, so Reinitialize
  // appends eight zeros, and more than one pie turns scrolling on.
  ASSERT_TRUE(padded.o->Reinitialize());
  EXPECT_EQ(padded.o->m_faXData.GetSize(), 12);
  EXPECT_EQ(padded.o->m_faXData.GetAt(11), 0.0f);
  EXPECT_EQ(padded.o->m_bSubsetScrolling, 1);

  // A nested build answers FALSE and leaves the running one alone.
  Pie nested;
  ASSERT_TRUE(nested.Build());
  // This flag marks a build in progress. ResetImage has to give up before touching the metafile,
  // which is why the old handle must still be there afterwards.
  nested.o->m_bBuildingImage = 1;
  EXPECT_FALSE(nested.o->ResetImage(0, 500, 500));
  EXPECT_NE(nested.o->m_hMeta, 0u);
  nested.o->m_bBuildingImage = 0;
}

// Exposes the window handlers for calling them directly.
class HandlerPie : public PieChart {
 public:
  using PieChart::OnLButtonDblClk;
  using PieChart::OnVScroll;
};

TEST(PieObject, PopupCommandsFollowTheApplyProtocol) {
  Pie pie;
  ASSERT_TRUE(pie.Build());
  // Already in effect: nothing at all.
  EXPECT_TRUE(pie.o->OnPopupCommand(ZUMC_PIELABELPERCENT));
  EXPECT_EQ(pie.o->m_nCustomized, 0);
  EXPECT_EQ(pie.o->m_nUseCustomSettings, 0);

  // The command number carries the percentage as its distance from the base, so this asks for
  // grouping at 4 %.
  EXPECT_TRUE(pie.o->OnPopupCommand(ZUMC_GROUPPERCENT + 4));
  EXPECT_EQ(pie.o->m_nGroupPercentInUse, 4);
  EXPECT_EQ(pie.o->m_nCustomGroupPercent, 4);
  // The choice goes into the custom copy and the value in use, while the property set by the host
  // keeps its 0.
  EXPECT_EQ(pie.o->m_nGroupPercent, 0);
  EXPECT_EQ(pie.o->m_nUseCustomSettings, 1);
  EXPECT_EQ(pie.o->m_nCustomSettingsSaved, 1);
  EXPECT_EQ(pie.o->m_nCustomized, 1);
  EXPECT_NE(pie.o->m_hMeta, 0u);

  Pie host;
  // With this flag the direction is reversed: the command changes the host's own property, and the
  // custom copy and its switch stay untouched.
  host.o->m_nCustomizeHostValues = 1;
  ASSERT_TRUE(host.Build());
  EXPECT_TRUE(host.o->OnPopupCommand(ZUMC_PIELABELVALUE));
  EXPECT_EQ(host.o->m_nDataLabelType, 1);
  EXPECT_EQ(host.o->m_nDataLabelTypeInUse, 1);
  EXPECT_EQ(host.o->m_nCustomDataLabelType, 0);
  EXPECT_EQ(host.o->m_nUseCustomSettings, 0);
}

// Clicks the label of point 1 twice and checks what is toggled: a cell of the Y data, or in slice
// mode 1 an entry of the explode list.
TEST(PieObject, DoubleClickOnASliceLabelExplodesIt) {
  struct Case {
    const char* name;
    int sliceHotSpots;
    int sliceMode;
    int dataOrder;
    int pie;
    long long cell;  // the Y cell toggled, -1 for the list
  };
  // There are 2 subsets of 4 points. In data order 1 the cell is subset * 4 + point, so point 1 is
  // cell 1 in the first pie and 5 in the second. In data order 0 it is point * 2 + subset, which
  // gives 2 and 3.
  const Case cases[] = {
      {"first pie, data order 1", 1, 0, 1, 2, 1},
      {"first pie, data order 0", 1, 0, 0, 2, 2},
      {"pie shown, data order 1", 2, 0, 1, 2, 5},
      {"pie shown, data order 0", 2, 0, 0, 2, 3},
      {"slice mode 1", 1, 1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* raw = new HandlerPie;
    Pie pie;
    // The reset deletes the chart made by the fixture and takes ownership of the new one, so raw
    // is only a view of it. The new object has missed the fixture's constructor, hence the
    // defaults and the separator are set again below.
    pie.o.reset(raw);
    ASSERT_TRUE(raw->InitDefaults());
    std::strcpy(raw->m_szListSep, ", ");
    pie.Values(2, {100, 150, 75, 175, 10, 20, 30, 40});
    raw->m_nDataOrder = c.dataOrder;
    raw->m_nSliceHotSpots = c.sliceHotSpots;
    raw->m_nSubsetScrollPos = c.pie;
    // Starting from no Y data lets the size after the click show how far the array was extended.
    raw->m_faYData.RemoveAll();
    if (c.sliceMode) {
      raw->m_nCustomSliceMode = c.sliceMode;
      raw->m_nUseCustomSettings = 1;
    }
    ASSERT_TRUE(pie.Build());
    // Find the label of point 1 and click its middle, in client pixels of the 500 x 500 build.
    HOTSPOTDATA hs{};
    bool found = false;
    for (int i = 0; i < raw->m_aPointHotSpots.GetSize() && !found; ++i)
      if (raw->m_aPointHotSpots.GetAt(&hs, i)->nData1 == 1) found = true;
    ASSERT_TRUE(found);
    // Hot spots are kept in units of a tenth of a pixel, so the middle is divided by 10 for the
    // mouse position.
    const CPoint click((hs.rect.left + hs.rect.right) / 2 / 10, (hs.rect.top + hs.rect.bottom) / 2 / 10);
    raw->OnLButtonDblClk(0, click);
    if (c.cell < 0) {
      ASSERT_EQ(raw->m_naSlicesToExplode.GetSize(), 1);
      EXPECT_EQ(raw->m_naSlicesToExplode.GetAt(0), 1u);
      // A second click removes the entry again, and the Y data is not used at all in this mode.
      raw->OnLButtonDblClk(0, click);
      EXPECT_EQ(raw->m_naSlicesToExplode.GetSize(), 0);
      EXPECT_EQ(raw->m_faYData.GetSize(), 0);
    } else {
      // The array grows just far enough to hold the toggled cell, with zeros in the cells before
      // it.
      ASSERT_EQ(raw->m_faYData.GetSize(), c.cell + 1);
      for (int i = 0; i <= c.cell; ++i) EXPECT_EQ(raw->m_faYData.GetAt(i), i == c.cell ? 1.0f : 0.0f) << i;
      EXPECT_EQ(raw->m_nCustomized, 1);
      // The image reads the same cell: the slice is out now. A second click takes it back.
      raw->OnLButtonDblClk(0, click);
      // Taking the slice back writes 0 into the cell; the array is not shortened.
      EXPECT_EQ(raw->m_faYData.GetAt(static_cast<int>(c.cell)), 0.0f);
    }
  }
}

TEST(PieObject, DoubleClickOnTheGroupedSliceChangesNothing) {
  auto* raw = new HandlerPie;
  Pie pie;
  pie.o.reset(raw);
  ASSERT_TRUE(raw->InitDefaults());
  pie.Values(1, {50, 30, 15, 3, 2});
  raw->m_nGroupPercent = 5;
  raw->m_nSliceHotSpots = 1;
  raw->m_faYData.RemoveAll();
  raw->m_nAllowCustomization = 0;
  ASSERT_TRUE(pie.Build());
  HOTSPOTDATA hs{};
  for (int i = 0; i < raw->m_aPointHotSpots.GetSize(); ++i)
    if (raw->m_aPointHotSpots.GetAt(&hs, i)->nData1 == zu::pie::kOtherPoint) break;
  // The loop can also end without a match, leaving the last hot spot in hs, so the result is
  // checked before it is clicked.
  ASSERT_EQ(hs.nData1, zu::pie::kOtherPoint);
  // Dividing the sum by 20 takes the middle and converts it to pixels in one step.
  raw->OnLButtonDblClk(0, CPoint((hs.rect.left + hs.rect.right) / 20, (hs.rect.top + hs.rect.bottom) / 20));
  // The grouped slice stands for several points and has no Y cell of its own, so nothing may be
  // written.
  EXPECT_EQ(raw->m_faYData.GetSize(), 0);
  EXPECT_EQ(raw->m_nCustomized, 0);
}

// Sends scroll codes straight to the handler and follows the position through three pies,
// including attempts to pass both ends.
TEST(PieObject, ScrollingStepsThroughThePies) {
  auto* raw = new HandlerPie;
  Pie pie;
  pie.o.reset(raw);
  ASSERT_TRUE(raw->InitDefaults());
  pie.Values(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  ASSERT_TRUE(pie.Build());
  EXPECT_EQ(raw->m_nSubsetScrollPos, 1);
  raw->OnVScroll(SB_LINEUP, 0, nullptr);
  EXPECT_EQ(raw->m_nSubsetScrollPos, 1);
  raw->OnVScroll(SB_LINEDOWN, 0, nullptr);
  EXPECT_EQ(raw->m_nSubsetScrollPos, 2);
  EXPECT_EQ(raw->m_nCustomized, 1);
  // Dragging the thumb does not change the pie shown, so the position stays at 2 although 3 is
  // passed.
  raw->OnVScroll(SB_THUMBTRACK, 3, nullptr);
  EXPECT_EQ(raw->m_nSubsetScrollPos, 2);
  raw->OnVScroll(SB_BOTTOM, 0, nullptr);
  EXPECT_EQ(raw->m_nSubsetScrollPos, 3);
  // Reading the title from the recording proves that the image was rebuilt for the new pie, not
  // just the number changed.
  EXPECT_TRUE(Has(Read(raw->m_hLayerMeta3).texts, "Subset 3"));
  raw->OnVScroll(SB_LINEDOWN, 0, nullptr);
  EXPECT_EQ(raw->m_nSubsetScrollPos, 3);
  // The scrolling mark must be down again after the handler returns, even when the last step had
  // nowhere to go.
  EXPECT_EQ(raw->m_bScrolling, 0);
}

}  // namespace

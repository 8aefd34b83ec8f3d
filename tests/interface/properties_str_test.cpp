// Text properties: limits on every id, label ids, refusals.
#include <cstring>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "interface/catalogue.h"
#include "interface/registry.h"
#include "props_fixture.h"

using namespace zu::props;
using StrProps = PropsTest;

namespace {

std::string Get(int32_t h, int32_t id) {
  std::string buf(4096, '\x7f');
  if (!ZUszget(h, id, buf.data())) return "<refused>";
  return std::string(buf.c_str());
}

}  // namespace

// Every plain text id on every type that accepts it: a text one longer than the limit comes
// back cut to the limit, a text of exactly the limit whole.
TEST_F(StrProps, EveryPlainTextIsCutAtItsLimit) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    for (std::size_t i = 0; i < kStrRowCount; ++i) {
      const StrRow& r = kStrRows[i];
      if (!(r.types & TypeBit(t)) || r.count != LabelCount::None) continue;
      const int limit = t == ZUOT_SGRAPH3D ? r.limit3D : r.limit;
      const std::string exact(static_cast<std::size_t>(limit), 'a' + static_cast<char>(i % 26));
      ASSERT_EQ(ZUszset(h, r.id, exact.c_str()), 1) << r.name << " on " << t;
      EXPECT_EQ(Get(h, r.id), exact) << r.name << " on " << t;
      ASSERT_EQ(ZUszset(h, r.id, (exact + "Z").c_str()), 1);
      EXPECT_EQ(Get(h, r.id), exact) << r.name << " on " << t;
    }
    EXPECT_TRUE(SentNothing());
  }
}

TEST_F(StrProps, LongTitlesAndHelpFiles) {
  const int32_t h = Make(ZUOT_GRAPH);
  const std::string title(300, 'T');
  ZUszset(h, ZUP_szMAINTITLE, title.c_str());
  std::string buf(300, 'x');
  ASSERT_EQ(ZUszget(h, ZUP_szMAINTITLE, buf.data()), 1);
  EXPECT_EQ(std::strlen(buf.c_str()), 255u);  // 255 characters and the zero byte
  ZUszset(h, ZUP_szHELPFILE, std::string(31, 'h').c_str());
  EXPECT_EQ(Get(h, ZUP_szHELPFILE), std::string(30, 'h'));
  ZUszset(h, ZUP_szHELPFILE, nullptr);  // a null text is empty
  EXPECT_EQ(Get(h, ZUP_szHELPFILE), "");
}

// A valid UTF-8 text is cut before a character that would be split; other bytes are cut
// exactly at the limit.
TEST_F(StrProps, CutsKeepUtf8CharactersWhole) {
  const int32_t h = Make(ZUOT_GRAPH);
  std::string face(47, 'f');
  ZUszset(h, ZUP_szLABELFONT, (face + "\xC3\xA9").c_str());  // e-acute across the 48th byte
  EXPECT_EQ(Get(h, ZUP_szLABELFONT), face);
  ZUszset(h, ZUP_szLABELFONT, (face + "\xE9\xE9").c_str());  // Windows-1252 bytes
  EXPECT_EQ(Get(h, ZUP_szLABELFONT), face + "\xE9");
}

TEST_F(StrProps, YAxisTitleByAxisAndOnSGraph3D) {
  const int32_t g = Make(ZUOT_GRAPH);
  const int32_t s3 = Make(ZUOT_SGRAPH3D);
  ZUnset(g, ZUP_nCURRENTAXIS, 0);
  const std::string first = Get(g, ZUP_szYAXISLABEL);
  ZUnset(g, ZUP_nCURRENTAXIS, 2);
  ZUszset(g, ZUP_szYAXISLABEL, "third");
  EXPECT_EQ(Get(g, ZUP_szYAXISLABEL), "third");
  ZUnset(g, ZUP_nCURRENTAXIS, 0);
  EXPECT_EQ(Get(g, ZUP_szYAXISLABEL), first);
  const std::string long3d(120, 'y');
  ZUszset(s3, ZUP_szYAXISLABEL, long3d.c_str());
  EXPECT_EQ(Get(s3, ZUP_szYAXISLABEL), long3d.substr(0, 100));
}

TEST_F(StrProps, LabelIdsTakeTheCountOfTheMoment) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nSUBSETS, 3);
  ASSERT_EQ(ZUszset(h, ZUP_szSUBSETLABELS, "A\tB\tC\tD"), 1);
  const int32_t n = ZUvget(h, ZUP_szSUBSETLABELS, nullptr);
  EXPECT_EQ(n, 6);
  std::string buf(static_cast<std::size_t>(n) + 4, '#');
  ASSERT_EQ(ZUszget(h, ZUP_szSUBSETLABELS, buf.data()), 1);
  EXPECT_EQ(buf.substr(0, 6), "A\tB\tC\t");
  EXPECT_EQ(buf[6], '#');  // no terminating zero byte
}

TEST_F(StrProps, MarksChangedAndRefuses) {
  const int32_t g = Make(ZUOT_GRAPH);
  RBaseEnt* o = zu::registry::Find(g);
  o->m_bDirty = 0;
  ZUszset(g, ZUP_szTABLEFONT, "Arial");
  EXPECT_EQ(o->m_bDirty, 1);
  Sent();
  EXPECT_EQ(ZUszset(g, ZUP_szTXAXISLABEL, "x"), 0);  // not a Graph id
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUszset(g, ZUP_nSUBSETS, "x"), 0);  // an integer id
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  char buf[8] = "";
  EXPECT_EQ(ZUszget(g, ZUP_nSUBSETS, buf), 0);
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUszget(g, ZUP_szMAINTITLE, nullptr), 0);
  EXPECT_EQ(ZUszset(12345, ZUP_szMAINTITLE, "x"), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUszget(12345, ZUP_szMAINTITLE, buf), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
}

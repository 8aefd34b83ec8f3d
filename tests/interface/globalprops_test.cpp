// The global-properties record.
#include <cstring>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "props_fixture.h"

using GlobalRecord = PropsTest;

TEST_F(GlobalRecord, RoundTripOfEveryField) {
  const int32_t h = Make(ZUOT_SGRAPH);
  ZUGLOBALPROPS in;
  std::memset(&in, 0, sizeof in);
  auto* words = reinterpret_cast<int32_t*>(&in);
  // Each 4-byte word gets its own value, 1000, 1001 and so on, so a field that is dropped or
  // swapped on the way shows up in the final memcmp.
  for (std::size_t i = 0; i < sizeof in / 4; ++i) words[i] = static_cast<int32_t>(1000 + i);
  auto text = [](char* field, const char* value) {
    // All 48 bytes are zeroed first because strcpy writes just one terminator; the leftover
    // counting bytes would otherwise break the memcmp with the zero-padded output.
    std::memset(field, 0, 48);
    std::strcpy(field, value);
  };
  text(in.szMAINTITLE, "Main");
  text(in.szSUBTITLE, "Sub");
  int n = 0;
  for (char* face : {in.szMAINTITLEFONT, in.szCUSTOMMAINTITLEFONT, in.szSUBTITLEFONT,
                     in.szCUSTOMSUBTITLEFONT, in.szLABELFONT, in.szCUSTOMLABELFONT, in.szTABLEFONT,
                     in.szCUSTOMTABLEFONT})
    text(face, ("Face" + std::to_string(n++)).c_str());
  in.nOBJECTTYPE = ZUOT_PIECHART;  // ignored
  in.nSUBSETS = 0;                 // stored as it is
  in.nPRECISION = 99;
  ASSERT_EQ(ZUsetglobal(h, &in), 1);
  EXPECT_EQ(ZUnget(h, ZUP_nSUBSETS), 0);
  EXPECT_EQ(ZUnget(h, ZUP_nPRECISION), 99);
  ZUGLOBALPROPS out;
  // A fill that differs from the input exposes bytes ZUgetglobal leaves unwritten.
  std::memset(&out, 0x55, sizeof out);
  ASSERT_EQ(ZUgetglobal(h, &out), 1);
  EXPECT_EQ(out.nOBJECTTYPE, ZUOT_SGRAPH);
  // The getter reports the object's real type, not the pie type passed in, so the input is aligned
  // with it before comparing.
  in.nOBJECTTYPE = ZUOT_SGRAPH;
  // Texts come back zero-padded: compare the whole record once the input is padded too.
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
  EXPECT_EQ(out.rectPAGELOCATION.left, in.rectPAGELOCATION.left);
  EXPECT_EQ(out.nPOINTHOTSPOTS, in.nPOINTHOTSPOTS);
}

TEST_F(GlobalRecord, TextRules) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUszset(h, ZUP_szMAINTITLE, std::string(60, 'm').c_str());
  ZUszset(h, ZUP_szLABELFONT, std::string(48, 'f').c_str());
  ZUGLOBALPROPS g;
  // With a nonzero fill, the zero found after the subtitle's terminator must come from the getter.
  std::memset(&g, 'x', sizeof g);
  ASSERT_EQ(ZUgetglobal(h, &g), 1);
  EXPECT_EQ(std::string(g.szMAINTITLE, 47), std::string(47, 'm'));
  EXPECT_EQ(g.szMAINTITLE[47], '\0');  // always terminated
  EXPECT_EQ(std::string(g.szLABELFONT, 48), std::string(48, 'f'));  // no zero byte
  EXPECT_EQ(g.szSUBTITLE[std::strlen(g.szSUBTITLE) + 1], '\0');     // padded with zeros

  // A title padded with blanks arrives without them; every text is cut to 47.
  std::memset(g.szSUBTITLE, ' ', 48);
  // Seven bytes are copied without a terminator, leaving "Padded", a tab and 41 blanks: trimming
  // has to take tabs too and stop at the field's end.
  std::memcpy(g.szSUBTITLE, "Padded\t", 7);
  std::memset(g.szTABLEFONT, 't', 48);
  ASSERT_EQ(ZUsetglobal(h, &g), 1);
  char buf[256];
  ZUszget(h, ZUP_szSUBTITLE, buf);
  EXPECT_STREQ(buf, "Padded");
  ZUszget(h, ZUP_szTABLEFONT, buf);
  EXPECT_EQ(std::string(buf), std::string(47, 't'));
  ZUszget(h, ZUP_szMAINTITLE, buf);
  EXPECT_EQ(std::string(buf), std::string(47, 'm'));
}

TEST_F(GlobalRecord, MarksChangedOnSetOnly) {
  const int32_t h = Make(ZUOT_PIECHART);
  RBaseEnt* o = zu::registry::Find(h);
  ZUGLOBALPROPS g;
  o->m_bDirty = 0;
  ZUgetglobal(h, &g);
  EXPECT_EQ(o->m_bDirty, 0);
  // The record is the one just read, so even unchanged values mark the object.
  ZUsetglobal(h, &g);
  EXPECT_EQ(o->m_bDirty, 1);
}

TEST_F(GlobalRecord, Refusals) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUGLOBALPROPS g{};
  EXPECT_EQ(ZUsetglobal(h, nullptr), 0);
  EXPECT_TRUE(SentOnly(kNullSource));
  EXPECT_EQ(ZUgetglobal(h, nullptr), 0);
  EXPECT_TRUE(SentOnly(kNullDestination));
  EXPECT_EQ(ZUsetglobal(999, nullptr), 0);  // the record is tested first
  EXPECT_TRUE(SentOnly(kNullSource));
  // With a valid record, the unknown handle is what gets refused.
  EXPECT_EQ(ZUsetglobal(999, &g), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUgetglobal(999, &g), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
}

TEST_F(GlobalRecord, PerTypeRecordExportsDoNothing) {
  const int32_t h = Make(ZUOT_GRAPH);
  const int32_t before = ZUnget(h, ZUP_nSUBSETS);
  // The braced list compiles only while all six functions share one signature.
  for (auto f : {ZUsetgraph, ZUgetgraph, ZUsetsgraph, ZUgetsgraph, ZUsetpiechart, ZUgetpiechart}) {
    EXPECT_EQ(f(h, nullptr), 1);
    // An invalid handle with a null record still returns 1, unlike ZUsetglobal, which refuses
    // both.
    EXPECT_EQ(f(-7, nullptr), 1);
  }
  EXPECT_EQ(ZUnget(h, ZUP_nSUBSETS), before);
  EXPECT_TRUE(SentNothing());
}

// Object life: windowless handles, argument refusals, takeover, reset, deferred deletion.
#include <vector>

#include <algorithm>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "interface/chartapp.h"
#include "interface/registry.h"
#include "props_fixture.h"

using ObjectLife = PropsTest;

TEST_F(ObjectLife, WindowlessHandlesCountFromOneAndAreReused) {
  const int32_t a = Make(ZUOT_GRAPH);
  const int32_t b = Make(ZUOT_PIECHART);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(ZUdestroy(a), 1);
  made_.erase(made_.begin());
  EXPECT_EQ(Make(ZUOT_SGRAPH3D), 1);
  EXPECT_EQ(ZUnget(1, ZUP_nOBJECTTYPE), ZUOT_SGRAPH3D);
}

TEST_F(ObjectLife, EveryTypeIsBuiltWithItsTypeWord) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), t);
  }
  EXPECT_TRUE(SentNothing());
}

TEST_F(ObjectLife, CreateRefusesMissingArgumentsAndUnknownTypes) {
  const RECT r{0, 0, 100, 100};
  EXPECT_EQ(ZUcreate(ZUOT_GRAPH, 0, &r, 0, 0), 0);  // no id, even without a window
  EXPECT_TRUE(SentOnly(kCreateArgs));
  EXPECT_EQ(ZUcreate(ZUOT_GRAPH, 0, nullptr, 0, 5), 0);
  EXPECT_TRUE(SentOnly(kCreateArgs));
  for (int32_t bad : {301, 0, -300, 313, 0x7FFFFFFF}) {
    EXPECT_EQ(ZUcreate(bad, 0, &r, 0, 5), 0) << bad;
    EXPECT_TRUE(SentOnly(kCreateType)) << bad;
  }
  EXPECT_EQ(zu::registry::Count(), 0u);
}

TEST_F(ObjectLife, DestroyOfAnUnknownHandle) {
  for (int32_t h : {0, 1, -1, 31999, 0x10000, 0x7FFFFFFF}) {
    EXPECT_EQ(ZUdestroy(h), 0);
    EXPECT_TRUE(SentOnly(kInvalidHandle));
  }
  const int32_t h = Make(ZUOT_PGRAPH);
  EXPECT_EQ(ZUdestroy(h), 1);
  made_.clear();
  EXPECT_EQ(ZUdestroy(h), 0);  // destroyed once only
  EXPECT_TRUE(SentOnly(kInvalidHandle));
}

// The numbers that equal type codes are skipped, so ZUcreate(type) always builds a new
// object of that type and never takes a host's object over.
TEST_F(ObjectLife, TypeCodesAreNeverHandedOutAsNumbers) {
  std::vector<int32_t> handles;
  for (int i = 0; i < 320; ++i) handles.push_back(Make(ZUOT_PIECHART));
  for (int32_t code : kObjectTypes)
    for (int32_t h : handles) EXPECT_NE(h, code);
  EXPECT_EQ(handles[299], 301);
  const int32_t g = Make(ZUOT_GRAPH);
  EXPECT_EQ(ZUnget(g, ZUP_nOBJECTTYPE), ZUOT_GRAPH);
  EXPECT_EQ(g, 326);
}

TEST_F(ObjectLife, ResetOfAnUnknownHandle) {
  EXPECT_EQ(ZUreset(77), 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string(kInvalidHandle) + "\n");
  EXPECT_EQ(sent[1], std::string(kCreateType) + "\n");
}

TEST_F(ObjectLife, ResetRestoresDefaultsAndLeavesNoObjectBehind) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    const int32_t fresh = ZUnget(h, ZUP_nALLOWPOPUPMENU);
    ASSERT_EQ(ZUnset(h, ZUP_nALLOWPOPUPMENU, fresh + 7), 1);
    ASSERT_EQ(ZUszset(h, ZUP_szMAINTITLE, "changed"), 1);
    const std::size_t before = zu::registry::Count();
    EXPECT_EQ(ZUreset(h), 1) << t;
    EXPECT_EQ(zu::registry::Count(), before);
    EXPECT_EQ(ZUnget(h, ZUP_nALLOWPOPUPMENU), fresh);
    EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), t);
    char title[256] = "";
    ASSERT_EQ(ZUszget(h, ZUP_szMAINTITLE, title), 1);
    EXPECT_STRNE(title, "changed");
  }
  EXPECT_EQ(zu::registry::NextWindowlessHandle(), 6);
}

// A host destroying an object while a library frame uses it (from a notification): the
// object leaves the registry at once and is deleted when the frame lets go.
TEST_F(ObjectLife, DestroyWhileBusyIsDeferred) {
  const int32_t h = Make(ZUOT_GRAPH);
  RBaseEnt* o = zu::registry::Find(h);
  ASSERT_NE(o, nullptr);
  {
    zu::registry::Busy busy(o);
    EXPECT_EQ(ZUdestroy(h), 1);
    made_.clear();
    EXPECT_EQ(zu::registry::Find(h), nullptr);
    EXPECT_FALSE(busy.Alive());
    // The object is still whole for the frame that holds it.
    EXPECT_EQ(o->m_nObjectType, ZUOT_GRAPH);
    EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), -1);
    EXPECT_TRUE(SentOnly(kInvalidHandle));
  }
  // Deleted now (LeakSanitizer would report it otherwise); the number is free again.
  EXPECT_EQ(Make(ZUOT_GRAPH), h);
}

TEST_F(ObjectLife, NestedFramesDeleteOnTheLastRelease) {
  const int32_t h = Make(ZUOT_SGRAPH);
  RBaseEnt* o = zu::registry::Find(h);
  auto outer = std::make_unique<zu::registry::Busy>(o);
  {
    zu::registry::Busy inner(o);
    EXPECT_EQ(ZUdestroy(h), 1);
    made_.clear();
  }
  EXPECT_TRUE(zu::registry::IsBusy(o));
  EXPECT_FALSE(outer->Alive());
  outer.reset();
  EXPECT_FALSE(zu::registry::IsBusy(o));
}

TEST_F(ObjectLife, NewObjectsCarryTheLocaleValues) {
  const int32_t h = Make(ZUOT_PGRAPH);
  RBaseEnt* o = zu::registry::Find(h);
  // The list separator keeps at most two characters and gains one blank.
  EXPECT_EQ(std::string(o->m_szListSep), std::string(g_szIntlList).substr(0, 2) + " ");
  EXPECT_STREQ(o->m_szDecimalSep, g_szIntlDecimal);
  EXPECT_STREQ(o->m_szTimeSep, g_szIntlTime);
  EXPECT_STREQ(o->m_szDateSep, g_szIntlDate);
  EXPECT_STREQ(o->m_szAM, g_szIntl1159);
  EXPECT_STREQ(o->m_szPM, g_szIntl2359);
  EXPECT_STREQ(o->m_szShortDate, g_szIntlShortDate);
  EXPECT_STREQ(o->m_szLongDate, g_szIntlLongDate);
  EXPECT_EQ(o->m_nTimeLeadingZero, g_nIntlTLZero);
  EXPECT_EQ(o->m_nTimeFormat, g_nIntlTime);
  EXPECT_EQ(o->m_nDateOrder, g_nIntlDate);
}

// The numbers run to 31,999, then 32,000; with all of them taken creation fails cleanly.
TEST_F(ObjectLife, WhenEveryNumberIsTakenCreationFails) {
  int32_t last = 0;
  for (int i = 0; i < 31995; ++i) last = Make(ZUOT_PIECHART);
  EXPECT_EQ(last, 32000);
  const RECT r{0, 0, 10, 10};
  Sent();
  EXPECT_EQ(ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1), 0);
  EXPECT_TRUE(SentOnly("ZODORODU.DLL Error creating object."));
  EXPECT_EQ(zu::registry::Count(), 31995u);
  // A freed number is handed out again, the lowest first.
  for (int32_t h : {17, 9}) {
    ZUdestroy(h);
    made_.erase(std::find(made_.begin(), made_.end(), h));
  }
  EXPECT_EQ(Make(ZUOT_GRAPH), 9);
  EXPECT_EQ(Make(ZUOT_GRAPH), 17);
}

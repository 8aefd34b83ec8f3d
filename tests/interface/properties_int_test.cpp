// Integer properties: every id on every type, the special setters and reads, refusals.
#include <cmath>
#include <map>

#include "chartbase/RBaseEnt.h"
#include "engine/BaseGrph.h"
#include "interface/catalogue.h"
#include "interface/registry.h"
#include "props_fixture.h"

using namespace zu::props;
using IntProps = PropsTest;

namespace {

// Ids whose setter does more than store.
bool PlainSettable(const IntRow& r) { return !(r.flags & (kReadOnly | kSpecial)); }

// The SGraph and PGraph ids that name the member of another id (the later id of each pair
// reads and writes the earlier one's member).
bool SharesAMember(int32_t id) {
  // The tests that give each id a value of its own must leave these out: a write through one id
  // would replace what was stored through its partner.
  return id == ZUP_nSGDATAMARKERSTYLE || id == ZUP_nSGNOPOINTSELECTION ||
         id == ZUP_nSGPOINTLABELORIENTATION;
}

// Different ids give different values, for example 17503 for id 2500 and 17510 for 2501, so a
// value read back tells which id wrote it.
int32_t DistinctValue(int32_t id) { return id * 7 + 3; }

}  // namespace

// Every integer id on a new object of every type: accepted ids read without a message and
// keep what is set, each in a member of its own; refused ids answer 0 (with 50012, silently
// on an SGraph3D).
TEST_F(IntProps, EveryIdOnEveryType) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    // Empties the message list, so that the checks below see only what the property calls send.
    Sent();
    for (std::size_t i = 0; i < kIntRowCount; ++i) {
      const IntRow& r = kIntRows[i];
      const bool accepted = (r.types & TypeBit(t)) != 0;
      // Read before anything is set: a refused id must answer 0 here, and a read-only id must
      // still have this value after the attempt to change it.
      const int32_t before = ZUnget(h, r.id);
      if (!accepted) {
        EXPECT_EQ(before, 0) << r.name << " on " << t;
        EXPECT_EQ(ZUnset(h, r.id, 5), 0) << r.name << " on " << t;
        // Elsewhere two messages are due, one from the read above and one from the refused set.
        if (t == ZUOT_SGRAPH3D) {
          EXPECT_TRUE(SentNothing()) << r.name;
        }
        else
          EXPECT_EQ(Sent().size(), 2u) << r.name << " on " << t;
        continue;
      }
      EXPECT_TRUE(SentNothing()) << r.name << " on " << t;
      if (r.flags & kReadOnly) {
        // One more than the current value, so that a store that went through by mistake would show
        // in the read below.
        EXPECT_EQ(ZUnset(h, r.id, before + 1), 0) << r.name;
        EXPECT_TRUE(SentOnly(kUnknownProperty)) << r.name;
        EXPECT_EQ(ZUnget(h, r.id), before) << r.name;
      } else if (PlainSettable(r) && !SharesAMember(r.id)) {
        // Special and shared ids are left out, as they need not return what was set; they have
        // tests of their own.
        EXPECT_EQ(ZUnset(h, r.id, DistinctValue(r.id)), 1) << r.name;
      }
    }
    // Read back after everything was set: no two ids share a member.
    for (std::size_t i = 0; i < kIntRowCount; ++i) {
      // A second pass is needed because a clash shows only after both ids were written. If ids
      // 2500 and 2501 shared a member, a read straight after each set would pass, but now 2500
      // would return 17510 instead of 17503.
      const IntRow& r = kIntRows[i];
      if ((r.types & TypeBit(t)) && PlainSettable(r) && !SharesAMember(r.id)) {
        EXPECT_EQ(ZUnget(h, r.id), DistinctValue(r.id)) << r.name << " on " << t;
      }
    }
    EXPECT_TRUE(SentNothing());
  }
}

TEST_F(IntProps, SGraphIdsOfSharedMembers) {
  const int32_t s = Make(ZUOT_SGRAPH);
  const int32_t p = Make(ZUOT_PGRAPH);
  struct Pair {
    int32_t alias, original;
  } pairs[] = {{ZUP_nSGDATAMARKERSTYLE, ZUP_nDATAMARKERSTYLE},
               {ZUP_nSGNOPOINTSELECTION, ZUP_nNOPOINTSELECTION},
               {ZUP_nSGPOINTLABELORIENTATION, ZUP_nPOINTLABELORIENTATION}};
  for (const Pair& pr : pairs) {
    // On a PGraph both ids of a pair are accepted, so the value can go in through one and come out
    // through the other. An SGraph refuses ZUP_nNOPOINTSELECTION, as checked at the end, so there
    // the later id is read back itself.
    ASSERT_EQ(ZUnset(p, pr.alias, 41), 1);
    EXPECT_EQ(ZUnget(p, pr.original), 41) << pr.alias;
    ASSERT_EQ(ZUnset(s, pr.alias, 42), 1);
    EXPECT_EQ(ZUnget(s, pr.alias), 42);
  }
  Sent();
  EXPECT_EQ(ZUnset(s, ZUP_nNOPOINTSELECTION, 1), 0);  // a Graph and PGraph id
  EXPECT_TRUE(SentOnly(kUnknownProperty));
}

TEST_F(IntProps, PerAxisIdsAddressTheCurrentAxis) {
  const int32_t h = Make(ZUOT_GRAPH);
  for (std::size_t i = 0; i < kIntRowCount; ++i) {
    const IntRow& r = kIntRows[i];
    // Only ids that a Graph accepts, that are bound to an axis and whose setter plainly stores.
    if (!r.bind.PerAxis() || !(r.types & kGraph) || (r.flags & kSpecial)) continue;
    ZUnset(h, ZUP_nCURRENTAXIS, 0);
    const int32_t axis0 = ZUnget(h, r.id);
    ZUnset(h, ZUP_nCURRENTAXIS, 2);
    // The value is derived from that of axis 0, so the two axes are sure to differ. With 0 on axis
    // 0, axis 2 gets 11.
    ASSERT_EQ(ZUnset(h, r.id, axis0 + 11), 1) << r.name;
    EXPECT_EQ(ZUnget(h, r.id), axis0 + 11) << r.name;
    // Going back to axis 0 is the real check: a member common to all axes would now return the
    // value written for axis 2.
    ZUnset(h, ZUP_nCURRENTAXIS, 0);
    EXPECT_EQ(ZUnget(h, r.id), axis0) << r.name;
  }
}

TEST_F(IntProps, ClampedSetters) {
  const int32_t g = Make(ZUOT_GRAPH);
  const int32_t p = Make(ZUOT_PGRAPH);
  // The setter answers 1 even when it stores another value than the one given. Counts have a lower
  // bound of 1, the current axis stays within 0 to 5, and a negative scrolling count becomes 0.
  // The order matters for the last row: the object has 3 subsets by then, and 4 custom scrolling
  // subsets are still kept, so the subset count is no upper bound there.
  struct Case {
    int32_t id, set, stored;
  } cases[] = {
      {ZUP_nSUBSETS, 0, 1},           {ZUP_nPOINTS, -5, 1},
      {ZUP_nSUBSETS, 3, 3},           {ZUP_nCURRENTAXIS, 7, 5},
      {ZUP_nCURRENTAXIS, -2, 0},      {ZUP_nSCROLLINGSUBSETS, -1, 0},
      {ZUP_nCUSTOMSCROLLINGSUBSETS, 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZUnset(g, c.id, c.set), 1);
    EXPECT_EQ(ZUnget(g, c.id), c.stored) << c.id << " " << c.set;
  }
  // Modes outside the accepted ones become 1 rather than the nearest valid mode: 7 and 3 do not
  // turn into 2.
  for (int32_t mode : {7, -1, 3}) {
    ZUnset(p, ZUP_nPGRAPHMODE, mode);
    EXPECT_EQ(ZUnget(p, ZUP_nPGRAPHMODE), 1) << mode;
  }
  // Mode 2 is tried last because reading it back proves a real store, while a 1 could also come
  // from the fallback.
  ZUnset(p, ZUP_nPGRAPHMODE, 2);
  EXPECT_EQ(ZUnget(p, ZUP_nPGRAPHMODE), 2);
}

TEST_F(IntProps, PrecisionIsCappedAtTheMaximum) {
  const int32_t h = Make(ZUOT_SGRAPH);
  // The maximum is set first, because the cap is applied when a precision is stored: 5 becomes 3
  // here.
  ZUnset(h, ZUP_nMAXPRECISION, 3);
  for (int32_t id : {ZUP_nPRECISION, ZUP_nCUSTOMPRECISION}) {
    ZUnset(h, id, 5);
    EXPECT_EQ(ZUnget(h, id), 3);
    ZUnset(h, id, -1);  // no lower bound
    EXPECT_EQ(ZUnget(h, id), -1);
  }
}

TEST_F(IntProps, PointsToGraphAboveThePointCountBecomesZero) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUnset(h, ZUP_nPOINTS, 12);
  for (int32_t id : {ZUP_nPOINTSTOGRAPH, ZUP_nCUSTOMPOINTSTOGRAPH}) {
    // A value over the limit is not cut down to it: with 12 points, 13 becomes 0, while 12 itself
    // is kept.
    ZUnset(h, id, 13);
    EXPECT_EQ(ZUnget(h, id), 0);
    // Storing 12 in between also makes sure that the 0 expected for -3 is a new result and not the
    // one left by 13.
    ZUnset(h, id, 12);
    EXPECT_EQ(ZUnget(h, id), 12);
    ZUnset(h, id, -3);
    EXPECT_EQ(ZUnget(h, id), 0);
  }
}

TEST_F(IntProps, StackedMethodsOnAGraphWithoutStackedData) {
  const int32_t g = Make(ZUOT_GRAPH);
  const int32_t s = Make(ZUOT_SGRAPH);
  // Written out although 1 is also the default, as the substitution below depends on it.
  ZUnset(g, ZUP_nNOSTACKEDDATA, 1);
  for (int32_t id : {ZUP_nPLOTTINGMETHOD, ZUP_nCUSTOMPLOTTINGMETHOD}) {
    // Relies on the stacked methods having consecutive numbers. The setter stores ZUGPM_LINE in
    // place of each of them, for the normal and the custom method alike.
    for (int32_t m = ZUGPM_AREASTACKED; m <= ZUGPM_BARSTACKEDPERCENT; ++m) {
      ZUnset(g, id, m);
      EXPECT_EQ(ZUnget(g, id), ZUGPM_LINE) << m;
    }
    // Lies outside the range of the loop, so it is kept even without stacked data.
    ZUnset(g, id, ZUGPM_HORZBARSTACKED);
    EXPECT_EQ(ZUnget(g, id), ZUGPM_HORZBARSTACKED);
    // An SGraph has no such substitution and keeps the stacked method.
    ZUnset(s, id, ZUGPM_BARSTACKED);
    EXPECT_EQ(ZUnget(s, id), ZUGPM_BARSTACKED);
  }
  // Clearing the flag does not bring back a method replaced earlier, so the method is set again
  // afterwards.
  ZUnset(g, ZUP_nNOSTACKEDDATA, 0);
  ZUnset(g, ZUP_nPLOTTINGMETHOD, ZUGPM_BARSTACKED);
  EXPECT_EQ(ZUnget(g, ZUP_nPLOTTINGMETHOD), ZUGPM_BARSTACKED);
}

TEST_F(IntProps, BestFitDisplayKeepsOutOfRangeValuesOut) {
  const int32_t h = Make(ZUOT_GRAPH);
  // The change flag is looked at on the object itself, found through its handle, because the test
  // needs to clear it as well as read it.
  RBaseEnt* o = zu::registry::Find(h);
  ZUnset(h, ZUP_nBESTFITDISPLAY, 2);
  // Cleared after the valid set, so the 1 found at the end can only come from the call with 5.
  // That call answers 1 and marks the object changed, yet leaves the stored 2 alone.
  o->m_bDirty = 0;
  EXPECT_EQ(ZUnset(h, ZUP_nBESTFITDISPLAY, 5), 1);
  EXPECT_EQ(ZUnget(h, ZUP_nBESTFITDISPLAY), 2);
  EXPECT_EQ(o->m_bDirty, 1);
}

TEST_F(IntProps, ClampMarginIsHeldInTwoFloats) {
  const int32_t h = Make(ZUOT_GRAPH);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(h));
  // The margin m is stored as low = 10 - m and high = 4990 + m, and read back as high - 4990: 100
  // gives -90 and 5090. Negative margins count as 0, and the largest int is held to 2000000000.
  // Floats of that size are 128 apart, so 2000004990 is stored as 2000004992 and the margin reads
  // 2000000002, two more than was stored.
  struct Case {
    int32_t set;
    float low, high;
    int32_t read;
  } cases[] = {
      {-5, 10.0f, 4990.0f, 0},
      {100, -90.0f, 5090.0f, 100},
      {2147483647, -1999999990.0f, 2000004992.0f, 2000000002},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(ZUnset(h, ZUP_nCLAMPMARGIN, c.set), 1);
    EXPECT_EQ(g->m_fClampLow, c.low);
    EXPECT_EQ(g->m_fClampHigh, c.high);
    EXPECT_EQ(ZUnget(h, ZUP_nCLAMPMARGIN), c.read);
  }
  // A loaded huge or non-finite pair reads saturated, never undefined.
  g->m_fClampHigh = INFINITY;
  // Converting a float outside the int range is undefined in C++, so the read has to limit the
  // value before the cast. Changing the high bound alone is enough to change the answer.
  EXPECT_EQ(ZUnget(h, ZUP_nCLAMPMARGIN), 2147483647);
  g->m_fClampHigh = NAN;
  // NaN compares false with everything and would slip through a plain range check, so it needs an
  // answer of its own, 0.
  EXPECT_EQ(ZUnget(h, ZUP_nCLAMPMARGIN), 0);
}

TEST_F(IntProps, ContourFactorIsADouble) {
  const int32_t h = Make(ZUOT_SGRAPH3D);
  // A double holds any 32-bit integer exactly, so the value must come back unchanged, without the
  // rounding seen with the clamp margin. The negative number also shows that the sign is kept and
  // no lower bound applies.
  ASSERT_EQ(ZUnset(h, ZUP_nCONTOURFACTOR, -42), 1);
  EXPECT_EQ(ZUnget(h, ZUP_nCONTOURFACTOR), -42);
}

TEST_F(IntProps, ChangeFlagExceptForTheHostFlags) {
  const int32_t h = Make(ZUOT_PIECHART);
  RBaseEnt* o = zu::registry::Find(h);
  // These three are accepted like any other setting but must leave the change flag alone. It is
  // cleared before each call, as creating the object or an earlier call may have set it.
  for (int32_t id : {ZUP_nCUSTOMIZED, ZUP_nIMAGECHANGED, ZUP_nNOTIFYWINDOW}) {
    o->m_bDirty = 0;
    EXPECT_EQ(ZUnset(h, id, 0), 1);
    EXPECT_EQ(o->m_bDirty, 0) << id;
  }
  o->m_bDirty = 0;
  // The contrast case: an ordinary setting raises the flag, and the read that follows must not.
  ZUnset(h, ZUP_nALLOWEXPORT, 0);
  EXPECT_EQ(o->m_bDirty, 1);
  o->m_bDirty = 0;
  ZUnget(h, ZUP_nALLOWEXPORT);
  EXPECT_EQ(o->m_bDirty, 0);
}

TEST_F(IntProps, PageSwitchesWithoutAPage) {
  const int32_t pie = Make(ZUOT_PIECHART);
  const int32_t graph = Make(ZUOT_GRAPH);
  const int32_t sgraph = Make(ZUOT_SGRAPH);
  RBaseEnt* o = zu::registry::Find(pie);
  o->m_bDirty = 0;
  // The setter accepts the switch and marks the object changed, although the type has no such
  // page.
  EXPECT_EQ(ZUnset(pie, ZUP_nSHOWSUBSETSPAGE, 0), 1);
  EXPECT_EQ(o->m_bDirty, 1);
  EXPECT_EQ(ZUnset(sgraph, ZUP_nSHOWPOINTSPAGE, 0), 1);
  // Each type's first page is its own member.
  ZUnset(pie, ZUP_nSHOWGENERALPAGE, 0);
  EXPECT_EQ(ZUnget(pie, ZUP_nSHOWGENERALPAGE), 0);
  // The write to the pie must not reach the other types. Comparing two untouched objects avoids
  // tying the test to a particular default.
  EXPECT_EQ(ZUnget(graph, ZUP_nSHOWGENERALPAGE), ZUnget(sgraph, ZUP_nSHOWGENERALPAGE));
}

TEST_F(IntProps, DebugSwitchActsOnTheLibrary) {
  const int32_t a = Make(ZUOT_GRAPH);
  const int32_t b = Make(ZUOT_SGRAPH3D);
  // Switched off through one object and read through another of a different type, then the other
  // way round, which shows that the state belongs to the library and not to the object.
  ZUnset(a, ZUP_nDEBUGOUTPUT, 0);
  EXPECT_EQ(ZUnget(b, ZUP_nDEBUGOUTPUT), 0);
  EXPECT_EQ(ZUnget(a, 3001), -1);  // silent while switched off
  EXPECT_TRUE(SentNothing());
  // Also needed by whatever runs next: with the switch left off, expected messages would not
  // arrive.
  ZUnset(b, ZUP_nDEBUGOUTPUT, 1);
  EXPECT_EQ(ZUnget(a, ZUP_nDEBUGOUTPUT), 1);
}

TEST_F(IntProps, RefusalsAndTheirMessages) {
  const int32_t g = Make(ZUOT_GRAPH);
  const int32_t pie = Make(ZUOT_PIECHART);
  const int32_t s3 = Make(ZUOT_SGRAPH3D);
  Sent();
  EXPECT_EQ(ZUnset(g, ZUP_rectPAGELOCATION, 5), 0);  // a vector id in the common range
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  // The object's type is read-only; the read two lines down confirms that the refused call changed
  // nothing.
  EXPECT_EQ(ZUnset(g, ZUP_nOBJECTTYPE, ZUOT_PIECHART), 0);
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUnget(g, ZUP_nOBJECTTYPE), ZUOT_GRAPH);
  // An id that is no integer property reads as -1, whereas an integer property the type does not
  // accept reads as 0, as with the pie below. Callers can tell the two apart only by this value,
  // since the message is the same.
  EXPECT_EQ(ZUnget(g, ZUP_naMULTIAXESSUBSETS), -1);
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUnget(s3, ZUP_nCURRENTAXIS), 0);
  EXPECT_TRUE(SentNothing());
  EXPECT_EQ(ZUnget(pie, ZUP_nCURRENTAXIS), 0);
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUnset(s3, ZUP_nCLAMPMARGIN, 5), 0);  // kept out of the 3D list
  EXPECT_TRUE(SentNothing());
  // An unknown object type is not refused here. The single message expected after the next call
  // also shows that this one sent none.
  EXPECT_EQ(ZUValidateProperty(999, 2500), 1);
  EXPECT_EQ(ZUValidateProperty(ZUOT_GRAPH, -1), 0);
  EXPECT_TRUE(SentOnly(kUnknownProperty));
  EXPECT_EQ(ZUValidateProperty(ZUOT_PIECHART, ZUP_rectGRAPHAREA), 1);
}

TEST_F(IntProps, UnregisteredHandles) {
  // None of these was handed out by a create call. 0x10000 would turn into 0 if the handle were
  // cut to 16 bits. A failed set answers 0 and a failed read -1, with one message each.
  for (int32_t h : {0, -1, 5, 32000, 0x10000, INT32_MIN}) {
    EXPECT_EQ(ZUnset(h, ZUP_nSUBSETS, 3), 0);
    EXPECT_TRUE(SentOnly(kInvalidHandle));
    EXPECT_EQ(ZUnget(h, ZUP_nSUBSETS), -1);
    EXPECT_TRUE(SentOnly(kInvalidHandle));
  }
}

// Defaults of the common and graph-engine settings, read through the accessors.
TEST_F(IntProps, DefaultsOfNewGraphObjects) {
  // Values seen by a host that reads a new object before setting anything; a changed constructor
  // shows up here. An id added to the list needs a row in the property table, as the loop takes
  // the accepted types and the name from it.
  struct Default {
    int32_t id, value;
  } defaults[] = {
    {ZUP_nSUBSETS, 1},
    {ZUP_nPOINTS, 4},
    {ZUP_nDATAORDER, 1},
    {ZUP_nMONOWITHSYMBOLS, 0},
    {ZUP_nMAXPRECISION, 3},
    {ZUP_nSUBSETSCROLLPOS, 1},
    {ZUP_nUSECUSTOMSETTINGS, 0},
    {ZUP_nCUSTOMIZEHOSTVALUES, 0},
    {ZUP_nANNOTATIONSINFRONT, 1},
    {ZUP_nGRAPHANNOTATIONTEXTSIZE, 50},
    {ZUP_nLINEANNOTATIONSTACKLIMIT, 20},
    {ZUP_nUSERINTERACTION, 1},
    {ZUP_nALLOWJPEGEXPORT, 0},
    {ZUP_nALLOWTABLE, 1},
    {ZUP_nCURSOR, 1},
    {ZUP_nCURSORPROMPTSTYLE, 2},
    {ZUP_nCURSORPAGESTEP, 20},
    {ZUP_nAUTOREFRESH, 1},
    {ZUP_nFOCUSRECT, 1},
    {ZUP_nCHARSET, 0},
    {ZUP_nNOTIFYWINDOW, 0},
    {ZUP_nPRINTORIENTATION, 1},
    {ZUP_nDIALOGFLAG, 1},
    {ZUP_nRESERVED2638, 1},
    {ZUP_nPLOTTINGMETHOD, 0},
    {ZUP_nCUSTOMPLOTTINGMETHOD, 0},
    {ZUP_nCOMPARISONPLOTTINGMETHOD, 0},
    {ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD, 0},
    {ZUP_nCOMPARISONSUBSETS, 0},
    {ZUP_nRYAXISCOMPARISONSUBSETS, 0},
    {ZUP_nHIGHLOWSTYLE, 0},
    {ZUP_nPLOTFROMZERO, 1},
    {ZUP_nSHOWRYAXIS, 0},
    {ZUP_nYAXISSCALETYPE, 1},
    {ZUP_nRYAXISSCALETYPE, 1},
    {ZUP_nYAXISSCALEPOWER, 0},
    {ZUP_nRYAXISSCALEPOWER, 0},
    {ZUP_nYAXISPRESETPOWER, 0},
    {ZUP_nRYAXISPRESETPOWER, 0},
    {ZUP_nYAXISRANGECONTROL, 0},
    {ZUP_nRYAXISRANGECONTROL, 0},
    {ZUP_nYAXISMANUALTICKS, 0},
    {ZUP_nRYAXISMANUALTICKS, 0},
    {ZUP_nYAXISTICKLABELS, 0},
    {ZUP_nRYAXISTICKLABELS, 0},
    {ZUP_nYAXISINVERT, 0},
    {ZUP_nRYAXISINVERT, 0},
    {ZUP_nYAXISCOLOR, 1},
    {ZUP_nRYAXISCOLOR, 1},
    {ZUP_nYAXISGRID, 0},
    {ZUP_nRYAXISGRID, 0},
    {ZUP_nYAXISWHOLENUMBERS, 0},
    {ZUP_nRYAXISWHOLENUMBERS, 0},
    {ZUP_nSHOWTXAXIS, 0},
    {ZUP_nTXAXISLAYOUT, 0},
    {ZUP_nTXAXISCOMPARISONSUBSETS, 0},
    {ZUP_nXTICKEVERYPOINT, 1},
    {ZUP_nXAXISTICKOPTION, 0},
    {ZUP_nXLABELSVERTICAL, 0},
    {ZUP_nALLOWPLOTCUSTOMIZATION, 1},
    {ZUP_nALLOWLINE, 1},
    {ZUP_nALLOWBAR, 1},
    {ZUP_nALLOWPOINT, 1},
    {ZUP_nALLOWBESTFITLINE, 1},
    {ZUP_nALLOWBESTFITLINEII, 1},
    {ZUP_nALLOWBESTFITCURVE, 1},
    {ZUP_nALLOWBESTFITCURVEII, 1},
    {ZUP_nALLOWSPLINE, 1},
    {ZUP_nALLOWPOINTSPLUSSPLINE, 1},
    {ZUP_nALLOWPOINTSPLUSLINE, 1},
    {ZUP_nALLOWAREA, 1},
    {ZUP_nALLOWSTICK, 1},
    {ZUP_nALLOWHISTOGRAM, 1},
    {ZUP_nALLOWDATALABELS, 1},
    {ZUP_nALLOWSTEP, 0},
    {ZUP_nALLOWRIBBON, 0},
    {ZUP_nALLOWHORZBAR, 0},
    {ZUP_nALLOWHORZBARSTACKED, 0},
    {ZUP_nALLOWBUBBLE, 0},
    {ZUP_nALLOWCONTOURLINES, 0},
    {ZUP_nALLOWCONTOURCOLORS, 0},
    {ZUP_nAUTOSCALEDATA, 1},
    {ZUP_nAUTOSCALEPADDING, 5},
    {ZUP_nCURSORDATALIMIT, 6000},
    {ZUP_nDATAHOTSPOTLIMIT, 32000},
    {ZUP_nLINEANNOTATIONTEXTSIZE, 50},
    {ZUP_nAXISANNOTATIONTEXTSIZE, 50},
    {ZUP_nPOINTSCROLLPOS, 1},
    {ZUP_nNOSTACKEDDATA, 1},
    {ZUP_nPOINTLABELTARGET, 10},
    {ZUP_nPOINTLABELTHRESHOLD, 25},
    {ZUP_nDATAPOINTSIZE, 1},
    {ZUP_nBUBBLESIZE, 1},
    {ZUP_nSPLINEOPTION, 1},
    {ZUP_nPLOTLINEOPTION, 8},
    {ZUP_nMAXPOINTSTOGRAPH, 100},
    {ZUP_nAPPENDTOEND, 1},
  };
  // Each setting is read from a Graph, or from an SGraph for the ids a Graph refuses.
  const int32_t graph = Make(ZUOT_GRAPH);
  const int32_t sgraph = Make(ZUOT_SGRAPH);
  for (const Default& d : defaults) {
    // The row's type mask picks the object. Asking the Graph for an id it refuses would return 0,
    // which could pass for a default of 0, and would also send a message.
    const IntRow* r = FindIntRow(d.id);
    const int32_t h = (r->types & kGraph) ? graph : sgraph;
    EXPECT_EQ(ZUnget(h, d.id), d.value) << r->name;
  }
  EXPECT_TRUE(SentNothing());
}

// The SGraph3D's own settings of a new object (construction and its sample data).
TEST_F(IntProps, DefaultsOfANewSGraph3D) {
  // Kept apart from the Graph list because the same ids start differently here: ZUP_nPLOTFROMZERO
  // is 0 instead of 1, and ZUP_nAXISANNOTATIONTEXTSIZE is 100 instead of 50.
  struct Default {
    int32_t id, value;
  } defaults[] = {
      {ZUP_nSUBSETS, 10},
      {ZUP_nPOINTS, 10},
      {ZUP_nXAXISRANGECONTROL, 0},
      {ZUP_nYAXISRANGECONTROL, 0},
      {ZUP_nZAXISRANGECONTROL, 0},
      {ZUP_nSHOWROTATIONVALUES, 1},
      {ZUP_nPLOTFROMZERO, 0},
      {ZUP_nAUTOSCALEPADDING, 5},
      {ZUP_nPLOTLINEOPTION, 8},
      {ZUP_nCOMPARISONSUBSETS, 0},
      {ZUP_nCOMPARISONPLOTTINGMETHOD, 0},
      {ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD, 0},
      {ZUP_nAPPENDTOEND, 1},
      {ZUP_nALLOWLINE, 1},
      {ZUP_nALLOWPOINT, 1},
      {ZUP_nALLOWPOINTSPLUSLINE, 1},
      {ZUP_nALLOWWIREFRAME, 1},
      {ZUP_nALLOWSOLIDSURFACE, 1},
      {ZUP_nALLOWSURFACESHADING, 1},
      {ZUP_nALLOWSURFACECONTOUR, 1},
      {ZUP_nALLOWPIXELS, 1},
      {ZUP_nGRAPHANNOTATIONS3D, 0},
      {ZUP_nSHOWZAXISANNOTATIONS, 0},
      {ZUP_nSHOWXAXISANNOTATIONS, 0},
      {ZUP_nAXISANNOTATIONTEXTSIZE, 100},
      {ZUP_nSHOWYAXISANNOTATIONS, 0},
      {ZUP_nPOINTSIZE, 0},
      {ZUP_nREBUILDEACHIMAGE, 0},
      {ZUP_nSHADINGSTYLE, 1},
      {ZUP_nSHOWCONTOURLEGEND, 1},
      {ZUP_nDATAPOINTSIZE, 1},
      {ZUP_nLEGENDSTYLE, 0},
      {ZUP_nALLOW2DCONTOUR, 1},
      {ZUP_nSHOW2DCONTOUR, 0},
      {ZUP_nXAXISWHOLENUMBERS, 0},
      {ZUP_nXWALLCOLOR, 1},
      {ZUP_nYWALLCOLOR, 1},
      {ZUP_nSKIRTS, 0},
      {ZUP_nPOLYGONMODE, 0},
      {ZUP_nANIMATIONINTERVAL, 200},
      {ZUP_nSHOWBOUNDINGBOX, 0},
      {ZUP_nROTATIONDETAIL, 0},
      {ZUP_nRESERVED4009, 0},
      {ZUP_nANIMATION, 0},
      {ZUP_nELEVATION, 0},
      {ZUP_nELEVATIONSCROLLBAR, 1},
      {ZUP_nROTATIONSCROLLBAR, 1},
      {ZUP_nROTATIONINCREMENT, 2},
      {ZUP_nALLOWANIMATION, 1},
      {ZUP_nROTATIONANGLE, 0},
      {ZUP_nGRIDSTYLE, 0},
      {ZUP_nXAXISINVERT, 0},
      {ZUP_nXAXISTICKLABELS, 0},
      {ZUP_nXAXISGRID, 0},
      {ZUP_nXAXISCOLOR, 1},
      {ZUP_nYAXISINVERT, 0},
      {ZUP_nYAXISTICKLABELS, 0},
      {ZUP_nYAXISGRID, 0},
      {ZUP_nYAXISCOLOR, 1},
      {ZUP_nZAXISINVERT, 0},
      {ZUP_nZAXISTICKLABELS, 0},
      {ZUP_nZAXISGRID, 0},
      {ZUP_nZAXISCOLOR, 1},
      {ZUP_nAUTOSCALEDATA, 1},
      {ZUP_nDOUBLEXDATA, 0},
      {ZUP_nDOUBLEYDATA, 0},
      {ZUP_nDOUBLEZDATA, 0},
      {ZUP_nXAXISPRESETPOWER, 0},
      {ZUP_nYAXISPRESETPOWER, 0},
      {ZUP_nZAXISPRESETPOWER, 0},
      {ZUP_nXAXISSCALEPOWER, 0},
      {ZUP_nYAXISSCALEPOWER, 0},
      {ZUP_nZAXISSCALEPOWER, 0},
  };
  const int32_t h = Make(ZUOT_SGRAPH3D);
  for (const Default& d : defaults) EXPECT_EQ(ZUnget(h, d.id), d.value) << FindIntRow(d.id)->name;
  EXPECT_TRUE(SentNothing());
}

// The common settings start alike on every type; an SGraph3D's sample data set its own
// counts (10 subsets of 10 points, checked with its defaults).
TEST_F(IntProps, CommonDefaultsOnEveryType) {
  struct Default {
    int32_t id, value;
  } defaults[] = {
    {ZUP_nSUBSETS, 1},
    {ZUP_nPOINTS, 4},
    {ZUP_nDATAORDER, 1},
    {ZUP_nMONOWITHSYMBOLS, 0},
    {ZUP_nMAXPRECISION, 3},
    {ZUP_nSUBSETSCROLLPOS, 1},
    {ZUP_nUSECUSTOMSETTINGS, 0},
    {ZUP_nCUSTOMIZEHOSTVALUES, 0},
    {ZUP_nUSERINTERACTION, 1},
    {ZUP_nALLOWJPEGEXPORT, 0},
    {ZUP_nCURSOR, 1},
    {ZUP_nCURSORPROMPTSTYLE, 2},
    {ZUP_nAUTOREFRESH, 1},
    {ZUP_nFOCUSRECT, 1},
    {ZUP_nCHARSET, 0},
    {ZUP_nNOTIFYWINDOW, 0},
    {ZUP_nPRINTORIENTATION, 1},
    {ZUP_nDIALOGFLAG, 1},
    {ZUP_nRESERVED2638, 1},
  };
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    for (const Default& d : defaults) {
      // Only the two counts are skipped; the remaining settings must match on an SGraph3D as well.
      if (t == ZUOT_SGRAPH3D && (d.id == ZUP_nSUBSETS || d.id == ZUP_nPOINTS)) continue;
      EXPECT_EQ(ZUnget(h, d.id), d.value) << FindIntRow(d.id)->name << " on " << t;
    }
  }
  EXPECT_TRUE(SentNothing());
}

// Every special setter runs on every type that accepts its id, with plain and extreme values.
TEST_F(IntProps, SpecialSettersOnEveryType) {
  // Complements the test that stores distinct values, which passes over the special ids. Only the
  // answer is checked, as clamping may change what is stored.
  for (int32_t t : kObjectTypes) {
    const int32_t h = Make(t);
    for (std::size_t i = 0; i < kIntRowCount; ++i) {
      const IntRow& r = kIntRows[i];
      if (!(r.flags & kSpecial) || !(r.types & TypeBit(t))) continue;
      for (int32_t v : {3, 0, -7, INT32_MAX, INT32_MIN}) {
        // Of the values tried, this drops only INT32_MAX, which would ask for data of that size. 0
        // and the negative ones stay in, because the counts are raised to 1.
        if ((r.id == ZUP_nSUBSETS || r.id == ZUP_nPOINTS) && v > 3) continue;  // no huge data
        const int32_t answer = ZUnset(h, r.id, v);
        // The answer for the cursor point may be either 0 or 1, so the strict check is left to the
        // other ids.
        if (r.id == ZUP_nCURSORPOINT) {
          EXPECT_TRUE(answer == 0 || answer == 1);
        }
        else
          EXPECT_EQ(answer, 1) << r.name << " on " << t << " with " << v;
        // The result is ignored: the read only has to survive whatever the extreme value left
        // behind.
        ZUnget(h, r.id);
      }
    }
    // The switch acts on the whole library, so a value left by the loop would carry over to the
    // next type's object.
    ZUnset(h, ZUP_nDEBUGOUTPUT, 1);  // the fixture's switch, set back
  }
  // The messages sent along the way are not part of what is tested and are dropped.
  Sent();
}

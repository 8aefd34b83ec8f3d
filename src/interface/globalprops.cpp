// The global-properties record: ZUsetglobal, ZUgetglobal and the per-type record exports.
#include <zodorodu.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "containers/CTrimString.h"
#include "interface/bindings.h"
#include "interface/chartapp.h"
#include "interface/limits.h"
#include "interface/objects.h"
#include "interface/properties.h"
#include "interface/registry.h"
#include "interface/report.h"

// The record is a fixed layout shared with hosts: every field at its offset.
static_assert(sizeof(ZUGLOBALPROPS) == 776);
// These offsets are a contract with already built hosts, so a field moved, added or resized must
// stop the build here rather than shift data silently. Each offset is the one before plus that
// field's size: 4 bytes for an integer, 48 for a text, 16 for a rectangle.
static_assert(offsetof(ZUGLOBALPROPS, nOBJECTTYPE) == 0);
static_assert(offsetof(ZUGLOBALPROPS, szMAINTITLE) == 4);
// The main title starts at 4 and takes 48 bytes, so the subtitle starts at 52.
static_assert(offsetof(ZUGLOBALPROPS, szSUBTITLE) == 52);
static_assert(offsetof(ZUGLOBALPROPS, nSUBSETS) == 100);
static_assert(offsetof(ZUGLOBALPROPS, nPOINTS) == 104);
static_assert(offsetof(ZUGLOBALPROPS, nMONOWITHSYMBOLS) == 108);
static_assert(offsetof(ZUGLOBALPROPS, nPRINTORIENTATION) == 112);
static_assert(offsetof(ZUGLOBALPROPS, nMEMORYBITMAP) == 116);
static_assert(offsetof(ZUGLOBALPROPS, nDIALOGFLAG) == 120);
static_assert(offsetof(ZUGLOBALPROPS, nDATASHADOWS) == 124);
static_assert(offsetof(ZUGLOBALPROPS, nALLOWCUSTOMIZATION) == 128);
static_assert(offsetof(ZUGLOBALPROPS, nALLOWEXPORT) == 132);
static_assert(offsetof(ZUGLOBALPROPS, nALLOWMAXIMIZE) == 136);
static_assert(offsetof(ZUGLOBALPROPS, nALLOWPOPUPMENU) == 140);
static_assert(offsetof(ZUGLOBALPROPS, nUSERINTERACTION) == 144);
static_assert(offsetof(ZUGLOBALPROPS, nPAGEWIDTH) == 148);
static_assert(offsetof(ZUGLOBALPROPS, nPAGEHEIGHT) == 152);
static_assert(offsetof(ZUGLOBALPROPS, rectPAGELOCATION) == 156);
// The rectangle is four 4-byte integers: 156 + 16 = 172.
static_assert(offsetof(ZUGLOBALPROPS, nUSECUSTOMSETTINGS) == 172);
static_assert(offsetof(ZUGLOBALPROPS, nVIEWINGSTYLE) == 176);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMVIEWINGSTYLE) == 180);
// Four runs of seven colours start here, 28 bytes each: monochrome at 184, custom monochrome at
// 212, colour at 240 and custom colour at 268. Within a run the desk pair goes back then fore, but
// the graph and table pairs go fore then back.
static_assert(offsetof(ZUGLOBALPROPS, nMONODESKBACKCOLOR) == 184);
static_assert(offsetof(ZUGLOBALPROPS, nMONODESKFORECOLOR) == 188);
static_assert(offsetof(ZUGLOBALPROPS, nMONOSHADOWCOLOR) == 192);
static_assert(offsetof(ZUGLOBALPROPS, nMONOGRAPHFORECOLOR) == 196);
static_assert(offsetof(ZUGLOBALPROPS, nMONOGRAPHBACKCOLOR) == 200);
static_assert(offsetof(ZUGLOBALPROPS, nMONOTABLEFORECOLOR) == 204);
static_assert(offsetof(ZUGLOBALPROPS, nMONOTABLEBACKCOLOR) == 208);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONODESKBACKCOLOR) == 212);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONODESKFORECOLOR) == 216);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONOSHADOWCOLOR) == 220);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONOGRAPHFORECOLOR) == 224);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONOGRAPHBACKCOLOR) == 228);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONOTABLEFORECOLOR) == 232);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMONOTABLEBACKCOLOR) == 236);
static_assert(offsetof(ZUGLOBALPROPS, nDESKBACKCOLOR) == 240);
static_assert(offsetof(ZUGLOBALPROPS, nDESKFORECOLOR) == 244);
static_assert(offsetof(ZUGLOBALPROPS, nSHADOWCOLOR) == 248);
static_assert(offsetof(ZUGLOBALPROPS, nGRAPHFORECOLOR) == 252);
static_assert(offsetof(ZUGLOBALPROPS, nGRAPHBACKCOLOR) == 256);
static_assert(offsetof(ZUGLOBALPROPS, nTABLEFORECOLOR) == 260);
static_assert(offsetof(ZUGLOBALPROPS, nTABLEBACKCOLOR) == 264);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMDESKBACKCOLOR) == 268);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMDESKFORECOLOR) == 272);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMSHADOWCOLOR) == 276);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMGRAPHFORECOLOR) == 280);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMGRAPHBACKCOLOR) == 284);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMTABLEFORECOLOR) == 288);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMTABLEBACKCOLOR) == 292);
static_assert(offsetof(ZUGLOBALPROPS, nPRECISION) == 296);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMPRECISION) == 300);
static_assert(offsetof(ZUGLOBALPROPS, nFONTSIZE) == 304);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMFONTSIZE) == 308);
// Six font blocks follow, each a 48-byte face and three 4-byte flags. They therefore lie 60 bytes
// apart: 312, 372, 432, 492, 552 and 612.
static_assert(offsetof(ZUGLOBALPROPS, szMAINTITLEFONT) == 312);
static_assert(offsetof(ZUGLOBALPROPS, nMAINTITLEBOLD) == 360);
static_assert(offsetof(ZUGLOBALPROPS, nMAINTITLEITALIC) == 364);
static_assert(offsetof(ZUGLOBALPROPS, nMAINTITLEUNDERLINE) == 368);
static_assert(offsetof(ZUGLOBALPROPS, szCUSTOMMAINTITLEFONT) == 372);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMAINTITLEBOLD) == 420);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMAINTITLEITALIC) == 424);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMMAINTITLEUNDERLINE) == 428);
static_assert(offsetof(ZUGLOBALPROPS, szSUBTITLEFONT) == 432);
static_assert(offsetof(ZUGLOBALPROPS, nSUBTITLEBOLD) == 480);
static_assert(offsetof(ZUGLOBALPROPS, nSUBTITLEITALIC) == 484);
static_assert(offsetof(ZUGLOBALPROPS, nSUBTITLEUNDERLINE) == 488);
static_assert(offsetof(ZUGLOBALPROPS, szCUSTOMSUBTITLEFONT) == 492);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMSUBTITLEBOLD) == 540);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMSUBTITLEITALIC) == 544);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMSUBTITLEUNDERLINE) == 548);
static_assert(offsetof(ZUGLOBALPROPS, szLABELFONT) == 552);
static_assert(offsetof(ZUGLOBALPROPS, nLABELBOLD) == 600);
static_assert(offsetof(ZUGLOBALPROPS, nLABELITALIC) == 604);
static_assert(offsetof(ZUGLOBALPROPS, nLABELUNDERLINE) == 608);
static_assert(offsetof(ZUGLOBALPROPS, szCUSTOMLABELFONT) == 612);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMLABELBOLD) == 660);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMLABELITALIC) == 664);
static_assert(offsetof(ZUGLOBALPROPS, nCUSTOMLABELUNDERLINE) == 668);
// The two table faces have no bold, italic or underline flags, so they lie only 48 bytes apart.
static_assert(offsetof(ZUGLOBALPROPS, szTABLEFONT) == 672);
static_assert(offsetof(ZUGLOBALPROPS, szCUSTOMTABLEFONT) == 720);
static_assert(offsetof(ZUGLOBALPROPS, nSUBSETHOTSPOTS) == 768);
// The last integer ends at 772 + 4 = 776, the size checked above, so the record has no padding at
// its end.
static_assert(offsetof(ZUGLOBALPROPS, nPOINTHOTSPOTS) == 772);

namespace {

// The width of every text field in the record. It bounds the scan in RecordText and is the number
// of bytes ZUgetglobal fills, so it has to agree with the 48-byte steps in the offsets above.
constexpr std::size_t kTextField = 48;
// Titles travel as 47 characters and a zero byte.
constexpr int kTitleChars = 47;

// One row ties a place in the record to a property id. Both ZUsetglobal and ZUgetglobal walk the
// same rows, so a field is described once and the two directions cannot disagree about where it
// lies.
struct Field {
  // The kind decides how many bytes are moved and which member lookup is used. The switches in
  // ZUsetglobal and ZUgetglobal have no default case, so a new kind would be skipped without
  // notice until it has a case in both.
  enum Kind : uint8_t { Int, Text, Rect };
  // Counted in bytes from the start of the record, and added to a char pointer for that reason.
  std::size_t offset;
  Kind kind;
  // The ZUP_ id under which the object's own member is looked up; the record's field name plays no
  // part at run time.
  int32_t id;
};

// Record order.
constexpr Field kFields[] = {
    {offsetof(ZUGLOBALPROPS, nOBJECTTYPE), Field::Int, ZUP_nOBJECTTYPE},
    {offsetof(ZUGLOBALPROPS, szMAINTITLE), Field::Text, ZUP_szMAINTITLE},
    {offsetof(ZUGLOBALPROPS, szSUBTITLE), Field::Text, ZUP_szSUBTITLE},
    {offsetof(ZUGLOBALPROPS, nSUBSETS), Field::Int, ZUP_nSUBSETS},
    {offsetof(ZUGLOBALPROPS, nPOINTS), Field::Int, ZUP_nPOINTS},
    {offsetof(ZUGLOBALPROPS, nMONOWITHSYMBOLS), Field::Int, ZUP_nMONOWITHSYMBOLS},
    {offsetof(ZUGLOBALPROPS, nPRINTORIENTATION), Field::Int, ZUP_nPRINTORIENTATION},
    {offsetof(ZUGLOBALPROPS, nMEMORYBITMAP), Field::Int, ZUP_nMEMORYBITMAP},
    {offsetof(ZUGLOBALPROPS, nDIALOGFLAG), Field::Int, ZUP_nDIALOGFLAG},
    {offsetof(ZUGLOBALPROPS, nDATASHADOWS), Field::Int, ZUP_nDATASHADOWS},
    {offsetof(ZUGLOBALPROPS, nALLOWCUSTOMIZATION), Field::Int, ZUP_nALLOWCUSTOMIZATION},
    {offsetof(ZUGLOBALPROPS, nALLOWEXPORT), Field::Int, ZUP_nALLOWEXPORT},
    {offsetof(ZUGLOBALPROPS, nALLOWMAXIMIZE), Field::Int, ZUP_nALLOWMAXIMIZE},
    {offsetof(ZUGLOBALPROPS, nALLOWPOPUPMENU), Field::Int, ZUP_nALLOWPOPUPMENU},
    {offsetof(ZUGLOBALPROPS, nUSERINTERACTION), Field::Int, ZUP_nUSERINTERACTION},
    {offsetof(ZUGLOBALPROPS, nPAGEWIDTH), Field::Int, ZUP_nPAGEWIDTH},
    {offsetof(ZUGLOBALPROPS, nPAGEHEIGHT), Field::Int, ZUP_nPAGEHEIGHT},
    {offsetof(ZUGLOBALPROPS, rectPAGELOCATION), Field::Rect, ZUP_rectPAGELOCATION},
    {offsetof(ZUGLOBALPROPS, nUSECUSTOMSETTINGS), Field::Int, ZUP_nUSECUSTOMSETTINGS},
    {offsetof(ZUGLOBALPROPS, nVIEWINGSTYLE), Field::Int, ZUP_nVIEWINGSTYLE},
    {offsetof(ZUGLOBALPROPS, nCUSTOMVIEWINGSTYLE), Field::Int, ZUP_nCUSTOMVIEWINGSTYLE},
    {offsetof(ZUGLOBALPROPS, nMONODESKBACKCOLOR), Field::Int, ZUP_nMONODESKBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nMONODESKFORECOLOR), Field::Int, ZUP_nMONODESKFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nMONOSHADOWCOLOR), Field::Int, ZUP_nMONOSHADOWCOLOR},
    {offsetof(ZUGLOBALPROPS, nMONOGRAPHFORECOLOR), Field::Int, ZUP_nMONOGRAPHFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nMONOGRAPHBACKCOLOR), Field::Int, ZUP_nMONOGRAPHBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nMONOTABLEFORECOLOR), Field::Int, ZUP_nMONOTABLEFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nMONOTABLEBACKCOLOR), Field::Int, ZUP_nMONOTABLEBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONODESKBACKCOLOR), Field::Int, ZUP_nCUSTOMMONODESKBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONODESKFORECOLOR), Field::Int, ZUP_nCUSTOMMONODESKFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONOSHADOWCOLOR), Field::Int, ZUP_nCUSTOMMONOSHADOWCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONOGRAPHFORECOLOR), Field::Int, ZUP_nCUSTOMMONOGRAPHFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONOGRAPHBACKCOLOR), Field::Int, ZUP_nCUSTOMMONOGRAPHBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONOTABLEFORECOLOR), Field::Int, ZUP_nCUSTOMMONOTABLEFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMONOTABLEBACKCOLOR), Field::Int, ZUP_nCUSTOMMONOTABLEBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nDESKBACKCOLOR), Field::Int, ZUP_nDESKBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nDESKFORECOLOR), Field::Int, ZUP_nDESKFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nSHADOWCOLOR), Field::Int, ZUP_nSHADOWCOLOR},
    {offsetof(ZUGLOBALPROPS, nGRAPHFORECOLOR), Field::Int, ZUP_nGRAPHFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nGRAPHBACKCOLOR), Field::Int, ZUP_nGRAPHBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nTABLEFORECOLOR), Field::Int, ZUP_nTABLEFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nTABLEBACKCOLOR), Field::Int, ZUP_nTABLEBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMDESKBACKCOLOR), Field::Int, ZUP_nCUSTOMDESKBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMDESKFORECOLOR), Field::Int, ZUP_nCUSTOMDESKFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMSHADOWCOLOR), Field::Int, ZUP_nCUSTOMSHADOWCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMGRAPHFORECOLOR), Field::Int, ZUP_nCUSTOMGRAPHFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMGRAPHBACKCOLOR), Field::Int, ZUP_nCUSTOMGRAPHBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMTABLEFORECOLOR), Field::Int, ZUP_nCUSTOMTABLEFORECOLOR},
    {offsetof(ZUGLOBALPROPS, nCUSTOMTABLEBACKCOLOR), Field::Int, ZUP_nCUSTOMTABLEBACKCOLOR},
    {offsetof(ZUGLOBALPROPS, nPRECISION), Field::Int, ZUP_nPRECISION},
    {offsetof(ZUGLOBALPROPS, nCUSTOMPRECISION), Field::Int, ZUP_nCUSTOMPRECISION},
    {offsetof(ZUGLOBALPROPS, nFONTSIZE), Field::Int, ZUP_nFONTSIZE},
    {offsetof(ZUGLOBALPROPS, nCUSTOMFONTSIZE), Field::Int, ZUP_nCUSTOMFONTSIZE},
    {offsetof(ZUGLOBALPROPS, szMAINTITLEFONT), Field::Text, ZUP_szMAINTITLEFONT},
    {offsetof(ZUGLOBALPROPS, nMAINTITLEBOLD), Field::Int, ZUP_nMAINTITLEBOLD},
    {offsetof(ZUGLOBALPROPS, nMAINTITLEITALIC), Field::Int, ZUP_nMAINTITLEITALIC},
    {offsetof(ZUGLOBALPROPS, nMAINTITLEUNDERLINE), Field::Int, ZUP_nMAINTITLEUNDERLINE},
    {offsetof(ZUGLOBALPROPS, szCUSTOMMAINTITLEFONT), Field::Text, ZUP_szCUSTOMMAINTITLEFONT},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMAINTITLEBOLD), Field::Int, ZUP_nCUSTOMMAINTITLEBOLD},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMAINTITLEITALIC), Field::Int, ZUP_nCUSTOMMAINTITLEITALIC},
    {offsetof(ZUGLOBALPROPS, nCUSTOMMAINTITLEUNDERLINE), Field::Int, ZUP_nCUSTOMMAINTITLEUNDERLINE},
    {offsetof(ZUGLOBALPROPS, szSUBTITLEFONT), Field::Text, ZUP_szSUBTITLEFONT},
    {offsetof(ZUGLOBALPROPS, nSUBTITLEBOLD), Field::Int, ZUP_nSUBTITLEBOLD},
    {offsetof(ZUGLOBALPROPS, nSUBTITLEITALIC), Field::Int, ZUP_nSUBTITLEITALIC},
    {offsetof(ZUGLOBALPROPS, nSUBTITLEUNDERLINE), Field::Int, ZUP_nSUBTITLEUNDERLINE},
    {offsetof(ZUGLOBALPROPS, szCUSTOMSUBTITLEFONT), Field::Text, ZUP_szCUSTOMSUBTITLEFONT},
    {offsetof(ZUGLOBALPROPS, nCUSTOMSUBTITLEBOLD), Field::Int, ZUP_nCUSTOMSUBTITLEBOLD},
    {offsetof(ZUGLOBALPROPS, nCUSTOMSUBTITLEITALIC), Field::Int, ZUP_nCUSTOMSUBTITLEITALIC},
    {offsetof(ZUGLOBALPROPS, nCUSTOMSUBTITLEUNDERLINE), Field::Int, ZUP_nCUSTOMSUBTITLEUNDERLINE},
    {offsetof(ZUGLOBALPROPS, szLABELFONT), Field::Text, ZUP_szLABELFONT},
    {offsetof(ZUGLOBALPROPS, nLABELBOLD), Field::Int, ZUP_nLABELBOLD},
    {offsetof(ZUGLOBALPROPS, nLABELITALIC), Field::Int, ZUP_nLABELITALIC},
    {offsetof(ZUGLOBALPROPS, nLABELUNDERLINE), Field::Int, ZUP_nLABELUNDERLINE},
    {offsetof(ZUGLOBALPROPS, szCUSTOMLABELFONT), Field::Text, ZUP_szCUSTOMLABELFONT},
    {offsetof(ZUGLOBALPROPS, nCUSTOMLABELBOLD), Field::Int, ZUP_nCUSTOMLABELBOLD},
    {offsetof(ZUGLOBALPROPS, nCUSTOMLABELITALIC), Field::Int, ZUP_nCUSTOMLABELITALIC},
    {offsetof(ZUGLOBALPROPS, nCUSTOMLABELUNDERLINE), Field::Int, ZUP_nCUSTOMLABELUNDERLINE},
    {offsetof(ZUGLOBALPROPS, szTABLEFONT), Field::Text, ZUP_szTABLEFONT},
    {offsetof(ZUGLOBALPROPS, szCUSTOMTABLEFONT), Field::Text, ZUP_szCUSTOMTABLEFONT},
    {offsetof(ZUGLOBALPROPS, nSUBSETHOTSPOTS), Field::Int, ZUP_nSUBSETHOTSPOTS},
    {offsetof(ZUGLOBALPROPS, nPOINTHOTSPOTS), Field::Int, ZUP_nPOINTHOTSPOTS},
};
// One row for each of the 81 offset checks above. This catches a row left out, but not one entered
// twice in place of another.
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 81);

// Used only when a record is filled: titles are always terminated there, while font faces may use
// the whole field.
bool IsTitle(int32_t id) { return id == ZUP_szMAINTITLE || id == ZUP_szSUBTITLE; }

// A record text: up to its zero byte or its 48 bytes, without trailing blanks and control
// characters, cut to 47 characters.
std::string RecordText(const char* field) {
  // The scan has its own bound because a field filled to 48 bytes has no zero byte for strlen to
  // find. In the trim after it, the unsigned cast keeps characters above 127, which would be
  // negative as signed chars and be taken for control characters. "Arial" followed by two blanks
  // gives n = 7, then 5; a field of blanks gives 0 and so an empty text.
  std::size_t n = 0;
  while (n < kTextField && field[n] != '\0') ++n;
  while (n > 0 && static_cast<unsigned char>(field[n - 1]) <= 32) --n;
  // Trimming comes before the cut, so 47 characters and a trailing blank lose only the blank. The
  // trim is not repeated, so a text that is really cut may still end in a blank.
  const int cut = zu::props::CutLength(field, static_cast<int>(n), kTitleChars);
  // The length is passed explicitly because the field itself may have no terminator.
  return std::string(field, static_cast<std::size_t>(cut));
}

}  // namespace

// Copies a host's record into the object, row by row. A library that is not ready, a null record,
// an unknown handle or counts over the limit answer 0 before anything in the object is touched.
ZU_API int32_t ZUsetglobal(int32_t hObject, const ZUGLOBALPROPS* lpGlobalRecord) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    // Has to come before the shape test, which is the first read through the pointer.
    if (zu::report::Missing(lpGlobalRecord, ZUDBG_NULLSOURCE)) return 0;
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    // The counts are stored as they are, but never beyond the data-size limit: such a record
    // is refused whole.
    if (!zu::limits::ShapeFits(lpGlobalRecord->nSUBSETS, lpGlobalRecord->nPOINTS)) {
      // In a normal build the limit is 2^26 = 67,108,864 cells: 8192 subsets of 8192 points just
      // fit, 8192 of 8193 do not. A zero or negative count is measured as 1, so it passes and is
      // then stored unchanged.
      zu::limits::Refuse();
      return 0;
    }
    // Set only once the record is accepted, yet before the first value goes in, so that an
    // exception part-way through the rows still leaves the changed object marked.
    o->m_bDirty = 1;
    const auto* base = reinterpret_cast<const char*>(lpGlobalRecord);
    // The values are stored as they are: none of the clamps or side effects of ZUnset.
    for (const Field& f : kFields) {
      // The type is fixed by the object, not by the record. A record carrying another type is not
      // refused; its type is ignored and the other fields are stored.
      if (f.id == ZUP_nOBJECTTYPE) continue;
      const char* at = base + f.offset;
      switch (f.kind) {
        case Field::Int: {
          int32_t v;
          // Copied as bytes, so reading through the char pointer needs no particular alignment.
          std::memcpy(&v, at, sizeof v);
          // An object without a member for this id simply skips the row. The call still answers 1,
          // so success does not mean that every field found a place.
          if (int32_t* p = zu::props::IntMember(*o, f.id)) *p = v;
          break;
        }
        case Field::Text: {
          // Font faces pass through the same trimming and 47-character limit as titles. A
          // 48-character face handed out by ZUgetglobal is therefore stored back shortened.
          const std::string text = RecordText(at);
          if (CString* p = zu::props::StrMember(*o, f.id)) *p = CString(text.c_str());
          break;
        }
        case Field::Rect:
          // VecMember gives an untyped pointer, so the member behind a Rect row must have room for
          // the 16 bytes of a RECT.
          if (void* p = zu::props::VecMember(*o, f.id)) std::memcpy(p, at, sizeof(RECT));
          break;
      }
    }
    return 1;
  } catch (...) {
    // Any exception is reported with this one message, whatever its cause. Rows stored before it
    // keep their new values.
    zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
    return 0;
  }
}

// Fills a host's record from the object, including the object type that ZUsetglobal ignores. The
// record carries no size, so the host must supply all 776 bytes. A null record or an unknown
// handle answers 0 with nothing written.
ZU_API int32_t ZUgetglobal(int32_t hObject, ZUGLOBALPROPS* lpGlobalRecord) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    if (zu::report::Missing(lpGlobalRecord, ZUDBG_NULLDESTINATION)) return 0;
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    auto* base = reinterpret_cast<char*>(lpGlobalRecord);
    // The rows cover the record without a gap: 70 integers, 10 texts and one rectangle make 280 +
    // 480 + 16 = 776 bytes. A call that succeeds thus leaves none of the host's old bytes behind.
    for (const Field& f : kFields) {
      char* at = base + f.offset;
      switch (f.kind) {
        case Field::Int: {
          // Starts at 0 so that a property for which ReadInt delivers nothing goes out as 0 and
          // not as an undefined value.
          int32_t v = 0;
          zu::props::ReadInt(*o, f.id, v);
          std::memcpy(at, &v, sizeof v);
          break;
        }
        case Field::Text: {
          const CString* p = zu::props::StrMember(*o, f.id);
          // A missing member is treated as an empty text, which fills the whole field with zeros
          // in either branch below.
          const char* text = p ? static_cast<const char*>(*p) : "";
          // A 60-character title goes out as 47 characters and a zero, a 60-character face as 48
          // characters with no zero. Hosts must read a face with a bound of 48. Shorter texts are
          // padded with zeros in both cases, since strncpy fills up to its count.
          if (IsTitle(f.id)) {
            // 47 characters padded with zeros, and a zero in the last byte, so that the
            // field is always terminated.
            std::memset(at, 0, kTextField);
            std::strncpy(at, text, kTitleChars);
          } else {
            // A face of 48 characters fills the field without a zero byte.
            std::strncpy(at, text, kTextField);
          }
          break;
        }
        case Field::Rect: {
          // Zeroed first, so an object without this member gives an empty rectangle at the origin.
          RECT r{};
          if (const void* p = zu::props::VecMember(*o, f.id)) std::memcpy(&r, p, sizeof r);
          std::memcpy(at, &r, sizeof r);
          break;
        }
      }
    }
    return 1;
  } catch (...) {
    // No debug message is sent here, unlike in ZUsetglobal. The record may already be partly
    // filled, so its contents mean nothing after a 0.
    return 0;
  }
}

// Per-type record exports kept for hosts that call them; they carry no record.
ZU_API int32_t ZUsetgraph(int32_t, void*) { return 1; }
// Answers 1 without looking at the handle or the pointer, so an unknown handle or a null buffer
// succeeds too. The buffer is left as the host passed it; the 1 does not mean that anything was
// filled in.
ZU_API int32_t ZUgetgraph(int32_t, void*) { return 1; }
ZU_API int32_t ZUsetsgraph(int32_t, void*) { return 1; }
ZU_API int32_t ZUgetsgraph(int32_t, void*) { return 1; }
ZU_API int32_t ZUsetpiechart(int32_t, void*) { return 1; }
ZU_API int32_t ZUgetpiechart(int32_t, void*) { return 1; }

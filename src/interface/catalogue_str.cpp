// The string property ids: one row per id, in id order.
#include "interface/binding_kinds.h"

namespace zu::props {

// FindStrRow searches this table by halves, so a new row must go in at its id's place; one out of
// order can make itself or its neighbours unfindable. Each row pairs an id with its accepting
// types, text limits and the binding through which StrMember reaches the CString. Label rows carry
// kOwnStorage, whose accessor is null, so StrMember returns null for them and their texts are
// reached through VecMember. A binding with an SGraph3D twin serves both families: the Y axis
// label is one of six on a graph, kept to 48 characters, but a single text of up to 100 on an
// SGraph3D.
const StrRow kStrRows[] = {
    {ZU_ROW(ZUP_szMAINTITLE), kAllTypes, 255, 255, LabelCount::None, Base<&RBaseEnt::m_szMainTitle>},
    {ZU_ROW(ZUP_szSUBTITLE), kAllTypes, 255, 255, LabelCount::None, Base<&RBaseEnt::m_szSubTitle>},
    {ZU_ROW(ZUP_szSUBSETLABELS), kAllTypes, 0, 0, LabelCount::Subsets, kOwnStorage},
    {ZU_ROW(ZUP_szPOINTLABELS), kAllTypes, 0, 0, LabelCount::Points, kOwnStorage},
    {ZU_ROW(ZUP_szMAINTITLEFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szMainTitleFont>},
    {ZU_ROW(ZUP_szCUSTOMMAINTITLEFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szCustomMainTitleFont>},
    {ZU_ROW(ZUP_szSUBTITLEFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szSubTitleFont>},
    {ZU_ROW(ZUP_szCUSTOMSUBTITLEFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szCustomSubTitleFont>},
    {ZU_ROW(ZUP_szLABELFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szLabelFont>},
    {ZU_ROW(ZUP_szCUSTOMLABELFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szCustomLabelFont>},
    {ZU_ROW(ZUP_szTABLEFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szTableFont>},
    {ZU_ROW(ZUP_szCUSTOMTABLEFONT), kAllTypes, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szCustomTableFont>},
    {ZU_ROW(ZUP_szHELPFILE), kAllTypes, 30, 30, LabelCount::None, Base<&RBaseEnt::m_szHelpFile>},
    {ZU_ROW(ZUP_szXAXISLABEL), kGraph | kSGraph | kPGraph | kSGraph3D, 100, 100, LabelCount::None, Engine<&BaseGrph::m_szXAxisLabel, &SGraph3D::m_szXAxisLabel>},
    {ZU_ROW(ZUP_szYAXISLABEL), kGraph | kSGraph | kPGraph | kSGraph3D, 48, 100, LabelCount::None, Axis<&BaseGrph::m_szYAxisLabel, &SGraph3D::m_szYAxisLabel>},
    {ZU_ROW(ZUP_szUPPERLIMITLABEL), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Engine<&BaseGrph::m_szUpperLimitLabel>},
    {ZU_ROW(ZUP_szLOWERLIMITLABEL), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Engine<&BaseGrph::m_szLowerLimitLabel>},
    {ZU_ROW(ZUP_szYAXISANNOTATIONTITLE), kGraph | kSGraph | kPGraph, 127, 127, LabelCount::None, Engine<&BaseGrph::m_szYAxisAnnotationTitle>},
    {ZU_ROW(ZUP_szXAXISANNOTATIONTITLE), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Engine<&BaseGrph::m_szXAxisAnnotationTitle>},
    {ZU_ROW(ZUP_szRYAXISANNOTATIONTITLE), kGraph | kSGraph | kPGraph, 127, 127, LabelCount::None, Engine<&BaseGrph::m_szRYAxisAnnotationTitle>},
    {ZU_ROW(ZUP_szTXAXISANNOTATIONTITLE), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Engine<&BaseGrph::m_szTXAxisAnnotationTitle>},
    {ZU_ROW(ZUP_szYAXISPREFIXSUFFIX), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Axis<&BaseGrph::m_szYAxisPrefixSuffix>},
    {ZU_ROW(ZUP_szRYAXISPREFIXSUFFIX), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Axis<&BaseGrph::m_szRYAxisPrefixSuffix>},
    {ZU_ROW(ZUP_szRYAXISLABEL), kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, Axis<&BaseGrph::m_szRYAxisLabel>},
    {ZU_ROW(ZUP_szTABLEWIDTHTEXT), kGraph | kPGraph, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szTableWidthText>},
    {ZU_ROW(ZUP_szTABLEWIDTHVALUE), kGraph | kPGraph, 48, 48, LabelCount::None, Base<&RBaseEnt::m_szTableWidthValue>},
    {ZU_ROW(ZUP_szDATAPOINTLABELS), kSGraph | kPGraph | kSGraph3D, 0, 0, LabelCount::SubsetsTimesPoints, kOwnStorage},
    {ZU_ROW(ZUP_szTXAXISLABEL), kSGraph | kPGraph, 100, 100, LabelCount::None, Engine<&BaseGrph::m_szTXAxisLabel>},
    {ZU_ROW(ZUP_szXAXISPREFIXSUFFIX), kSGraph | kPGraph, 48, 48, LabelCount::None, Engine<&BaseGrph::m_szXAxisPrefixSuffix>},
    {ZU_ROW(ZUP_szTXAXISPREFIXSUFFIX), kSGraph | kPGraph, 48, 48, LabelCount::None, Engine<&BaseGrph::m_szTXAxisPrefixSuffix>},
    {ZU_ROW(ZUP_szZAXISLABEL), kSGraph3D, 100, 100, LabelCount::None, Solid<&SGraph3D::m_szZAxisLabel>},
};
// Computed here because the header declares the array without a size, so sizeof works only where
// the initialiser is visible. FindRow adds this count to the first row to get its end, so a row
// added above is searched without any other change. The header's extern declaration must stay
// included ahead of this definition: a const at namespace scope is otherwise private to its source
// file, and the lookups elsewhere would not link.
const std::size_t kStrRowCount = sizeof(kStrRows) / sizeof(kStrRows[0]);

}  // namespace zu::props

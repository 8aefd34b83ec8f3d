// The string property ids: one row per id, in id order.
#include "interface/catalogue.h"

namespace zu::props {

const StrRow kStrRows[] = {
    {2105, "ZUP_szMAINTITLE", kAllTypes, 255, 255, LabelCount::None, 0, "Main Title"},
    {2110, "ZUP_szSUBTITLE", kAllTypes, 255, 255, LabelCount::None, 0, "Sub Title"},
    {2125, "ZUP_szSUBSETLABELS", kAllTypes, 0, 0, LabelCount::Subsets, 0, nullptr},
    {2130, "ZUP_szPOINTLABELS", kAllTypes, 0, 0, LabelCount::Points, 0, nullptr},
    {2445, "ZUP_szMAINTITLEFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Times New Roman"},
    {2465, "ZUP_szCUSTOMMAINTITLEFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Times New Roman"},
    {2485, "ZUP_szSUBTITLEFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Times New Roman"},
    {2505, "ZUP_szCUSTOMSUBTITLEFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Times New Roman"},
    {2525, "ZUP_szLABELFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Arial"},
    {2545, "ZUP_szCUSTOMLABELFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Arial"},
    {2565, "ZUP_szTABLEFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Arial"},
    {2570, "ZUP_szCUSTOMTABLEFONT", kAllTypes, 48, 48, LabelCount::None, 0, "Arial"},
    {2923, "ZUP_szHELPFILE", kAllTypes, 30, 30, LabelCount::None, 0, "zodorodu.hlp"},
    {3000, "ZUP_szXAXISLABEL", kGraph | kSGraph | kPGraph | kSGraph3D, 100, 100, LabelCount::None, 0, "X Axis"},
    {3005, "ZUP_szYAXISLABEL", kGraph | kSGraph | kPGraph | kSGraph3D, 48, 100, LabelCount::None, kPerAxis, "Y Axis"},
    {3025, "ZUP_szUPPERLIMITLABEL", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, 0, "Upper"},
    {3030, "ZUP_szLOWERLIMITLABEL", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, 0, "Lower"},
    {3052, "ZUP_szYAXISANNOTATIONTITLE", kGraph | kSGraph | kPGraph, 127, 127, LabelCount::None, 0, ""},
    {3053, "ZUP_szXAXISANNOTATIONTITLE", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, 0, ""},
    {3054, "ZUP_szRYAXISANNOTATIONTITLE", kGraph | kSGraph | kPGraph, 127, 127, LabelCount::None, 0, ""},
    {3056, "ZUP_szTXAXISANNOTATIONTITLE", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, 0, ""},
    {3071, "ZUP_szYAXISPREFIXSUFFIX", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, kPerAxis, ""},
    {3072, "ZUP_szRYAXISPREFIXSUFFIX", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, kPerAxis, ""},
    {3255, "ZUP_szRYAXISLABEL", kGraph | kSGraph | kPGraph, 48, 48, LabelCount::None, kPerAxis, "Right Y Axis"},
    {3409, "ZUP_szTABLEWIDTHTEXT", kGraph | kPGraph, 48, 48, LabelCount::None, 0, ""},
    {3410, "ZUP_szTABLEWIDTHVALUE", kGraph | kPGraph, 48, 48, LabelCount::None, 0, ""},
    {3643, "ZUP_szDATAPOINTLABELS", kSGraph | kPGraph | kSGraph3D, 0, 0, LabelCount::SubsetsTimesPoints, 0, nullptr},
    {3667, "ZUP_szTXAXISLABEL", kSGraph | kPGraph, 100, 100, LabelCount::None, 0, "Top X Axis"},
    {3678, "ZUP_szXAXISPREFIXSUFFIX", kSGraph | kPGraph, 48, 48, LabelCount::None, 0, ""},
    {3679, "ZUP_szTXAXISPREFIXSUFFIX", kSGraph | kPGraph, 48, 48, LabelCount::None, 0, ""},
    {4000, "ZUP_szZAXISLABEL", kSGraph3D, 100, 100, LabelCount::None, 0, "Z Axis"},
};
const std::size_t kStrRowCount = sizeof(kStrRows) / sizeof(kStrRows[0]);

}  // namespace zu::props

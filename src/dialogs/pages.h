// The pages of the customization sheet.
#pragma once

#include <memory>

#include "dialogs/PropPage.h"

namespace zu::dialogs {

std::unique_ptr<CPropPage> MakeGeneralPage();  // template 137, the graphs
std::unique_ptr<CPropPage> MakePlotPage();     // template 138
std::unique_ptr<CPropPage> MakeSubsetsPage();  // template 139
std::unique_ptr<CPropPage> MakePointsPage();   // template 140, Graph
std::unique_ptr<CPropPage> MakeFontPage();     // template 141
std::unique_ptr<CPropPage> MakeColorPage();    // template 142
std::unique_ptr<CPropPage> MakePieGeneralPage();  // template 143
std::unique_ptr<CPropPage> MakeSlicesPage();       // template 144
std::unique_ptr<CPropPage> Make3DGeneralPage();    // template 146
std::unique_ptr<CPropPage> Make3DMorePage();       // template 147
std::unique_ptr<CPropPage> MakeStylePage();       // template 149
std::unique_ptr<CPropPage> MakeAxisPage();        // template 150, Graph and SGraph

}  // namespace zu::dialogs

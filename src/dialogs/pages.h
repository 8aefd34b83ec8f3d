// The pages of the customization sheet.
#pragma once

#include <memory>

#include "dialogs/PropPage.h"

namespace zu::dialogs {

std::unique_ptr<CPropPage> MakeGeneralPage();  // template 137, the graphs
std::unique_ptr<CPropPage> MakeFontPage();     // template 141
std::unique_ptr<CPropPage> MakeColorPage();    // template 142
std::unique_ptr<CPropPage> MakeStylePage();    // template 149
std::unique_ptr<CPropPage> MakeAxisPage();     // template 150, Graph and SGraph

}  // namespace zu::dialogs

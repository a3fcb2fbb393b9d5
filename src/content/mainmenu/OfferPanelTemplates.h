// The panels that present the two reward guns: the special weapon and the starter package's gun.
#pragma once

#include <string_view>

namespace content {

inline constexpr std::string_view kSpecialPanelTemplate = "0_MainMenu_Prefab/Special_UI_Panel";
inline constexpr std::string_view kPackagePanelTemplate = "0_MainMenu_Prefab/Package_UI_Panel";

void RegisterOfferPanelTemplates();

}  // namespace content

// The tutorial panel's template: ten pages over a dim layer and the skip question.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace content {

inline constexpr std::string_view kTutorialPanelTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Tutorial_UI_Panel">;

// The fire button's rectangle on the HUD (anchored at the bottom right corner, canvas units): the
// fire page's highlight is cut around it. Kept equal to the HUD layout's "Shot_Button".
inline constexpr engine::Vector2 kFireButtonCornerOffset{40, 40};
inline constexpr engine::Vector2 kFireButtonSize{190, 190};

// Registers "0_MainMenu_Prefab/Tutorial_UI_Panel".
void RegisterTutorialTemplates();

}  // namespace content

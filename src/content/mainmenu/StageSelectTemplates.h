// The stage select panel's template and the review pop-up it opens.
#pragma once

#include "common/TemplateFolders.h"

#include <string_view>

namespace content {

inline constexpr std::string_view kStageSelectPanelTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Stage_Select_Panel">;
inline constexpr std::string_view kReviewPopupTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Review_Popup_Panel">;

// Registers "0_MainMenu_Prefab/Stage_Select_Panel" and "0_MainMenu_Prefab/Review_Popup_Panel".
void RegisterStageSelectTemplates();

}  // namespace content

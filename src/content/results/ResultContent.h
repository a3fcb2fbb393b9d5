// The stage's ending panels: the game-over panel and the result panel, built as templates.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/GameObject.h"

#include <string_view>

namespace content {

inline constexpr std::string_view kGameOverPanelTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "GameOver_Panel">;
inline constexpr std::string_view kResultPanelTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "Result_Panel">;

// Registers "GameOver_Panel" and "Result_Panel" under "1_GamePlay_Prefab/".
void RegisterResultTemplates();

// "GameOver_Panel" with its GAMEOVER_Panel_Script and every object the script refers to.
engine::GameObject* BuildGameOverPanel(engine::Transform* parent);
// "Result_Panel" with its RESULT_Panel_Script, the four mode panels and their figures and buttons.
engine::GameObject* BuildResultPanel(engine::Transform* parent);

}  // namespace content

// The game scenes of the four modes: the stage world, the HUD, the camera rig and the controller.
#pragma once

#include <array>
#include <string_view>
#include "common/SceneNames.h"

namespace content {

// The scenes the main menu loads to start a game: the stage maps by Map_Index, survival, the two
// bonus games and the weapon trial.
inline constexpr std::array<std::string_view, 8> kStageSceneNames = {
    SceneNames::Stage_1,  SceneNames::Stage_2, SceneNames::Stage_3, SceneNames::Stage_4,
    SceneNames::Survival, SceneNames::BONUS,   SceneNames::BONUS_2, SceneNames::Trial};

// Registers every scene of kStageSceneNames with the current engine context.
void RegisterStageScenes();

}  // namespace content

// The game scenes of the four modes: the stage world, the HUD, the camera rig and the controller.
#pragma once

#include <array>
#include <string_view>

namespace content {

// The scenes the main menu loads to start a game: the stage maps by Map_Index, survival, the two
// bonus games and the weapon trial.
inline constexpr std::array<std::string_view, 8> kStageSceneNames = {"1_1",      "1_2",   "1_3",     "1_4",
                                                                     "Survival", "BONUS", "BONUS_2", "Trial"};

// Registers every scene of kStageSceneNames with the current engine context.
void RegisterStageScenes();

}  // namespace content

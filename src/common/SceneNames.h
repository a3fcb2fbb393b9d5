// Names of the game's scenes, by which the launch, the main menu, the game manager and the stages
// move from one scene to the next.
#pragma once

// The strings are the scenes' registered names: the automation driver, replays and analytics name
// the same scenes by them, so they never change.
namespace SceneNames {

// The launch scene, then the publisher's logo shown to Korean players before the main menu.
inline constexpr const char* First = "First";
inline constexpr const char* Logo = "Logo";
inline constexpr const char* MainMenu = "0_MainMenu";

// A stage map's scene is this prefix followed by the stage's Map_Index ("1_1" to "1_4").
inline constexpr const char* Stage_Prefix = "1_";
inline constexpr const char* Stage_1 = "1_1";
inline constexpr const char* Stage_2 = "1_2";
inline constexpr const char* Stage_3 = "1_3";
inline constexpr const char* Stage_4 = "1_4";
inline constexpr const char* Survival = "Survival";
// The bonus game alternates between its two scenes.
inline constexpr const char* BONUS = "BONUS";
inline constexpr const char* BONUS_2 = "BONUS_2";
inline constexpr const char* Trial = "Trial";

}  // namespace SceneNames

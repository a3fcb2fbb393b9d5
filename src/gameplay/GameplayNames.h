// Names of the stage's shared objects, by which its actors, panels, builders and drivers find each other.
#pragma once

// The strings are the objects' names in the scene: the automation driver, replays and scripts find
// the same objects by them, so they never change.
namespace GameplayNames {

// Scene objects every game scene holds.
inline constexpr const char* GamePlay_Script_OJ = "GamePlay_Script_OJ";
inline constexpr const char* Camera_SET = "Camera_SET";
inline constexpr const char* Play_Camera = "Play_Camera";
inline constexpr const char* Weapon_Camera = "Weapon_Camera";
inline constexpr const char* Ground_Pos_OJ = "Ground_Pos_OJ";
inline constexpr const char* Control_Panel = "Control_Panel";

// Panels made from the stage's templates; each template is named as its root object.
inline constexpr const char* GameOption_Panel = "GameOption_Panel";
inline constexpr const char* GameOver_Panel = "GameOver_Panel";
inline constexpr const char* Result_Panel = "Result_Panel";

// Buttons and marks of Control_Panel that the stage acts on.
inline constexpr const char* Shot_Button = "Shot_Button";
inline constexpr const char* Reload_Button = "Reload_Button";
inline constexpr const char* Zoom_Button = "Zoom_Button";
inline constexpr const char* Weapon_Change_Button = "Weapon_Change_Button";
inline constexpr const char* Grenade_Button = "Grenade_Button";
inline constexpr const char* Grenade_Ad_Button = "Grenade_Ad_Button";
inline constexpr const char* Grenade_Ad_TouchToStart = "Grenade_Ad_TouchToStart";
inline constexpr const char* Bullet_Buy_Button = "Bullet_Buy_Button";
inline constexpr const char* Survival_Weapon_UI_OJ = "Survival_Weapon_UI_OJ";
inline constexpr const char* Player_Weapon_Name_Text = "Player_Weapon_Name_Text";
inline constexpr const char* Player_Magazine_Info_Text = "Player_Magazine_Info_Text";
inline constexpr const char* Item_Grenade_Text = "Item_Grenade_Text";

// Buttons of the game-over panel.
inline constexpr const char* Continue_Button = "Continue_Button";
inline constexpr const char* Ad_Revive_Button = "Ad_Revive_Button";

// Buttons of the result panel.
inline constexpr const char* Nextstage = "Nextstage";
inline constexpr const char* Mainmenu = "Mainmenu";
inline constexpr const char* Stageselect = "Stageselect";
inline constexpr const char* Again = "Again";
inline constexpr const char* TouchToExit_Button = "TouchToExit_Button";
inline constexpr const char* AD_Reward_Button = "AD_Reward_Button";

}  // namespace GameplayNames

// Names of the objects and messages the game manager's shared operations and every scene rely on.
#pragma once

// The strings are the objects' names in the scene: the automation driver and scripts find the same
// objects by them, so they never change.
namespace CommonNames {

// The UI root of every scene: templates made by Prefab_Load are placed under it.
inline constexpr const char* Canvas = "Canvas";

// The main menu scene's controller object, which panels shared with the stage look for to answer it.
inline constexpr const char* MainMenu_Script_OJ = "MainMenu_Script_OJ";

// Panels the game manager makes on demand, each named as its template.
inline constexpr const char* Loading_Panel = "Loading_Panel";
inline constexpr const char* Loading_Rotation_UI_Panel = "Loading_Rotation_UI_Panel";
inline constexpr const char* Networkerror_Popup_Panel = "Networkerror_Popup_Panel";
inline constexpr const char* Tutorial_UI_Panel = "Tutorial_UI_Panel";
inline constexpr const char* Package_UI_Panel = "Package_UI_Panel";
inline constexpr const char* Special_UI_Panel = "Special_UI_Panel";
inline constexpr const char* LevelUp_Package_UI_Panel = "LevelUp_Package_UI_Panel";
// The shop, which the main menu and the game-over panel of a stage both open.
inline constexpr const char* Shop_UI_Panel = "Shop_UI_Panel";

// Messages that open a panel made by another subsystem.
inline constexpr const char* Package_UI_Panel_Init = "Package_UI_Panel_Init";
inline constexpr const char* Special_Weapon_UI_Init = "Special_Weapon_UI_Init";
inline constexpr const char* Shop_UI_Init = "Shop_UI_Init";
// The note pop-up's answer, sent to the panel that asked with the pressed button's name.
inline constexpr const char* Note_Popup_Button_Event = "Note_Popup_Button_Event";

}  // namespace CommonNames

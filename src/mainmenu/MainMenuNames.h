// Names of the main menu's panels, messages and buttons, by which its controller, panels, builders
// and tests find each other.
#pragma once

// The strings are the objects' names in the scene: the automation driver and scripts find the same
// objects by them, so they never change.
namespace MainMenuNames {

// Panels made from the menu's templates; each template is named as its root object.
inline constexpr const char* Option_UI_Panel = "Option_UI_Panel";
inline constexpr const char* Attend_UI_Panel = "Attend_UI_Panel";
inline constexpr const char* Stage_Select_Panel = "Stage_Select_Panel";
inline constexpr const char* Weapon_UI_Panel = "Weapon_UI_Panel";
inline constexpr const char* Quest_UI_Panel = "Quest_UI_Panel";
inline constexpr const char* Application_Quit_Panel = "Application_Quit_Panel";
inline constexpr const char* No_Gold_Coin_Popup_Panel = "No_Gold_Coin_Popup_Panel";
inline constexpr const char* Review_Popup_Panel = "Review_Popup_Panel";
// The main panel's notice of a weapon the player may now unlock.
inline constexpr const char* Weapon_Unlock_Panel = "Weapon_Unlock_Panel";

// Messages the controller sends a panel it opens.
inline constexpr const char* Weapon_UI_Init = "Weapon_UI_Init";
inline constexpr const char* Option_UI_Init = "Option_UI_Init";
inline constexpr const char* Stage_Select_UI_Init = "Stage_Select_UI_Init";

// Buttons of the main panel.
inline constexpr const char* Stage_Button = "Stage_Button";
inline constexpr const char* Weapon_Button = "Weapon_Button";
inline constexpr const char* Shop_Button = "Shop_Button";
inline constexpr const char* Option_Button = "Option_Button";
inline constexpr const char* Quest_Button = "Quest_Button";
inline constexpr const char* Survival_Button = "Survival_Button";
inline constexpr const char* Bonus_Button = "Bonus_Button";
inline constexpr const char* Special_Button = "Special_Button";
inline constexpr const char* MoreGame_Button = "MoreGame_Button";
inline constexpr const char* FreeGold_Button = "FreeGold_Button";
inline constexpr const char* Upgradebuy_Button = "Upgradebuy_Button";
inline constexpr const char* Gear_Item_UI = "Gear_Item_UI";
// On the main panel and on the weapon panel.
inline constexpr const char* Package_Button = "Package_Button";
// The reward notice's button, on the main panel and in the shop.
inline constexpr const char* Reward_Panel_OK_Button = "Reward_Panel_OK_Button";
// On the weapon panel and the offer panels.
inline constexpr const char* Trial_Button = "Trial_Button";

}  // namespace MainMenuNames

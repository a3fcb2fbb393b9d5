// Folders of the game's templates: a template is registered and made as its folder followed by its
// name, as in "0_MainMenu_Prefab/Shop_UI_Panel".
#pragma once

// The strings are part of every template's registered name, which saved scripts and the automation
// driver use too, so they never change.
namespace TemplateFolders {

// The main menu's panels, and the pop-ups the stage borrows from it.
inline constexpr const char* MainMenu = "0_MainMenu_Prefab/";
// Panels and dialogs every scene may open: loading, ads, consent, sign-in, the sound manager.
inline constexpr const char* Common = "100_Common_Prefab/";
// The stage's HUD, panels and camera rig.
inline constexpr const char* GamePlay = "1_GamePlay_Prefab/";
// Enemies, one template per enemy kind.
inline constexpr const char* Char = "2_Char_Prefab/";
// The player's weapons, one template per gun.
inline constexpr const char* Weapon = "3_Weapon_Prefab/";
// Hit marks, explosions, projectiles and the HUD's hit effects.
inline constexpr const char* Effect = "10_Effect_Prefab/";

}  // namespace TemplateFolders

// The level-up package screen's templates: the screen with its three package pages, and the step card.
#pragma once

namespace content {

// Registers "0_MainMenu_Prefab/LevelUp_Package_UI_Panel" and "0_MainMenu_Prefab/LevelUp_Package_List_Item".
void RegisterLevelUpPackageTemplates();

}  // namespace content

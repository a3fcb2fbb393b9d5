// The weapon panel's templates: the panel with its details, buttons and slot change panel, and the
// list item it makes once per gun.
#pragma once

#include "common/TemplateFolders.h"

#include <string_view>

namespace content {

inline constexpr std::string_view kWeaponPanelTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Weapon_UI_Panel">;
inline constexpr std::string_view kWeaponListItemTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Weapon_List_Item">;

// Registers both templates.
void RegisterWeaponPanelTemplates();

}  // namespace content

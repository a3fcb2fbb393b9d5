// The quest panel's templates: the panel with its tabs, lists and result rows, and the quest card.
#pragma once

namespace content {

// Registers "0_MainMenu_Prefab/Quest_UI_Panel" and "0_MainMenu_Prefab/Quest_List_Item".
void RegisterQuestTemplates();

}  // namespace content

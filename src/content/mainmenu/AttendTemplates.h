// The attendance calendar's template: seven day slots with their rewards, today and received marks.
#pragma once

namespace content {

// Registers "0_MainMenu_Prefab/Attend_UI_Panel".
void RegisterAttendTemplates();

}  // namespace content

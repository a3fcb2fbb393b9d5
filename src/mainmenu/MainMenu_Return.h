// What the main menu's panels ask of the main-menu controller when they close or pay.
#pragma once

// The panels of the main menu hand control back the same way; these find the scene's controller
// (by the object name "MainMenu_Script_OJ") and do nothing outside a main-menu scene.
namespace MainMenu_Return {

// The main menu re-enters: state MAIN_MENU_INIT, which refreshes the panel and runs the greetings.
void Main_Menu_Init();
// The top bar shows the profile's level, experience, coins and gold again.
void Top_UI_Update();

}  // namespace MainMenu_Return

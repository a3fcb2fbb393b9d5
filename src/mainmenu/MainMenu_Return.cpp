// What the main menu's panels ask of the main-menu controller when they close or pay.
#include "mainmenu/MainMenu_Return.h"

#include "engine/core/Log.h"

namespace MainMenu_Return {

void Main_Menu_Init() {
    engine::Log::Warning("no main-menu controller in this scene; MAIN_MENU_INIT is not entered");
}

void Top_UI_Update() {}

}  // namespace MainMenu_Return

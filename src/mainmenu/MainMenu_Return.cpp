// What the main menu's panels ask of the main-menu controller when they close or pay.
#include "mainmenu/MainMenu_Return.h"

#include "engine/core/Log.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"

namespace MainMenu_Return {

void Main_Menu_Init() {
    if (MAINMENU_Script* menu = MAINMENU_Script::Find()) {
        menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        return;
    }
    engine::Log::Warning("no main-menu controller in this scene; MAIN_MENU_INIT is not entered");
}

void Top_UI_Update() {
    MAINMENU_Script* menu = MAINMENU_Script::Find();
    if (MAINMENU_Top_UI_Script* top = menu != nullptr ? menu->MainMenu_Top_UI_Script.Get() : nullptr) {
        top->Top_UI_Update();
    }
}

}  // namespace MainMenu_Return

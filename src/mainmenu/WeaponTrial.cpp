// Starting a trial game with a gun from one of the menu's panels.
#include "mainmenu/WeaponTrial.h"

#include "common/Link_Script.h"
#include "mainmenu/MAINMENU_Script.h"

bool WeaponTrial::Start(int Weapon_Index) {
    MAINMENU_Script* controller = MAINMENU_Script::Find();
    if (controller == nullptr) {
        return false;
    }
    Link_Script& link = Link_Script::i();
    link.Weapon_Shop_Trial_Index = Weapon_Index;
    link.GamePlay_Mode = GAMEPLAY_MODE::TRIAL;
    controller->MainMenu_State = MAINMENU_STATE::PLAY_GAME_INIT;
    return true;
}

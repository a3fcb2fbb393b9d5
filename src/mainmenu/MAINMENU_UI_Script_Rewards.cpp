// The main panel's level-up notice (without its advertisement offer for now) and the free-gold button.
#include "mainmenu/MAINMENU_UI_Script.h"

#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"

void MAINMENU_UI_Script::Player_LevelUp_Panel_View(int _Level, int _Gold) {
    hud::Write(Player_LevelUp_Panel_Level_Text, std::to_string(_Level));
    hud::Write(Player_LevelUp_Panel_Gold_Text, std::to_string(_Gold));
    Ad_Reward_Gold = _Gold;
    hud::Show(Player_LevelUp_Panel_OJ, true);
}

void MAINMENU_UI_Script::FreeGold_Button_Init() {}

bool MAINMENU_UI_Script::Reward_Button_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "LevelUp_TouchToExit_Button") {
        hud::Show(Player_LevelUp_Panel_OJ, false);
        MainMenu_Script.Get()->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        return true;
    }
    return Button_OJ_Name == "LevelUP_AD_Reward_Button" || Button_OJ_Name == "FreeGold_Button" ||
           Button_OJ_Name == "Reward_Panel_OK_Button";
}

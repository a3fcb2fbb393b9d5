// The main menu's states; panels and other scenes compare and set them by number.
#pragma once

// The numbers are compared by the panels (and kept in MainMenu_State); never renumber them. No step
// enters AGREEMENT_INIT to GDPR or LOGO_IN_INIT and LOGO_IN: their numbers stay reserved.
enum class MAINMENU_STATE {
    GRAC = 0,
    IDLE = 1,
    AGREEMENT_INIT = 2,
    AGREEMENT = 3,
    GDPR_INIT = 4,
    GDPR = 5,
    TITLE_INIT = 6,
    TITLE = 7,
    LOGO_IN_INIT = 8,
    LOGO_IN = 9,
    QUENLAR_INIT = 10,
    QUENLAR = 11,
    MAIN_MENU_INIT = 12,
    MAIN_MENU = 13,
    WEAPON_INIT = 14,
    WEAPON = 15,
    QUEST_INIT = 16,
    QUEST = 17,
    OPTION_INIT = 18,
    OPTION = 19,
    SHOP_INIT = 20,
    SHOP = 21,
    QUENLAR_MORE_GAME_INIT = 22,
    QUENLAR_MORE_GAME = 23,
    STAGE_SELECT_INIT = 24,
    STAGE_SELECT = 25,
    PLAY_GAME_INIT = 26,
    PLAY_GAME_MOVE = 27,
};

// The state's name as the state probe and the log write it.
const char* MAINMENU_STATE_Name(MAINMENU_STATE state);

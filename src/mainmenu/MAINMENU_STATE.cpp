// The names of the main menu's states, for the state probe and the log.
#include "mainmenu/MAINMENU_STATE.h"

#include <array>

// Turns a state into its name by using its number as a table index, so the names must stand in the
// enum's order. Numbers past the end give "?", as do negative ones, which the unsigned cast turns
// into huge indexes.
const char* MAINMENU_STATE_Name(MAINMENU_STATE state) {
    // The size is written out, so a list with too few names would still compile and end in null
    // pointers.
    static constexpr std::array<const char*, 28> kNames = {
        "GRAC",
        "IDLE",
        "AGREEMENT_INIT",
        "AGREEMENT",
        "GDPR_INIT",
        "GDPR",
        "TITLE_INIT",
        "TITLE",
        "LOGO_IN_INIT",
        "LOGO_IN",
        "QUENLAR_INIT",
        "QUENLAR",
        "MAIN_MENU_INIT",
        "MAIN_MENU",
        "WEAPON_INIT",
        "WEAPON",
        "QUEST_INIT",
        "QUEST",
        "OPTION_INIT",
        "OPTION",
        "SHOP_INIT",
        "SHOP",
        "QUENLAR_MORE_GAME_INIT",
        "QUENLAR_MORE_GAME",
        "STAGE_SELECT_INIT",
        "STAGE_SELECT",
        "PLAY_GAME_INIT",
        "PLAY_GAME_MOVE",
    };
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "?";
}

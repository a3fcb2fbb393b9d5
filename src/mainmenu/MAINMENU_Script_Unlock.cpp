// The weapon-unlock greeting until the weapon rules are built: it never has an unlock to show.
#include "mainmenu/MAINMENU_Script.h"

bool MAINMENU_Script::Weapon_Unlock_Check_Operation() {
    return false;
}

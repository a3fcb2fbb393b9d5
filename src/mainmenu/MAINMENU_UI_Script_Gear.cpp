// The main panel's gear and item list until the gear rules are built: the list shows its section and
// its buttons do nothing yet.
#include "mainmenu/MAINMENU_UI_Script.h"

void MAINMENU_UI_Script::Gear_Item_List_Init() {}

bool MAINMENU_UI_Script::Gear_Item_Button_Event(std::string_view Button_OJ_Name) {
    return Button_OJ_Name == "Upgradebuy_Button" || Button_OJ_Name.ends_with("_Gear") ||
           Button_OJ_Name.ends_with("_Item");
}

// The checks that greet the player on every main-menu entry: a level-up, then the day's attendance.
#include "mainmenu/MAINMENU_Script.h"

#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MAINMENU_UI_Script.h"

namespace {

// What one level-up pays in gold.
constexpr int Level_Up_Gold = 10;
// The achievements that count the player's level.
constexpr QUEST_INDEX Level_Achievement_First = QUEST_INDEX::A_120021;
constexpr QUEST_INDEX Level_Achievement_Last = QUEST_INDEX::A_120024;
constexpr int Attend_Days = 7;

void Count_Level_Achievements(Link_Script& link) {
    for (int quest = static_cast<int>(Level_Achievement_First);
         quest <= static_cast<int>(Level_Achievement_Last); ++quest) {
        link.Quest_Count_Check(quest, 1, true);
    }
}

// The reward of attendance day Day (1 to 7). Day 2's gun becomes unlockable through the unlock check.
void Attend_Reward(Link_Script& link, int Day) {
    switch (Day) {
        case 1:
            link.User_Item_Count[ItemSlot::Grenade] += 3;
            break;
        case 3:
            link.User_Item_Count[ItemSlot::Shield] += 3;
            break;
        case 4:
            link.User_Coin_Plus(1000);
            break;
        case 5:
            link.User_Item_Count[ItemSlot::Quick_Reload] += 3;
            break;
        case 6:
            link.User_Coin_Plus(3000);
            break;
        case 7:
            link.User_Gold_Plus(50);
            break;
        default:
            break;
    }
}

}  // namespace

// At most one level per entry: closing the level-up notice re-enters the main menu, which grants the
// next level then.
bool MAINMENU_Script::Player_Level_Up_Check_Oeration() {
    Link_Script& link = Link_Script::i();
    const int needed = link.User_Level * 500 + 500;
    if (link.User_Level >= Link_Script::Player_MAX_LEVEL || link.User_EXP < static_cast<float>(needed)) {
        return false;
    }
    link.User_EXP -= static_cast<float>(needed);
    link.User_Level += 1;
    link.User_Gold_Plus(Level_Up_Gold);
    link.Player_Data_Save();
    if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
        main->Player_LevelUp_Panel_View(link.User_Level, Level_Up_Gold);
    }
    if (MAINMENU_Top_UI_Script* top = MainMenu_Top_UI_Script.Get()) {
        top->Top_UI_Update();
    }
    // The level achievements count levels reached, and level 1 was reached without a level-up.
    Count_Level_Achievements(link);
    if (link.User_Level == 2) {
        Count_Level_Achievements(link);
    }
    return true;
}

bool MAINMENU_Script::Attend_Check_Operation() {
    Link_Script& link = Link_Script::i();
    link.Attend_Data_Load();
    if (!link.Attend_Data_Check || link.Attend_Date_Count > Attend_Days - 1) {
        return false;
    }
    // The panel marks the days taken before today, so it is shown before the count goes up.
    Attend_UI_View(1);
    link.Attend_Date_Count += 1;
    Attend_Reward(link, link.Attend_Date_Count);
    link.Player_Data_Save();
    link.Attend_Data_Save();
    return true;
}

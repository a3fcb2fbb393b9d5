// The main menu's weapon operations: the unlock check of every entry, the guns given as rewards,
// and the sale cycle's steps.
#include "mainmenu/MAINMENU_Script.h"

#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/WeaponRules.h"
#include "mainmenu/WeaponSaleCycle.h"

namespace {

constexpr int kUnlockable = 1, kOwned = 2;
constexpr int kLastCheckInDay = 7;

// The two reward-only guns: the special gun comes with the seventh check-in day, the starter
// package's gun with the first level-up package the player owns. Null when neither is due.
INVENTORY_Script::WEAPON_CARD_CLASS* Due_Reward_Gun() {
    const Link_Script& link = Link_Script::i();
    INVENTORY_Script::WEAPON_CARD_CLASS* special = WeaponRules::Card(Link_Script::AK5_Weapon_Index);
    if (special != nullptr && special->Lock_State != kOwned && link.Attend_Date_Count >= kLastCheckInDay) {
        return special;
    }
    INVENTORY_Script::WEAPON_CARD_CLASS* starter = WeaponRules::Card(Link_Script::First_Inapp_Weapon_Index);
    const bool package = link.LevelUp_Package_1_Buy_Check == 1 || link.LevelUp_Package_2_Buy_Check == 1 ||
                         link.LevelUp_Package_3_Buy_Check == 1;
    if (starter != nullptr && starter->Lock_State != kOwned && package) {
        return starter;
    }
    return nullptr;
}

}  // namespace

bool MAINMENU_Script::Weapon_Unlock_Check_Operation() {
    const WeaponRules::Unlock_Result fired = WeaponRules::First_Unlock_Rule();
    if (fired.Weapon_Index != 0) {
        if (fired.Unlocks) {
            Weapon_Unlock_Open(fired.Weapon_Index);
        }
        return true;
    }
    if (INVENTORY_Script::WEAPON_CARD_CLASS* reward = Due_Reward_Gun()) {
        reward->Lock_State = kOwned;
        Link_Script::i().Weapon_Data_Save();
        if (MAINMENU_UI_Script* panel = MainMenu_UI_Script.Get()) {
            panel->Weapon_Unlock_Panel_View(reward->Index);
        }
        return true;
    }
    return false;
}

void MAINMENU_Script::Weapon_Unlock_Open(int Weapon_Index) {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Weapon_Index);
    if (card == nullptr) {
        return;
    }
    card->Lock_State = kUnlockable;
    Link_Script::i().Weapon_Data_Save();
    if (MAINMENU_UI_Script* panel = MainMenu_UI_Script.Get()) {
        panel->Weapon_Unlock_Panel_View(Weapon_Index);
    }
}

void MAINMENU_Script::Weapon_Trial_Select() {
    WeaponSaleCycle::Weapon_Trial_Select();
}

void MAINMENU_Script::Weapon_Trial_Wait_Init(bool Buy_Check) {
    WeaponSaleCycle::Weapon_Trial_Wait_Init(Buy_Check);
}

// The weapon collection's rules: prices, the counts the unlock conditions read, the unlock check's
// rules in order and the progress text of each gun's condition.
#pragma once

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"

#include <array>
#include <string>

class WeaponRules {
public:
    // Guns that only come as rewards: never sold for gold or coins, never on sale.
    static bool Reward_Only(int Weapon_Index);

    // The gold price of a locked gun: 30 % off while it is on sale, to the nearest integer with
    // halves to the even neighbour (1000 -> 700, 15 -> 10, 5 -> 4).
    static int Gold_Unlock_Price(const ALLDATA::WEAPON_DATA_CLASS& Data,
                                 const INVENTORY_Script::WEAPON_CARD_CLASS& Card);
    // The price of the upgrade from level L, in 32-bit float arithmetic as the price table was
    // tuned with: P at level 1, P + 10 % of P per level above 1, truncated.
    static int Upgrade_Price(int Upgrade_Coin_Price, int Level);
    static int Upgrade_Price(int Weapon_Index);
    // Coins for the next level of a gear slot at level n.
    static int Gear_Price(int Level);
    // Items 0 to 3; item 2 costs coins and comes in fives, the others cost gold and come singly.
    static constexpr std::array<int, 4> Item_Buy_Price = {10, 1, 2500, 5};
    static constexpr int Coin_Item = 2;
    static constexpr int Coin_Item_Pack = 5;
    static constexpr int Max_Level = 9;

    // Counts over the profile and all cards.
    static int Gear_Slots_At_Least(int Level);
    static int Guns_At_Max_Level();
    static int Owned_Guns();
    // The highest area of 1 to Last such that it and every lower area are opened; 0 when area 1 is not.
    static int Opened_Areas_Up_To(int Last);

    // The first rule of the unlock check that fires, in order: the gun it names (0 when none fires)
    // and whether it makes that gun unlockable (the rules of the two starting guns only stop the check).
    struct Unlock_Result {
        int Weapon_Index = 0;
        bool Unlocks = false;
    };
    static Unlock_Result First_Unlock_Rule();

    // The bracketed progress of a locked gun's condition: "(3/5)", "(Empty)", or "" for the two
    // reward-only guns.
    static std::string Unlock_Progress_Info(int Weapon_Index);

    // The card of a gun, null when the gun has none; the same for its weapon row.
    static INVENTORY_Script::WEAPON_CARD_CLASS* Card(int Weapon_Index);
    static const ALLDATA::WEAPON_DATA_CLASS* Data(int Weapon_Index);
};

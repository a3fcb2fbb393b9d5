// The weapon collection's rules: prices, the counts the unlock conditions read, the unlock check's
// rules in order and the progress text of each gun's condition.
#include "mainmenu/WeaponRules.h"

#include "common/Link_Script.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kLocked = 0;
constexpr int kOwned = 2;

// One rule of the unlock check: the gun it is about, whether it ever unlocks that gun, and when it fires.
struct Unlock_Rule {
    int Weapon_Index;
    bool Unlocks;
    std::function<bool(const Link_Script&)> Fires;
};

const std::vector<Unlock_Rule>& Unlock_Rules() {
    // The starting guns are owned from the first run; a locked one means the cards are not what the
    // rules expect, so the check stops there without unlocking anything.
    static const std::vector<Unlock_Rule> rules = {
        {10000, false, [](const Link_Script&) { return true; }},
        {11000, true, [](const Link_Script&) { return WeaponRules::Gear_Slots_At_Least(5) == 5; }},
        {12000, true, [](const Link_Script& link) { return link.User_Level >= 15; }},
        {12100, true, [](const Link_Script& link) { return link.Survival_Score_MAX >= 10000; }},
        {13000, false, [](const Link_Script&) { return true; }},
        {13100, true, [](const Link_Script&) { return WeaponRules::Opened_Areas_Up_To(3) == 3; }},
        {13200, true, [](const Link_Script&) { return WeaponRules::Guns_At_Max_Level() >= 3; }},
        {13300, true, [](const Link_Script&) { return WeaponRules::Guns_At_Max_Level() >= 5; }},
        {14000, true, [](const Link_Script& link) { return link.Free_Gold_Count >= 50; }},
        {14100, true, [](const Link_Script& link) { return link.Survival_Score_MAX >= 20000; }},
        // The check-in of day 2 is this gun's reward: the condition holds on that day only.
        {15000, true, [](const Link_Script& link) { return link.Attend_Date_Count == 2; }},
        {15100, true, [](const Link_Script&) { return WeaponRules::Owned_Guns() >= 10; }},
        {15200, true, [](const Link_Script&) { return WeaponRules::Guns_At_Max_Level() >= 10; }},
        {16000, true, [](const Link_Script& link) { return link.User_Level >= 100; }},
        {17000, true, [](const Link_Script&) { return WeaponRules::Gear_Slots_At_Least(60) == 5; }},
        {18000, true, [](const Link_Script&) { return WeaponRules::Opened_Areas_Up_To(10) == 10; }},
    };
    return rules;
}

std::string Progress(int current, int target) {
    return "(" + std::to_string(current) + "/" + std::to_string(target) + ")";
}

// An area count shows "(Empty)" while area 1 is not even opened.
std::string Area_Progress(int last) {
    const int opened = WeaponRules::Opened_Areas_Up_To(last);
    return opened == 0 ? "(Empty)" : Progress(opened, last);
}

}  // namespace

bool WeaponRules::Reward_Only(int Weapon_Index) {
    return Weapon_Index == Link_Script::First_Inapp_Weapon_Index ||
           Weapon_Index == Link_Script::AK5_Weapon_Index;
}

int WeaponRules::Gold_Unlock_Price(const ALLDATA::WEAPON_DATA_CLASS& Data,
                                   const INVENTORY_Script::WEAPON_CARD_CLASS& Card) {
    if (Card.DC_Date == 0) {
        return Data.Unlock_Gold_Price;
    }
    // The product is taken in float first: 15 x 0.7f is exactly 10.5f, which goes to 10.
    const float product = static_cast<float>(Data.Unlock_Gold_Price) * 0.7f;
    return static_cast<int>(std::nearbyint(product));
}

int WeaponRules::Upgrade_Price(int Upgrade_Coin_Price, int Level) {
    const float steps = static_cast<float>((Level - 1) * Upgrade_Coin_Price);
    const float price = steps * 0.1f + static_cast<float>(Upgrade_Coin_Price);
    return static_cast<int>(price);
}

int WeaponRules::Upgrade_Price(int Weapon_Index) {
    const ALLDATA::WEAPON_DATA_CLASS* data = Data(Weapon_Index);
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = Card(Weapon_Index);
    return data != nullptr && card != nullptr ? Upgrade_Price(data->Upgrade_Coin_Price, card->Level) : 0;
}

int WeaponRules::Gear_Price(int Level) {
    return Level * 500 + 500;
}

int WeaponRules::Gear_Slots_At_Least(int Level) {
    int count = 0;
    for (int level : Link_Script::i().User_Gear_Level) {
        count += level >= Level ? 1 : 0;
    }
    return count;
}

int WeaponRules::Guns_At_Max_Level() {
    int count = 0;
    for (const auto& [index, card] : INVENTORY_Script::W) {
        count += card.Level >= Max_Level ? 1 : 0;
    }
    return count;
}

int WeaponRules::Owned_Guns() {
    int count = 0;
    for (const auto& [index, card] : INVENTORY_Script::W) {
        count += card.Lock_State == kOwned ? 1 : 0;
    }
    return count;
}

int WeaponRules::Opened_Areas_Up_To(int Last) {
    Link_Script& link = Link_Script::i();
    int opened = 0;
    while (opened < Last && link.Area_Data_Load(opened + 1, 1) != -100) {
        ++opened;
    }
    return opened;
}

WeaponRules::Unlock_Result WeaponRules::First_Unlock_Rule() {
    const Link_Script& link = Link_Script::i();
    for (const Unlock_Rule& rule : Unlock_Rules()) {
        const INVENTORY_Script::WEAPON_CARD_CLASS* card = Card(rule.Weapon_Index);
        if (card != nullptr && card->Lock_State == kLocked && rule.Fires(link)) {
            return {rule.Weapon_Index, rule.Unlocks};
        }
    }
    return {};
}

std::string WeaponRules::Unlock_Progress_Info(int Weapon_Index) {
    const Link_Script& link = Link_Script::i();
    switch (Weapon_Index) {
        case 11000:
            return Progress(Gear_Slots_At_Least(5), 5);
        case 12000:
            return Progress(link.User_Level, 15);
        case 12100:
            return Progress(link.Survival_Score_MAX, 10000);
        case 13100:
            return Area_Progress(3);
        case 13200:
            return Progress(Guns_At_Max_Level(), 3);
        case 13300:
            return Progress(Guns_At_Max_Level(), 5);
        case 14000:
            return Progress(link.Free_Gold_Count, 50);
        case 14100:
            return Progress(link.Survival_Score_MAX, 20000);
        case 15000:
            return Progress(link.Attend_Date_Count, 2);
        case 15100:
            return Progress(Owned_Guns(), 10);
        case 15200:
            return Progress(Guns_At_Max_Level(), 10);
        case 16000:
            return Progress(link.User_Level, 100);
        case 17000:
            // All five gear slots at level 60: counted like gun 11000's five at level 5.
            return Progress(Gear_Slots_At_Least(60), 5);
        case 18000:
            return Area_Progress(10);
        case Link_Script::First_Inapp_Weapon_Index:
        case Link_Script::AK5_Weapon_Index:
            return "";
        default:
            return "(Empty)";
    }
}

INVENTORY_Script::WEAPON_CARD_CLASS* WeaponRules::Card(int Weapon_Index) {
    return INVENTORY_Script::W.find(Weapon_Index);
}

const ALLDATA::WEAPON_DATA_CLASS* WeaponRules::Data(int Weapon_Index) {
    const auto found = ALLDATA::WEAPON_DATA.find(Weapon_Index);
    return found == ALLDATA::WEAPON_DATA.end() ? nullptr : &found->second;
}

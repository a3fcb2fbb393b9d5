// The main panel's gear and item list: nine entries (five gear slots, four items), the selected
// entry's note and price, and the upgrade-or-buy button with the gear warning.
#include "mainmenu/MAINMENU_UI_Script.h"

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "gameplay/AnalyticsLog.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/QUEST_UI_Script.h"
#include "mainmenu/WeaponRules.h"

#include <charconv>
#include <string>

using hud::Show;
using hud::Write;

namespace {

constexpr int kGearSlots = 5;
constexpr int kFirstItemEntry = 5;
// List entries count gear and items together, while prices and item counts are indexed by item
// alone; kFirstItemEntry converts between the two.
constexpr int kCoinItemEntry = kFirstItemEntry + WeaponRules::Coin_Item;
constexpr QUEST_INDEX kGearQuest = QUEST_INDEX::D_100001;
constexpr QUEST_INDEX kGearAchievements[] = {
    QUEST_INDEX::A_120006, QUEST_INDEX::A_120007, QUEST_INDEX::A_120008, QUEST_INDEX::A_120009,
    QUEST_INDEX::A_120010, QUEST_INDEX::A_120011, QUEST_INDEX::A_120012};
constexpr int kUpgradeNote = 11, kBuyNote = 12;

std::string Comma(int value) {
    return Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, value);
}

// "3_Gear" -> 3, "2_Item" -> 7; -1 for any other name.
int Entry_Of(std::string_view name) {
    // Each suffix comes with its first list entry and its count of entries, so the same parsing
    // serves both kinds of button.
    for (const auto& [suffix, first, count] : {std::tuple{std::string_view("_Gear"), 0, kGearSlots},
                                               std::tuple{std::string_view("_Item"), kFirstItemEntry, 4}}) {
        if (!name.ends_with(suffix)) {
            continue;
        }
        const std::string_view number = name.substr(0, name.size() - suffix.size());
        int value = -1;
        const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The whole part before the suffix must be a number in range. "3x_Gear" fails because
        // characters are left over, "_Gear" because there are no digits, and "4_Item" because the
        // items end at 3.
        if (error == std::errc() && at == number.data() + number.size() && value >= 0 && value < count) {
            return first + value;
        }
    }
    return -1;
}

// A gear upgrade that completes a gear condition of a still locked gun brings the main menu back
// to its entry, where the unlock check shows the gun.
bool Gear_Unlock_Due() {
    // Gun 11000 needs all five gear slots at level 5 and gun 17000 needs them at 60. Only
    // Lock_State 0 counts, so a gun that is already unlockable or owned does not send the menu
    // back again.
    const INVENTORY_Script::WEAPON_CARD_CLASS* revolver = WeaponRules::Card(11000);
    const INVENTORY_Script::WEAPON_CARD_CLASS* minigun = WeaponRules::Card(17000);
    return (revolver != nullptr && revolver->Lock_State == 0 &&
            WeaponRules::Gear_Slots_At_Least(5) == kGearSlots) ||
           (minigun != nullptr && minigun->Lock_State == 0 &&
            WeaponRules::Gear_Slots_At_Least(60) == kGearSlots);
}

}  // namespace

void MAINMENU_UI_Script::Gear_Item_List_Init() {
    if (const MAINMENU_Script* menu = MainMenu_Script.Get()) {
        Gear_Item_List_Init(menu->Gear_Item_List_Index);
    }
}

// Repaints the check marks and counts of all nine entries, then the details of the selected one.
// Index must be 0 to 8, as it also indexes the gear levels and item prices. Text numbers follow
// from it: entry 2 has its title at 1020 and its note at 1021.
void MAINMENU_UI_Script::Gear_Item_List_Init(int Index) {
    Link_Script& link = Link_Script::i();
    for (int entry = 0; entry < static_cast<int>(Gear_Item_Check_OJ.size()); ++entry) {
        Show(Gear_Item_Check_OJ[entry], entry == Index);
        Write(Gear_Item_Count_Text[entry],
              entry < kGearSlots ? std::to_string(link.User_Gear_Level[entry])
                                 : "x" + std::to_string(link.User_Item_Count[entry - kFirstItemEntry]));
    }
    Write(Gear_Item_Title_Text, link.Text_Data(Index * 10 + 1000));
    if (Index >= kFirstItemEntry) {
        Write(Gear_Item_Note_Text, link.Text_Data(Index * 10 + 1001));
        Write(Upgradebuy_Note_Text, link.Text_Data(kBuyNote));
        if (engine::Image* icon = Upgradebuy_Icon_Img.Get()) {
            icon->SetSprite(Index == kCoinItemEntry ? "icon_coin" : "icon_gold");
        }
        Write(Upgradebuy_Price_Text, std::to_string(WeaponRules::Item_Buy_Price[Index - kFirstItemEntry]));
        Show(Upgradebuy_Button_OJ, true);
        return;
    }
    const int level = link.User_Gear_Level[Index];
    // The gear table is keyed from 1, so slot 0 looks up key 1. A missing row leaves the growth at
    // 0 and the note shows a bonus of 0.
    const auto gear = ALLDATA::GEAR_DATA.find(Index + 1);
    const float grow = gear != ALLDATA::GEAR_DATA.end() ? gear->second.Gear_Grow : 0;
    std::string note = link.Text_Data(Index * 10 + 1001);
    if (const auto at = note.find("{0}"); at != std::string::npos) {
        // The note shows the total bonus at the present level, not the gain of the next one: a
        // growth of 2 at level 10 gives 20.
        note.replace(
            at, 3,
            Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, grow * static_cast<float>(level)));
    }
    Write(Gear_Item_Note_Text, note);
    Write(Upgradebuy_Note_Text, link.Text_Data(kUpgradeNote));
    if (engine::Image* icon = Upgradebuy_Icon_Img.Get()) {
        icon->SetSprite("icon_coin");
    }
    Write(Upgradebuy_Price_Text, Comma(WeaponRules::Gear_Price(level)));
    // At the maximum level there is nothing left to buy, so the button goes away; the item branch
    // above has to show it again.
    Show(Upgradebuy_Button_OJ, level < Link_Script::Gear_MAX_LEVEL);
}

// The result tells Button_Up_Event whether the name belonged to this list, not whether anything
// was bought. The upgrade button therefore returns true even when the purchase is refused. An
// entry button stores the selection in the menu, where Upgradebuy and the popup's answer later
// find it.
bool MAINMENU_UI_Script::Gear_Item_Button_Event(std::string_view Button_OJ_Name) {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (Button_OJ_Name == MainMenuNames::Upgradebuy_Button) {
        if (menu != nullptr) {
            Upgradebuy(menu->Gear_Item_List_Index);
        }
        return true;
    }
    const int entry = Entry_Of(Button_OJ_Name);
    if (entry < 0) {
        return false;
    }
    if (menu != nullptr) {
        menu->Gear_Item_List_Index = entry;
    }
    Gear_Item_List_Init(entry);
    return true;
}

void MAINMENU_UI_Script::Upgradebuy(int Index) {
    Link_Script& link = Link_Script::i();
    if (Index < kGearSlots) {
        Gear_Upgrade(Index);
        return;
    }
    const int item = Index - kFirstItemEntry;
    const int price = WeaponRules::Item_Buy_Price[item];
    const bool coins = item == WeaponRules::Coin_Item;
    // A reference, so the subtraction below changes the profile's own coins or gold. Having
    // exactly the price is enough to buy.
    int& purse = coins ? link.User_Coin : link.User_Gold;
    if (purse < price) {
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    purse -= price;
    // The coin item is sold in packs: one payment adds Coin_Item_Pack pieces, while the other
    // items add one.
    link.User_Item_Count[item] += coins ? WeaponRules::Coin_Item_Pack : 1;
    link.Player_Data_Save();
    Top_Bar_Refresh();
    Gear_Item_List_Init(Index);
    AnalyticsLog::LogEvent("spend_virtual_currency", "Item_buy_" + std::to_string(item),
                           coins ? "coin" : "gold", std::to_string(price));
    Weapon_Upgrade_RedDot_Check();
}

// Raises one gear slot by a level for coins. The tests run in a fixed order: the player's level,
// the gear maximum, then the price. Nothing is changed until all three have passed, so each early
// return leaves the profile as it was.
void MAINMENU_UI_Script::Gear_Upgrade(int Slot) {
    Link_Script& link = Link_Script::i();
    const int level = link.User_Gear_Level[Slot];
    // With the player at level 10, a slot at 9 can still go to 10, and a slot at 10 brings up the
    // warning.
    if (level >= link.User_Level) {
        // A gear slot never goes above the player's level.
        Show(Gear_Warring_Panel, true);
        return;
    }
    if (level >= Link_Script::Gear_MAX_LEVEL) {
        return;
    }
    // The price is that of the level being left, the same one the list shows, so it is taken
    // before the level goes up.
    const int price = WeaponRules::Gear_Price(level);
    if (link.User_Coin < price) {
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    link.User_Coin -= price;
    link.User_Gear_Level[Slot] += 1;
    link.Player_Data_Save();
    // Comes after the payment, so the top bar counts down from the old amount to the new one.
    Top_Bar_Refresh();
    Gear_Item_List_Init(Slot);
    link.Quest_Count_Check(kGearQuest, 1, true);
    for (QUEST_INDEX achievement : kGearAchievements) {
        link.Quest_Count_Check(achievement, 1, true);
    }
    link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_1), 1);
    link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_2), 1);
    // Has to follow the quest counts above, as this very upgrade may be what completes a quest.
    Show(Quest_New_Icon, QUEST_UI_Script::Reward_Waiting());
    AnalyticsLog::LogEvent("spend_virtual_currency", "Gear_upgrade_" + std::to_string(Slot), "coin",
                           std::to_string(price));
    // Tested after the level has gone up, since the condition reads the new gear levels.
    if (Gear_Unlock_Due()) {
        if (MAINMENU_Script* menu = MainMenu_Script.Get()) {
            menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        }
    }
    Weapon_Upgrade_RedDot_Check();
}

// Does nothing when either the menu or its top bar is absent, so a purchase goes through without
// the bar.
void MAINMENU_UI_Script::Top_Bar_Refresh() {
    const MAINMENU_Script* menu = MainMenu_Script.Get();
    if (MAINMENU_Top_UI_Script* top = menu != nullptr ? menu->MainMenu_Top_UI_Script.Get() : nullptr) {
        top->Top_UI_Update();
    }
}

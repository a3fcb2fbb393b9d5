// The main panel's gear and item list through touches: prices and notes of each entry, a gear
// upgrade with its counters, the cap at the player's level, item purchases in both currencies, the
// unlock that a gear upgrade brings on the spot, and the red dots of the weapon slots.
#include "MenuFixture.h"

#include "common/ItemSlot.h"
#include "engine/ui/RectTransform.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"

#include <algorithm>
#include <cmath>

namespace {

// Plays the main panel's gear and item list by touch and compares three things: the profile values
// in memory, the committed save and what the panel shows. Most tests write levels and balances
// straight into the game data, select an entry with TapEntry, then press the one buy button, which
// acts on the entry selected last. The selection survives a purchase, so repeated presses buy the
// same entry again. Profile values have to be set before the tap that is meant to show them.
class GearListTest : public MenuFixture {
protected:
    static MAINMENU_UI_Script& Panel() { return *Menu()->MainMenu_UI_Script.Get(); }

    // Taps an entry of the list after scrolling it into view, as a player would.
    void TapEntry(const std::string& name) {
        engine::GameObject* entry = driver->Find(name);
        auto& content = static_cast<engine::RectTransform&>(*entry->transform().parent());
        // The scroll offset follows from the entry's place among its siblings, 104 for each one,
        // up to a limit of 690. Index 3 scrolls to 312, while index 7 would give 728 and is held
        // at 690.
        const int index = entry->transform().GetSiblingIndex();
        content.SetAnchoredPosition(
            {content.anchoredPosition().x, std::min(104.0f * index, 944.0f - 254.0f)});
        // Gives the new scroll position a frame to take effect before the touch is aimed at the
        // entry.
        driver->WaitFrames(1);
        driver->Tap(name);
    }
};

TEST_F(GearListTest, EachEntryShowsItsTitleNotePriceAndCount) {
    Game().User_Gear_Level = {3, 0, 0, 0, 0};
    Game().User_Item_Count = {2, 0, 100, 1};
    TapEntry("0_Gear");
    EXPECT_EQ(driver->TextOf("Gear_Item_Title_Text"), Game().Text_Data(1000));
    // Gear slot 0 grows 5 % a level in the shipped table: level 3 is +15 %.
    EXPECT_NE(driver->TextOf("Gear_Item_Note_Text").find("15"), std::string::npos);
    // Gear prices checked in these tests fit 500 times the level plus one: 500 at level 0, 1,000
    // at level 1 and 2,000 here at level 3.
    EXPECT_EQ(driver->TextOf("Upgradebuy_Price_Text"), "2,000");
    EXPECT_EQ(driver->TextOf("Upgradebuy_Note_Text"), Game().Text_Data(11));
    EXPECT_EQ(driver->TextOf("0_Gear_Count_Text"), "3");
    EXPECT_TRUE(driver->IsShown("0_Gear_Check"));
    EXPECT_EQ(Menu()->Gear_Item_List_Index, 0);

    // Gear slots take list entries 0 to 4, so the four items follow as 5 to 8. Item prices are
    // expected without a thousands separator, unlike gear prices, and item counts carry an x even
    // at zero.
    const struct {
        const char* button;
        int entry;
        const char* price;
        const char* icon;
        const char* count;
    } items[] = {{"0_Item", 5, "10", "icon_gold", "x2"},
                 {"1_Item", 6, "1", "icon_gold", "x0"},
                 {"2_Item", 7, "2500", "icon_coin", "x100"},
                 {"3_Item", 8, "5", "icon_gold", "x1"}};
    for (const auto& item : items) {
        TapEntry(item.button);
        EXPECT_EQ(Menu()->Gear_Item_List_Index, item.entry);
        EXPECT_EQ(driver->TextOf("Upgradebuy_Price_Text"), item.price) << item.button;
        EXPECT_EQ(Panel().Upgradebuy_Icon_Img->spriteName(), item.icon) << item.button;
        EXPECT_EQ(driver->TextOf(std::string(item.button) + "_Count_Text"), item.count);
        // Title texts are ten apart by list entry: entry 5 reads text 1050 and entry 8 reads 1080,
        // in line with text 1000 for gear slot 0.
        EXPECT_EQ(driver->TextOf("Gear_Item_Title_Text"), Game().Text_Data(item.entry * 10 + 1000));
        EXPECT_EQ(driver->TextOf("Upgradebuy_Note_Text"), Game().Text_Data(12));
        // Selecting an item has to clear the mark that the earlier tap left on the gear entry.
        EXPECT_FALSE(driver->IsShown("0_Gear_Check"));
    }
}

TEST_F(GearListTest, AGearUpgradePaysCountsAndStopsAtThePlayersLevel) {
    // A player level of 2 leaves room for exactly two upgrades from level 0, and the coins far
    // exceed their cost of 500 and 1,000, so the level is what stops the third press.
    Game().User_Level = 2;
    Game().User_Coin = 10000;
    TapEntry("1_Gear");
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    EXPECT_EQ(Game().User_Gear_Level[1], 1);
    EXPECT_EQ(Game().User_Coin, 9500);
    EXPECT_EQ(Committed("User_Gear_Level1"), 1);
    EXPECT_EQ(driver->TextOf("1_Gear_Count_Text"), "1");
    EXPECT_EQ(driver->TextOf("Upgradebuy_Price_Text"), "1,000");
    // The counters are read before the second upgrade, so each must stand at exactly 1. One
    // upgrade advances the daily quest, all seven achievements from 120006 to 120012 and both
    // achievement totals.
    EXPECT_EQ(Game().Quest_Daily_Class.find(100001)->Count, 1);
    for (int achievement = 120006; achievement <= 120012; ++achievement) {
        EXPECT_EQ(Game().Quest_Achievement_Class.find(achievement)->Count, 1) << achievement;
    }
    EXPECT_EQ(Game().Achievement_Count[0], 1);
    EXPECT_EQ(Game().Achievement_Count[1], 1);

    driver->Tap(MainMenuNames::Upgradebuy_Button);
    EXPECT_EQ(Game().User_Gear_Level[1], 2);
    // Level 2 is the player's level: the next upgrade warns and changes nothing.
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    EXPECT_EQ(Game().User_Gear_Level[1], 2);
    EXPECT_EQ(Game().User_Coin, 8500);
    ASSERT_TRUE(driver->IsShown("Gear_Warring_Panel"));
    driver->Tap("Gear_Warring_OK_Button");
    EXPECT_FALSE(driver->IsShown("Gear_Warring_Panel"));
}

TEST_F(GearListTest, ItemsArePaidInTheirCurrencyAndTooLittleAsksForTheRightShopPage) {
    // Both balances cover exactly one purchase, 10 gold for the grenade and 2,500 coins for the
    // quick reloads. Each then drops to 0, which sets up the refusals below.
    Game().User_Gold = 10;
    Game().User_Coin = 2500;
    TapEntry("0_Item");
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Grenade], 1);
    EXPECT_EQ(Game().User_Gold, 0);
    TapEntry("2_Item");
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Quick_Reload], 105) << "quick reloads come in fives";
    EXPECT_EQ(Game().User_Coin, 0);
    EXPECT_EQ(Committed("User_Item_Count2"), 105);

    // The same entry is still selected and no coins are left, so this press must bring up the
    // question and leave the count at 105.
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    ASSERT_TRUE(driver->IsShown(MainMenuNames::No_Gold_Coin_Popup_Panel));
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Quick_Reload], 105);
    driver->Tap("Yes_Button");
    WaitMenu(MAINMENU_STATE::SHOP);
    EXPECT_EQ(Shop()->Shop_Type, SHOP_TYPE::COIN);
    driver->Back();
    WaitMenu(MAINMENU_STATE::MAIN_MENU);

    // This item costs 5 gold and the grenade used up the gold, so the same question now has to
    // lead to the gold page.
    TapEntry("3_Item");
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    driver->Tap("Yes_Button");
    WaitMenu(MAINMENU_STATE::SHOP);
    EXPECT_EQ(Shop()->Shop_Type, SHOP_TYPE::GOLD);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::EXP_Up], 0);
}

TEST_F(GearListTest, TheFifthGearSlotAtLevelFiveUnlocksTheRevolverOnTheSpot) {
    Game().User_Level = 10;
    Game().User_Coin = 100000;
    // One upgrade of the last slot brings all five to level 5. Player level 10 keeps the level cap
    // out of the way.
    Game().User_Gear_Level = {5, 5, 5, 5, 4};
    TapEntry("4_Gear");
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    driver->WaitUntil([] { return Card(11000).Lock_State == 1; }, "gun 11000 unlockable", 10);
    EXPECT_EQ(Committed("Lock_Check11000"), 1);
    ASSERT_TRUE(driver->IsShown("Weapon_Unlock_Panel_Popup"));
    EXPECT_EQ(driver->TextOf("Weapon_Unlock_Name_Text"), "PYTHON");
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Gear_Item_UI))
        << "the notice clears the panel for the turning gun";
    ASSERT_TRUE(driver->IsShown("11000"));
    const float before = driver->Find("11000")->transform().localEulerAngles().y;
    driver->WaitSeconds(0.5f);
    const float turned = driver->Find("11000")->transform().localEulerAngles().y - before;
    // Adding 360 before the remainder handles a turn that passes the full circle: from 350 to 5
    // degrees the difference is -345, which becomes 15. Half a second at this speed gives 15
    // degrees, with one degree allowed for frame timing.
    EXPECT_NEAR(std::fmod(turned + 360.0f, 360.0f), 15.0f, 1.0f) << "30 degrees a second";

    // The back key has to undo the whole notice: the popup and the turning gun go, and the list
    // returns.
    driver->Back();
    WaitMenu(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown("Weapon_Unlock_Panel_Popup"));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Gear_Item_UI));
    EXPECT_FALSE(driver->IsShown("11000"));
}

TEST_F(GearListTest, ASlotsRedDotShowsWhenItsGunCanBeUpgraded) {
    // Slot 1 holds the M4A1 (1,200 coins a level), slot 2 the M1911 (800).
    Game().User_Coin = 1000;
    // The purchase is paid in gold, so the coins stay at 1,000, between the two upgrade prices.
    // The dots are read after it, with no direct call to the check.
    Game().User_Item_Count[ItemSlot::EXP_Up] = 0;
    Game().User_Gold = 5;
    TapEntry("3_Item");
    driver->Tap(MainMenuNames::Upgradebuy_Button);
    EXPECT_FALSE(driver->IsShown("Weapon_Slot1_RedDot"));
    EXPECT_TRUE(driver->IsShown("Weapon_Slot2_RedDot"));
    Card(10000).Level = 9;
    // Writing the card's level directly does not go through the panel, so the check is called by
    // hand. The coins have not changed, which leaves the level as the reason for the dot to go.
    Panel().Weapon_Upgrade_RedDot_Check();
    EXPECT_FALSE(driver->IsShown("Weapon_Slot2_RedDot")) << "no dot at the top level";
}

}  // namespace

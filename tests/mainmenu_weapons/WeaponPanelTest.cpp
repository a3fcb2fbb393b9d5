// The weapon panel through touches: buying with gold on sale and with coins, upgrading to the top
// level, refilling, equipping into a slot, the no-currency popup's way into the shop, a trial run
// and back, stray presses, the back key and the per-frame animations.
#include "MenuFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/WEAPON_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/WEAPON_LIST_ITEM_Script.h"
#include "mainmenu/WeaponRules.h"
#include "mainmenu/WeaponSaleCycle.h"

namespace {

using LOCK = LOCK_STATE;

// Plays the weapon panel from the main menu: buying, upgrading, refilling, equipping, trying a gun
// and leaving. A test usually prepares balances and gun cards first and then calls OpenWeapons, so
// that the panel opens on the prepared values. Visible buttons are tapped through the driver,
// while presses the screen would not allow go straight to Button_Up_Event to test the handler's
// own checks. Results are read from the running game, the committed save and the shown texts. The
// starting profile holds gun 13000 in slot 1 and 10000 in slot 2.
class WeaponPanelTest : public MenuFixture {};

TEST_F(WeaponPanelTest, AnOwnedGunUpgradesToTheTopLevelAndCountsItsQuestAndAchievements) {
    // The balance has to cover all eight upgrades, because a refused one would leave the level
    // behind the loop's count.
    Game().User_Coin = 100000;
    WEAPON_UI_Script& panel = OpenWeapons();
    ASSERT_EQ(panel.Now_Select_Index, 13000) << "the weapon button opens on slot 1's gun";
    EXPECT_EQ(driver->TextOf("Upgrade_Button_Price_Text"), "1,200");
    EXPECT_TRUE(driver->IsShown("Equip_Button"));
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Trial_Button));
    EXPECT_FALSE(driver->IsShown("Buy_Gold_Button"));

    int paid = 0;
    // Eight upgrades lead from level 1 to level 9, the top.
    for (int level = 1; level <= 8; ++level) {
        // The price depends on the level before the upgrade, so it is worked out and compared with
        // the label before the tap changes both. At level 1 it is the base price of 1,200.
        const int price = WeaponRules::Upgrade_Price(1200, level);
        EXPECT_EQ(driver->TextOf("Upgrade_Button_Price_Text"), Link_Script::String_Format(0, price));
        driver->Tap("Upgrade_Button");
        paid += price;
        EXPECT_EQ(Card(13000).Level, level + 1);
    }
    EXPECT_EQ(Game().User_Coin, 100000 - paid);
    EXPECT_EQ(Committed("Level13000"), 9);
    EXPECT_EQ(Committed("User_Coin"), 100000 - paid);
    EXPECT_FALSE(driver->IsShown("Upgrade_Button")) << "level 9 offers no upgrade";
    EXPECT_TRUE(driver->IsShown("Max_Level_OJ"));
    EXPECT_GE(Game().Quest_Daily_Class.find(100000)->Count, 1);
    // These stand at exactly 1 after eight upgrades, so they must not add up with every press.
    for (int achievement : {120017, 120018, 120019, 120020}) {
        EXPECT_EQ(Game().Quest_Achievement_Class.find(achievement)->Count, 1) << achievement;
    }
    EXPECT_EQ(Game().Achievement_Count[4], 1);
    EXPECT_EQ(Game().Achievement_Count[5], 1);

    // A stray upgrade at the top level changes nothing.
    panel.Button_Up_Event("Upgrade_Button");
    EXPECT_EQ(Card(13000).Level, 9);
    EXPECT_EQ(Game().User_Coin, 100000 - paid);
}

TEST_F(WeaponPanelTest, AGunOnSaleSellsAtSeventyPercentAndBuyingItStartsTheWait) {
    Game().User_Gold = 1000;
    // A running sale is made of three parts that must agree: the gun's number, the SALE_NOW state
    // and the date stamp on that gun's card.
    Game().Weapon_Trial_Index = 11000;
    Game().Weapon_Trial_State = static_cast<int>(WEAPON_TRIAL_STATE::SALE_NOW);
    Card(11000).DC_Date = WeaponSaleCycle::Stamp_After_Sale();
    OpenWeapons(11000);
    EXPECT_TRUE(driver->IsShown("DisCount_Set_OJ"));
    EXPECT_EQ(driver->TextOf("DC_Price_Text"), "400");
    // 70 percent of 400 is 280, which takes the 1,000 gold down to 720 below.
    EXPECT_EQ(driver->TextOf("Buy_Gold_Button_Price_Text"), "280");
    EXPECT_TRUE(driver->IsShown("Lock_Img"));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Trial_Button));
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the wording of the condition open.
    EXPECT_EQ(driver->TextOf("Weapon_Unlock_Text").rfind("UNLOCK : ", 0), 0u);

    driver->Tap("Buy_Gold_Button");
    EXPECT_EQ(Game().User_Gold, 720);
    EXPECT_EQ(Card(11000).Lock_State, 2);
    // Buying the gun also ends its sale: the stamp is cleared and the cycle moves on to waiting
    // for the next trial.
    EXPECT_EQ(Card(11000).DC_Date, 0);
    EXPECT_EQ(Game().Weapon_Trial_State, static_cast<int>(WEAPON_TRIAL_STATE::TRIAL_WAIT));
    EXPECT_EQ(Committed("Lock_Check11000"), 2);
    EXPECT_EQ(Committed("User_Gold"), 720);
    EXPECT_FALSE(driver->IsShown("DisCount_Set_OJ"));
    EXPECT_TRUE(driver->IsShown("Equip_Button"));
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Trial_Button));
    EXPECT_EQ(Game().Quest_Achievement_Class.find(120013)->Count, 1);
    EXPECT_EQ(Game().Achievement_Count[2], 1);
    const WEAPON_LIST_ITEM_Script* item = Weapons()->Weapon_List_Item[11000].Get();
    ASSERT_NE(item, nullptr);
    // The list item must lose its lock without the panel being opened again.
    EXPECT_FALSE(item->Lock_Img->activeSelf());
}

TEST_F(WeaponPanelTest, AnUnlockableGunSellsForCoinsAndAStrayGoldPressDoesNothing) {
    // State 1 is set before the panel opens, so that it offers the coin button: 5,000 - 4,000
    // leaves 1,000 coins, and the gold stays as it was.
    Card(15000).Lock_State = 1;
    Game().User_Coin = 5000;
    Game().User_Gold = 5000;
    WEAPON_UI_Script& panel = OpenWeapons(15000);
    EXPECT_FALSE(driver->IsShown("Buy_Gold_Button"));
    EXPECT_EQ(driver->TextOf("Buy_Coin_Button_Price_Text"), "4,000");
    // There is plenty of gold for this press, so the refusal has to come from the gun's state.
    panel.Button_Up_Event("Buy_Gold_Button");
    EXPECT_EQ(Card(15000).Lock_State, 1);
    EXPECT_EQ(Game().User_Gold, 5000);

    driver->Tap("Buy_Coin_Button");
    EXPECT_EQ(Card(15000).Lock_State, 2);
    EXPECT_EQ(Game().User_Coin, 1000);
    EXPECT_EQ(Game().User_Gold, 5000);
    panel.Button_Up_Event("Buy_Coin_Button");
    EXPECT_EQ(Game().User_Coin, 1000) << "an owned gun is not bought twice";
}

TEST_F(WeaponPanelTest, AmmunitionRefillsOneMagazineForItsCoinPrice) {
    Game().User_Coin = 100;
    OpenWeapons();
    // The text shows the loaded magazine and the reserve, while Totoal_Bullet holds their sum.
    // 30/330 is 360 in all; one magazine of 30 for 15 coins makes it 390, shown as 30/360.
    EXPECT_EQ(driver->TextOf("Weapon_Bullet_Text"), "30/330");
    driver->Tap("Weapon_Bullet_Buy_Button");
    EXPECT_EQ(Card(13000).Totoal_Bullet, 390);
    EXPECT_EQ(Game().User_Coin, 85);
    EXPECT_EQ(driver->TextOf("Weapon_Bullet_Text"), "30/360");
    EXPECT_EQ(Committed("Totoal_Bullet13000"), 390);

    // Locked guns have no ammunition to buy, even by a stray press.
    driver->Tap("15000");
    EXPECT_FALSE(driver->IsShown("Weapon_Bullet_Buy_Button"));
    Weapons()->Button_Up_Event("Weapon_Bullet_Buy_Button");
    EXPECT_EQ(Card(15000).Totoal_Bullet, 100);
    EXPECT_EQ(Game().User_Coin, 85);
}

TEST_F(WeaponPanelTest, EquippingSlotTwosGunIntoSlotOneExchangesTheSlots) {
    OpenWeapons(10000);
    driver->Tap("Equip_Button");
    ASSERT_TRUE(driver->IsShown("Weapon_Change_Panel_OJ"));
    // The gun to equip is already in slot 2, so its name appears twice beside slot 1's M4A1.
    EXPECT_EQ(driver->TextOf("Change_Slot_Name_Text_0"), "M4A1");
    EXPECT_EQ(driver->TextOf("Change_Slot_Name_Text_1"), "M1911");
    EXPECT_EQ(driver->TextOf("Change_Slot_Name_Text_2"), "M1911");
    driver->Tap("Slot_1_Button");
    EXPECT_EQ(Game().User_Weapon_Slot_1_Index, 10000);
    // Writing slot 1 alone would leave 10000 in both slots and 13000 in neither, so the gun pushed
    // out of slot 1 moves to slot 2.
    EXPECT_EQ(Game().User_Weapon_Slot_2_Index, 13000);
    EXPECT_EQ(Committed("User_Weapon_Slot_1_Index"), 10000);
    EXPECT_EQ(Committed("User_Weapon_Slot_2_Index"), 13000);
    EXPECT_FALSE(driver->IsShown("Weapon_Change_Panel_OJ"));
    const auto& items = Weapons()->Weapon_List_Item;
    EXPECT_TRUE(items.at(10000)->Slot_1_Equip_Img->activeSelf());
    EXPECT_TRUE(items.at(13000)->Slot_2_Equip_Img->activeSelf());
    EXPECT_TRUE(items.at(10000)->Weapon_Select_Img->activeSelf()) << "the selection stays on the gun";

    // A newly bought gun put into slot 2 replaces what was there.
    Card(15000).Lock_State = 2;
    // The tap comes after the change of state, so the panel shows the gun as owned and offers
    // Equip_Button.
    driver->Tap("15000");
    driver->Tap("Equip_Button");
    driver->Tap("Slot_2_Button");
    EXPECT_EQ(Game().User_Weapon_Slot_1_Index, 10000);
    // Gun 15000 was in neither slot, so there is nothing to exchange: 13000 simply leaves slot 2
    // and slot 1 keeps its gun.
    EXPECT_EQ(Game().User_Weapon_Slot_2_Index, 15000);
}

TEST_F(WeaponPanelTest, TooFewCoinsAsksAndTheAnswerOpensTheShopOnThePageThatPays) {
    // Ten coins are far below the 1,200 of the first upgrade, so the press must raise the popup
    // and leave the level at 1.
    Game().User_Coin = 10;
    OpenWeapons();
    driver->Tap("Upgrade_Button");
    EXPECT_EQ(Card(13000).Level, 1);
    ASSERT_TRUE(driver->IsShown(MainMenuNames::No_Gold_Coin_Popup_Panel));
    // While the popup asks, the back key leaves the panel alone (the popup takes it as "no").
    driver->Back();
    EXPECT_EQ(MenuState(), MAINMENU_STATE::WEAPON);
    EXPECT_EQ(driver->Find(MainMenuNames::No_Gold_Coin_Popup_Panel), nullptr);

    driver->Tap("Upgrade_Button");
    driver->Tap("Yes_Button");
    WaitMenu(MAINMENU_STATE::SHOP);
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Shop()->Shop_Type, SHOP_TYPE::COIN) << "an upgrade is paid in coins";
    EXPECT_TRUE(driver->IsShown("Coin_List_Set_OJ"));
    driver->Back();
    // The shop goes back to where it was opened from, here the weapon panel and not the main
    // panel.
    WaitMenu(MAINMENU_STATE::WEAPON);

    // A locked gun is paid in gold, so its popup leads to the gold page.
    Game().User_Gold = 0;
    driver->Tap("11000");
    driver->Tap("Buy_Gold_Button");
    driver->Tap("Yes_Button");
    WaitMenu(MAINMENU_STATE::SHOP);
    EXPECT_EQ(Shop()->Shop_Type, SHOP_TYPE::GOLD);
    // Being sent to the shop buys nothing; the gun is still locked.
    EXPECT_EQ(Card(11000).Lock_State, 0);
}

TEST_F(WeaponPanelTest, ATrialRunStartsTrialWithTheGunAndComesBackToThePanelOnIt) {
    // Gun 11000 is not owned, which is when the panel offers a trial.
    OpenWeapons(11000);
    driver->Tap(MainMenuNames::Trial_Button);
    driver->WaitUntil([] { return ActiveScene() == "Trial"; }, "the trial scene", kFrames);
    EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::TRIAL);
    EXPECT_EQ(Game().Weapon_Shop_Trial_Index, 11000);
    // The scene becomes active before play begins, so the player's weapon is read only once the
    // game has reached GAME_PLAY.
    driver->WaitUntil([] { return InState(STATE::GAME_PLAY); }, "the trial in play", kFrames);
    ASSERT_NE(Controller()->Player_Weapon(), nullptr);
    EXPECT_EQ(Controller()->Player_Weapon()->Weapon_Index, 11000);

    // The trial's way out lands on the weapon panel on the gun tried.
    Game().Stage_Mode_End_Path = 4;
    // The end path is set before the load because the menu decides on entry which panel to open.
    // The gun comes from Weapon_Shop_Trial_Index, which has to outlast both scene changes.
    engine::SceneManager::LoadScene("0_MainMenu");
    WaitMenu(MAINMENU_STATE::WEAPON);
    ASSERT_NE(Weapons(), nullptr);
    EXPECT_EQ(Weapons()->Now_Select_Index, 11000);
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Trial_Button));
}

TEST_F(WeaponPanelTest, TheBackKeyClosesTheSlotPanelFirstAndThenTheWeaponPanel) {
    OpenWeapons();
    driver->Tap("Equip_Button");
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Weapon_Change_Panel_OJ"));
    // One press closes one layer: the slot choice is gone, but the menu is still in the weapon
    // state until the second press.
    EXPECT_EQ(MenuState(), MAINMENU_STATE::WEAPON);
    driver->Back();
    WaitMenu(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Weapon_UI_Panel));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Weapon_Button));
}

TEST_F(WeaponPanelTest, StarsAppearOneByOneAndBarsSettleOnTheirTargets) {
    // The level is set before the panel opens, so that its star animation runs towards five.
    Card(13000).Level = 5;
    WEAPON_UI_Script& panel = OpenWeapons();
    driver->WaitFrames(1);
    int shown = 0;
    for (const auto& star : panel.Weapon_Level_Icon) {
        shown += star->activeSelf() ? 1 : 0;
    }
    // Only an upper bound is tested, because how many stars are out after these few frames depends
    // on the timing.
    EXPECT_LT(shown, 5) << "the stars come one at a time";
    driver->WaitSeconds(0.5f);
    for (int level = 1; level <= 9; ++level) {
        // Star n has index n - 1, so at level 5 indexes 0 to 4 are lit and 5 to 8 stay dark.
        EXPECT_EQ(panel.Weapon_Level_Icon[level - 1]->activeSelf(), level <= 5) << level;
    }
    // The animation state returns to -1 once the last star is out.
    EXPECT_EQ(panel.Star_Icon_Ani_State, -1);
    driver->WaitSeconds(1.1f);
    // M4A1: attack 22, critical 6, at level 5 each 40 % up.
    EXPECT_FLOAT_EQ(panel.Gauge_Now_Img[0]->fillAmount(), 22.0f / 200);
    // A full bar stands for 200. The base bar stays at 22 / 200 = 0.11 and the upgrade bar settles
    // at 22 * 1.4 = 30.8, or 0.154. The attack text rounds this to +31, while critical keeps a
    // decimal: 6 * 1.4 = 8.4.
    EXPECT_NEAR(panel.Gauge_Upgrade_Img[0]->fillAmount(), 30.8f / 200, 1e-5);
    EXPECT_EQ(driver->TextOf("Gauge_Point_Text_0"), "+31");
    EXPECT_EQ(driver->TextOf("Gauge_Point_Text_1"), "+8.4");
}

TEST_F(WeaponPanelTest, TheListScrollsToTheSelectedGunUntilThePlayerScrolls) {
    // Gun 13300 is out of view (order 10): the list moves to it by itself.
    Game().User_Weapon_Slot_1_Index = 13300;
    // The panel opens on slot 1's gun, so the gun put there is marked as owned to match.
    Card(13300).Lock_State = 2;
    WEAPON_UI_Script& panel = OpenWeapons();
    driver->WaitSeconds(2);
    // One list step is a cell and the gap after it.
    const float step = panel.Scroll_Grid->cellSize.x + panel.Scroll_Grid->spacing.x;
    // The content moves left, hence the minus sign. It stops two steps short of the gun's order,
    // 10 - 2 = 8, so that the gun does not sit at the very edge.
    EXPECT_NEAR(panel.Scroll_Content->anchoredPosition().x, -step * 8, 1.0f);
    // Arriving does not clear the flag; the list goes on following the selection until the player
    // scrolls.
    EXPECT_TRUE(panel.ScrillList_Move_Check);

    // A velocity on the scroll rect takes the place of a player's swipe.
    panel.Scroll_Rect->velocity = {300, 0};
    driver->WaitFrames(1);
    EXPECT_FALSE(panel.ScrillList_Move_Check) << "the player's scroll ends the auto-scroll for good";
}

TEST_F(WeaponPanelTest, ASaleThatRunsOutWhileItsGunIsShownEndsThereAndThePriceIsFullAgain) {
    Game().User_Gold = 1000;
    Game().Weapon_Trial_Index = 11000;
    Game().Weapon_Trial_State = static_cast<int>(WEAPON_TRIAL_STATE::SALE_NOW);
    Card(11000).DC_Date = WeaponSaleCycle::Stamp_After_Sale();
    OpenWeapons(11000);
    // A sale lasts 12 hours, so this leaves two seconds of it. The LL keeps the tick product in 64
    // bits.
    clock.Advance(platform::Ticks(12LL * 3600 * platform::kTicksPerSecond - 2 * platform::kTicksPerSecond));
    driver->WaitFrames(1);
    EXPECT_EQ(driver->TextOf("DC_Remain_Time_Text"), "00:00:02");
    // This brings the remaining time to exactly zero, which already counts as over.
    clock.Advance(platform::Ticks(2 * platform::kTicksPerSecond));
    // Nothing is pressed here: the open panel has to notice the end of the sale in its own frame
    // update.
    driver->WaitFrames(1);
    EXPECT_EQ(Card(11000).DC_Date, 0);
    EXPECT_EQ(Game().Weapon_Trial_State, static_cast<int>(WEAPON_TRIAL_STATE::TRIAL_WAIT));
    EXPECT_FALSE(driver->IsShown("DisCount_Set_OJ"));
    EXPECT_EQ(driver->TextOf("Buy_Gold_Button_Price_Text"), "400");
    driver->Tap("Buy_Gold_Button");
    // The full price is charged again: 1,000 - 400 = 600, where the sale would have left 720.
    EXPECT_EQ(Game().User_Gold, 600);
}

}  // namespace

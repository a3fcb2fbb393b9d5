// The unlock check as the main menu greets: a met condition shows its gun once and makes it
// buyable with coins, the reward guns come owned with their notice, and the panels that present
// them offer a trial and an exit.
#include "MenuFixture.h"

#include "common/CommonNames.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/PACKAGE_UI_Script.h"
#include "mainmenu/WeaponRules.h"

#include <functional>

namespace {

// Checks which guns the main menu hands out or unlocks on entry and how it presents them. The
// fixture has already entered the menu once with a plain profile when a test body starts, so Enter
// stores a change to the profile, tears the game down and sets it up again. Before_Menu then
// applies the change after the check-in is saved and before the menu scene loads. The last test
// needs no such entry and reaches the reward guns through the weapon panel.
class UnlockGreetingTest : public MenuFixture {
protected:
    std::function<void()> profile;
    // The framework's own SetUp arrives here before a test could store anything, and calling an
    // empty std::function throws, hence the check.
    void Before_Menu() override {
        if (profile) {
            profile();
        }
    }
    // The order matters: the profile must be stored before SetUp, which calls Before_Menu, and the
    // first game must be torn down before a second is set up. The stored function survives because
    // the fixture object stays the same.
    void Enter(std::function<void()> set) {
        profile = std::move(set);
        WholeGameFixture::TearDown();
        MenuFixture::SetUp();
    }
};

TEST_F(UnlockGreetingTest, AMetConditionShowsItsGunOnceAndLeavesItBuyableWithCoins) {
    // The lambda captures nothing and calls Game() only when it runs, so it changes the game made
    // by the second SetUp.
    Enter([] { Game().User_Level = 15; });
    ASSERT_TRUE(driver->IsShown("Weapon_Unlock_Panel_Popup"));
    EXPECT_EQ(driver->TextOf("Weapon_Unlock_Name_Text"), "MP5");
    // Lock_State is 0 for a locked gun, 1 for one whose condition is met and which sells for
    // coins, and 2 for an owned one.
    EXPECT_EQ(Card(12000).Lock_State, 1);
    EXPECT_EQ(Committed("Lock_Check12000"), 1);
    EXPECT_FALSE(driver->IsShown("MainMenu_Top_UI_Panel"));
    driver->Tap(MainMenuNames::Weapon_Unlock_Panel);
    WaitMenu(MAINMENU_STATE::MAIN_MENU);
    // The state alone does not show that the popup has closed, since SetUp returned at MAIN_MENU
    // with the popup already up. The extra frames give the menu time to settle.
    driver->WaitFrames(2);
    EXPECT_FALSE(driver->IsShown("Weapon_Unlock_Panel_Popup")) << "the next entry has nothing more to show";
    EXPECT_TRUE(driver->IsShown("MainMenu_Top_UI_Panel"));

    OpenWeapons();
    Weapons()->Select_Weapon_UI_Init(12000, false);
    EXPECT_TRUE(driver->IsShown("Buy_Coin_Button"));
    EXPECT_FALSE(driver->IsShown("Buy_Gold_Button"));
    EXPECT_EQ(driver->TextOf("Weapon_Unlock_Text"), "");
}

TEST_F(UnlockGreetingTest, TheSeventhCheckInDayGivesTheSpecialGun) {
    // SetUp has already saved day 1 by the time this runs, so the 7 must be saved over it.
    Enter([] {
        Game().Attend_Date_Count = 7;
        Game().Attend_Data_Save();
    });
    ASSERT_TRUE(driver->IsShown("Weapon_Unlock_Panel_Popup"));
    EXPECT_EQ(driver->TextOf("Weapon_Unlock_Name_Text"), "AK5");
    // A reward gun goes straight to owned and skips the state in which it would be sold for coins.
    EXPECT_EQ(Card(19004).Lock_State, 2);
    EXPECT_EQ(Committed("Lock_Check19004"), 2);
    driver->Back();
    WaitMenu(MAINMENU_STATE::MAIN_MENU);
    driver->WaitFrames(2);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Special_Button)) << "the special gun is owned";
}

TEST_F(UnlockGreetingTest, TheFirstOwnedLevelUpPackageGivesTheStarterGun) {
    Enter([] { Game().LevelUp_Package_2_Buy_Check = 1; });
    EXPECT_EQ(Card(19002).Lock_State, 2);
    EXPECT_EQ(driver->TextOf("Weapon_Unlock_Name_Text"), "HK416");
}

TEST_F(UnlockGreetingTest, TheRewardGunsArePresentedByTheirPanelsWithATrialAndAnExit) {
    // With this much of both currencies, a refused purchase cannot be put down to a lack of money.
    Game().User_Gold = 1000000;
    Game().User_Coin = 1000000;
    WEAPON_UI_Script& panel = OpenWeapons();
    panel.Select_Weapon_UI_Init(19004, false);
    EXPECT_FALSE(driver->IsShown("Buy_Gold_Button")) << "never sold for gold or coins";
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Package_Button));
    // The button is hidden, so the press is sent to the handler directly, which must refuse it by
    // itself.
    panel.Button_Up_Event("Buy_Gold_Button");
    EXPECT_EQ(Card(19004).Lock_State, 0);
    EXPECT_EQ(Game().User_Gold, 1000000);

    driver->Tap(MainMenuNames::Package_Button);
    ASSERT_TRUE(driver->IsShown(CommonNames::Special_UI_Panel));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Trial_Button));
    EXPECT_FALSE(driver->IsShown("Complete_Button"));
    // While the special panel is open the weapon panel leaves the back key to it.
    driver->Back();
    driver->WaitFrames(1);
    EXPECT_EQ(driver->Find(CommonNames::Special_UI_Panel), nullptr);
    EXPECT_EQ(MenuState(), MAINMENU_STATE::WEAPON);

    // The same Package_Button leads to a different panel depending on the gun selected: the
    // special panel for 19004, the package panel for 19002.
    panel.Select_Weapon_UI_Init(19002, false);
    driver->Tap(MainMenuNames::Package_Button);
    ASSERT_TRUE(driver->IsShown(CommonNames::Package_UI_Panel));
    // Its trial button has the weapon panel's name; it is pressed on the package panel itself.
    driver->Find(CommonNames::Package_UI_Panel)
        ->GetComponent<PACKAGE_UI_Script>()
        ->Button_Up_Event(MainMenuNames::Trial_Button);
    EXPECT_EQ(Game().Weapon_Shop_Trial_Index, 19002);
    EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::TRIAL);
    // The gun and the mode are set at once by the press, but the scene change takes frames and has
    // to be waited for.
    driver->WaitUntil([] { return ActiveScene() == "Trial"; }, "the trial scene", kFrames);
}

}  // namespace

// The back key on the main panel: the front-most small panel first, the panels that answer it
// themselves next, and otherwise the quit panel, which toggles; its Exit ends the run.
#include "support/MainMenuFixture.h"

#include "common/CommonNames.h"
#include "mainmenu/APPLICATION_QUIT_Script.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"

namespace {

// Presses the back key over various states of the main menu and judges the answer by which panels
// are shown, the menu state and the device's quit request. SetUp runs Attendance_Done after the
// base fixture, so the attendance panel does not stand in front when a test opens the menu; the
// attendance test brings it back with a new count and a later day. The exit tests also count
// frames, because Exit may wait before the quit.
class BackKey : public testsupport::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        Attendance_Done();
    }

    MAINMENU_UI_Script& Main() { return *Menu()->MainMenu_UI_Script.Get(); }
    static bool Quit_Shown() { return Shown(MainMenuNames::Application_Quit_Panel); }
};

TEST_F(BackKey, ClosesASmallPanelOfTheMainPanelRatherThanOpeningTheQuitPanel) {
    OpenMainMenu();
    struct Case {
        // A pointer to member lets one loop reach four different panel fields on whichever script
        // Main() returns.
        engine::Ref<engine::GameObject> MAINMENU_UI_Script::*panel;
        const char* name;
    };
    for (const Case& c : {Case{&MAINMENU_UI_Script::Weapon_Unlock_Panel_OJ, "Weapon_Unlock_Panel_Popup"},
                          Case{&MAINMENU_UI_Script::Gear_Warring_Panel, "Gear_Warring_Panel"},
                          Case{&MAINMENU_UI_Script::Survival_Start_Panel_OJ, "Survival_Start_Panel"},
                          Case{&MAINMENU_UI_Script::Bonus_Start_Panel_OJ, "Bonus_Start_Panel"}}) {
        (Main().*c.panel).Get()->SetActive(true);
        driver->Back();
        WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
        EXPECT_FALSE(Shown(c.name)) << c.name;
        // One press must do one thing. Had it closed the panel and toggled the quit panel too, the
        // next case would start with the quit panel open.
        EXPECT_FALSE(Quit_Shown()) << c.name;
    }
}

TEST_F(BackKey, TheSurvivalStartPanelGoesBeforeTheBonusStartPanel) {
    OpenMainMenu();
    Main().Survival_Start_Panel_OJ.Get()->SetActive(true);
    Main().Bonus_Start_Panel_OJ.Get()->SetActive(true);
    // With both panels up, three presses peel them off in a fixed order: survival, bonus, then,
    // with no small panel left, the quit panel opens.
    driver->Back();
    EXPECT_FALSE(Shown("Survival_Start_Panel"));
    EXPECT_TRUE(Shown("Bonus_Start_Panel"));
    driver->Back();
    EXPECT_FALSE(Shown("Bonus_Start_Panel"));
    EXPECT_FALSE(Quit_Shown());
    driver->Back();
    EXPECT_TRUE(Quit_Shown());
}

TEST_F(BackKey, TheLevelUpNoticeClosesAndTheMenuIsEnteredAgain) {
    Game().User_EXP = 1000;
    OpenMainMenu();
    ASSERT_TRUE(Shown("Player_LevelUp_Panel"));
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_FALSE(Shown("Player_LevelUp_Panel"));
    EXPECT_FALSE(Quit_Shown());
}

TEST_F(BackKey, TheAttendancePanelHearsItsOK) {
    // Two of the seven attendance days are used up, so a new day still has a reward to show.
    Game().Attend_Date_Count = 2;
    Game().Attend_Data_Save();
    // A day of the month other than the one just saved.
    clock.Advance(platform::Ticks(24LL * 3600 * 10'000'000));
    OpenMainMenu();
    ASSERT_TRUE(Shown(MainMenuNames::Attend_UI_Panel));
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_FALSE(Shown(MainMenuNames::Attend_UI_Panel));
    EXPECT_FALSE(Game().Attend_Data_Check);
    EXPECT_FALSE(Quit_Shown());
}

TEST_F(BackKey, DoesNothingWhileAPopupOrAnOfferPanelIsOpen) {
    OpenMainMenu();
    Game().Network_ReConnect_Popup();
    driver->Back();
    EXPECT_FALSE(Quit_Shown()) << "the reconnect pop-up answers the back key itself";
    driver->WaitFrames(2);
    Game().Special_Weapon_UI_Panel_View();
    ASSERT_TRUE(Shown(CommonNames::Special_UI_Panel));
    driver->Back();
    // Only the quit panel is checked here; the test does not say whether the offer panel stays
    // open.
    EXPECT_FALSE(Quit_Shown());
}

TEST_F(BackKey, TogglesTheQuitPanelWhoseButtonsCloseItOrLeaveTheGame) {
    OpenMainMenu();
    driver->Back();
    ASSERT_TRUE(Quit_Shown());
    EXPECT_TRUE(Shown("More_Button"));
    driver->Back();
    EXPECT_FALSE(Quit_Shown());
    // The toggle above left the panel hidden, so this press opens it again for its close button.
    driver->Back();
    driver->Tap("Panel_Close_Button");
    EXPECT_FALSE(Quit_Shown());

    driver->Back();
    driver->Tap("Exit_Button");
    // No ad manager in this game: nothing gets ready, and the game still ends.
    driver->WaitUntil([&] { return device.QuitRequested(); }, "the quit",
                      static_cast<int>(APPLICATION_QUIT_Script::Quit_Wait_MAX * 60) + 5);
}

TEST_F(BackKey, ExitQuitsAtOnceWithoutANetwork) {
    OpenMainMenu();
    driver->Back();
    // The network goes after the quit panel has opened, so Exit cannot rely on a reachability read
    // at opening time.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    driver->Tap("Exit_Button");
    // The short limit is what tests "at once": with a network the tests allow Quit_Wait_MAX * 60 +
    // 5 frames.
    driver->WaitUntil([&] { return device.QuitRequested(); }, "the quit", 2);
}

// Exit waits for the ad layer; hiding the panel in that wait keeps the player in the game, and
// the panel shown again later does not end it by itself.
TEST_F(BackKey, HidingTheQuitPanelWhileExitWaitsKeepsTheGame) {
    // Seconds turned into frames at 60 a second, with five to spare: a wait of 3 would give 185.
    constexpr int wait_frames = static_cast<int>(APPLICATION_QUIT_Script::Quit_Wait_MAX * 60) + 5;
    OpenMainMenu();
    for (const bool by_back_key : {false, true}) {
        SCOPED_TRACE(by_back_key ? "hidden by the back key" : "hidden by its close button");
        driver->Back();
        ASSERT_TRUE(Quit_Shown());
        driver->Tap("Exit_Button");
        if (by_back_key) {
            driver->Back();
        } else {
            driver->Tap("Panel_Close_Button");
        }
        ASSERT_FALSE(Quit_Shown());
        driver->WaitFrames(wait_frames);
        driver->Back();
        ASSERT_TRUE(Quit_Shown());
        // A second full wait, now with the panel shown and Exit not tapped again, catches an exit
        // that was only paused by the hiding rather than dropped.
        driver->WaitFrames(wait_frames);
        EXPECT_FALSE(device.QuitRequested());
        driver->Tap("Panel_Close_Button");
    }
    // After two abandoned exits a new tap must still end the game, so dropping the wait may not
    // block the next one.
    driver->Back();
    driver->Tap("Exit_Button");
    driver->WaitUntil([&] { return device.QuitRequested(); }, "the quit", wait_frames);
}

}  // namespace

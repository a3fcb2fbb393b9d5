// The reward screens inside the real main menu: the level-up notice and its advertisement, the
// free-gold button and its retry timer, the notice icons, the package screen and the calendar.
#include "support/MainMenuFixture.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "mainmenu/FreeGold_Reward.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "services/AD_FAIL_Panel_Script.h"
#include "services/AD_Script.h"

#include <memory>

namespace {

// Drives the running main menu by touch and compares what it shows with the live profile and the
// committed values. A test that needs ads installs them first, then changes the profile, then
// opens the menu, because opening it pays a level-up and draws the notices. The ads pointer
// reaches the same manager the game uses, so a test can choose how an ad ends and count the ads
// presented. Starting amounts are read before the step that pays, so the checks hold whatever the
// profile starts with.
class MainMenuRewardsTest : public testsupport::MainMenuFixture {
protected:
    // Not owned: AdManagerSystem is handed the manager. It stays null until UseAds has run, so a
    // test without ads must not call WatchAd.
    platform::ScriptedAdManager* ads = nullptr;

    // A returning player: no greeting but what the test sets up.
    void SetUp() override {
        StartWholeGameAt(1);
        Attendance_Done();
    }

    // The run's ads, initialised once as the menu does; loaded loadSeconds later.
    void UseAds(platform::ScriptedAdSettings settings = {}) {
        auto made = std::make_unique<platform::ScriptedAdManager>(device, context->callbacks, settings);
        // Taken before the move, which leaves made empty. Installing comes before Init_Ad_Manager
        // so that the initialisation meets the scripted manager.
        ads = made.get();
        platform::AdManagerSystem::Install(std::move(made));
        AD_Script::Init_Ad_Manager(true);
    }

    void UseLoadedAds() {
        UseAds();
        // The extra 0.1 s carries the clock past the load time instead of stopping right on it.
        driver->WaitSeconds(ads->Settings().loadSeconds + 0.1f);
    }

    void WatchAd() {
        driver->WaitUntil([this] { return !ads->IsShowing(platform::AdFormat::Rewarded); }, "the ad to close",
                          600);
        // The reward is reported only after this delay, so gold read as soon as the ad closes
        // could still be the old amount.
        driver->WaitSeconds(AD_Script::Reward_Report_Delay + 0.1f);
    }

    static MAINMENU_UI_Script* Panel() { return Menu()->MainMenu_UI_Script.Get(); }
};

TEST_F(MainMenuRewardsTest, LevelUpNoticePaysTenAndThirtyInAllForAWatchedAd) {
    UseLoadedAds();
    Game().User_EXP = 1000;
    // Read before the menu opens, because opening it turns the experience into level 2 and pays 10
    // gold at once. From 200 gold the notice leaves 210 and the watched ad 230: the ad adds 20,
    // while the text shows the 30 paid in all.
    const int gold = Game().User_Gold;
    OpenMainMenu();
    driver->WaitShown("Player_LevelUp_Panel", 5);
    EXPECT_EQ(Game().User_Level, 2);
    EXPECT_EQ(driver->TextOf("Player_LevelUp_Panel_Gold_Text"), "10");
    EXPECT_EQ(Game().User_Gold, gold + 10);
    EXPECT_TRUE(driver->IsShown("LevelUP_AD_Reward_Button"));
    EXPECT_FALSE(driver->IsShown("AD_Reward_Disable"));

    driver->Tap("LevelUP_AD_Reward_Button");
    WatchAd();
    EXPECT_EQ(Game().User_Gold, gold + 30);
    EXPECT_EQ(CommittedInt("User_Gold"), gold + 30);
    EXPECT_EQ(driver->TextOf("Player_LevelUp_Panel_Gold_Text"), "30");
    EXPECT_EQ(driver->TextOf("Player_LevelUp_Panel_Level_Text"), "2");
    EXPECT_FALSE(driver->IsShown("LevelUP_AD_Reward_Button")) << "one advertisement per notice";

    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown("Player_LevelUp_Panel"));
    EXPECT_EQ(Game().User_Gold, gold + 30);
}

TEST_F(MainMenuRewardsTest, AdButtonsAreCoveredUntilAnAdLoadsAndRetestedEveryThreeSeconds) {
    // Four seconds keeps the ad unloaded through the 3.5 s wait below. With a shorter load time
    // the covers could be gone before they are checked.
    UseAds({.loadSeconds = 4});
    Game().User_EXP = 1000;
    OpenMainMenu();
    driver->WaitShown("Player_LevelUp_Panel", 5);
    EXPECT_TRUE(driver->IsShown("AD_Reward_Disable"));
    EXPECT_TRUE(driver->IsShown("FreeGold_disable"));
    // Counts the ads presented so far, so a press that got through the cover would show as one
    // more.
    const int presses = static_cast<int>(ads->PresentedRewarded().size());
    driver->Tap("LevelUP_AD_Reward_Button");
    EXPECT_EQ(ads->PresentedRewarded().size(), static_cast<size_t>(presses))
        << "a covered button does nothing";

    driver->WaitSeconds(3.5f);
    EXPECT_TRUE(driver->IsShown("AD_Reward_Disable")) << "no ad has loaded yet";
    // Loaded after 4 s; the covers go at the next retest, within 3 s.
    driver->WaitHidden("AD_Reward_Disable", 3 * 60 + 10);
    driver->WaitHidden("FreeGold_disable", 3 * 60 + 10);
}

TEST_F(MainMenuRewardsTest, FreeGoldPaysTwiceADayAndAFailedAdUsesNothingUp) {
    UseLoadedAds();
    OpenMainMenu();
    const int gold = Game().User_Gold;
    const std::string counter = Game().Text_Data(MAINMENU_UI_Script::FreeGold_Text_Index);
    // counterOf relies on this: with no placeholder, find returns npos and replace throws.
    ASSERT_NE(counter.find("{0}"), std::string::npos);
    const auto counterOf = [&](int count) {
        std::string text = counter;
        return text.replace(text.find("{0}"), 3, std::to_string(count));
    };
    const auto shownCounter = [] { return Panel()->FreeGold_Text->text; };
    EXPECT_EQ(shownCounter(), counterOf(0));

    // The failure comes before the two paid ads, so reaching two rewards afterwards also shows
    // that it used up neither of them.
    ads->SetOutcome(platform::ScriptedAdOutcome::FailsToDisplay);
    driver->Tap(MainMenuNames::FreeGold_Button);
    driver->WaitFrames(3);
    EXPECT_NE(driver->Find(std::string(AD_FAIL_Panel_Script::Template_Name)), nullptr);
    EXPECT_EQ(FreeGold_Reward::FreeGold_Daily_Used_Count(), 0);
    EXPECT_EQ(Game().User_Gold, gold);
    driver->Tap("OK_Button");
    ads->SetOutcome(platform::ScriptedAdOutcome::WatchedToEnd);
    // Gives the next ad time to load after the failed one.
    driver->WaitSeconds(ads->Settings().loadSeconds);

    for (int taken = 1; taken <= 2; ++taken) {
        SCOPED_TRACE(taken);
        // A cover goes only at a retest, and a tap on a covered button does nothing, so the loop
        // waits for the button to open before each press.
        driver->WaitHidden("FreeGold_disable", 5 * 60);
        driver->Tap(MainMenuNames::FreeGold_Button);
        WatchAd();
        EXPECT_EQ(Game().User_Gold, gold + 100 * taken);
        EXPECT_TRUE(driver->IsShown("Reward_Panel"));
        EXPECT_EQ(shownCounter(), counterOf(taken));
        driver->Tap(MainMenuNames::Reward_Panel_OK_Button);
        EXPECT_FALSE(driver->IsShown("Reward_Panel"));
    }
    EXPECT_EQ(Game().Free_Gold_Count, 2);
    EXPECT_EQ(CommittedInt("User_Gold"), gold + 200);
    // Longer than the three seconds between retests, so the cover is judged after a fresh retest
    // and not in the state the last ad left.
    driver->WaitSeconds(4);
    EXPECT_TRUE(driver->IsShown("FreeGold_disable")) << "two a day";
    const size_t shown = ads->PresentedRewarded().size();
    driver->Tap(MainMenuNames::FreeGold_Button);
    driver->WaitFrames(5);
    EXPECT_EQ(ads->PresentedRewarded().size(), shown);
}

TEST_F(MainMenuRewardsTest, NoticeIconsShowWhatWaitsAndThePackageButtonOpensPackageThree) {
    UseLoadedAds();
    OpenMainMenu();
    EXPECT_FALSE(driver->IsShown("Quest_New_Icon"));
    EXPECT_FALSE(driver->IsShown("LevelUp_Package_NewIcon"));

    // One event is the whole target of this achievement, so its reward waits at once.
    Game().Quest_Count_Check(120000, 1, true);
    Game().User_Level = 2;
    // The icons are brought up to date as the menu passes through its init state, so the state is
    // set back by hand after the profile has changed.
    Menu()->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    EXPECT_TRUE(driver->IsShown("Quest_New_Icon"));
    EXPECT_TRUE(driver->IsShown("LevelUp_Package_NewIcon"));

    driver->Tap(MainMenuNames::Package_Button);
    driver->WaitShown(CommonNames::LevelUp_Package_UI_Panel, 5);
    EXPECT_TRUE(driver->IsShown("Package_3_List"));
    driver->Tap("Back_Button");
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown(CommonNames::LevelUp_Package_UI_Panel));
}

TEST_F(MainMenuRewardsTest, TheThirdAttendanceHighlightsTheThirdSlot) {
    // Two days are already counted, and opening the menu a day later counts the third. Slot names
    // start at 0, so day three is Attend_Day_Check_2 and Attend_Day_Received_1 marks day two as
    // taken.
    Game().Attend_Date_Count = 2;
    Game().Attend_Data_Save();
    clock.Advance(platform::Ticks(std::chrono::hours(24)));
    OpenMainMenu();
    driver->WaitShown(MainMenuNames::Attend_UI_Panel, 5);
    EXPECT_EQ(Game().Attend_Date_Count, 3);
    EXPECT_TRUE(driver->IsShown("Attend_Day_Check_2"));
    EXPECT_FALSE(driver->IsShown("Attend_Day_Check_3"));
    EXPECT_TRUE(driver->IsShown("Attend_Day_Received_1"));
    EXPECT_FALSE(driver->IsShown("Attend_Day_Received_2"));
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Attend_UI_Panel));
    EXPECT_FALSE(Game().Attend_Data_Check);
}

TEST_F(MainMenuRewardsTest, DailyQuestsOutliveMidnightWhileTheGameRuns) {
    platform::LocalDateTime late;
    late.year = 2027, late.month = 3, late.day = 5, late.hour = 23, late.minute = 59;
    ASSERT_TRUE(clock.SetLocal(late));
    Game().Mission_Daily_Data_Load();
    // The clock has moved to another date since SetUp, so attendance is settled again to keep the
    // greeting away.
    Attendance_Done();
    Game().Quest_Count_Check(100006, 40, true);
    OpenMainMenu();
    // 23:59 becomes 00:01 of the next day while the 40 counted events are held in memory.
    clock.Advance(platform::Ticks(std::chrono::minutes(2)));
    // Back from a game and back on the main panel again: no record is loaded again.
    OpenMainMenu();
    Menu()->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    EXPECT_EQ(Game().Quest_Daily_Class.find(100006)->Count, 40);
}

}  // namespace

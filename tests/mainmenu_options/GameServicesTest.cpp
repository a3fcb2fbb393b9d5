// Game services through the option panel over our local provider: sign-in on demand, the three
// leaderboards, the achievements' progress and their screens; and the analytics log.
#include "OptionsFixture.h"

#include "common/GAME_SERVICE.h"
#include "common/GAME_SERVICE_IDS.h"
#include "content/options/OptionsContent.h"
#include "engine/core/Log.h"
#include "mainmenu/MainMenuNames.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/gameservices/GameServicesSystem.h"
#include "platform/gameservices/LocalGameServices.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the option panel's leaderboard and achievement buttons against a local game-services
// provider, then checks the analytics log written to a temporary file. UseProvider installs a
// fresh provider over the fixture's store, and the tests read back through it what the game
// reported. Installing it a second time stands for a new run of the game, because the store keeps
// what the first provider saved. The analytics fixtures choose the log path before the base set-up
// starts the game, and read the file back line by line.
class GameServicesTest : public OptionsFixture {
protected:
    // Not owned: the installed system holds the provider. UseProvider replaces this pointer each
    // time, so copies taken before a second call must not be used.
    platform::LocalGameServices* services = nullptr;

    void SetUp() override {
        OptionsFixture::SetUp();
        UseProvider();
    }

    void UseProvider() {
        std::vector<std::string> boards(GAME_SERVICE_IDS::Leaderboards.begin(),
                                        GAME_SERVICE_IDS::Leaderboards.end());
        std::vector<std::string> achievements(GAME_SERVICE_IDS::Achievements.begin(),
                                              GAME_SERVICE_IDS::Achievements.end());
        // The downcast holds because the reference returned is to the provider handed over in this
        // same call.
        services = static_cast<platform::LocalGameServices*>(
            &platform::GameServicesSystem::Install(std::make_unique<platform::LocalGameServices>(
                store, std::move(boards), std::move(achievements), content::GameServiceScreens())));
    }

    // Counts the entries that were reported at least once, which differs from having a value: an
    // achievement at 0 percent can still be reported.
    int Reported(const std::vector<platform::LocalGameServices::Entry>& entries) {
        int reported = 0;
        for (const auto& entry : entries) {
            reported += entry.reported ? 1 : 0;
        }
        return reported;
    }
};

TEST_F(GameServicesTest, TheLeaderboardButtonSignsInFirstThenReportsAndShowsTheScreen) {
    Game().Last_Open_Stage = 27;
    Game().Survival_Score_MAX = 12345;
    Game().User_Level = 8;
    driver->Tap("leaderboard");
    ASSERT_TRUE(driver->IsShown("Sign_In_Dialog"));
    // The figures are set and the button pressed, yet nothing may reach the provider until the
    // player has signed in.
    EXPECT_EQ(Reported(services->Leaderboards()), 0);
    driver->Tap("Sign_In_Button");
    driver->WaitFrames(1);
    EXPECT_TRUE(GAME_SERVICE::Authenticated());
    const auto boards = services->Leaderboards();
    ASSERT_EQ(boards.size(), 3u);
    // The boards come in the order of the identifier list: last open stage, best survival score,
    // then player level.
    EXPECT_EQ(boards[0].value, 27);
    EXPECT_EQ(boards[1].value, 12345);
    EXPECT_EQ(boards[2].value, 8);
    ASSERT_TRUE(driver->IsShown("Leaderboard_Screen"));
    // The screen groups thousands, so the stored 12345 is shown as 12,345.
    EXPECT_EQ(driver->TextOf("Leaderboard_Value (1)"), "12,345");
    // The fixture's gift peer is no save service: once it has refused the shared report, the
    // screen keeps this device's figures and is the front-most again.
    WaitReal([] { return engine::GameObject::Find("Loading_Rotation_UI_Panel") == nullptr; },
             "the shared report", 5);
    EXPECT_TRUE(driver->IsShown("Leaderboard_Local"));
    // The back key closes the screen, not the option panel under it.
    driver->Back();
    EXPECT_EQ(driver->Find("Leaderboard_Screen"), nullptr);
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Option_UI_Panel));
}

TEST_F(GameServicesTest, ARefusedSignInReportsNothingAndOpensNoScreen) {
    driver->Tap("achivment");
    ASSERT_TRUE(driver->IsShown("Sign_In_Dialog"));
    driver->Tap("Sign_In_Cancel_Button");
    driver->WaitFrames(1);
    EXPECT_FALSE(GAME_SERVICE::Authenticated());
    EXPECT_EQ(Reported(services->Achievements()), 0);
    EXPECT_EQ(driver->Find("Achievement_Screen"), nullptr);
    // A refusal is not remembered as an answer: the other button brings the dialog up again, and
    // it has to be cancelled a second time.
    driver->Tap("leaderboard");
    driver->Tap("Sign_In_Cancel_Button");
    driver->WaitFrames(1);
    EXPECT_EQ(Reported(services->Leaderboards()), 0);
    EXPECT_EQ(driver->Find("Leaderboard_Screen"), nullptr);
}

TEST_F(GameServicesTest, AchievementsReportTheirShareOfTheTargetAndTheNextStartSignsInSilently) {
    // Achievement 0 counts to 50, achievement 7 to 50000.
    Game().Achievement_Count[0] = 25;
    // With 25 of 50 and 50000 of 50000, the reports must be 50 and 100, a percentage and not the
    // raw count.
    Game().Achievement_Count[7] = 50000;
    driver->Tap("achivment");
    driver->Tap("Sign_In_Button");
    driver->WaitFrames(1);
    const auto achievements = services->Achievements();
    ASSERT_EQ(achievements.size(), 10u);
    // Signing in reports all ten, including those whose counter is still at zero.
    EXPECT_EQ(Reported(achievements), 10);
    EXPECT_FLOAT_EQ(achievements[0].value, 50);
    EXPECT_FLOAT_EQ(achievements[7].value, 100);
    EXPECT_FLOAT_EQ(achievements[1].value, 0);
    ASSERT_TRUE(driver->IsShown("Achievement_Screen"));
    EXPECT_EQ(driver->TextOf("Achievement_Value (0)"), "50%");
    driver->Tap("Close_Button");
    driver->WaitFrames(1);

    // A counter reaching its target reports on its own; progress never goes down.
    Game().Achievement_Count[0] = 10;
    // Ten of 50 would be 20 percent, below the 50 already reported, so the provider must keep its
    // higher value.
    Game().Achievement_Send_Record(0);
    EXPECT_FLOAT_EQ(services->Achievements()[0].value, 50);

    // A new run: the provider knows the player and signs in without the dialog.
    UseProvider();
    // The new provider starts signed out even though the store knows the player; the silent
    // sign-in happens on the button press that follows.
    EXPECT_FALSE(GAME_SERVICE::Authenticated());
    driver->Tap("achivment");
    EXPECT_EQ(driver->Find("Sign_In_Dialog"), nullptr);
    EXPECT_TRUE(GAME_SERVICE::Authenticated());
    EXPECT_TRUE(driver->IsShown("Achievement_Screen"));
}

// Gives each test a directory named after it, so tests running side by side do not write to the
// same log.
class AnalyticsTest : public OptionsFixture {
protected:
    std::filesystem::path directory;

    void SetUp() override {
        directory = std::filesystem::temp_directory_path() /
                    (std::string("hollowrush_analytics_") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        // Has to be set before the base set-up, which starts the game that will write to this
        // path.
        analyticsPath = (directory / "analytics.jsonl").string();
        OptionsFixture::SetUp();
    }

    void TearDown() override {
        // The game goes down first, so nothing is still using the log when its directory is
        // deleted.
        OptionsFixture::TearDown();
        std::filesystem::remove_all(directory);
    }

    // Reads the log from disk on each call. A file that does not exist yields an empty list, which
    // is what the tests expecting no events rely on.
    std::vector<std::string> Lines() {
        std::ifstream file(directory / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsBecomeJsonLinesOnceTheServiceIsReady) {
    engine::LogCapture log;
    // Sent before the service is initialised, this event is dropped and not queued: after the two
    // later events the file holds two lines, not three.
    Game().Analytics_LogEvent("stage_clear", "1_1");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(log.Contains("analytics: not ready"));
    Game().Analytics_Init();
    driver->WaitFrames(1);
    ASSERT_TRUE(Game().Analytics_Available_Check);
    Game().Analytics_LogEvent("stage_clear", "3_12");
    // Each argument after the event name becomes a parameter name with the value 1, so the amount
    // 1200 ends up as a key and not as a number.
    Game().Analytics_LogEvent("spend_virtual_currency", "weapon_buy_M4A1", "gold", "1200");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("event":"stage_clear","parameters":{"3_12":1})"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("parameters":{"weapon_buy_M4A1":1,"gold":1,"1200":1})"), std::string::npos)
        << lines[1];
    // Matching at position 0 shows that the time is the first field of the line.
    EXPECT_EQ(lines[0].rfind(R"({"time":")", 0), 0u) << lines[0];
}

TEST_F(AnalyticsTest, WithoutNetworkAtTheStartNothingIsSentInThatRunEvenAfterItReturns) {
    // Reachability at the moment of initialisation decides for the whole run. The network is back
    // before the event is logged, and the service still stays unavailable.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    Game().Analytics_Init();
    driver->WaitFrames(1);
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Game().Analytics_LogEvent("stage_clear", "1_2");
    driver->WaitFrames(1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(Game().Analytics_Available_Check);
}

// Points the log into a directory that does not exist, so that opening it fails. The directory
// member is still set because the inherited TearDown removes it; removing a path that is not there
// does nothing.
class UnwritableAnalyticsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        directory = std::filesystem::temp_directory_path() / "hollowrush_analytics_unwritable";
        analyticsPath = (directory / "missing" / "analytics.jsonl").string();
        // Past AnalyticsTest::SetUp on purpose: it would create the directory this test needs missing.
        OptionsFixture::SetUp();  // NOLINT(bugprone-parent-virtual-call)
    }
};

TEST_F(UnwritableAnalyticsTest, LeavesTheServiceUnavailableAndTheGameGoingOn) {
    engine::LogCapture log;
    Game().Analytics_Init();
    driver->WaitFrames(1);
    EXPECT_FALSE(Game().Analytics_Available_Check);
    EXPECT_TRUE(log.Contains("analytics: could not resolve all dependencies"));
    // Logging to an unavailable service has to return quietly; reaching the end of the test is the
    // check.
    Game().Analytics_LogEvent("stage_clear", "1_2");
}

}  // namespace

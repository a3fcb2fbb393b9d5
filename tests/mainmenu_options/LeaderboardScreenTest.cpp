// The leaderboard screen against the save service on the loopback: the shared boards once the
// service took the scores, and this device's figures when it cannot be reached.
#include "ServiceFixture.h"

#include "common/GAME_SERVICE_IDS.h"
#include "content/options/OptionsContent.h"
#include "platform/gameservices/GameServicesSystem.h"
#include "platform/gameservices/LocalGameServices.h"

#include <string>
#include <vector>

namespace {

// Opens the leaderboard screen through the option panel's sign-in and compares what it shows with
// what the save service holds. Prepare gives the player known figures, OpenAndSettle taps through
// the sign-in and runs frames until the answer is in, and Row reads a line of the board back as
// rank, name and score. The first test puts rivals into the service's store beforehand, so the
// player's place is known. The second starts the game against a closed port and expects the
// device's own figures with a note.
constexpr std::string_view kSpinner = "Loading_Rotation_UI_Panel";

class LeaderboardScreenTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Kept apart from the base set-up so that the fixture for the unreachable service can
        // start the game differently and still use the same figures.
        Prepare();
    }

    // Our game-services provider on the game's screens, and a player with figures to report.
    void Prepare() {
        std::vector<std::string> boards(GAME_SERVICE_IDS::Leaderboards.begin(),
                                        GAME_SERVICE_IDS::Leaderboards.end());
        std::vector<std::string> achievements(GAME_SERVICE_IDS::Achievements.begin(),
                                              GAME_SERVICE_IDS::Achievements.end());
        platform::GameServicesSystem::Install(std::make_unique<platform::LocalGameServices>(
            store, std::move(boards), std::move(achievements), content::GameServiceScreens()));
        Game().Last_Open_Stage = 27;
        Game().Survival_Score_MAX = 12345;
        Game().User_Level = 8;
    }

    // A spinner that does not exist and one that exists but is hidden both count as not spinning.
    bool Spinning() const {
        const engine::GameObject* spinner = driver->Find(kSpinner);
        return spinner != nullptr && spinner->activeInHierarchy();
    }

    // Signs in from the option panel's button and runs frames until the screen is settled and
    // the spinner gone; true when the spinner showed meanwhile.
    bool OpenAndSettle(const std::function<bool()>& settled) {
        driver->Tap("leaderboard");
        driver->Tap("Sign_In_Button");
        bool spun = false;
        WaitReal(
            [&] {
                // Noted on each poll and kept once true, because the spinner is gone again by the
                // time the wait ends.
                spun = spun || Spinning();
                // The missing spinner alone is not enough: it is also absent before the request
                // begins, so the caller's condition has to hold as well.
                return !Spinning() && settled();
            },
            "the leaderboard screen", 5);
        return spun;
    }

    // The column name goes between prefix and suffix: "Leaderboard_Row" with " (0)" reads
    // "Leaderboard_Row_Rank (0)", while "Leaderboard_Own" takes no suffix and reads
    // "Leaderboard_Own_Rank".
    std::vector<std::string> Row(const std::string& prefix, const std::string& suffix = "") const {
        return {driver->TextOf(prefix + "_Rank" + suffix), driver->TextOf(prefix + "_Name" + suffix),
                driver->TextOf(prefix + "_Score" + suffix)};
    }
    std::vector<std::string> Row(int k) const {
        return Row("Leaderboard_Row", " (" + std::to_string(k) + ")");
    }
};

TEST_F(LeaderboardScreenTest, ShowsTheSharedTopAndTheOwnRankOnceTheServiceTookTheScores) {
    const std::string stage(GAME_SERVICE_IDS::Leaderboards[0]);
    const std::string survival(GAME_SERVICE_IDS::Leaderboards[1]);
    // Scores of 90 and 10 lie on either side of the player's 27, so the player must come out
    // second of three. On the survival board, 999999 against 12345 makes the player second of two.
    service->Store().ReportScore(stage, "RIVAL_A", 90, 1);
    service->Store().ReportScore(stage, "RIVAL_B", 10, 1);
    service->Store().ReportScore(survival, "RIVAL_A", 999999, 1);
    const std::string me = Game().User_ID;
    // An empty name could match an empty label in the rows below and make those comparisons
    // meaningless.
    ASSERT_FALSE(me.empty());

    EXPECT_TRUE(OpenAndSettle([&] { return driver->IsShown("Leaderboard_Shared"); }))
        << "no spinner while the service was asked";
    EXPECT_FALSE(driver->IsShown("Leaderboard_Local"));
    EXPECT_TRUE(driver->IsShown("Leaderboard_Tab_Mark (0)"));
    EXPECT_FALSE(driver->IsShown("Leaderboard_Tab_Mark (1)"));
    using Line = std::vector<std::string>;
    EXPECT_EQ(Row(0), (Line{"1", "RIVAL_A", "90"}));
    EXPECT_EQ(Row(1), (Line{"2", me, "27"}));
    EXPECT_EQ(Row(2), (Line{"3", "RIVAL_B", "10"}));
    // The stage board has three entries, so the fourth row, index 3, has to be hidden and not left
    // showing filler.
    EXPECT_FALSE(driver->IsShown("Leaderboard_Row (3)"));
    EXPECT_EQ(Row("Leaderboard_Own"), (Line{"2", me, "27"}));
    EXPECT_FALSE(driver->IsShown("Leaderboard_Own_None"));
    // The service took all three scores, under the account the device registered on the way.
    EXPECT_EQ(service->Store().RankOf(survival, me)->score, 12345);
    EXPECT_EQ(service->Store().RankOf(std::string(GAME_SERVICE_IDS::Leaderboards[2]), me)->score, 8);
    EXPECT_FALSE(store.GetString("Cloud_Token").empty());

    driver->Tap("Leaderboard_Tab (1)");
    // Waits for the rival's survival score in the top row, since that row still shows the stage
    // board's 90 until the new board arrives.
    WaitReal([&] { return !Spinning() && driver->TextOf("Leaderboard_Row_Score (0)") == "999,999"; },
             "the survival board", 5);
    EXPECT_TRUE(driver->IsShown("Leaderboard_Tab_Mark (1)"));
    EXPECT_EQ(Row("Leaderboard_Own"), (Line{"2", me, "12,345"}));
    // The survival board is one entry shorter than the stage board, so the third row must
    // disappear on the switch.
    EXPECT_FALSE(driver->IsShown("Leaderboard_Row (2)"));

    driver->Tap("Close_Button");
    driver->WaitFrames(1);
    EXPECT_EQ(driver->Find("Leaderboard_Screen"), nullptr);
    // Closing the screen must not leave a spinner behind over the option panel.
    EXPECT_FALSE(Spinning());
}

// Replaces the service set-up with a start against a port where nobody listens, then gives the
// player the same figures.
class UnreachableLeaderboardTest : public LeaderboardScreenTest {
protected:
    void SetUp() override {
        StartWithGiftServer("http://127.0.0.1:" + std::to_string(LoopbackPeer::ClosedPort()));
        Prepare();
    }
};

TEST_F(UnreachableLeaderboardTest, KeepsThisDevicesFiguresAndSaysWhy) {
    // Settled here means that the score report was refused. Whether the spinner was seen is not
    // checked, as a refused connection can fail between two polls.
    OpenAndSettle([&] { return CloudSaveClient(Game()).Score_Report() == CloudSaveClient::Report::Refused; });
    EXPECT_TRUE(driver->IsShown("Leaderboard_Local"));
    EXPECT_TRUE(driver->IsShown("Leaderboard_Local_Note"));
    EXPECT_FALSE(driver->IsShown("Leaderboard_Shared"));
    // These are the figures from Prepare, so the screen falls back to the device's own values and
    // does not go blank.
    EXPECT_EQ(driver->TextOf("Leaderboard_Value (0)"), "27");
    EXPECT_EQ(driver->TextOf("Leaderboard_Value (1)"), "12,345");
    // The screen is the front-most again: the back key closes it.
    driver->Back();
    EXPECT_EQ(driver->Find("Leaderboard_Screen"), nullptr);
}

}  // namespace

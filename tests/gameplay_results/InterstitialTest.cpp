// The interstitial shown when a stage is left: when it is shown, when it is skipped, and that
// leaving waits for it to close.
#include "ResultsFixture.h"

#include "engine/core/SceneManager.h"
#include "gameplay/GameplayNames.h"

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

class InterstitialTest : public ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        engine::SceneManager::Register("0_MainMenu", [](engine::Scene&) {});
        ads->interstitialLoaded = true;
    }

    // From the pause panel's exit, as far as the leaving gets in a few frames.
    void LeaveFromPause() {
        controller->Exit_Button_Event();
        Frames(1);
        controller->MainMenu_Move_Button_Event();
        Frames(3);
    }
};

TEST_F(InterstitialTest, LeavingWaitsForTheInterstitialToClose) {
    Game().Serive_ON = false;
    StartGame(GAMEPLAY_MODE::STAGE);
    ASSERT_TRUE(controller->Interstitial_Show_Check);
    LeaveFromPause();
    EXPECT_EQ(ads->interstitialShows, 1);
    EXPECT_EQ(controller->GamePlay_State, STATE::AD_VIEW);
    Frames(30);
    EXPECT_EQ(controller->GamePlay_State, STATE::AD_VIEW);
    ASSERT_TRUE(ads->Report(AD_CALL_BACK_STATE::AD_END));
    Frames(1);
    EXPECT_EQ(controller->GamePlay_State, STATE::MAINMENU_MOVE);
}

// Skipped: nothing loaded, a service build before stage 5 of area 1 is cleared (but never in a
// trial), after the advertisement revive, the tripled reward or the grenade advertisement.
TEST_F(InterstitialTest, SkippedByTheRulesOfTheGame) {
    enum class Before { Nothing, NotLoaded, AdRevive, TripleReward, GrenadeAd };
    struct Case {
        const char* name;
        GAMEPLAY_MODE mode;
        bool serviceBuild;
        Before before;
        bool shown;
    };
    const Case cases[] = {
        {"test build", GAMEPLAY_MODE::STAGE, false, Before::Nothing, true},
        {"nothing loaded", GAMEPLAY_MODE::STAGE, false, Before::NotLoaded, false},
        {"service build, new player", GAMEPLAY_MODE::STAGE, true, Before::Nothing, false},
        {"service build, trial", GAMEPLAY_MODE::TRIAL, true, Before::Nothing, true},
        {"advertisement revive", GAMEPLAY_MODE::STAGE, false, Before::AdRevive, false},
        {"tripled reward", GAMEPLAY_MODE::STAGE, false, Before::TripleReward, false},
        {"grenade advertisement", GAMEPLAY_MODE::STAGE, false, Before::GrenadeAd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().Serive_ON = c.serviceBuild;
        ads->interstitialLoaded = c.before != Before::NotLoaded;
        ads->interstitialShows = 0;
        StartGame(c.mode);
        switch (c.before) {
            case Before::AdRevive:
                Die();
                driver->Tap(GameplayNames::Ad_Revive_Button);
                ASSERT_TRUE(ads->Watch_To_End());
                break;
            case Before::TripleReward:
                Win();
                driver->Tap(GameplayNames::AD_Reward_Button);
                ASSERT_TRUE(ads->Watch_To_End());
                break;
            case Before::GrenadeAd:
                controller->Grenade_Ad_Button_Event();
                controller->Grenade_Ad_Start();
                ASSERT_TRUE(ads->Watch_To_End());
                controller->Grenade_Ad_TouchToStart_Event();
                break;
            default:
                break;
        }
        if (controller->GamePlay_State == STATE::GAME_RESULT) {
            driver->Tap(GameplayNames::Mainmenu);
            Frames(3);
        } else {
            ASSERT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
            LeaveFromPause();
        }
        EXPECT_EQ(ads->interstitialShows, c.shown ? 1 : 0);
        EXPECT_EQ(controller->GamePlay_State, c.shown ? STATE::AD_VIEW : STATE::MAINMENU_MOVE);
        LeaveGame();
    }
}

}  // namespace

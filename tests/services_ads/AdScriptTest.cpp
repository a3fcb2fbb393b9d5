// The ad wrapper: one instance, the single callback slot, the reward report and its timing in
// game time, what each failure reports, nothing without a network, interstitials and the button.
#include "AdsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "services/AdsButtonActive.h"

namespace {

using platform::ScriptedAdOutcome;
using State = AD_CALL_BACK_STATE;

// Checks the ad wrapper against a scripted manager whose outcome, ad length and reward delay each
// test chooses. The usual order is UseAds, InitAndLoad, then Request, which fills the callback
// slot and shows the ad; frames are then run until the reports are due. Reports land in vectors of
// Outcome with game and real time, so tests can compare both their order and their timing. The
// slot is shared by all callers of the single wrapper instance, and several tests replace its
// handler on purpose.
class AdScriptTest : public AdsFixture {
protected:
    std::vector<Outcome> outcomes;

    // The reward lag matters for RewardAfterClose, where it is compared with the wrapper's
    // half-second wait: 0.2 s is in time, 0.8 s is too late.
    platform::ScriptedAdSettings With(ScriptedAdOutcome outcome, float rewardLag = 0.2f) {
        platform::ScriptedAdSettings settings;
        settings.outcome = outcome;
        settings.watchSeconds = 1.0f;
        settings.rewardLagSeconds = rewardLag;
        return settings;
    }

    // The handler goes into the slot before the show call, so that even an immediate failure is
    // recorded here. The recorder keeps a reference to the vector, which must therefore outlive
    // the reports.
    void Request(std::vector<Outcome>& into) {
        AD_Script& ads = AD_Script::i();
        ads.AD_Receive_Delegate = Recorder(into);
        ads.Reward_Show();
    }
};

TEST_F(AdScriptTest, OneInstanceThatSurvivesSceneLoads) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    AD_Script& first = AD_Script::i();
    EXPECT_EQ(&AD_Script::i(), &first);
    EXPECT_EQ(first.gameObject().name(), "AD_Script");

    // One placed in a scene by hand gives way to the first.
    engine::Ref<AD_Script> second = engine::GameObject::Create("Another")->AddComponent<AD_Script>();
    EXPECT_EQ(&AD_Script::i(), &first);
    // The duplicate is removed by the end of this frame, after which the reference to it tests
    // false.
    Frame();
    EXPECT_FALSE(second);

    engine::SceneManager::LoadScene("Next");
    RunFor(0.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(AD_Script::Find(), &first);
}

TEST_F(AdScriptTest, AWatchedAdReportsTheRewardThenTheEndHalfASecondAfterTheClose) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    Request(outcomes);
    EXPECT_TRUE(SpinnerShown()) << "the spinner stays up while the ad plays";
    EXPECT_EQ(ads->PresentedRewarded(), std::vector<std::string>{""}) << "asked with an empty placement";

    WatchUntilClosed();
    const double closedAt = engine::Time::timeAsDouble();
    // With a delay of 0.5 s and steps of 0.05 s this runs 8 frames, to 0.4 s after the close. The
    // 3 frames further down reach 0.55 s, so the report has to fall between the two checks.
    RunFor(AD_Script::Reward_Report_Delay - 2 * kStep);
    EXPECT_TRUE(outcomes.empty()) << "nothing before the half second";
    EXPECT_TRUE(SpinnerShown());
    RunFor(3 * kStep);

    ASSERT_EQ(States(outcomes), (std::vector<State>{State::REWORD_OK, State::AD_END}));
    EXPECT_EQ(outcomes[0].time, outcomes[1].time) << "both reports in one step";
    // The small tolerance absorbs rounding in the summed frame times. The upper bound allows one
    // extra step, because a wait that ends between two frames is noticed in the later one.
    EXPECT_GE(outcomes[0].time - closedAt, AD_Script::Reward_Report_Delay - 1e-4);
    EXPECT_LE(outcomes[0].time - closedAt, AD_Script::Reward_Report_Delay + kStep + 1e-4);
    // The reward flag has to be cleared with the report, or it would still be set when the next ad
    // closes.
    EXPECT_FALSE(AD_Script::i()._isReward);
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(AdScriptTest, TheReportWaitsHalfASecondOfGameTimeNotOfRealTime) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    // Slowed down after loading, so the load itself runs at normal speed.
    engine::Time::SetTimeScale(0.25f);
    Request(outcomes);
    WatchUntilClosed();
    const double closedAtReal = engine::Time::unscaledTimeAsDouble();
    // 42 frames of 0.05 s make 2.1 real seconds, which at a quarter of the speed is 0.525 s of
    // game time, just past the half second.
    RunFor(4 * AD_Script::Reward_Report_Delay + 2 * kStep);
    ASSERT_EQ(States(outcomes), (std::vector<State>{State::REWORD_OK, State::AD_END}));
    // A quarter of the speed: the half second of game time lasts two real seconds.
    EXPECT_GE(outcomes[0].unscaledTime - closedAtReal, 4 * AD_Script::Reward_Report_Delay - 1e-4);
}

TEST_F(AdScriptTest, WhatEachAdOutcomeReports) {
    const struct {
        const char* name;
        platform::ScriptedAdSettings settings;
        std::vector<State> reported;
        bool spinnerDuringAd;
    } cases[] = {
        {"reward a little after the close still counts",
         With(ScriptedAdOutcome::RewardAfterClose, 0.2f),
         {State::REWORD_OK, State::AD_END},
         true},
        {"reward just inside the half second still counts",
         With(ScriptedAdOutcome::RewardAfterClose, 0.4f),
         {State::REWORD_OK, State::AD_END},
         true},
        {"reward later than the half second is too late",
         With(ScriptedAdOutcome::RewardAfterClose, 0.8f),
         {State::AD_END},
         true},
        {"closed before the reward", With(ScriptedAdOutcome::ClosedBeforeReward), {State::AD_END}, true},
        {"fails to display", With(ScriptedAdOutcome::FailsToDisplay), {State::AD_FAIL, State::AD_END}, true},
        {"never ready", With(ScriptedAdOutcome::NeverReady), {State::AD_FAIL, State::AD_END}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ads are initialised once per run, so each case needs a new run before it can install
        // its own manager. The fixture's store, clock and device are members and carry over from
        // case to case.
        TearDown();
        SetUp();
        UseAds(c.settings);
        InitAndLoad();
        std::vector<Outcome> told;
        Request(told);
        EXPECT_EQ(SpinnerShown(), c.spinnerDuringAd) << "the spinner shows only for a ready ad";
        // Long enough for a late reward to arrive as well. With a lag of 0.8 s the end is reported
        // about 1.5 s in and the reward comes at about 1.8 s, while the run lasts 2.8 s; the flag
        // must still be clear afterwards.
        RunFor(c.settings.watchSeconds + c.settings.rewardLagSeconds + AD_Script::Reward_Report_Delay + 0.5f);
        EXPECT_EQ(States(told), c.reported);
        EXPECT_FALSE(SpinnerShown());
        EXPECT_FALSE(AD_Script::i()._isReward);
    }
}

TEST_F(AdScriptTest, TheReportSurvivesASceneLoadDuringItsWait) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    // The caller's handler belongs to the run, not the scene (a store of the player's gold).
    Request(outcomes);
    WatchUntilClosed();
    // Loaded straight after the close, so the scene change falls inside the half-second wait.
    engine::SceneManager::LoadScene("Next");
    RunFor(1);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(States(outcomes), (std::vector<State>{State::REWORD_OK, State::AD_END}));
}

TEST_F(AdScriptTest, ALateRewardDoesNotPayForTheNextAd) {
    UseAds(With(ScriptedAdOutcome::RewardAfterClose, 0.8f));
    InitAndLoad();
    Request(outcomes);
    // Four seconds cover the end report, the reward that follows it and the loading of another ad.
    // Were none ready, the next request would report AD_FAIL as well.
    RunFor(4);
    ASSERT_EQ(States(outcomes), std::vector<State>{State::AD_END});

    // This ad earns nothing, so a REWORD_OK in the second list could come only from the first ad's
    // late reward.
    ads->SetOutcome(ScriptedAdOutcome::ClosedBeforeReward);
    std::vector<Outcome> next;
    Request(next);
    RunFor(3);
    EXPECT_EQ(States(next), std::vector<State>{State::AD_END});
}

TEST_F(AdScriptTest, ASecondRequestTakesTheSlotAndGetsTheOutcome) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    std::vector<Outcome> first, second;
    Request(first);
    Frame();
    // Another caller asks before the first ad has closed; its own show is refused by the manager
    // while an ad is on screen, and the ad that plays reports to it.
    Request(second);
    RunFor(3);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(States(second), (std::vector<State>{State::REWORD_OK, State::AD_END}));

    // The slot keeps the last handler until the next request replaces it.
    std::vector<Outcome> third;
    AD_Script::i().AD_Receive_Delegate = Recorder(third);
    AD_Script::i().Reward_Show();
    RunFor(3);
    // The earlier handler still holds its two reports from the first ad and hears nothing of this
    // one.
    EXPECT_EQ(States(second).size(), 2u);
    EXPECT_EQ(States(third), (std::vector<State>{State::REWORD_OK, State::AD_END}));
}

TEST_F(AdScriptTest, TheReportsGoToTheHandlerInTheSlotWhenTheWaitEnds) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    std::vector<Outcome> first, replaced;
    Request(first);
    WatchUntilClosed();
    // Within the half second a handler that refills the slot on the reward must not steal the end.
    AD_Script::i().AD_Receive_Delegate = [&](State state) {
        // Refilling the slot from inside the handler puts the first recorder back before AD_END is
        // sent. Both reports must still arrive here, so the wrapper has to choose its handler
        // once, when the wait ends, and use it for the pair. The zero times are placeholders, as
        // just the states are compared.
        replaced.push_back({state, 0, 0});
        AD_Script::i().AD_Receive_Delegate = Recorder(first);
    };
    RunFor(1);
    EXPECT_EQ(States(replaced), (std::vector<State>{State::REWORD_OK, State::AD_END}));
    EXPECT_TRUE(first.empty());
}

TEST_F(AdScriptTest, WithoutNetworkNothingIsShownAndNothingReported) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    // The connection goes after loading, so it is the missing network that stops the ad and not a
    // lack of a loaded one.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    Request(outcomes);
    EXPECT_FALSE(SpinnerShown());
    RunFor(5);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(ads->PresentedRewarded().empty());
    EXPECT_EQ(ads->Calls(), std::vector<std::string>{"Initialize consent=true"});
}

TEST_F(AdScriptTest, InterstitialsReportOnlyTheEnd) {
    // A watched and a failed interstitial must look the same to the caller: no reward, no failure,
    // just the end.
    for (ScriptedAdOutcome outcome : {ScriptedAdOutcome::WatchedToEnd, ScriptedAdOutcome::FailsToDisplay}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        TearDown();
        SetUp();
        UseAds(With(outcome));
        InitAndLoad();
        EXPECT_TRUE(AD_Script::i().Interstitial_Request_IsLoad());
        std::vector<Outcome> told;
        AD_Script::i().AD_Receive_Delegate = Recorder(told);
        AD_Script::i().Interstitial_Show();
        // Readiness drops within the show call itself, before a frame has run.
        EXPECT_FALSE(AD_Script::i().Interstitial_Request_IsLoad());
        EXPECT_FALSE(SpinnerShown());
        RunFor(2);
        // A failed interstitial ends too, or the stage would wait in its advertisement state.
        EXPECT_EQ(States(told), std::vector<State>{State::AD_END});
    }
}

TEST_F(AdScriptTest, AnInterstitialWithoutNetworkEndsInTheNextFrame) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    InitAndLoad();
    ASSERT_TRUE(AD_Script::i().Interstitial_Request_IsLoad()) << "loaded before the connection went";
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    std::vector<Outcome> told;
    AD_Script::i().AD_Receive_Delegate = Recorder(told);
    AD_Script::i().Interstitial_Show();
    EXPECT_TRUE(told.empty()) << "not from inside the call: the caller sets its wait after it";
    // A rewarded request without a network stays silent, but an interstitial must still report its
    // end, and one frame is enough for it.
    Frame();
    EXPECT_EQ(States(told), std::vector<State>{State::AD_END});
    EXPECT_EQ(ads->Calls(), std::vector<std::string>{"Initialize consent=true"});
    // Runs on to show that the end is not reported a second time.
    RunFor(3);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(AdScriptTest, TheManagerIsInitialisedOncePerRunWithTheConsentFlag) {
    EXPECT_FALSE(AD_Script::i().Reward_Request_IsLoad());
    AD_Script::Init_Ad_Manager(false);
    // The second call has no effect: the manager records one initialisation and keeps the first
    // consent value.
    AD_Script::Init_Ad_Manager(true);
    EXPECT_TRUE(Link_Script::i().isInitAds);
    EXPECT_EQ(ads->Calls(), std::vector<std::string>{"Initialize consent=false"});
    EXPECT_FALSE(ads->HasUserConsent());
    RunFor(ads->Settings().loadSeconds + kStep);
    EXPECT_TRUE(AD_Script::i().Reward_Request_IsLoad());
}

TEST_F(AdScriptTest, TheAdButtonFollowsRewardedReadinessFrameByFrame) {
    UseAds(With(ScriptedAdOutcome::WatchedToEnd));
    engine::GameObject* button = engine::GameObject::Create("Free_Gold_Ad_Button");
    // The switch sits on an object of its own, so it can turn the button back on after having made
    // it inactive.
    auto* active = engine::GameObject::Create("Ads_Button_Switch")->AddComponent<AdsButtonActive>();
    active->_obj = button;
    Frame();
    EXPECT_FALSE(button->activeSelf()) << "nothing is loaded before the initialisation";

    AD_Script::Init_Ad_Manager(true);
    RunFor(ads->Settings().loadSeconds + kStep);
    EXPECT_TRUE(button->activeSelf());

    // No handler is placed in the slot; the test ends one frame into the ad, before a report is
    // due.
    AD_Script::i().Reward_Show();
    Frame();
    EXPECT_FALSE(button->activeSelf()) << "hidden in the first frame the ad is no longer ready";
}

}  // namespace

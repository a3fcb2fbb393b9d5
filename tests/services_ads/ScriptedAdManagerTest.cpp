// The ad manager stand-in: loads after their delay, outcomes as scripted, events through the
// frame's callback queue, nothing at all without a network, and a log line for every call.
#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "platform/device/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ScriptedAdOutcome;

// Each format has its own wording, so one list shows the order of events across both. The reward
// needs no prefix because only rewarded ads give one, and the error text of a failed display is
// dropped.
class RecordingListener : public platform::AdListener {
public:
    std::vector<std::string> events;

    void OnInitialized() override { events.push_back("initialized"); }
    void OnRewardedAdLoaded() override { events.push_back("rewarded loaded"); }
    void OnRewardedAdDisplayed() override { events.push_back("rewarded displayed"); }
    void OnRewardedAdDisplayFailed(const std::string&) override {
        events.push_back("rewarded display failed");
    }
    void OnRewardedAdReceivedReward() override { events.push_back("reward"); }
    void OnRewardedAdHidden() override { events.push_back("rewarded hidden"); }
    void OnInterstitialLoaded() override { events.push_back("interstitial loaded"); }
    void OnInterstitialDisplayed() override { events.push_back("interstitial displayed"); }
    void OnInterstitialDisplayFailed(const std::string&) override {
        events.push_back("interstitial display failed");
    }
    void OnInterstitialHidden() override { events.push_back("interstitial hidden"); }
};

// Notes in its Update how many events had arrived by then.
class UpdateProbe : public engine::Behaviour {
public:
    // Not owned, and read without a check in Update, so it must be set before the probe's first
    // frame.
    const RecordingListener* listener = nullptr;
    std::vector<size_t> seen;

protected:
    void Update() override { seen.push_back(listener->events.size()); }
};

class ScriptedAdManagerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    engine::Context context;
    platform::ScriptedDevice device;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    platform::ScriptedAdManager* ads = nullptr;

    // Installs a fresh manager and moves the ads pointer to it in the same step, so that tests
    // don't go on using the one it replaces. The new manager is not initialised yet; the test does
    // that itself, with the listener and consent it needs.
    void Use(platform::ScriptedAdSettings settings) {
        auto made = std::make_unique<platform::ScriptedAdManager>(device, context.callbacks, settings);
        ads = made.get();
        platform::AdManagerSystem::Install(std::move(made));
    }

    void SetUp() override {
        context.time.fixedFrameTime = kStep;
        Use({});
    }

    void RunFor(float seconds) {
        // Rounds up to whole frames. The small subtraction keeps a quotient such as 60.000004 from
        // turning 3 s into 61 frames.
        const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-4f));
        for (int i = 0; i < frames; ++i) {
            context.RunFrame(kStep);
        }
    }

    // The events after initialisation and the two loads.
    std::vector<std::string> Since(size_t from) const {
        // Copies the tail of the log. The index must not exceed the current size, which holds when
        // it was taken from the same listener earlier, as the log only grows.
        return {listener->events.begin() + static_cast<long>(from), listener->events.end()};
    }
};

TEST_F(ScriptedAdManagerTest, FormatsBecomeReadyOnlyAfterTheLoadDelay) {
    RunFor(3);
    EXPECT_FALSE(ads->IsRewardedAdReady()) << "nothing loads before the initialisation";

    ads->Initialize(listener, true);
    // Stops one step short of the delay, and the two steps further down end one step past it, so
    // the moment of readiness is pinned to within a frame on either side.
    RunFor(ads->Settings().loadSeconds - kStep);
    EXPECT_FALSE(ads->IsRewardedAdReady());
    EXPECT_FALSE(ads->IsInterstitialReady());
    RunFor(2 * kStep);
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initialized", "rewarded loaded", "interstitial loaded"}));
}

TEST_F(ScriptedAdManagerTest, LoadsWaitForTheNetwork) {
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    ads->Initialize(listener, true);
    RunFor(5);
    EXPECT_FALSE(ads->IsRewardedAdReady());

    // Carrier data is enough for loading. The wait that follows is a single load delay plus a
    // step, so the time spent offline must not add to it.
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    RunFor(ads->Settings().loadSeconds + kStep);
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(ScriptedAdManagerTest, EachOutcomeReportsItsEventsAndTheNextAdLoads) {
    // The rows differ mainly in where the reward falls: before hidden, missing, or after it. Each
    // row but NeverReady ends with a loaded event, since a spent or failed ad is replaced;
    // NeverReady reports the failed display and nothing more.
    const struct {
        ScriptedAdOutcome outcome;
        std::vector<std::string> rewarded;
        std::vector<std::string> interstitial;
    } cases[] = {
        {ScriptedAdOutcome::WatchedToEnd,
         {"rewarded displayed", "reward", "rewarded hidden", "rewarded loaded"},
         {"interstitial displayed", "interstitial hidden", "interstitial loaded"}},
        {ScriptedAdOutcome::ClosedBeforeReward,
         {"rewarded displayed", "rewarded hidden", "rewarded loaded"},
         {"interstitial displayed", "interstitial hidden", "interstitial loaded"}},
        {ScriptedAdOutcome::RewardAfterClose,
         {"rewarded displayed", "rewarded hidden", "reward", "rewarded loaded"},
         {"interstitial displayed", "interstitial hidden", "interstitial loaded"}},
        {ScriptedAdOutcome::FailsToDisplay,
         {"rewarded display failed", "rewarded loaded"},
         {"interstitial display failed", "interstitial loaded"}},
        {ScriptedAdOutcome::NeverReady, {"rewarded display failed"}, {"interstitial display failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        platform::ScriptedAdSettings settings;
        settings.outcome = c.outcome;
        // A new manager and a new listener for each row keep a late event or a spent ad of one
        // outcome out of the next.
        Use(settings);
        listener = std::make_shared<RecordingListener>();
        // Consent is refused here, and loads, shows and rewards must still work.
        ads->Initialize(listener, false);
        RunFor(settings.loadSeconds + kStep);
        EXPECT_EQ(ads->IsRewardedAdReady(), c.outcome != ScriptedAdOutcome::NeverReady);

        // Taken after the loads, so the comparison starts with the show's own events.
        size_t from = listener->events.size();
        ads->ShowRewardedAd("");
        EXPECT_FALSE(ads->IsRewardedAdReady()) << "a shown ad is spent at once";
        // Adds up the longest path: watching, the reward's lag after the close, and the reload.
        // The two spare steps leave room for events that wait for the next frame's queue.
        RunFor(settings.watchSeconds + settings.rewardLagSeconds + settings.loadSeconds + 2 * kStep);
        EXPECT_EQ(Since(from), c.rewarded);

        from = listener->events.size();
        ads->ShowInterstitial("");
        RunFor(settings.watchSeconds + settings.loadSeconds + 2 * kStep);
        EXPECT_EQ(Since(from), c.interstitial);
    }
}

TEST_F(ScriptedAdManagerTest, WithoutNetworkAShowDoesNothingAndReportsNothing) {
    ads->Initialize(listener, true);
    RunFor(ads->Settings().loadSeconds + kStep);
    const size_t from = listener->events.size();
    // The connection goes only after both formats have loaded, so the shows have ads they could
    // spend; the last checks prove that they kept them.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);

    engine::LogCapture log;
    ads->ShowRewardedAd("");
    ads->ShowInterstitial("");
    RunFor(10);
    EXPECT_TRUE(Since(from).empty());
    EXPECT_TRUE(ads->PresentedRewarded().empty());
    EXPECT_TRUE(log.Contains("no network; nothing shown and nothing reported"));
    // The loaded ads are still there for when the connection is back.
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(ScriptedAdManagerTest, EventsArriveThroughTheCallbackQueueBeforeTheFramesUpdates) {
    ads->Initialize(listener, true);
    EXPECT_TRUE(listener->events.empty()) << "nothing is reported from inside the call";
    // Runs the queue by hand, with no frame and so no time passing; initialized is then the only
    // event that can be there.
    context.callbacks.RunPending();
    EXPECT_EQ(listener->events, std::vector<std::string>{"initialized"});

    RunFor(ads->Settings().loadSeconds + kStep);
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<UpdateProbe>();
    probe->listener = listener.get();
    // A frame before the show lets the probe start its updates, so its last entry later belongs to
    // the frame under test.
    context.RunFrame(kStep);
    const size_t before = listener->events.size();
    ads->ShowRewardedAd("");
    // The show's own event waits for the queue too.
    ads->Advance(0);
    EXPECT_EQ(listener->events.size(), before);
    context.RunFrame(kStep);
    ASSERT_EQ(listener->events.size(), before + 1);
    // Had the queue run after Update, the probe's last entry would still be the old count.
    EXPECT_EQ(probe->seen.back(), before + 1) << "delivered in the frame's first phase, before Update";
}

TEST_F(ScriptedAdManagerTest, EveryCallIsLoggedAndRecorded) {
    engine::LogCapture log;
    // Comes before the initialisation on purpose: the call is refused but must still be recorded.
    ads->ShowRewardedAd("early");
    ads->Initialize(listener, false);
    ads->Initialize(listener, true);
    RunFor(ads->Settings().loadSeconds + kStep);
    ads->ShowRewardedAd("");
    // No frame runs between the two shows, so the rewarded ad is still up and the interstitial is
    // turned down.
    ads->ShowInterstitial("leaving");

    // Refused calls are listed like the others, in the order made. An empty placement leaves the
    // space after the method name.
    EXPECT_EQ(ads->Calls(), (std::vector<std::string>{"ShowRewardedAd early", "Initialize consent=false",
                                                      "Initialize consent=true", "ShowRewardedAd ",
                                                      "ShowInterstitial leaving"}));
    EXPECT_TRUE(log.Contains("not initialised; nothing shown and nothing reported"));
    EXPECT_TRUE(log.Contains("initialise, user consent false"));
    EXPECT_TRUE(log.Contains("already initialised; the second initialisation is ignored"));
    EXPECT_FALSE(ads->HasUserConsent()) << "the first initialisation decides";
    EXPECT_TRUE(log.Contains("show a rewarded ad, placement \"\""));
    EXPECT_TRUE(log.Contains("interstitial ad display failed: another ad is on screen"));
    EXPECT_TRUE(ads->IsShowing(platform::AdFormat::Rewarded)) << "the refused show leaves the first ad alone";
}

}  // namespace

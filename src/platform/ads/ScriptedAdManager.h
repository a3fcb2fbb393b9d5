// An ad manager for tests: loads, plays and ends its ads the way the test configured it.
#pragma once

#include "platform/ads/StandInAdManager.h"

#include <string>
#include <vector>

namespace platform {

// How every ad the scripted manager shows goes (interstitials have no reward, so for them the
// reward cases only decide that the ad is watched and closed).
enum class ScriptedAdOutcome {
    // Displayed; after watchSeconds the reward, then the close.
    WatchedToEnd,
    // Loads never finish: never ready, and a show fails for want of an ad.
    NeverReady,
    // Ready, but the show fails to display.
    FailsToDisplay,
    // Displayed; closed after watchSeconds with no reward.
    ClosedBeforeReward,
    // Displayed; closed after watchSeconds, the reward rewardLagSeconds after the close.
    RewardAfterClose,
};

struct ScriptedAdSettings {
    ScriptedAdOutcome outcome = ScriptedAdOutcome::WatchedToEnd;
    float loadSeconds = 1.0f;
    float watchSeconds = 2.0f;
    float rewardLagSeconds = 0.2f;
};

class ScriptedAdManager : public StandInAdManager {
public:
    ScriptedAdManager(Device& device, engine::MainThreadQueue& queue, ScriptedAdSettings settings = {});

    // Applies to ads shown from now on.
    void SetOutcome(ScriptedAdOutcome outcome) { settings.outcome = outcome; }
    const ScriptedAdSettings& Settings() const { return settings; }

    void Initialize(std::shared_ptr<AdListener> listener, bool hasUserConsent) override;
    void ShowRewardedAd(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;

    // The calls the game made, in order: "Initialize consent=true|false", "ShowRewardedAd <placement>",
    // "ShowInterstitial <placement>".
    const std::vector<std::string>& Calls() const { return calls; }
    // The placements of the rewarded ads that reached the screen.
    const std::vector<std::string>& PresentedRewarded() const { return presentedRewarded; }

protected:
    bool CanFinishLoad(AdFormat format) const override;
    void Present(AdFormat format, const std::string& placement) override;
    void AdvanceShowing(float unscaledSeconds) override;

private:
    struct Playing {
        bool active = false;
        AdFormat format = AdFormat::Rewarded;
        ScriptedAdOutcome outcome = ScriptedAdOutcome::WatchedToEnd;
        float elapsed = 0;
        bool closed = false;
    };

    ScriptedAdSettings settings;
    Playing playing;
    std::vector<std::string> calls;
    std::vector<std::string> presentedRewarded;
};

}  // namespace platform

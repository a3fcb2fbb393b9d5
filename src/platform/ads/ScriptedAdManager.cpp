// An ad manager for tests: loads, plays and ends its ads the way the test configured it.
#include "platform/ads/ScriptedAdManager.h"

namespace platform {

ScriptedAdManager::ScriptedAdManager(Device& device, engine::MainThreadQueue& queue,
                                     ScriptedAdSettings settings)
    : StandInAdManager("Scripted ad manager", device, queue, settings.loadSeconds), settings(settings) {}

void ScriptedAdManager::Initialize(std::shared_ptr<AdListener> listener, bool hasUserConsent) {
    calls.push_back(std::string("Initialize consent=") + (hasUserConsent ? "true" : "false"));
    StandInAdManager::Initialize(std::move(listener), hasUserConsent);
}

void ScriptedAdManager::ShowRewardedAd(const std::string& placement) {
    // Recorded before the base checks anything, so refused shows are listed too.
    calls.push_back("ShowRewardedAd " + placement);
    StandInAdManager::ShowRewardedAd(placement);
}

void ScriptedAdManager::ShowInterstitial(const std::string& placement) {
    calls.push_back("ShowInterstitial " + placement);
    StandInAdManager::ShowInterstitial(placement);
}

bool ScriptedAdManager::CanFinishLoad(AdFormat format) const {
    return settings.outcome != ScriptedAdOutcome::NeverReady;
}

void ScriptedAdManager::Present(AdFormat format, const std::string& placement) {
    if (settings.outcome == ScriptedAdOutcome::FailsToDisplay) {
        DisplayFailed(format, "the scripted ad fails to display");
        return;
    }
    if (format == AdFormat::Rewarded) {
        presentedRewarded.push_back(placement);
    }
    playing = Playing{true, format, settings.outcome, 0, false};
    Displayed(format);
}

void ScriptedAdManager::AdvanceShowing(float unscaledSeconds) {
    if (!playing.active) {
        return;
    }
    playing.elapsed += unscaledSeconds;
    const bool rewarded = playing.format == AdFormat::Rewarded;
    if (!playing.closed && playing.elapsed >= settings.watchSeconds) {
        if (rewarded && playing.outcome == ScriptedAdOutcome::WatchedToEnd) {
            RewardGranted();
        }
        playing.closed = true;
        Hidden(playing.format);
        // A late reward keeps the record active after the close. With the default times the ad
        // hides at 2.0 s and the reward follows once 2.2 s have passed, in a later Advance at the
        // earliest because of the return below.
        if (!rewarded || playing.outcome != ScriptedAdOutcome::RewardAfterClose) {
            playing.active = false;
        }
        return;
    }
    if (playing.closed && playing.elapsed >= settings.watchSeconds + settings.rewardLagSeconds) {
        RewardGranted();
        playing.active = false;
    }
}

}  // namespace platform

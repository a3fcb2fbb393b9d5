// The listener handed to the ad manager: turns its events into calls of the ad wrapper.
#pragma once

#include "platform/ads/AdListener.h"

// A plain object, made once per run before the ad manager is initialised. Events arrive on the
// main thread (the manager posts them to the frame's callback queue), so they may touch scene
// objects. The reward, hidden and display-failed events drive the wrapper; the rewarded ad's
// displayed event only tells it that an ad is on screen; every other event does nothing.
class AD_Event_Listener : public platform::AdListener {
public:
    void OnRewardedAdDisplayed() override;
    void OnRewardedAdReceivedReward() override;
    void OnRewardedAdDisplayFailed(const std::string& reason) override;
    void OnRewardedAdHidden() override;
    void OnInterstitialDisplayFailed(const std::string& reason) override;
    void OnInterstitialHidden() override;
};

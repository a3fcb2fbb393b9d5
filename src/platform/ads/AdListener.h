// What an ad manager reports about its advertisements; every event has a do-nothing default.
#pragma once

#include <string>

namespace platform {

// The manager calls these on the main thread only: a manager whose SDK reports from its own
// threads posts the calls to the frame's callback queue first. A listener overrides the events
// it acts on; the rest (loads, displays, clicks, revenue) stay no-ops.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnInitialized() {}

    virtual void OnRewardedAdLoaded() {}
    virtual void OnRewardedAdLoadFailed(const std::string& reason) {}
    virtual void OnRewardedAdDisplayed() {}
    virtual void OnRewardedAdDisplayFailed(const std::string& reason) {}
    virtual void OnRewardedAdClicked() {}
    virtual void OnRewardedAdReceivedReward() {}
    virtual void OnRewardedAdHidden() {}
    virtual void OnRewardedAdRevenuePaid() {}

    virtual void OnInterstitialLoaded() {}
    virtual void OnInterstitialLoadFailed(const std::string& reason) {}
    virtual void OnInterstitialDisplayed() {}
    virtual void OnInterstitialDisplayFailed(const std::string& reason) {}
    virtual void OnInterstitialClicked() {}
    virtual void OnInterstitialHidden() {}
    virtual void OnInterstitialRevenuePaid() {}
};

}  // namespace platform

// The advertisement SDK as the game uses it: initialise, ready queries, show calls, listener events.
#pragma once

#include "platform/ads/AdListener.h"

#include <memory>
#include <string>

namespace platform {

// The manager loads and reloads both formats by itself once initialised and reports through the
// listener; the game only asks whether an ad is ready and asks to show one.
class AdManager {
public:
    virtual ~AdManager() = default;

    // Once per run. hasUserConsent says whether personalised advertising is allowed.
    virtual void Initialize(std::shared_ptr<AdListener> listener, bool hasUserConsent) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // Once per frame, before the frame's callbacks run, with the frame's unscaled seconds: loads
    // and what is on screen advance on real time, so a paused game still sees its ad end.
    virtual void Advance(float unscaledSeconds) = 0;
};

}  // namespace platform

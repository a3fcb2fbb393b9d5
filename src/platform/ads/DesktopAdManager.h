// The desktop ad manager: a countdown "advertisement" on screen, or a silent one without a window.
#pragma once

#include "engine/core/Ref.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/StandInAdManager.h"

namespace platform {

struct DesktopAdSettings {
    // With a window the ad is drawn and the player closes it; without one (headless runs) it plays
    // unseen for its length and closes itself, so flows that wait for the close still finish.
    bool windowed = false;
    float loadSeconds = 2.0f;
    // A rewarded ad grants its reward when its countdown ends; closing it earlier forfeits it.
    float rewardedSeconds = 5.0f;
    // An interstitial offers its close button when its countdown ends.
    float interstitialSeconds = 3.0f;
};

class DesktopAdManager : public StandInAdManager {
public:
    DesktopAdManager(Device& device, engine::MainThreadQueue& queue, DesktopAdSettings settings = {});
    ~DesktopAdManager() override;

    // The overlay of the ad on screen; null when none is (and always without a window).
    AdOverlay* Overlay() const { return overlay.Get(); }

protected:
    void Present(AdFormat format, const std::string& placement) override;
    void AdvanceShowing(float unscaledSeconds) override;

private:
    void End();

    DesktopAdSettings settings;
    bool showing = false;
    AdFormat format = AdFormat::Rewarded;
    float remaining = 0;
    bool rewarded = false;
    engine::Ref<AdOverlay> overlay;
};

}  // namespace platform

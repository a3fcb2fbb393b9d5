// The desktop ad manager: a countdown "advertisement" on screen, or a silent one without a window.
#include "platform/ads/DesktopAdManager.h"

#include "engine/core/Context.h"

namespace platform {

DesktopAdManager::DesktopAdManager(Device& device, engine::MainThreadQueue& queue, DesktopAdSettings settings)
    : StandInAdManager("Desktop ad manager", device, queue, settings.loadSeconds), settings(settings) {}

DesktopAdManager::~DesktopAdManager() {
    // The manager goes with its context, which takes the overlay's scene down itself; only an
    // overlay outliving its manager in a live context is removed here.
    if (engine::Context::HasCurrent()) {
        if (AdOverlay* open = overlay.Get()) {
            open->Close();
        }
    }
}

void DesktopAdManager::Present(AdFormat shown, const std::string& placement) {
    format = shown;
    showing = true;
    rewarded = false;
    remaining = shown == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    if (settings.windowed) {
        AdOverlay* opened = AdOverlay::Open(shown, placement);
        opened->ShowRemaining(remaining);
        // A rewarded ad may be given up at any time; an interstitial only once it has run.
        opened->SetCloseAvailable(shown == AdFormat::Rewarded);
        overlay = opened;
        Note("the ad is on screen for " + std::to_string(remaining) + " s");
    } else {
        Note("no window: the ad plays unseen for " + std::to_string(remaining) + " s and closes itself");
    }
    Displayed(shown);
}

void DesktopAdManager::AdvanceShowing(float unscaledSeconds) {
    if (!showing) {
        return;
    }
    AdOverlay* open = overlay.Get();
    if (settings.windowed && open == nullptr) {
        // Something destroyed the overlay (the run is ending): the ad is over as if closed.
        Note("the ad's overlay is gone; the ad counts as closed");
        End();
        return;
    }
    if (open != nullptr && open->CloseRequested()) {
        Note(rewarded || format == AdFormat::Interstitial ? "closed by the player"
                                                          : "closed by the player before the reward");
        End();
        return;
    }
    const bool wasRunning = remaining > 0;
    remaining -= unscaledSeconds;
    if (open != nullptr) {
        open->ShowRemaining(remaining);
    }
    if (!wasRunning || remaining > 0) {
        return;
    }
    if (format == AdFormat::Rewarded) {
        rewarded = true;
        RewardGranted();
    }
    if (open != nullptr) {
        open->SetCloseAvailable(true);
    } else {
        End();
    }
}

void DesktopAdManager::End() {
    showing = false;
    if (AdOverlay* open = overlay.Get()) {
        open->Close();
    }
    overlay.Reset();
    Hidden(format);
}

}  // namespace platform

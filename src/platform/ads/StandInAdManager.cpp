// The part both ad manager stand-ins share: initialisation, timed loads, show gating and events.
#include "platform/ads/StandInAdManager.h"

#include "engine/core/Log.h"

#include <utility>

namespace platform {
namespace {

// Runs one small state machine per ad format: loading, ready, showing, then loading again.
// Initialize starts both loads, Advance adds time to them and then moves the running ad on through
// AdvanceShowing, and Show checks its conditions before handing over to Present. The derived class
// reports back through Displayed, RewardGranted, Hidden and DisplayFailed; Hidden or DisplayFailed
// must come in the end, because they take the slot out of Showing. Listener events go through the
// callback queue instead of being called directly.
constexpr AdFormat kFormats[] = {AdFormat::Rewarded, AdFormat::Interstitial};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

StandInAdManager::StandInAdManager(std::string logName, Device& device, engine::MainThreadQueue& queue,
                                   float loadSeconds)
    : logName(std::move(logName)), device(device), queue(queue), loadSeconds(loadSeconds) {}

void StandInAdManager::Note(const std::string& line) const {
    engine::Log::Info(logName + ": " + line);
}

void StandInAdManager::Initialize(std::shared_ptr<AdListener> newListener, bool hasUserConsent) {
    Note(std::string("initialise, user consent ") + (hasUserConsent ? "true" : "false"));
    if (IsInitialized()) {
        Note("already initialised; the second initialisation is ignored");
        return;
    }
    if (!newListener) {
        engine::Log::Error(logName + ": initialised without a listener; it stays uninitialised");
        return;
    }
    listener = std::move(newListener);
    consent = hasUserConsent;
    // Posted before the loads start, so it is queued ahead of every loaded event.
    Post([](AdListener& target) { target.OnInitialized(); });
    for (AdFormat format : kFormats) {
        StartLoad(format);
    }
}

void StandInAdManager::StartLoad(AdFormat format) {
    FormatSlot& slot = Slot(format);
    slot.state = State::Loading;
    slot.loaded = 0;
    Note("loading " + std::string(AnAdOf(format)));
}

void StandInAdManager::Advance(float unscaledSeconds) {
    // A load needs the network: without it the time spent does not count.
    const bool online = device.InternetReachability() != NetworkReachability::NotReachable;
    for (AdFormat format : kFormats) {
        FormatSlot& slot = Slot(format);
        // A skipped load is paused, not reset: one that stood at 1.5 s when the network went
        // continues from 1.5 s.
        if (slot.state != State::Loading || !online || !CanFinishLoad(format)) {
            continue;
        }
        slot.loaded += unscaledSeconds;
        if (slot.loaded >= loadSeconds) {
            slot.state = State::Ready;
            Note(std::string(AdFormatName(format)) + " ad loaded");
            if (format == AdFormat::Rewarded) {
                Post([](AdListener& target) { target.OnRewardedAdLoaded(); });
            } else {
                Post([](AdListener& target) { target.OnInterstitialLoaded(); });
            }
        }
    }
    // Runs after the loads, so an ad that hides in this step starts its next load at zero and
    // gains time only from the next Advance.
    AdvanceShowing(unscaledSeconds);
}

void StandInAdManager::Show(AdFormat format, const std::string& placement) {
    Note("show " + std::string(AnAdOf(format)) + ", placement " + Quoted(placement));
    // The first two refusals send no event, so a caller waiting for one gets nothing; the later
    // two report a display failure.
    if (!IsInitialized()) {
        Note("not initialised; nothing shown and nothing reported");
        return;
    }
    if (device.InternetReachability() == NetworkReachability::NotReachable) {
        Note("no network; nothing shown and nothing reported");
        return;
    }
    // Both formats are checked, the requested one included, because only one ad may be on screen
    // at a time.
    for (AdFormat other : kFormats) {
        if (Slot(other).state == State::Showing) {
            RejectShow(format, "another ad is on screen");
            return;
        }
    }
    FormatSlot& slot = Slot(format);
    if (slot.state != State::Ready) {
        // The failed show does not disturb the load already under way.
        RejectShow(format, "no ad is loaded");
        return;
    }
    // Set before Present, which may call DisplayFailed at once and put the slot back to Loading.
    // Set afterwards, it would overwrite that with Showing and block every later show.
    slot.state = State::Showing;
    Present(format, placement);
}

void StandInAdManager::Displayed(AdFormat format) {
    Note(std::string(AdFormatName(format)) + " ad displayed");
    if (format == AdFormat::Rewarded) {
        Post([](AdListener& target) { target.OnRewardedAdDisplayed(); });
    } else {
        Post([](AdListener& target) { target.OnInterstitialDisplayed(); });
    }
}

// Leaves the slot alone, so the reward may come before or after Hidden.
void StandInAdManager::RewardGranted() {
    Note("rewarded ad granted its reward");
    Post([](AdListener& target) { target.OnRewardedAdReceivedReward(); });
}

void StandInAdManager::Hidden(AdFormat format) {
    Note(std::string(AdFormatName(format)) + " ad hidden");
    if (format == AdFormat::Rewarded) {
        Post([](AdListener& target) { target.OnRewardedAdHidden(); });
    } else {
        Post([](AdListener& target) { target.OnInterstitialHidden(); });
    }
    StartLoad(format);
}

void StandInAdManager::DisplayFailed(AdFormat format, const std::string& reason) {
    RejectShow(format, reason);
    // Unlike a plain rejection, this show had already taken the loaded ad, so the slot needs a new
    // load.
    StartLoad(format);
}

void StandInAdManager::RejectShow(AdFormat format, const std::string& reason) {
    Note(std::string(AdFormatName(format)) + " ad display failed: " + reason);
    if (format == AdFormat::Rewarded) {
        // The reason is captured by value because the event runs later, when the caller's string
        // may be gone.
        Post([reason](AdListener& target) { target.OnRewardedAdDisplayFailed(reason); });
    } else {
        Post([reason](AdListener& target) { target.OnInterstitialDisplayFailed(reason); });
    }
}

void StandInAdManager::Post(std::function<void(AdListener&)> event) {
    // Captures the listener instead of the manager, so a queued event keeps its target alive and
    // does not need the manager to exist when it runs.
    queue.Post([target = listener, event = std::move(event)] {
        if (target) {
            event(*target);
        }
    });
}

}  // namespace platform

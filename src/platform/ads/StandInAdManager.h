// The part both ad manager stand-ins share: initialisation, timed loads, show gating and events.
#pragma once

#include "engine/core/MainThreadQueue.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdManager.h"
#include "platform/device/Device.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// Stands in for a mediation SDK. After Initialize each format loads for loadSeconds of real time
// while the device has a connection, then is ready until it is shown; once the shown ad has ended
// the next one loads. Events go through the frame's callback queue, as an SDK's would from its
// own threads. Without a connection a show does nothing at all. Every call is logged.
class StandInAdManager : public AdManager {
public:
    StandInAdManager(std::string logName, Device& device, engine::MainThreadQueue& queue, float loadSeconds);

    void Initialize(std::shared_ptr<AdListener> listener, bool hasUserConsent) override;
    bool IsInitialized() const override { return listener != nullptr; }
    bool IsRewardedAdReady() const override { return IsReady(AdFormat::Rewarded); }
    void ShowRewardedAd(const std::string& placement) override { Show(AdFormat::Rewarded, placement); }
    bool IsInterstitialReady() const override { return IsReady(AdFormat::Interstitial); }
    void ShowInterstitial(const std::string& placement) override { Show(AdFormat::Interstitial, placement); }
    void Advance(float unscaledSeconds) override;

    bool HasUserConsent() const { return consent; }
    // The format on screen, if one is.
    bool IsShowing(AdFormat format) const { return Slot(format).state == State::Showing; }

protected:
    // A load that can never finish leaves the format not ready for good.
    virtual bool CanFinishLoad(AdFormat format) const { return true; }
    // The ad is now on screen (the slot is marked showing); the implementation reports its course
    // through the helpers below and ends it with Hidden or DisplayFailed.
    virtual void Present(AdFormat format, const std::string& placement) = 0;
    // What is on screen advances; called after the loads, every frame.
    virtual void AdvanceShowing(float unscaledSeconds) {}

    void Displayed(AdFormat format);
    void RewardGranted();
    void Hidden(AdFormat format);
    // Ends the ad on screen with a failure; the next one loads.
    void DisplayFailed(AdFormat format, const std::string& reason);

    void Note(const std::string& line) const;

private:
    enum class State { Uninitialized, Loading, Ready, Showing };
    struct FormatSlot {
        State state = State::Uninitialized;
        float loaded = 0;
    };

    bool IsReady(AdFormat format) const { return Slot(format).state == State::Ready; }
    void Show(AdFormat format, const std::string& placement);
    // Reports a show that could not start; nothing changes state.
    void RejectShow(AdFormat format, const std::string& reason);
    void StartLoad(AdFormat format);
    void Post(std::function<void(AdListener&)> event);
    FormatSlot& Slot(AdFormat format) { return slots[static_cast<size_t>(format)]; }
    const FormatSlot& Slot(AdFormat format) const { return slots[static_cast<size_t>(format)]; }

    std::string logName;
    Device& device;
    engine::MainThreadQueue& queue;
    float loadSeconds;
    std::shared_ptr<AdListener> listener;
    bool consent = false;
    std::array<FormatSlot, 2> slots;
};

}  // namespace platform

// The advertisement wrapper: every ad the game shows goes through it and reports to one callback.
#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/AD_CALL_BACK_STATE.h"

#include <functional>
#include <string>

namespace platform {
class AdManager;
}

// One per run, on a scene object "AD_Script" that survives scene loads, reached through i(). It
// forwards to the context's ad manager (platform::AdManagerSystem) and turns the listener's events
// into AD_CALL_BACK_STATE outcomes for the handler in the single callback slot.
class AD_Script : public engine::Behaviour {
public:
    using AD_ReceiveDelegate = std::function<void(AD_CALL_BACK_STATE)>;

    // Seconds between a rewarded ad's close and its report: the SDK may deliver the reward event
    // just after the close event, and it must still count.
    static constexpr float Reward_Report_Delay = 0.5f;

    static AD_Script& i();
    // The instance if one exists in this context, without making one.
    static AD_Script* Find();

    // The handler of the current request. Each caller stores its own here right before it shows an
    // ad; there is one slot, so the last caller wins.
    AD_ReceiveDelegate AD_Receive_Delegate;
    // The current rewarded ad has granted its reward.
    bool _isReward = false;

    bool Reward_Request_IsLoad() const;
    // The manager loads by itself; callers still ask at their usual moments.
    void Reward_Request_Loading() {}
    void Reward_Show();
    bool Interstitial_Request_IsLoad() const;
    void Interstitial_Request_Loading() {}
    // Without a connection no interstitial is asked for, and AD_END follows in the next frame.
    void Interstitial_Show();
    // From a show that the manager took until the ad's end is reported.
    bool Ad_On_Screen() const {
        return Reward_Requested || Reward_On_Screen || Reward_Report_Pending || Interstitial_On_Screen;
    }

    void OnRewardAdDisplayed();
    // Counts while the ad is on screen or its report is still waiting; a reward that comes later
    // would otherwise pay out on the next ad.
    void OnRewardAdReceivedReward();
    void OnRewardAdFullScreenContentClosed();
    void OnInterAdFullScreenContentClosed();
    // Both formats: the ad could not be shown. A rewarded failure while a rewarded ad is on screen
    // belongs to a show that never started; the ad on screen reports for the request.
    void OnRewardAdFailedToDisplay();
    void OnInterAdFailedToDisplay();

    // The main menu's one initialisation per run: makes the listener and initialises the manager
    // with the consent flag. Does nothing once the game manager's isInitAds is set.
    static void Init_Ad_Manager(bool hasUserConsent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Coroutine Reward_Report(AD_Script* self);
    static platform::AdManager* Manager();
    void Report(AD_CALL_BACK_STATE state);

    bool Reward_Requested = false;
    bool Reward_On_Screen = false;
    bool Reward_Report_Pending = false;
    bool Interstitial_On_Screen = false;
};

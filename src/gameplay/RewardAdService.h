// What the stage needs from the advertisement layer: rewarded readiness and show, the grenade
// offer panel, the failure notice, and the interstitial shown when the stage is left.
#pragma once

#include "gameplay/AD_CALL_BACK_STATE.h"
#include "gameplay/AD_WATCH_TYPE.h"

#include <functional>

// The stage talks to advertisements only through this, so the grenade flow is testable before the
// ad wrapper exists and stays the same once it does. The answers of the offer panel come back as
// calls of GAMEPLAY_Script::Grenade_Ad_Start (accepted) and Grenade_Ad_Resume (declined).
class RewardAdService {
public:
    using AD_ReceiveDelegate = std::function<void(AD_CALL_BACK_STATE)>;

    virtual ~RewardAdService() = default;

    // A rewarded advertisement is loaded and can be shown now.
    virtual bool Reward_Request_IsLoad() = 0;
    // Puts the handler in the one callback slot and shows a rewarded advertisement. The handler
    // gets REWORD_OK (when earned) and then AD_END once it closes, or AD_FAIL.
    virtual void Reward_Show(AD_ReceiveDelegate AD_Receive_Delegate) = 0;
    // Opens the watch-an-advertisement offer panel.
    virtual void Ad_Watch_Panel_View(AD_WATCH_TYPE Ad_Watch_Type) = 0;
    // Opens the "the advertisement could not be shown" notice.
    virtual void AD_FAIL_Panel_View() = 0;
    // An interstitial is loaded and can be shown now.
    virtual bool Interstitial_Request_IsLoad() = 0;
    // Puts the handler in the callback slot and shows an interstitial; the handler gets AD_END
    // once it closes (or could not be shown).
    virtual void Interstitial_Show(AD_ReceiveDelegate AD_Receive_Delegate) = 0;
    // An advertisement asked for is on screen or has not reported its end yet; the back key is
    // the advertisement's then, not the panel's under it.
    virtual bool Ad_On_Screen() = 0;
    // The watch-an-advertisement offer panel is open; it answers the back key itself.
    virtual bool Ad_Watch_Panel_Open() = 0;
};

// The stage's rewarded-advertisement seam served by the ad wrapper and its panels.
#pragma once

#include "gameplay/RewardAdService.h"

// Give one to GAMEPLAY_Script::Reward_Ad_Service when the stage is built; the grenade offer, the
// revive and the interstitial then run through AD_Script, the watch panel and the failure notice.
class AD_Reward_Ad_Service : public RewardAdService {
public:
    bool Reward_Request_IsLoad() override;
    void Reward_Show(AD_ReceiveDelegate AD_Receive_Delegate) override;
    void Ad_Watch_Panel_View(AD_WATCH_TYPE Ad_Watch_Type) override;
    void AD_FAIL_Panel_View() override;
    bool Interstitial_Request_IsLoad() override;
    void Interstitial_Show(AD_ReceiveDelegate AD_Receive_Delegate) override;
    bool Ad_On_Screen() override;
    bool Ad_Watch_Panel_Open() override;
};

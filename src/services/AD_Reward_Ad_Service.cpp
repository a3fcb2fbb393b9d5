// The stage's rewarded-advertisement seam served by the ad wrapper and its panels.
#include "services/AD_Reward_Ad_Service.h"

#include "services/AD_FAIL_Panel_Script.h"
#include "services/AD_Script.h"
#include "services/AD_WATCH_Panel_Script.h"

#include <utility>

// Passes the stage's ad calls on to the shared AD_Script and the two panels and keeps no state of
// its own. Both show calls fill the same callback slot, so a later show replaces the handler of an
// earlier one.
bool AD_Reward_Ad_Service::Reward_Request_IsLoad() {
    return AD_Script::i().Reward_Request_IsLoad();
}

void AD_Reward_Ad_Service::Reward_Show(AD_ReceiveDelegate AD_Receive_Delegate) {
    AD_Script& ads = AD_Script::i();
    ads.AD_Receive_Delegate = std::move(AD_Receive_Delegate);
    // Without a network this returns with no report, whereas Interstitial_Show still reports
    // AD_END.
    ads.Reward_Show();
}

void AD_Reward_Ad_Service::Ad_Watch_Panel_View(AD_WATCH_TYPE Ad_Watch_Type) {
    AD_WATCH_Panel_Script::Ad_Watch_Panel_View(Ad_Watch_Type);
}

void AD_Reward_Ad_Service::AD_FAIL_Panel_View() {
    AD_FAIL_Panel_Script::AD_FAIL_Panel_Panel_View();
}

bool AD_Reward_Ad_Service::Interstitial_Request_IsLoad() {
    return AD_Script::i().Interstitial_Request_IsLoad();
}

void AD_Reward_Ad_Service::Interstitial_Show(AD_ReceiveDelegate AD_Receive_Delegate) {
    AD_Script& ads = AD_Script::i();
    ads.AD_Receive_Delegate = std::move(AD_Receive_Delegate);
    ads.Interstitial_Show();
}

bool AD_Reward_Ad_Service::Ad_On_Screen() {
    // Find() is used because i() would create the wrapper just to answer; no instance means no ad.
    const AD_Script* ads = AD_Script::Find();
    return ads != nullptr && ads->Ad_On_Screen();
}

bool AD_Reward_Ad_Service::Ad_Watch_Panel_Open() {
    return AD_WATCH_Panel_Script::Open_Panel() != nullptr;
}

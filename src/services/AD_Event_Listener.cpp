// The listener handed to the ad manager: turns its events into calls of the ad wrapper.
#include "services/AD_Event_Listener.h"

#include "services/AD_Script.h"

void AD_Event_Listener::OnRewardedAdDisplayed() {
    AD_Script::i().OnRewardAdDisplayed();
}

void AD_Event_Listener::OnRewardedAdReceivedReward() {
    AD_Script::i().OnRewardAdReceivedReward();
}

void AD_Event_Listener::OnRewardedAdDisplayFailed(const std::string& reason) {
    AD_Script::i().OnRewardAdFailedToDisplay();
}

void AD_Event_Listener::OnRewardedAdHidden() {
    AD_Script::i().OnRewardAdFullScreenContentClosed();
}

void AD_Event_Listener::OnInterstitialDisplayFailed(const std::string& reason) {
    AD_Script::i().OnInterAdFailedToDisplay();
}

void AD_Event_Listener::OnInterstitialHidden() {
    AD_Script::i().OnInterAdFullScreenContentClosed();
}

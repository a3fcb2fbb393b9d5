// A rewarded-advertisement layer for tests: readiness as set, requests recorded, outcomes reported
// when the test says.
#pragma once

#include "gameplay/RewardAdService.h"

#include <utility>
#include <vector>

class ScriptedRewardAdService : public RewardAdService {
public:
    bool loaded = true;
    std::vector<AD_WATCH_TYPE> offers;
    int shows = 0;
    int failPanels = 0;
    bool interstitialLoaded = false;
    int interstitialShows = 0;
    // From a show until its end (or failure) is reported.
    bool onScreen = false;
    bool watchPanelOpen = false;

    bool Reward_Request_IsLoad() override { return loaded; }
    void Reward_Show(AD_ReceiveDelegate AD_Receive_Delegate) override {
        ++shows;
        onScreen = true;
        handler = std::move(AD_Receive_Delegate);
    }
    void Ad_Watch_Panel_View(AD_WATCH_TYPE Ad_Watch_Type) override { offers.push_back(Ad_Watch_Type); }
    void AD_FAIL_Panel_View() override { ++failPanels; }
    bool Interstitial_Request_IsLoad() override { return interstitialLoaded; }
    bool Ad_On_Screen() override { return onScreen; }
    bool Ad_Watch_Panel_Open() override { return watchPanelOpen; }
    void Interstitial_Show(AD_ReceiveDelegate AD_Receive_Delegate) override {
        ++interstitialShows;
        onScreen = true;
        handler = std::move(AD_Receive_Delegate);
    }

    // Reports an outcome to the handler of the last show; false when nothing was shown.
    bool Report(AD_CALL_BACK_STATE outcome) {
        if (!handler) {
            return false;
        }
        if (outcome != AD_CALL_BACK_STATE::REWORD_OK) {
            onScreen = false;
        }
        handler(outcome);
        return true;
    }
    // What a watched advertisement reports: the reward, then the close.
    bool Watch_To_End() {
        return Report(AD_CALL_BACK_STATE::REWORD_OK) && Report(AD_CALL_BACK_STATE::AD_END);
    }

private:
    AD_ReceiveDelegate handler;
};

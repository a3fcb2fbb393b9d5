// The advertisement wrapper: the single instance, the forwarding calls and the outcome reports.
#include "services/AD_Script.h"

#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdManagerSystem.h"
#include "services/AD_Event_Listener.h"

#include <memory>
#include <utility>

namespace {

// Kept by the context, so a new run (or test) never sees a handle of an earlier one.
struct InstanceSlot : engine::FrameSystem {
    engine::Ref<AD_Script> instance;
};

engine::Ref<AD_Script>& Instance() {
    return engine::Context::Current().System<InstanceSlot>().instance;
}

const char* StateName(AD_CALL_BACK_STATE state) {
    switch (state) {
        case AD_CALL_BACK_STATE::REWORD_OK:
            return "REWORD_OK";
        case AD_CALL_BACK_STATE::AD_FAIL:
            return "AD_FAIL";
        case AD_CALL_BACK_STATE::AD_END:
            return "AD_END";
    }
    return "?";
}

AD_Script* Known() {
    return Instance().Get();
}

AD_Script* SearchScene(const engine::Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (object->IsBeingDestroyed()) {
            continue;
        }
        if (auto* found = object->GetComponent<AD_Script>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

AD_Script* AD_Script::Find() {
    if (AD_Script* known = Known()) {
        return known;
    }
    engine::SceneManager& scenes = engine::Context::Current().scenes;
    AD_Script* found = SearchScene(scenes.persistent());
    if (found == nullptr) {
        found = SearchScene(scenes.active());
    }
    if (found != nullptr) {
        Instance() = found;
    }
    return found;
}

AD_Script& AD_Script::i() {
    if (AD_Script* found = Find()) {
        return *found;
    }
    engine::GameObject* holder = engine::GameObject::Create("AD_Script");
    AD_Script* made = holder->AddComponent<AD_Script>();
    // Known before Awake, which a template under construction runs only later.
    Instance() = made;
    engine::DontDestroyOnLoad(holder);
    return *made;
}

void AD_Script::Awake() {
    if (AD_Script* first = Known(); first != nullptr && first != this) {
        engine::Log::Warning("a second AD_Script removes itself; the first one stays");
        engine::Destroy(&gameObject());
        return;
    }
    Instance() = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AD_Script::OnDestroy() {
    if (Known() == this) {
        Instance().Reset();
    }
}

platform::AdManager* AD_Script::Manager() {
    platform::AdManager* manager = platform::AdManagerSystem::Find();
    if (manager == nullptr) {
        engine::Log::Warning("AD_Script: no ad manager in this run");
    }
    return manager;
}

bool AD_Script::Reward_Request_IsLoad() const {
    platform::AdManager* manager = platform::AdManagerSystem::Find();
    return manager != nullptr && manager->IsRewardedAdReady();
}

bool AD_Script::Interstitial_Request_IsLoad() const {
    platform::AdManager* manager = platform::AdManagerSystem::Find();
    return manager != nullptr && manager->IsInterstitialReady();
}

void AD_Script::Reward_Show() {
    Link_Script& link = Link_Script::i();
    if (!link.Network_Connect_Check()) {
        engine::Log::Info("AD_Script: no network; no rewarded ad and no report");
        return;
    }
    platform::AdManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    if (manager->IsRewardedAdReady()) {
        link.Loading_Rotation_Panel_View();
        Reward_Requested = true;
    }
    manager->ShowRewardedAd("");
}

void AD_Script::Interstitial_Show() {
    // The manager shows nothing and reports nothing without a connection, and the stage waits for
    // the close before it moves on; so the end is reported here, from the next frame's callbacks
    // as an ad's events come, once the caller has set up its wait.
    if (!Link_Script::i().Network_Connect_Check()) {
        engine::Log::Info("AD_Script: no network; no interstitial, its end is reported");
        engine::Ref<AD_Script> self(this);
        engine::Context::Current().callbacks.Post([self] {
            if (AD_Script* ads = self.Get()) {
                ads->OnInterAdFullScreenContentClosed();
            }
        });
        return;
    }
    if (platform::AdManager* manager = Manager()) {
        Interstitial_On_Screen = manager->IsInterstitialReady();
        manager->ShowInterstitial("");
    }
}

void AD_Script::OnRewardAdDisplayed() {
    Reward_Requested = false;
    Reward_On_Screen = true;
}

void AD_Script::OnRewardAdReceivedReward() {
    if (!Reward_On_Screen && !Reward_Report_Pending) {
        engine::Log::Info("AD_Script: a reward came after its ad was reported; it is not counted");
        return;
    }
    _isReward = true;
}

void AD_Script::OnRewardAdFullScreenContentClosed() {
    Reward_On_Screen = false;
    Reward_Report_Pending = true;
    StartCoroutine(Reward_Report(this));
}

engine::Coroutine AD_Script::Reward_Report(AD_Script* self) {
    co_await engine::Wait(Reward_Report_Delay);
    self->Reward_Report_Pending = false;
    // Both reports go to the handler in the slot now, even if REWORD_OK's handler refills it.
    const AD_ReceiveDelegate handler = self->AD_Receive_Delegate;
    if (self->_isReward) {
        engine::Log::Info("AD_Script: report REWORD_OK");
        if (handler) {
            handler(AD_CALL_BACK_STATE::REWORD_OK);
        }
    }
    engine::Log::Info("AD_Script: report AD_END");
    if (handler) {
        handler(AD_CALL_BACK_STATE::AD_END);
    }
    self->_isReward = false;
    Link_Script::i().Loading_Rotation_Panel_Off();
}

void AD_Script::OnInterAdFullScreenContentClosed() {
    Interstitial_On_Screen = false;
    Report(AD_CALL_BACK_STATE::AD_END);
}

void AD_Script::OnRewardAdFailedToDisplay() {
    if (Reward_On_Screen) {
        engine::Log::Info(
            "AD_Script: a second rewarded ad was refused while one plays; the one on screen reports");
        return;
    }
    _isReward = false;
    Reward_Requested = false;
    Link_Script::i().Loading_Rotation_Panel_Off();
    // Reported so that a caller waiting for the ad (a paused stage, a quest's watching flag) is
    // released and the failure notice can open; AD_END closes the request as for any ad.
    Report(AD_CALL_BACK_STATE::AD_FAIL);
    Report(AD_CALL_BACK_STATE::AD_END);
}

void AD_Script::OnInterAdFailedToDisplay() {
    Interstitial_On_Screen = false;
    // The stage leaves its advertisement state only on a report.
    Report(AD_CALL_BACK_STATE::AD_END);
}

void AD_Script::Report(AD_CALL_BACK_STATE state) {
    engine::Log::Info(std::string("AD_Script: report ") + StateName(state));
    // A copy: the handler may store another one in the slot while it runs.
    if (const AD_ReceiveDelegate handler = AD_Receive_Delegate) {
        handler(state);
    }
}

void AD_Script::Init_Ad_Manager(bool hasUserConsent) {
    Link_Script& link = Link_Script::i();
    if (link.isInitAds) {
        return;
    }
    platform::AdManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    link.isInitAds = true;
    manager->Initialize(std::make_shared<AD_Event_Listener>(), hasUserConsent);
}

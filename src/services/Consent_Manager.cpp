// The consent manager: the start-of-run consent request, the form on demand and the ad start.
#include "services/Consent_Manager.h"

#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "platform/consent/ConsentSdk.h"
#include "platform/consent/ConsentSdkSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "services/AD_Script.h"

#include <utility>

namespace {

using platform::ConsentStatus;

// Kept by the context, so a new run (or test) never sees a handle of an earlier one.
struct InstanceSlot : engine::FrameSystem {
    engine::Ref<Consent_Manager> instance;
};

// Looks the slot up in the current context on each call, so a reference taken from it should not
// be kept across a change of context.
engine::Ref<Consent_Manager>& Slot() {
    return engine::Context::Current().System<InstanceSlot>().instance;
}

// Objects already marked for destruction are passed over, so a duplicate that Awake has told to
// remove itself is not picked up again.
Consent_Manager* SearchScene(const engine::Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (object->IsBeingDestroyed()) {
            continue;
        }
        if (auto* found = object->GetComponent<Consent_Manager>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The remembered handle is tried first. If it is empty, the persistent scene is searched before
// the active one, and a hit is remembered so that later calls skip the search.
Consent_Manager* Consent_Manager::Find() {
    if (Consent_Manager* known = Slot().Get()) {
        return known;
    }
    engine::SceneManager& scenes = engine::Context::Current().scenes;
    Consent_Manager* found = SearchScene(scenes.persistent());
    if (found == nullptr) {
        found = SearchScene(scenes.active());
    }
    if (found != nullptr) {
        Slot() = found;
    }
    return found;
}

Consent_Manager& Consent_Manager::Instance() {
    if (Consent_Manager* found = Find()) {
        return *found;
    }
    engine::GameObject* holder = engine::GameObject::Create("Consent_Manager");
    Consent_Manager* made = holder->AddComponent<Consent_Manager>();
    Slot() = made;
    engine::DontDestroyOnLoad(holder);
    return *made;
}

void Consent_Manager::Awake() {
    // The slot may already hold this very object, since Find stores whatever it meets in a scene;
    // only a different live instance makes this one step down.
    if (Consent_Manager* first = Slot().Get(); first != nullptr && first != this) {
        engine::Log::Warning("a second Consent_Manager removes itself; the first one stays");
        engine::Destroy(&gameObject());
        return;
    }
    Slot() = this;
    engine::DontDestroyOnLoad(&gameObject());
}

platform::ConsentSdk* Consent_Manager::Sdk() {
    return platform::ConsentSdkSystem::Find();
}

void Consent_Manager::Complete(bool isEU, bool result) {
    // isEU follows every step; only the first completion reaches the caller.
    _isEU = isEU;
    if (mComplete) {
        return;
    }
    mComplete = true;
    // The callback leaves the member before it runs, so a callback that starts another request can
    // store its own without having it cleared here.
    Callback callback = std::move(mCallback);
    mCallback = nullptr;
    if (callback) {
        callback(result);
    }
}

void Consent_Manager::ShowPrivacyOptions(Callback callback) {
    mComplete = false;
    mLoad = false;
    // Stored before the SDK is asked, so that Complete finds the callback however early the answer
    // arrives.
    mCallback = std::move(callback);
    platform::ConsentSdk* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Error("consent: no consent SDK; advertising stays off in this run");
        Complete(false, false);
        return;
    }
    const engine::Ref<Consent_Manager> self(this);
    sdk->RequestConsentInfoUpdate(false, [self](std::string error) {
        if (self) {
            self->OnConsentInfoUpdated(error);
        }
    });
    // The status kept from an earlier run may already decide the request.
    const ConsentStatus known = sdk->Status();
    // A kept NotRequired completes with true and isEU false; a kept Obtained also needs
    // CanRequestAds. With any other status the caller waits for OnConsentInfoUpdated, whose later
    // Complete then changes only _isEU if the request was already decided here.
    if (known == ConsentStatus::NotRequired) {
        Complete(false, true);
    } else if (known == ConsentStatus::Obtained && sdk->CanRequestAds()) {
        Complete(true, true);
    }
}

void Consent_Manager::OnConsentInfoUpdated(const std::string& consentError) {
    platform::ConsentSdk* sdk = Sdk();
    if (sdk == nullptr) {
        return;
    }
    const ConsentStatus status = sdk->Status();
    // The error is tested before the status, so a failed update reports false even when the SDK
    // still holds Obtained. If ShowPrivacyOptions has already completed with true from the kept
    // status, that first answer stands.
    if (!consentError.empty() || status == ConsentStatus::Unknown) {
        if (!consentError.empty()) {
            engine::Log::Error("consent: information update failed: " + consentError);
        }
        Complete(false, false);
        return;
    }
    if (status == ConsentStatus::NotRequired) {
        Complete(false, true);
        return;
    }
    if (status == ConsentStatus::Obtained) {
        Complete(true, true);
        return;
    }
    if (mLoad || mComplete) {
        mLoad = true;
        return;
    }
    // While this is set, Show returns at once, so the form on demand cannot be loaded on top of
    // this one.
    mLoad = true;
    const engine::Ref<Consent_Manager> self(this);
    sdk->LoadAndShowConsentFormIfRequired([self](std::string formError) {
        if (!self) {
            return;
        }
        // Cleared before Complete, so the caller's callback can already open the form through
        // Show.
        self->mLoad = false;
        if (!formError.empty()) {
            engine::Log::Error("consent: consent form failed: " + formError);
            self->Complete(false, false);
        } else {
            // A form that ends without an error counts as true whatever the player chose in it;
            // the choice itself is read later, in Start_Ads_From_Result.
            self->Complete(true, true);
        }
    });
}

void Consent_Manager::Show(Callback callback) {
    if (mLoad) {
        return;
    }
    platform::ConsentSdk* sdk = Sdk();
    if (sdk == nullptr) {
        if (callback) {
            callback(false);
        }
        return;
    }
    mLoad = true;
    const engine::Ref<Consent_Manager> self(this);
    // The callback travels inside the lambdas rather than in mCallback, so reopening the form does
    // not disturb a start-of-run request. If the manager is gone when loading ends, the callback
    // is not run.
    sdk->LoadConsentForm([self, callback = std::move(callback)](bool loaded) {
        if (!self) {
            return;
        }
        self->mLoad = false;
        // The SDK is looked up again because loading may end after the context's SDK has gone;
        // that case reports false like a failed load.
        platform::ConsentSdk* loadedFrom = Sdk();
        if (!loaded || loadedFrom == nullptr) {
            if (callback) {
                callback(false);
            }
            return;
        }
        loadedFrom->ShowConsentForm([callback] {
            if (callback) {
                callback(true);
            }
        });
    });
}

void Consent_Manager::GetTcfString(const std::function<void(const std::string&)>& action) {
    _tcfCallback = action;
    std::string consents;
    // Without a preference store the action still runs, with an empty string.
    if (platform::PreferenceStore* prefs = Link_Script::i().Services().prefs) {
        consents = prefs->GetString(platform::ConsentSdk::Purpose_Consents_Key);
    }
    if (_tcfCallback) {
        _tcfCallback(consents);
    }
    _tcfCallback = nullptr;
}

// Reads _isEU, so it has to run after the check has completed. Complete sets that field before it
// calls back, which makes calling this from the callback itself valid.
void Consent_Manager::Start_Ads_From_Result(bool result) {
    if (!result) {
        engine::Log::Info("consent: advertising stays off in this run");
        return;
    }
    if (!_isEU) {
        AD_Script::Init_Ad_Manager(true);
        return;
    }
    // With stored consents "1000000000" advertising starts with consent true; with "0111111111",
    // or with nothing stored, it starts with consent false.
    GetTcfString([](const std::string& consents) {
        // Purpose 1 (storing and reading information on the device) is the first character.
        AD_Script::Init_Ad_Manager(!consents.empty() && consents[0] == '1');
    });
}

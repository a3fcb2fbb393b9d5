// The consent manager: asks for advertising consent where the law requires it, once per run.
#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace platform {
class ConsentSdk;
}

// One per run, on a scene object "Consent_Manager" that survives scene loads, reached through
// Instance(). It drives the context's consent SDK (platform::ConsentSdkSystem); without one every
// request completes with false, as an SDK that cannot be reached would.
class Consent_Manager : public engine::Behaviour {
public:
    using Callback = std::function<void(bool)>;

    static Consent_Manager& Instance();
    // The instance if one exists in this context, without making one.
    static Consent_Manager* Find();

    // True when consent was required for this player and has been obtained.
    bool isEU() const { return _isEU; }

    // The consent check at the start of a run: callback(true) when advertising may start. The
    // callback is called exactly once per request, by whichever step finishes it first.
    void ShowPrivacyOptions(Callback callback);
    // Reopens the consent form; does nothing while a form is loading or showing.
    void Show(Callback callback);
    // The stored TCF purpose consents ("" when there are none), passed on at once.
    void GetTcfString(const std::function<void(const std::string&)>& action);

    // Starts advertising as the check's result allows: not at all after false; with consent true
    // outside a consent region; inside one, with consent exactly when purpose 1 was consented.
    void Start_Ads_From_Result(bool result);

    bool Form_Loading() const { return mLoad; }

protected:
    void Awake() override;

private:
    void Complete(bool isEU, bool result);
    void OnConsentInfoUpdated(const std::string& consentError);
    static platform::ConsentSdk* Sdk();

    bool _isEU = false;
    Callback mCallback;
    bool mComplete = false;
    bool mLoad = false;
    std::function<void(const std::string&)> _tcfCallback;
};

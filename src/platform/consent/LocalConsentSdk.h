// Our own consent layer: a consent form in the game's UI and the TCF purpose consents in the store.
#pragma once

#include "platform/consent/ConsentSdk.h"

#include <functional>
#include <string>

namespace engine {
class MainThreadQueue;
}

namespace platform {

class PreferenceStore;

// No consent-management SDK exists on this platform, so this one does its job: outside a consent
// region consent is not required; inside, it is obtained once the player has answered the form,
// whose answer is kept under Purpose_Consents_Key ("1" or "0" per purpose) and read at the next
// start. The form itself is the game's (a panel made by the presenter), since only the game can
// draw on its screen. Every call is written to the log.
class LocalConsentSdk : public ConsentSdk {
public:
    // Shows the form and calls answered with the purpose consents the player chose; returns false
    // when no form could be shown (no canvas in the scene).
    using FormPresenter = std::function<bool(std::function<void(std::string purposeConsents)> answered)>;

    struct Setup {
        bool inConsentRegion = false;
        // The refresh fails without a connection, as the SDK's would.
        std::function<bool()> online;
        FormPresenter presenter;
    };

    LocalConsentSdk(PreferenceStore& store, engine::MainThreadQueue& queue, Setup setup);

    void RequestConsentInfoUpdate(bool underAgeOfConsent,
                                  std::function<void(std::string error)> done) override;
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(std::function<void(std::string formError)> dismissed) override;
    void LoadConsentForm(std::function<void(bool loaded)> loaded) override;
    void ShowConsentForm(std::function<void()> dismissed) override;

private:
    ConsentStatus StatusFromStore() const;
    // Shows the form; false when the presenter could not.
    bool Present(std::function<void()> answered);

    PreferenceStore& store;
    engine::MainThreadQueue& queue;
    Setup setup;
    ConsentStatus status;
};

}  // namespace platform

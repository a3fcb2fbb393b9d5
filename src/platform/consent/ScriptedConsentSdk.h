// A consent SDK for tests: answers the way the test set it up and records what it was asked.
#pragma once

#include "platform/consent/ConsentSdk.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class MainThreadQueue;
}

namespace platform {

struct ScriptedConsentSettings {
    // What is known before the refresh completes (a status kept from an earlier run).
    ConsentStatus known = ConsentStatus::Unknown;
    // A refresh that fails reports this error; empty: it succeeds and the status becomes afterUpdate.
    std::string updateError;
    ConsentStatus afterUpdate = ConsentStatus::NotRequired;
    bool canRequestAds = true;
    // The error a dismissed form reports (LoadAndShowConsentFormIfRequired), empty for none.
    std::string formError;
    // Whether LoadConsentForm finds a form.
    bool formAvailable = true;
};

// Refreshes complete in the next frame. Form loads complete in the next frame unless held
// (HoldFormLoads), then on FinishFormLoads. A shown form stays up until DismissForm.
class ScriptedConsentSdk : public ConsentSdk {
public:
    ScriptedConsentSdk(engine::MainThreadQueue& queue, ScriptedConsentSettings settings = {});

    void RequestConsentInfoUpdate(bool underAgeOfConsent,
                                  std::function<void(std::string error)> done) override;
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(std::function<void(std::string formError)> dismissed) override;
    void LoadConsentForm(std::function<void(bool loaded)> loaded) override;
    void ShowConsentForm(std::function<void()> dismissed) override;

    void HoldFormLoads(bool hold) { holdLoads = hold; }
    void FinishFormLoads();
    // Closes the form on screen (if any); with an answered form the status becomes Obtained.
    void DismissForm();
    bool FormShown() const { return static_cast<bool>(onDismiss); }
    // "RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired", "LoadConsentForm", "ShowConsentForm".
    const std::vector<std::string>& Calls() const { return calls; }
    int FormsShown() const { return formsShown; }

private:
    engine::MainThreadQueue& queue;
    ScriptedConsentSettings settings;
    ConsentStatus status;
    bool holdLoads = false;
    std::vector<std::function<void()>> heldLoads;
    std::function<void()> onDismiss;
    std::vector<std::string> calls;
    int formsShown = 0;
};

}  // namespace platform

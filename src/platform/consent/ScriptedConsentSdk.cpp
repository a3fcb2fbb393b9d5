// A consent SDK for tests: answers the way the test set it up and records what it was asked.
#include "platform/consent/ScriptedConsentSdk.h"

#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace platform {

// Plays a consent SDK from the settings, logging the name of each request in calls. Refreshes and
// form loads answer through the queue, with loads optionally parked in heldLoads until
// FinishFormLoads. A shown form is just a callback kept in onDismiss, which also serves as the
// on-screen flag, and DismissForm stands for the player closing it.
ScriptedConsentSdk::ScriptedConsentSdk(engine::MainThreadQueue& queue, ScriptedConsentSettings settings)
    : queue(queue), settings(std::move(settings)), status(this->settings.known) {}

void ScriptedConsentSdk::RequestConsentInfoUpdate(bool, std::function<void(std::string)> done) {
    calls.emplace_back("RequestConsentInfoUpdate");
    queue.Post([this, done = std::move(done)] {
        // On an error the status keeps its earlier value, as a failed refresh teaches nothing new.
        if (settings.updateError.empty()) {
            status = settings.afterUpdate;
        }
        done(settings.updateError);
    });
}

bool ScriptedConsentSdk::CanRequestAds() const {
    // The setting can only withhold ads; it cannot allow them while the status is Unknown or
    // Required.
    return settings.canRequestAds &&
           (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired);
}

void ScriptedConsentSdk::LoadAndShowConsentFormIfRequired(std::function<void(std::string)> dismissed) {
    calls.emplace_back("LoadAndShowConsentFormIfRequired");
    if (status != ConsentStatus::Required) {
        queue.Post([dismissed = std::move(dismissed)] { dismissed(""); });
        return;
    }
    ++formsShown;
    onDismiss = [this, dismissed = std::move(dismissed)] {
        if (settings.formError.empty()) {
            status = ConsentStatus::Obtained;
        }
        dismissed(settings.formError);
    };
}

void ScriptedConsentSdk::LoadConsentForm(std::function<void(bool)> loaded) {
    calls.emplace_back("LoadConsentForm");
    // Availability is captured at the call, not when a held load is released.
    auto finish = [available = settings.formAvailable, loaded = std::move(loaded)] { loaded(available); };
    if (holdLoads) {
        heldLoads.push_back(std::move(finish));
    } else {
        queue.Post(std::move(finish));
    }
}

void ScriptedConsentSdk::ShowConsentForm(std::function<void()> dismissed) {
    calls.emplace_back("ShowConsentForm");
    ++formsShown;
    // Closing this form leaves the status unchanged, unlike the one shown when consent is
    // required.
    onDismiss = std::move(dismissed);
}

void ScriptedConsentSdk::FinishFormLoads() {
    std::vector<std::function<void()>> loads;
    loads.swap(heldLoads);
    for (auto& load : loads) {
        // Released loads still pass through the queue, so none completes inside this call.
        queue.Post(std::move(load));
    }
}

void ScriptedConsentSdk::DismissForm() {
    std::function<void()> dismiss;
    // Emptied before the call, so the callback sees no form on screen and can show another without
    // losing it.
    dismiss.swap(onDismiss);
    if (dismiss) {
        dismiss();
    }
}

}  // namespace platform

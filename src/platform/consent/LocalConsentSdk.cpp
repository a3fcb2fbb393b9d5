// Our own consent layer: a consent form in the game's UI and the TCF purpose consents in the store.
#include "platform/consent/LocalConsentSdk.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/prefs/PreferenceStore.h"

#include <memory>
#include <utility>

namespace platform {

// Derives the consent status from the region flag and the stored purpose string, and caches it for
// Status and CanRequestAds. A refresh recomputes it; while it is Required,
// LoadAndShowConsentFormIfRequired puts up the form through Present, which stores the answer and
// moves the status to Obtained. Outcomes that need no answer from the player are posted to the
// queue, so they arrive after the call returns. Without a stored answer the status stays Unknown
// until a refresh succeeds.
LocalConsentSdk::LocalConsentSdk(PreferenceStore& store, engine::MainThreadQueue& queue, Setup setup)
    : store(store), queue(queue), setup(std::move(setup)), status(ConsentStatus::Unknown) {
    // What the last run learnt is known before this run's refresh, as with the SDK's own cache.
    if (!this->store.GetString(Purpose_Consents_Key).empty()) {
        status = StatusFromStore();
    }
}

ConsentStatus LocalConsentSdk::StatusFromStore() const {
    // The region is tested first, so a stored answer does not matter outside a consent region.
    if (!setup.inConsentRegion) {
        return ConsentStatus::NotRequired;
    }
    // Any non-empty string counts as answered, even "000": refusing every purpose is still an
    // answer.
    return store.GetString(Purpose_Consents_Key).empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
}

void LocalConsentSdk::RequestConsentInfoUpdate(bool underAgeOfConsent,
                                               std::function<void(std::string)> done) {
    engine::Log::Info(std::string("consent: information update (under age of consent: ") +
                      (underAgeOfConsent ? "yes" : "no") +
                      ", consent region: " + (setup.inConsentRegion ? "yes" : "no") + ")");
    // An unset online callback counts as connected. A failed refresh leaves the status alone, so
    // an earlier Obtained still allows ads.
    if (setup.online && !setup.online()) {
        queue.Post([done = std::move(done)] { done("no network connection"); });
        return;
    }
    // The task captures this, so the object must still exist when the queue runs it. The status is
    // set before done, which can therefore already read the new value.
    queue.Post([this, done = std::move(done)] {
        status = StatusFromStore();
        done("");
    });
}

bool LocalConsentSdk::CanRequestAds() const {
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

bool LocalConsentSdk::Present(std::function<void()> answered) {
    if (!setup.presenter) {
        return false;
    }
    // The answer is saved and the status updated before answered runs, so the caller's
    // continuation sees Obtained.
    return setup.presenter([this, answered = std::move(answered)](std::string purposeConsents) {
        engine::Log::Info("consent: form answered, purpose consents \"" + purposeConsents + "\"");
        store.SetString(Purpose_Consents_Key, purposeConsents);
        store.Save();
        status = ConsentStatus::Obtained;
        answered();
    });
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(std::function<void(std::string)> dismissed) {
    // Unknown also ends here: before a successful refresh no form appears, and the caller gets an
    // empty error.
    if (status != ConsentStatus::Required) {
        queue.Post([dismissed = std::move(dismissed)] { dismissed(""); });
        return;
    }
    engine::Log::Info("consent: showing the consent form");
    // Both the form's callback and the failure path below need dismissed, and moving it into one
    // would leave the other empty.
    auto shared = std::make_shared<std::function<void(std::string)>>(std::move(dismissed));
    if (!Present([shared] { (*shared)(""); })) {
        engine::Log::Error("consent: the consent form could not be shown");
        queue.Post([shared] { (*shared)("the consent form could not be shown"); });
    }
}

void LocalConsentSdk::LoadConsentForm(std::function<void(bool)> loaded) {
    // The status is not consulted, so a player who has already answered can open the form again.
    const bool available = setup.inConsentRegion && setup.presenter != nullptr;
    engine::Log::Info(std::string("consent: form ") +
                      (available ? "loaded" : "not available for this player"));
    queue.Post([available, loaded = std::move(loaded)] { loaded(available); });
}

void LocalConsentSdk::ShowConsentForm(std::function<void()> dismissed) {
    engine::Log::Info("consent: showing the consent form again");
    auto shared = std::make_shared<std::function<void()>>(std::move(dismissed));
    if (!Present([shared] { (*shared)(); })) {
        engine::Log::Error("consent: the consent form could not be shown");
        // This callback carries no error, so a form that could not be shown looks like a closed
        // one and the caller is not left waiting.
        queue.Post([shared] { (*shared)(); });
    }
}

}  // namespace platform

// The consent-management SDK as the game's consent manager sees it.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The numbers are the SDK's own status codes.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// Completions are delivered on the main thread, never before the call that asked for them returns.
class ConsentSdk {
public:
    // Where the SDK keeps the IAB TCF purpose consents: one character per purpose, "1" consented.
    static constexpr const char* Purpose_Consents_Key = "IABTCF_PurposeConsents";

    virtual ~ConsentSdk() = default;

    // Refreshes the consent information; done gets an error text, empty when there was none.
    virtual void RequestConsentInfoUpdate(bool underAgeOfConsent,
                                          std::function<void(std::string error)> done) = 0;
    // What the SDK knows now (from this run's refresh, else from the last run).
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    // Shows the form when consent is required; dismissed gets the form's error text, empty when
    // the form was answered or none was needed.
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(std::string formError)> dismissed) = 0;
    // Loads the form for a later Show; loaded is false when there is no form for this player.
    virtual void LoadConsentForm(std::function<void(bool loaded)> loaded) = 0;
    // Shows the loaded form; dismissed runs when the player closes it.
    virtual void ShowConsentForm(std::function<void()> dismissed) = 0;
};

}  // namespace platform

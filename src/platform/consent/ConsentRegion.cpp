// Whether the law asks for advertising consent where the device is, from its locale's territory.
#include "platform/consent/ConsentRegion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

constexpr std::array<std::string_view, 31> kConsentTerritories = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB"};

}  // namespace

bool InConsentRegion(std::string_view locale) {
    const size_t end = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, end);
    const size_t separator = name.find_first_of("_-");
    if (separator == std::string_view::npos) {
        return false;
    }
    std::string territory(name.substr(separator + 1));
    std::transform(territory.begin(), territory.end(), territory.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Switzerland follows the same rules for its players, though outside the EEA.
    return territory == "CH" || std::find(kConsentTerritories.begin(), kConsentTerritories.end(),
                                          territory) != kConsentTerritories.end();
}

bool InConsentRegionFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value != nullptr && *value != '\0') {
            return InConsentRegion(value);
        }
    }
    return false;
}

}  // namespace platform

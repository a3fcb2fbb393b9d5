// Whether the law asks for advertising consent where the device is, from its locale's territory.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The territory of language[_TERRITORY][.codeset][@modifier] ("de_AT.UTF-8" is AT): true for the
// European Economic Area, the United Kingdom and Switzerland. No territory gives false.
bool InConsentRegion(std::string_view locale);

// The locale that decides formats (LC_ALL, then LC_MESSAGES, then LANG), as for the language.
bool InConsentRegionFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace platform

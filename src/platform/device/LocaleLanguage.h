// Maps POSIX locale names ("ko_KR.UTF-8", "zh_TW", "C") to the system language.
#pragma once

#include <functional>
#include <string_view>

#include "platform/device/SystemLanguage.h"

namespace platform {

// Reads language[_TERRITORY][.codeset][@modifier]; "-" is accepted for "_" and the territory may be a
// script ("zh_Hant"). "C" and "POSIX" are English; an empty or unrecognised name is Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The locale that decides message language: the first set, non-empty one of LC_ALL, LC_MESSAGES
// and LANG, as setlocale would choose it. With none set the C locale is in force, so English.
SystemLanguage LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace platform

// The languages the device can report as its system language.
#pragma once

#include <string_view>

namespace platform {

enum class SystemLanguage {
    Unknown,
    English,
    Korean,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    // Chinese without a region or script that tells which writing system.
    Chinese,
    Portuguese,
    Spanish,
    Indonesian,
    French,
    German,
    Italian,
    Russian,
    Thai,
    Turkish,
    Vietnamese,
};

std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace platform

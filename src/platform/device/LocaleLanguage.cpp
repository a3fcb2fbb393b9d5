// Maps POSIX locale names ("ko_KR.UTF-8", "zh_TW", "C") to the system language.
#include "platform/device/LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform {
namespace {

// Reads a locale name in two stages: the text is cut into a language part and a region part, both
// lowercased so that case does not matter, and the language is then looked up in a fixed table.
// Chinese takes its own path, because its region or script decides the writing system.
// LanguageFromEnvironment only picks which variable's text goes through this; the answer for that
// variable is final, so an unrecognised LC_ALL gives Unknown even when LANG would be recognised.
std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holding a non-ASCII byte can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

SystemLanguage ChineseFor(const std::string& region) {
    if (region == "cn" || region == "sg" || region == "hans") {
        return SystemLanguage::ChineseSimplified;
    }
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Codeset and modifier say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Compared before lowercasing, so only these exact spellings count. "C.UTF-8" matches as well,
    // since its codeset is already cut off.
    if (locale == "C" || locale == "POSIX") {
        return SystemLanguage::English;
    }
    const std::size_t split = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, split));
    // Without a separator split is npos, and split + 1 would wrap to 0 and make the whole name the
    // region, hence the test.
    const std::string region = split == std::string_view::npos ? "" : Lower(locale.substr(split + 1));
    if (language == "zh") {
        // Only the first part after the language decides: "zh_Hant_HK" leaves "hant_hk", which is
        // cut to "hant" and gives ChineseTraditional.
        return ChineseFor(region.substr(0, region.find_first_of("_-")));
    }
    // "in" is the old code of Indonesian that some systems still report.
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 14> kLanguages{{
        {"en", SystemLanguage::English},
        {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},
        {"pt", SystemLanguage::Portuguese},
        {"es", SystemLanguage::Spanish},
        {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},
        {"ru", SystemLanguage::Russian},
        {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},
        {"vi", SystemLanguage::Vietnamese},
    }};
    for (const auto& [code, value] : kLanguages) {
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return LanguageFromLocale(value);
        }
    }
    return SystemLanguage::English;
}

}  // namespace platform

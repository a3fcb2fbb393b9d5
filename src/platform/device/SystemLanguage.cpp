// The languages the device can report as its system language.
#include "platform/device/SystemLanguage.h"

namespace platform {

// Gives each language the spelling of its enumerator through a switch. There is no default case,
// so a compiler that checks enum switches can warn when a new enumerator is not handled here. The
// views point at string literals and stay valid for the whole run.
std::string_view SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Indonesian:
            return "Indonesian";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Thai:
            return "Thai";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Vietnamese:
            return "Vietnamese";
    }
    // Reached only by a value that matches no enumerator, such as an out-of-range integer cast to
    // the enum; it reads the same as Unknown.
    return "Unknown";
}

}  // namespace platform

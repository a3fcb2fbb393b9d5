// The persistent key-value store of int, float and string values that holds everything the game keeps.
#include "platform/prefs/PreferenceStore.h"

namespace platform {

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const PreferenceValue* value = Find(key);
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const PreferenceValue* value = Find(key);
    const auto* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const PreferenceValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

}  // namespace platform

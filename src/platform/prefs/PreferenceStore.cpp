// The persistent key-value store of int, float and string values that holds everything the game keeps.
#include "platform/prefs/PreferenceStore.h"

#include "engine/core/Log.h"

#include <cmath>
#include <type_traits>
#include <variant>

namespace platform {

// Implements the typed getters and setters on top of the Find, Put, Entries and Name that a
// concrete store supplies. A getter takes the value only if the variant holds the requested kind,
// so a stored int is not converted for GetFloat. Setters funnel into Write, which compares the old
// and new kinds before handing the value to Put; SetFloat puts a finiteness check in front of it.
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

bool PreferenceStore::Set(std::string_view key, const PreferenceValue& value) {
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Only a float can be refused, so its result is passed on; the other kinds reach the
            // true below.
            if constexpr (std::is_same_v<T, float>) {
                return SetFloat(key, v);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                SetInt(key, v);
            } else {
                SetString(key, v);
            }
            return true;
        },
        value);
}

void PreferenceStore::SetAll(const PreferenceStore& from) {
    for (const PreferenceEntry& entry : from.Entries()) {
        // A refused float logs its error and the loop goes on, so the remaining entries are still
        // written.
        Set(entry.key, entry.value);
    }
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        engine::Log::Error("Preference store " + Name() + ": refused " + std::string(key) + " = " +
                           PreferenceEntry::FormatValue(value) + ": a float value must be a finite number");
        return false;
    }
    Write(key, value);
    return true;
}

void PreferenceStore::Write(std::string_view key, PreferenceValue value) {
    const PreferenceValue* old = Find(key);
    // Remembered by key alone: a key that goes from int to float and back to int warns once per
    // store object.
    if (old != nullptr && old->index() != value.index() && !kindChangesLogged.contains(key)) {
        kindChangesLogged.emplace(key);
        engine::Log::Warning("Preference store " + Name() + ": " + std::string(key) + " held " +
                             std::string(PreferenceEntry::KindName(PreferenceEntry::KindOf(*old))) + " " +
                             PreferenceEntry::FormatValue(*old) + " and is rewritten as " +
                             std::string(PreferenceEntry::KindName(PreferenceEntry::KindOf(value))) + " " +
                             PreferenceEntry::FormatValue(value));
    }
    // Must come last, because old is valid only until the next write.
    Put(key, std::move(value));
}

}  // namespace platform

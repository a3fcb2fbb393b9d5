// One stored preference: its key, kind and value, with the lossless text form the dump tool prints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The numbers are the kind column of the store file; never renumber them.
enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

// The alternatives are in PreferenceKind order, so index() is the kind.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    PreferenceKind Kind() const { return KindOf(value); }
    // "KEY<TAB>KIND<TAB>VALUE", the line of `prefs dump`.
    std::string DumpLine() const;

    static PreferenceKind KindOf(const PreferenceValue& value) {
        return static_cast<PreferenceKind>(value.index());
    }
    // "int", "float" or "string".
    static std::string_view KindName(PreferenceKind kind);
    static std::optional<PreferenceKind> KindFromName(std::string_view name);

    // Floats print the shortest digits that read back to the same bits; strings escape backslash,
    // tab, line breaks and other control bytes, so one entry is always one line and ParseValue gives
    // back exactly the value that was formatted.
    static std::string FormatValue(const PreferenceValue& value);
    static std::optional<PreferenceValue> ParseValue(PreferenceKind kind, std::string_view text);
};

}  // namespace platform

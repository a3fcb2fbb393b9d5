// One stored preference: its key, kind and value, with the lossless text form the dump tool prints.
#include "platform/prefs/PreferenceEntry.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

// Converts preference values to text and back, and DumpLine joins key, kind name and value with
// tabs. FormatValue and ParseValue mirror each other, but ParseValue must be told the kind,
// because a text such as "1" could be any of the three. Escaping tabs and line breaks in keys and
// strings keeps an entry to one line with three fields. Malformed text comes back as nullopt.
std::string FormatFloat(float value) {
    // to_chars without a precision gives the shortest digits that read back to the same float, and
    // spells the special values ("inf", "-inf", "nan") the way from_chars reads them.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) {
        return "nan";
    }
    return std::string(buffer, end);
}

std::string EscapeString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // As a signed char, a byte from 0x80 up would be negative and pass the "below 0x20" test.
        // Unsigned, such bytes go through unchanged, so UTF-8 text stays readable.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            // The backslash itself is escaped so that a literal backslash followed by n is not
            // read back as a line break.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Always two digits, as UnescapeString requires: byte 0x1b splits into 1 and b
                    // and is written as \x1b.
                    out += "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// Takes upper case too, although EscapeString writes lower case; -1 marks anything that is not a
// hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes EscapeString in one pass from left to right, so a character produced by an escape is
// never read as the start of another.
std::optional<std::string> UnescapeString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps to the character after the backslash; a backslash at the very end has none, and
        // the text is refused.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // i stands on the x here. A digit missing at the end of the text counts as -1, so
                // "\x4" is refused without reading past the end.
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0) {
                    return std::nullopt;
                }
                // For "\x41" this is 4 * 16 + 1 = 65, the letter A.
                out += static_cast<char>(high * 16 + low);
                // Moves to the second digit; the loop's own increment then steps past it.
                i += 2;
                break;
            }
            // An unknown escape fails the whole text instead of being kept as written.
            default:
                return std::nullopt;
        }
    }
    return out;
}

// from_chars ignores the locale and accepts neither leading spaces nor a plus sign. The whole text
// must be used up, so "12abc" fails, as do an empty text and a number out of range, such as
// "2147483648" for a 32-bit integer.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view PreferenceEntry::KindName(PreferenceKind kind) {
    switch (kind) {
        case PreferenceKind::Int:
            return "int";
        case PreferenceKind::Float:
            return "float";
        case PreferenceKind::String:
            return "string";
    }
    return "?";
}

std::optional<PreferenceKind> PreferenceEntry::KindFromName(std::string_view name) {
    // Compares against KindName so the spellings live in one place; a new kind must also be added
    // to this list to be recognised.
    for (auto kind : {PreferenceKind::Int, PreferenceKind::Float, PreferenceKind::String}) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string PreferenceEntry::FormatValue(const PreferenceValue& value) {
    // std::get throws when the value holds another alternative, so each case must name the type
    // that KindOf reports for that kind.
    switch (KindOf(value)) {
        case PreferenceKind::Int:
            return std::to_string(std::get<std::int32_t>(value));
        case PreferenceKind::Float:
            return FormatFloat(std::get<float>(value));
        case PreferenceKind::String:
            return EscapeString(std::get<std::string>(value));
    }
    return {};
}

std::optional<PreferenceValue> PreferenceEntry::ParseValue(PreferenceKind kind, std::string_view text) {
    switch (kind) {
        case PreferenceKind::Int:
            if (auto number = ParseNumber<std::int32_t>(text)) {
                return PreferenceValue(*number);
            }
            return std::nullopt;
        case PreferenceKind::Float:
            if (auto number = ParseNumber<float>(text)) {
                return PreferenceValue(*number);
            }
            return std::nullopt;
        case PreferenceKind::String:
            if (auto unescaped = UnescapeString(text)) {
                return PreferenceValue(std::move(*unescaped));
            }
            return std::nullopt;
    }
    return std::nullopt;
}

// An Int 5 under a key made of a, a tab and b gives a\tb, a real tab, int, a real tab and 5. The
// key's own tab is escaped, so the first real tab always ends the key. No line break is added.
std::string PreferenceEntry::DumpLine() const {
    std::string line = EscapeString(key);
    line += '\t';
    line += KindName(Kind());
    line += '\t';
    line += FormatValue(value);
    return line;
}

}  // namespace platform

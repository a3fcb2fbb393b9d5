// Conversion of one data-file cell to the int, float or string a rule table field holds.
#include "common/ALLDATA_Cells.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// A numeric string as a number; surrounding blanks and a leading '+' are tolerated because
// spreadsheet exports produce them.
std::optional<platform::JsonValue> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // std::from_chars takes a minus sign but no plus, so the plus is dropped by hand. "+-5" has to
    // be refused here, because what is left after the plus would parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    std::int64_t integer = 0;
    // Both parses must consume the whole text. "2.5" stops at the dot and goes on to the
    // floating-point parse, as does an integer too large for 64 bits, while "12abc" fails both.
    if (auto [ptr, ec] = std::from_chars(text.data(), end, integer); ec == std::errc() && ptr == end) {
        return platform::JsonValue(integer);
    }
    double real = 0;
    // This parse also accepts "inf" and "nan"; the finite checks in the number conversions below
    // turn them away.
    if (auto [ptr, ec] = std::from_chars(text.data(), end, real); ec == std::errc() && ptr == end) {
        return platform::JsonValue(real);
    }
    return std::nullopt;
}

// Rounds to the nearest integer with ties to even, independent of the floating-point environment.
double RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5) {
        return lower;
    }
    if (fraction > 0.5) {
        return lower + 1;
    }
    // An exact half goes to whichever neighbour is even. For -2.5 the floor is -3 and fmod gives
    // -1, not 0, so the result is -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<int> IntFromNumber(const platform::JsonValue& cell) {
    if (const auto* integer = cell.AsInteger()) {
        if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(*integer);
    }
    if (const auto* real = cell.AsDouble()) {
        // NaN has to be stopped before the range test: both comparisons would be false for it, and
        // the cast to int would be undefined.
        if (!std::isfinite(*real)) {
            return std::nullopt;
        }
        const double rounded = RoundHalfEven(*real);
        // The range applies to the rounded value: 2147483647.4 becomes 2147483647 and fits, while
        // 2147483647.5 rounds to 2147483648 and is refused.
        if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(rounded);
    }
    return std::nullopt;
}

std::optional<float> FloatFromNumber(const platform::JsonValue& cell) {
    double value = 0;
    if (const auto* integer = cell.AsInteger()) {
        value = static_cast<double>(*integer);
    } else if (const auto* real = cell.AsDouble()) {
        value = *real;
    } else {
        return std::nullopt;
    }
    // Checked while still a double, since casting a value beyond the float range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace

std::optional<int> ALLDATA_Cells::ToInt(const platform::JsonValue& cell) {
    if (cell.IsNull()) {
        return 0;
    }
    if (const auto* text = cell.AsString()) {
        auto number = ParseNumber(*text);
        // Numeric text shares the path of real numbers, so " 2.5 " and 2.5 both give 2.
        return number ? IntFromNumber(*number) : std::nullopt;
    }
    return IntFromNumber(cell);
}

std::optional<float> ALLDATA_Cells::ToFloat(const platform::JsonValue& cell) {
    if (cell.IsNull()) {
        return 0.0f;
    }
    if (const auto* text = cell.AsString()) {
        auto number = ParseNumber(*text);
        return number ? FloatFromNumber(*number) : std::nullopt;
    }
    return FloatFromNumber(cell);
}

std::optional<std::string> ALLDATA_Cells::ToString(const platform::JsonValue& cell) {
    if (cell.IsNull()) {
        return std::string();
    }
    if (const auto* text = cell.AsString()) {
        // Text is returned untrimmed, unlike numeric strings, so surrounding blanks stay in the
        // record.
        return *text;
    }
    if (const auto* integer = cell.AsInteger()) {
        return std::to_string(*integer);
    }
    if (const auto* real = cell.AsDouble()) {
        // The shortest form of a double needs at most 24 characters, as in
        // -2.2250738585072014e-308. to_chars writes no terminator, so the string is built from the
        // end pointer.
        char buffer[32];
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *real);
        if (ec != std::errc()) {
            return std::nullopt;
        }
        return std::string(buffer, ptr);
    }
    return std::nullopt;
}

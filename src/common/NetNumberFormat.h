// Number formatting in the .NET composite-format style the texts and number formats are written in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The texts and STRING_FORMAT patterns were written for .NET's formatting, so this follows it with
// the invariant culture ("," groups, "." decimals):
//   standard  N[p] (grouped, p decimals, default 2), F[p] (default 2), D[p] (integers, at least p
//             digits), G or empty (shortest text that reads back to the same value);
//   custom    "0" digit or zero, "#" digit if significant, "." decimal point, "," grouping between
//             digit placeholders, '...' or "..." quoted literals, \x escaped literal, anything else
//             literal (kept before or after the number).
// Rounding is half away from zero on the shortest decimal form of the value, so 2.5 with "0" gives 3
// and 12.25f with "0.0" gives 12.3. A zero result prints without a minus sign.
class NetNumberFormat {
public:
    using Number = std::variant<int, std::int64_t, float, double>;
    using Argument = std::variant<int, std::int64_t, float, double, std::string>;

    // One value with one format ("N0", "0.00", "#,##0"). A D format on a fractional value, like
    // .NET's FormatException, gives the empty string.
    static std::string Format(const Number& value, std::string_view format);

    // A composite format: "{0}", "{1:N0}", "{0,5:F1}" items are replaced by their argument, "{{" and
    // "}}" are braces. An item whose index has no argument, or that is not closed, is kept as written
    // rather than failing, so one bad text cannot stop a screen.
    static std::string Composite(std::string_view format, std::span<const Argument> arguments);
};

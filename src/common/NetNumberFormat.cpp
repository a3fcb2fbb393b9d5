// Number formatting in the .NET composite-format style.
#include "common/NetNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// A finite number as sign, decimal digits without leading zeros, and the place of the decimal
// point: value = 0.digits × 10^point.
struct Decimal {
    bool negative = false;
    // Empty stands for zero; a stored "0" would break the rule against leading zeros.
    std::string digits;
    int point = 0;
};

// Trailing zeros stay in the digits here: -120 becomes negative, "120", point 3, while FromReal
// gives "12", point 3 for -120.0. Both mean the same value.
Decimal FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Through unsigned so the most negative value has a magnitude too.
    std::uint64_t magnitude =
        d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    if (magnitude == 0) {
        d.digits.clear();
        d.point = 0;
    }
    return d;
}

// Starts from the shortest text that reads back as the same Real, so the type matters: 0.1f gives
// the single digit "1", while the same float widened to double would bring its binary tail along.
// The value must be finite, because the parsing below needs an exponent in the text.
template <class Real>
Decimal FromReal(Real value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    // The sign is already in d.negative, so fabs keeps it out of the text. Scientific form puts
    // exactly one digit before the point: 12.25 becomes "1.225e+01".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits += c;
        }
    }
    // Scientific form has its point after the first digit and Decimal before it, hence the + 1:
    // "1.225e+01" gives "1225" with point 2, which is 0.1225 × 10^2.
    d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    // Zero arrives as "0e+00" and has just lost its only digit. Negative zero keeps its flag here;
    // Round and Shortest drop it.
    if (d.digits.empty()) {
        d.point = 0;
    }
    return d;
}

// The whole and fractional digit strings after rounding half away from zero to `decimals` places.
struct Rounded {
    bool negative = false;
    std::string whole;     // no leading zeros; empty for 0
    std::string fraction;  // exactly `decimals` digits
};

// Rounds the digit text, so no binary error enters. `decimals` must not be negative. For 9.96 to 1
// place, "996" is cut after two digits, the dropped 6 carries through both nines, and the result
// is whole "10", fraction "0".
Rounded Round(const Decimal& d, int decimals) {
    // Lay the digits out as whole digits then fraction digits: 0.0042 is "" + "0042".
    std::string full =
        d.point < 0 ? std::string(static_cast<std::size_t>(-d.point), '0') + d.digits : d.digits;
    // A real may have fewer digits than its point asks for: 1200.0 is "12" with point 4 and is
    // filled up to "1200".
    std::size_t wholeCount = static_cast<std::size_t>(std::max(d.point, 0));
    if (full.size() < wholeCount) {
        full.append(wholeCount - full.size(), '0');
    }
    const std::size_t cut = wholeCount + static_cast<std::size_t>(decimals);
    // The first dropped digit alone decides, and the sign is kept apart, so 2.5 goes to 3 and -2.5
    // to -3. It must be read before the resize removes it.
    const bool roundUp = full.size() > cut && full[cut] >= '5';
    full.resize(cut, '0');
    if (roundUp) {
        std::size_t i = full.size();
        while (i > 0 && full[i - 1] == '9') {
            full[--i] = '0';
        }
        if (i > 0) {
            ++full[i - 1];
        } else {
            // The carry ran out of the front, so the number gains a whole digit and wholeCount
            // must grow with it. 0.5 to 0 places gets here with an empty string and becomes "1".
            full.insert(full.begin(), '1');
            ++wholeCount;
        }
    }
    Rounded r;
    r.whole = full.substr(0, wholeCount);
    r.fraction = full.substr(wholeCount);
    while (!r.whole.empty() && r.whole.front() == '0') {
        r.whole.erase(r.whole.begin());
    }
    // Tested after rounding, so that -0.004 to 2 places prints as 0.00 without a minus sign.
    const bool zero = r.whole.empty() && r.fraction.find_first_not_of('0') == std::string::npos;
    r.negative = d.negative && !zero;
    return r;
}

std::string Group(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: "1234567" gets one at i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0) {
            out += ',';
        }
        out += whole[i];
    }
    return out;
}

Decimal ToDecimal(const NetNumberFormat::Number& value) {
    return std::visit(
        [](auto v) {
            using T = decltype(v);
            if constexpr (std::is_integral_v<T>) {
                return FromInteger(v);
            } else {
                return FromReal(v);
            }
        },
        value);
}

bool IsFinite(const NetNumberFormat::Number& value) {
    return std::visit([](auto v) { return std::isfinite(static_cast<double>(v)); }, value);
}

bool IsIntegral(const NetNumberFormat::Number& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<std::int64_t>(value);
}

std::string NonFinite(const NetNumberFormat::Number& value) {
    const double v = std::visit([](auto x) { return static_cast<double>(x); }, value);
    // NaN has to be tested first: it compares false with 0 and would otherwise print as infinity.
    return std::isnan(v) ? "NaN" : (v < 0 ? "-∞" : "∞");
}

// The shortest text that reads back to the value (.NET's default ToString since .NET Core 3.0).
std::string Shortest(const NetNumberFormat::Number& value) {
    const Decimal d = ToDecimal(value);
    if (d.digits.empty()) {
        return "0";
    }
    std::string out = d.negative ? "-" : "";
    if (d.point > 15 || d.point < -4) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            out += "." + d.digits.substr(1);
        }
        // The exponent counts from after the first digit, one less than point: 1.5e20 is "15" with
        // point 21 and prints as 1.5E+20.
        const int exponent = d.point - 1;
        out += exponent < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exponent));
        out += (e.size() < 2 ? "0" : "") + e;
        return out;
    }
    // 0.05 is "5" with point -1, so one zero goes between "0." and the digits.
    if (d.point <= 0) {
        return out + "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    }
    if (static_cast<int>(d.digits.size()) <= d.point) {
        return out + d.digits + std::string(static_cast<std::size_t>(d.point) - d.digits.size(), '0');
    }
    return out + d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.point));
}

// A precision of -1 means none was given. An empty optional tells Format to try the text as a
// custom format, whereas an empty string is a finished result.
std::optional<std::string> Standard(const NetNumberFormat::Number& value, char letter, int precision) {
    switch (letter) {
        case 'N':
        case 'F': {
            const Rounded r = Round(ToDecimal(value), precision < 0 ? 2 : precision);
            std::string whole = r.whole.empty() ? "0" : r.whole;
            if (letter == 'N') {
                whole = Group(whole);
            }
            return (r.negative ? "-" : "") + whole + (r.fraction.empty() ? "" : "." + r.fraction);
        }
        case 'D': {
            if (!IsIntegral(value)) {
                return std::string();
            }
            const Rounded r = Round(ToDecimal(value), 0);
            std::string whole = r.whole;
            // The padding counts digits only, so -5 with D3 gives -005. The minimum of 1 turns the
            // empty whole part of zero into "0".
            if (static_cast<int>(whole.size()) < std::max(precision, 1)) {
                whole.insert(0, static_cast<std::size_t>(std::max(precision, 1)) - whole.size(), '0');
            }
            return (r.negative ? "-" : "") + whole;
        }
        case 'G':
            return Shortest(value);
        default:
            return std::nullopt;
    }
}

// One pass over the format counts the placeholders and collects the literals around them; the
// value is then rounded to the number of fraction placeholders, padded, grouped and trimmed.
std::string Custom(const NetNumberFormat::Number& value, std::string_view format) {
    // Only the first section applies; sections for negative numbers and zero are not used here.
    std::string prefix, suffix;
    // Whole part: digits from the first "0" on are always printed. Fraction: up to the last "0"
    // always, up to the last placeholder when significant.
    int wholePlaceholders = 0, firstWholeZero = -1, fractionPlaceholders = 0, lastFractionZero = 0;
    bool seenPlaceholder = false, seenPoint = false, grouping = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Quoted and escaped literals are consumed whole further down, so a ';' inside one does
        // not end the section.
        if (c == ';') {
            break;
        }
        if (c == '0' || c == '#') {
            seenPlaceholder = true;
            if (!suffix.empty()) {
                continue;  // placeholders after a trailing literal add nothing
            }
            if (seenPoint) {
                ++fractionPlaceholders;
                if (c == '0') {
                    lastFractionZero = fractionPlaceholders;
                }
            } else {
                if (c == '0' && firstWholeZero < 0) {
                    firstWholeZero = wholePlaceholders;
                }
                ++wholePlaceholders;
            }
            continue;
        }
        if (c == '.' && !seenPoint && suffix.empty()) {
            seenPoint = true;
            seenPlaceholder = true;
            continue;
        }
        // A comma that fails this test, such as one before the first placeholder, falls through
        // and is kept as a literal.
        if (c == ',' && seenPlaceholder && !seenPoint && suffix.empty()) {
            grouping = true;
            continue;
        }
        std::string literal;
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            literal = std::string(format.substr(
                i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
            // An unclosed quote takes the rest of the format as its literal and ends the loop.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == '\\' && i + 1 < format.size()) {
            literal = std::string(1, format[++i]);
        } else {
            literal = std::string(1, c);
        }
        (seenPlaceholder ? suffix : prefix) += literal;
    }
    // "#,##0" has four whole placeholders with the first "0" at index 3, so one digit is always
    // printed.
    const int wholeZeros = firstWholeZero < 0 ? 0 : wholePlaceholders - firstWholeZero;
    const int fractionZeros = lastFractionZero;
    const int fractionHashes = fractionPlaceholders - lastFractionZero;
    const Rounded r = Round(ToDecimal(value), fractionZeros + fractionHashes);
    std::string whole = r.whole;
    if (static_cast<int>(whole.size()) < wholeZeros) {
        whole.insert(0, static_cast<std::size_t>(wholeZeros) - whole.size(), '0');
    }
    // Grouping follows the zero padding so that the added zeros are grouped too: 5 with "0,000"
    // gives 0,005.
    if (grouping) {
        whole = Group(whole);
    }
    std::string fraction = r.fraction;
    // Only places owed to a trailing "#" may go: with "0.0#", 1.5 is rounded to "50" and trimmed
    // to "5", while 2 keeps one zero and prints 2.0.
    while (static_cast<int>(fraction.size()) > fractionZeros && fraction.back() == '0') {
        fraction.pop_back();
    }
    // As in .NET, "#" alone prints nothing for 0; a format without placeholders prints its literals.
    const std::string number = whole + (fraction.empty() ? "" : "." + fraction);
    if (wholePlaceholders + fractionPlaceholders == 0) {
        return prefix + suffix;
    }
    return prefix + (r.negative ? "-" : "") + number + suffix;
}

}  // namespace

std::string NetNumberFormat::Format(const Number& value, std::string_view format) {
    // Must come first, since Decimal has no form for infinity or NaN.
    if (!IsFinite(value)) {
        return NonFinite(value);
    }
    if (format.empty()) {
        return Shortest(value);
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A standard format is one letter and at most two digits. Whatever does not fit, or has a
    // letter Standard does not know, goes on to Custom.
    if (std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3) {
        int precision = -1;
        const std::string_view digits = format.substr(1);
        bool numeric = true;
        for (char c : digits) {
            numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
        }
        if (numeric) {
            if (!digits.empty()) {
                precision = std::atoi(std::string(digits).c_str());
            }
            if (auto text = Standard(value, letter, precision)) {
                return *text;
            }
        }
    }
    return Custom(value, format);
}

std::string NetNumberFormat::Composite(std::string_view format, std::span<const Argument> arguments) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // The first '}' after the opening brace ends the item, even inside a quoted literal of its
        // format.
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        const std::string_view spec =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        int width = 0;
        // The colon was split off first, so the comma in "{0:#,##0}" belongs to the format and is
        // not taken for a width.
        if (const std::size_t comma = head.find(','); comma != std::string_view::npos) {
            width = std::atoi(std::string(head.substr(comma + 1)).c_str());
            head = head.substr(0, comma);
        }
        std::size_t index = 0;
        const auto parsed = std::from_chars(head.data(), head.data() + head.size(), index);
        // The index must fill the whole head, so "{name}" and "{0 }" stay in the text as written.
        if (head.empty() || parsed.ec != std::errc() || parsed.ptr != head.data() + head.size() ||
            index >= arguments.size()) {
            out += format.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text = std::visit(
            [&](const auto& argument) -> std::string {
                using T = std::decay_t<decltype(argument)>;
                // A string ignores the format but still gets the width.
                if constexpr (std::is_same_v<T, std::string>) {
                    return argument;
                } else {
                    return Format(Number(argument), spec);
                }
            },
            arguments[index]);
        const std::size_t pad = static_cast<std::size_t>(std::abs(width));
        if (text.size() < pad) {
            const std::string fill(pad - text.size(), ' ');
            // A positive width aligns right, a negative one left: "{0,5:F1}" with 2.25 gives "2.3"
            // after two spaces.
            text = width > 0 ? fill + text : text + fill;
        }
        // Inserted text is not scanned again, so braces inside an argument stay as they are.
        out += text;
        i = close;
    }
    return out;
}

// Number formats: the five STRING_FORMAT patterns and the .NET-style patterns the texts use.
#include "common/Link_Script.h"
#include "common/NetNumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Pins the exact text two formatters give for numbers: Link_Script::String_Format, which picks a
// layout by a small integer, and NetNumberFormat, which follows a pattern string. The tests walk
// tables of value, format and expected text, and each mismatch prints its format, so one failing
// row does not hide the rows after it. The last test places the patterns inside a longer text and
// fills them from an argument list.
TEST(StringFormatTest, PatternsOfEachValue) {
    struct Case {
        int format;
        Link_Script::Number number;
        const char* expected;
    };
    // The lowest int64 is built as -max - 1 because its magnitude does not fit a positive int64
    // literal. 12.25 giving "12.3" and 0.125 giving "0.13" rule out rounding halves to even.
    const Case cases[] = {
        {0, 1234567, "1,234,567"},
        {0, 0, "0"},
        {0, -1234, "-1,234"},
        {0, 999, "999"},
        {0, 1000, "1,000"},
        {0, 2'000'000'000, "2,000,000,000"},
        {0, std::int64_t{-9'223'372'036'854'775'807} - 1, "-9,223,372,036,854,775,808"},
        {0, 1234.5f, "1,235"},  // halves round away from zero
        {0, 2.5, "3"},
        {1, 7, "07"},
        {1, 123, "123"},
        {1, -7, "-07"},
        {2, 7, "007"},
        {2, 42, "042"},
        {3, 12.5f, "12.5"},
        {3, 3, "3.0"},
        {3, 12.25f, "12.3"},
        {3, 0.04f, "0.0"},
        {3, -0.04f, "0.0"},  // no "-0.0"
        {3, 99.96f, "100.0"},
        {3, 1234567.0, "1234567.0"},
        {4, 12.5f, "12.50"},
        {4, 0.125, "0.13"},
        {4, 1.005f, "1.01"},  // the float's shortest form is 1.005, rounded as written
        {4, -3, "-3.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Link_Script::String_Format(c.format, c.number), c.expected) << "format " << c.format;
    }
    EXPECT_EQ(Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, 1234567), "1,234,567");
    // A format outside 0 to 4 gives empty text on either side of the range.
    EXPECT_EQ(Link_Script::String_Format(5, 1234567), "");
    EXPECT_EQ(Link_Script::String_Format(-1, 1), "");
}

TEST(NetNumberFormatTest, StandardAndCustomPatterns) {
    struct Case {
        NetNumberFormat::Number number;
        const char* format;
        const char* expected;
    };
    // A 0 forces a digit and a # drops out when it has none to show: 0.5 under "#.##" loses its
    // leading zero, and 0 under "#" leaves nothing. The backslash keeps % literal; in .NET
    // patterns a bare % multiplies by 100.
    const Case cases[] = {
        {1234567, "N0", "1,234,567"},
        {1234.5678, "N2", "1,234.57"},
        {1234, "N", "1,234.00"},
        {0.5f, "F1", "0.5"},
        {2.25f, "F1", "2.3"},
        {3, "F0", "3"},
        {12, "D4", "0012"},
        {1.5f, "D2", ""},  // D takes integers only
        {1234567, "#,##0", "1,234,567"},
        {12, "#,##0", "12"},
        {0, "#,##0", "0"},
        {5, "00", "05"},
        {123, "00", "123"},
        {3.14159, "0.00", "3.14"},
        {3.1, "0.0#", "3.1"},
        {3.146, "0.0#", "3.15"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {42, "0' pts'", "42 pts"},
        {42, "x0", "x42"},
        {75, "0\\%", "75%"},
        {1.5f, "", "1.5"},
        {0.1f, "G", "0.1"},
        {1e20, "", "1E+20"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetNumberFormat::Format(c.number, c.format), c.expected) << "format \"" << c.format << "\"";
    }
}

TEST(NetNumberFormatTest, CompositeItems) {
    using A = NetNumberFormat::Argument;
    // Three arguments make 2 the highest valid index, so {3} below counts as a bad item.
    const std::vector<A> args{A(1500), A(std::string("Gold")), A(2.5f)};
    struct Case {
        const char* format;
        const char* expected;
    };
    // A positive width pads on the left and a negative one on the right: 1500 in width 6 gets two
    // spaces.
    const Case cases[] = {
        {"{0}", "1500"},           {"{0:N0} {1}", "1,500 Gold"}, {"{1}: {0:#,##0}", "Gold: 1,500"},
        {"x{2:F1}", "x2.5"},       {"{0:00000}", "01500"},       {"[{0,6}] [{0,-6}]", "[  1500] [1500  ]"},
        {"{{0}} {0}", "{0} 1500"}, {"{3} {x} {0", "{3} {x} {0"},  // bad items stay as written
        {"no items", "no items"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetNumberFormat::Composite(c.format, args), c.expected) << c.format;
    }
}

}  // namespace

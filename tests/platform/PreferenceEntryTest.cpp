// The dump line and the lossless text form of stored values.
#include "platform/prefs/PreferenceEntry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// The text alone does not say what kind it holds: 1.0f is written as "1", which is also an int.
// The kind from KindOf therefore goes into ParseValue beside the text.
TEST(PreferenceEntry, ValuesSurviveFormatAndParse) {
    // Strings with an embedded NUL need the explicit length, since building from a plain literal
    // would stop at the NUL. 16777217.0f has no exact float and is already rounded to 16777216
    // when compiled.
    const PreferenceValue cases[] = {
        0,
        -1,
        INT32_MIN,
        INT32_MAX,
        0.1f,
        -0.0f,
        1e-45f,
        FLT_MIN,
        FLT_MAX,
        16777217.0f,
        3.4028234e38f,
        INFINITY,
        -INFINITY,
        1.0f / 3.0f,
        std::string(),
        std::string("plain"),
        std::string("tab\there\nline\r\\back"),
        std::string("ctl\x01\x1f\x7f", 6),
        std::string("nul\0mid", 7),
        std::string("\xea\xb3\xa8 UTF-8"),
        std::string("\\x41 is not A"),
    };
    for (const auto& value : cases) {
        const std::string text = PreferenceEntry::FormatValue(value);
        SCOPED_TRACE(text);
        // A raw tab or line break would split the dump line, which puts tabs between its fields.
        EXPECT_EQ(text.find_first_of("\t\n\r"), std::string::npos);
        auto parsed = PreferenceEntry::ParseValue(PreferenceEntry::KindOf(value), text);
        ASSERT_TRUE(parsed.has_value());
        // The same alternative must come back, or std::get<float> below would throw.
        ASSERT_EQ(parsed->index(), value.index());
        if (const auto* real = std::get_if<float>(&value)) {
            // Bit equality, so -0 and 0 count as different.
            const float back = std::get<float>(*parsed);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*real), std::bit_cast<std::uint32_t>(back));
        } else {
            EXPECT_EQ(*parsed, value);
        }
    }
}

TEST(PreferenceEntry, FloatsUseTheShortestRoundTripDigits) {
    EXPECT_EQ(PreferenceEntry::FormatValue(0.1f), "0.1");
    EXPECT_EQ(PreferenceEntry::FormatValue(1.0f), "1");
    EXPECT_EQ(PreferenceEntry::FormatValue(16777216.0f), "16777216");
    // NaN is unequal to itself, so it is tested with isnan rather than against an expected value.
    const auto nan = PreferenceEntry::ParseValue(PreferenceKind::Float, PreferenceEntry::FormatValue(NAN));
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(std::get<float>(*nan)));
}

TEST(PreferenceEntry, MalformedTextIsRejected) {
    // 2147483648 is INT32_MAX + 1 and must be refused, not wrapped. The string cases are a
    // backslash with nothing after it, an unknown escape, one hex digit where two are needed, and
    // two characters that are not hex.
    const struct {
        PreferenceKind kind;
        const char* text;
    } cases[] = {
        {PreferenceKind::Int, ""},           {PreferenceKind::Int, "12x"},
        {PreferenceKind::Int, "2147483648"}, {PreferenceKind::Int, "1.5"},
        {PreferenceKind::Float, ""},         {PreferenceKind::Float, "1.5f"},
        {PreferenceKind::String, "end\\"},   {PreferenceKind::String, "\\q"},
        {PreferenceKind::String, "\\x4"},    {PreferenceKind::String, "\\xzz"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PreferenceEntry::ParseValue(c.kind, c.text).has_value())
            << PreferenceEntry::KindName(c.kind) << " '" << c.text << "'";
    }
}

TEST(PreferenceEntry, DumpLineKeepsOneLinePerEntry) {
    // Key and value are both escaped, so the line still splits at its two real tabs into key, kind
    // and value.
    PreferenceEntry entry{"odd\tkey", std::string("two\nlines")};
    EXPECT_EQ(entry.DumpLine(), "odd\\tkey\tstring\ttwo\\nlines");
    EXPECT_EQ((PreferenceEntry{"User_Gold", -5}).DumpLine(), "User_Gold\tint\t-5");
    for (auto kind : {PreferenceKind::Int, PreferenceKind::Float, PreferenceKind::String}) {
        EXPECT_EQ(PreferenceEntry::KindFromName(PreferenceEntry::KindName(kind)), kind);
    }
    EXPECT_FALSE(PreferenceEntry::KindFromName("long").has_value());
}

}  // namespace
}  // namespace platform

// The JSON facade: kinds after parsing, refusal of bad text, and the writer.
#include "platform/json/JsonValue.h"

#include <gtest/gtest.h>

namespace {

using platform::JsonValue;
using Kind = JsonValue::Kind;

TEST(JsonValueTest, ParsesEachKind) {
    const std::pair<const char*, Kind> cases[] = {
        {"null", Kind::Null},
        {"true", Kind::Bool},
        {"-9223372036854775808", Kind::Integer},
        {"9223372036854775807", Kind::Integer},
        // Too large for a signed 64-bit integer: kept as a number rather than wrapped.
        {"9223372036854775808", Kind::Double},
        {"2.0", Kind::Double},
        {"1e3", Kind::Double},
        {"\"text\"", Kind::String},
        {" [1, [2]] ", Kind::Array},
        {"{\"a\": 1}", Kind::Object},
    };
    for (const auto& [text, kind] : cases) {
        auto value = JsonValue::Parse(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->GetKind(), kind) << text;
    }
    EXPECT_EQ(*JsonValue::Parse("-9223372036854775808")->AsInteger(), INT64_MIN);
    EXPECT_DOUBLE_EQ(*JsonValue::Parse("9223372036854775808")->AsDouble(), 9223372036854775808.0);
}

TEST(JsonValueTest, GivesNothingForTextThatIsNotOneDocument) {
    const char* cases[] = {"",         "   ",  "[1,", "[1] [2]",  "{\"a\" 1}",
                           "'single'", "[1,]", "nul", "\"\xff\"", "01"};
    for (const char* text : cases) {
        EXPECT_FALSE(JsonValue::Parse(text)) << text;
    }
}

TEST(JsonValueTest, RefusesNestingDeeperThanTheLimitWithoutCrashing) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonValue::Parse(nested(JsonValue::MaxDepth)));
    EXPECT_FALSE(JsonValue::Parse(nested(JsonValue::MaxDepth + 1)));
    EXPECT_FALSE(JsonValue::Parse(nested(100000)));
}

TEST(JsonValueTest, AccessorsGiveNullForAnotherKind) {
    auto value = JsonValue::Parse(R"({"IDX": 5, "Text": "hi", "IDX": 6})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->AsArray(), nullptr);
    EXPECT_EQ(value->Find("IDX")->AsString(), nullptr);
    // Duplicate members are kept in order; Find gives the first.
    EXPECT_EQ(*value->Find("IDX")->AsInteger(), 5);
    EXPECT_EQ(value->Find("missing"), nullptr);
    EXPECT_EQ(JsonValue(3).Find("IDX"), nullptr);
}

TEST(JsonValueTest, WritesCompactTextThatParsesBackEqual) {
    JsonValue blob;
    blob.Set("2", JsonValue::Array{1, 2.5, "é\"\n", nullptr, true});
    blob.Set("1", JsonValue::Object{{"x", std::int64_t{-7}}});
    blob.Set("2", JsonValue::Array{3});
    // Member order is the order of first insertion, and Set replaces in place.
    EXPECT_EQ(blob.Write(), R"({"2":[3],"1":{"x":-7}})");
    const JsonValue rows = JsonValue::Array{JsonValue::Array{10000, "M1911", 2.0, 0.1}, JsonValue::Array{}};
    auto back = JsonValue::Parse(rows.Write());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rows);
    // A decimal stays a decimal on the way through.
    EXPECT_EQ(JsonValue(2.0).Write(), "2.0");
}

TEST(JsonValueTest, WriterReplacesInvalidUtf8InsteadOfFailing) {
    EXPECT_EQ(JsonValue(std::string("a\xff")).Write(), "\"a\xEF\xBF\xBD\"");
}

}  // namespace

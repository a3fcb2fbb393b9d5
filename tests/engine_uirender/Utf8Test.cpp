// UTF-8 decoding: every script the game ships, and malformed bytes costing one character each.
#include "engine/uirender/Utf8.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

TEST(Utf8Test, DecodesEachLengthAndReplacesMalformedSequencesOneByOne) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"Việt", U"Việt"},
        {"Жук", U"Жук"},
        {"총알", U"총알"},
        {"ไทย", U"ไทย"},
        {"\xF0\x9F\x94\xA5", U"\U0001F525"},
        // A lone continuation byte, a truncated sequence at the end, an overlong '/', a surrogate.
        {"a\x80"
         "b",
         U"a\uFFFDb"},
        {"x\xE3\x81", U"x\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        const auto decoded = Utf8::Decode(c.bytes);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.bytes;
    }
}

}  // namespace
}  // namespace engine::testing

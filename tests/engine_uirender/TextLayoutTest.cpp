// Text layout measured with the real Noto faces: line breaks per script, alignment, rich-text runs.
#include "engine/uirender/TextLayout.h"

#include <string>

#include "UiDrawFixture.h"
#include "engine/uirender/Utf8.h"

namespace engine::testing {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!NotoInstalled()) {
            GTEST_SKIP() << "the Noto fonts are not installed";
        }
    }

    TextLayoutResult Lay(const std::string& text, float width, TextAnchor alignment = TextAnchor::UpperLeft,
                         int size = 20) {
        TextLayoutSettings settings;
        settings.area = {100, 100, width, 200};
        settings.pixelSize = size;
        settings.alignment = alignment;
        return TextLayout::Layout(fonts, RichText::Parse(text, Color::white()), settings);
    }

    // The characters of each line, as UTF-8.
    static std::vector<std::u32string> Lines(const TextLayoutResult& layout) {
        std::vector<std::u32string> lines(layout.lines.size());
        for (const LaidGlyph& glyph : layout.glyphs) {
            lines[glyph.line] += glyph.character;
        }
        return lines;
    }

    float Width(const std::string& text) { return Lay(text, 10000).lines.at(0).width; }

    FontLibrary fonts;
};

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndKeepsExplicitBreaks) {
    const float two = Width("Reload now");
    // Room for "Reload now" but not for "Reload now please".
    const auto layout = Lay("Reload now please\nOK", two + 2);
    EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"Reload now", U"please", U"OK"}));
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_NEAR(layout.lines[0].width, two, 0.01f);
    // Lines step down by one line height, from the top of the box.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline - layout.lines[1].baseline, layout.lineHeight);
    EXPECT_LT(layout.lines[0].baseline, 300);
    EXPECT_GT(layout.lines[0].baseline, 300 - layout.lineHeight);
    // A word wider than the line is cut where it reaches the edge rather than left running out.
    const auto cut = Lay("Supercalifragilistic", Width("Super") + 1);
    ASSERT_GE(cut.lines.size(), 3u);
    for (const LaidLine& line : cut.lines) {
        EXPECT_LE(line.width, Width("Super") + 1);
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineAndTheBlock) {
    struct Case {
        TextAnchor anchor;
        float expectedLeft;  // where a line of width w starts in the box 100..400
    };
    const float w = Width("GOLD");
    const Case cases[] = {
        {TextAnchor::UpperLeft, 100},
        {TextAnchor::MiddleCenter, 250 - w / 2},
        {TextAnchor::LowerRight, 400 - w},
    };
    for (const Case& c : cases) {
        const auto layout = Lay("GOLD", 300, c.anchor);
        EXPECT_NEAR(layout.glyphs.front().pen.x, c.expectedLeft, 1.0f);
    }
    const float upper = Lay("GOLD", 300, TextAnchor::UpperLeft).lines[0].baseline;
    const float middle = Lay("GOLD", 300, TextAnchor::MiddleLeft).lines[0].baseline;
    const float lower = Lay("GOLD", 300, TextAnchor::LowerLeft).lines[0].baseline;
    EXPECT_GT(upper, middle);
    EXPECT_GT(middle, lower);
    // The one line's box sits on the bottom edge, so its baseline is above 100 by the descent.
    EXPECT_GT(lower, 100);
    EXPECT_LT(lower, 110);
    // Two lines centred: the block's middle is the box's middle (200).
    const auto two = Lay("A\nB", 300, TextAnchor::MiddleLeft);
    EXPECT_NEAR((two.lines[0].baseline + two.lines[1].baseline) / 2 + two.lineHeight * 0.3f, 200,
                two.lineHeight * 0.3f);
}

TEST_F(TextLayoutTest, RichTextRunsColourTheirGlyphsAndBoldIsWider) {
    const auto layout = Lay("x <color=#00FF00>gr</color><b>W</b>", 1000);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].color, Color::white());
    EXPECT_EQ(layout.glyphs[2].color, Color::green());
    EXPECT_EQ(layout.glyphs[3].color, Color::green());
    EXPECT_TRUE(layout.glyphs[4].bold);
    EXPECT_GT(Width("<b>W</b>"), Width("W"));
    // Pens advance left to right without overlap.
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
        EXPECT_GE(layout.glyphs[i].pen.x, layout.glyphs[i - 1].pen.x + layout.glyphs[i - 1].advance - 1);
    }
}

TEST_F(TextLayoutTest, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    const float one = Width("弾");
    // Four ideographs a line.
    const auto chinese = Lay("弹药不足请装弹", one * 4 + 1);
    EXPECT_EQ(Lines(chinese), (std::vector<std::u32string>{U"弹药不足", U"请装弹"}));
    // "。" may not start a line: the character before it goes down with it.
    const auto japanese = Lay("リロードする。", Width("リロード") + 1);
    const auto lines = Lines(japanese);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].front() == U'。', false);
    EXPECT_EQ(lines[1].back(), U'。');
    // Korean is written with spaces and wraps at them.
    const auto korean = Lay("총알 구매 완료", Width("총알 구매") + 1);
    EXPECT_EQ(Lines(korean), (std::vector<std::u32string>{U"총알 구매", U"완료"}));
}

TEST_F(TextLayoutTest, ThaiBreaksOnlyBetweenClusters) {
    // ที่ (tho thahan + sara ii + mai ek) and เก (leading vowel + ko kai) must stay together.
    const std::string thai = "ที่เก็บกระสุน";
    const auto all = Utf8::Decode(thai);
    for (float width = 20; width < Width(thai); width += 7) {
        const auto layout = Lay(thai, width);
        for (size_t l = 1; l < layout.lines.size(); ++l) {
            const LaidGlyph& first = layout.glyphs[layout.lines[l].firstGlyph];
            const LaidGlyph& before = layout.glyphs[layout.lines[l].firstGlyph - 1];
            EXPECT_FALSE(IsCombiningMark(first.character)) << "width " << width;
            EXPECT_FALSE(before.character >= 0x0E40 && before.character <= 0x0E44) << "width " << width;
        }
        EXPECT_EQ(layout.glyphs.size(), all.size());
    }
}

}  // namespace
}  // namespace engine::testing

// The font chain: which face draws each script, Han forms by language, and missing files.
#include "engine/uirender/FontLibrary.h"

#include "UiDrawFixture.h"
#include "engine/core/Log.h"
#include "engine/uirender/TextLayout.h"

namespace engine::testing {
namespace {

// Asks the font library which face it would use for a character and compares that face's role in
// the chain, not a file name, with the expected one. The first two tests use the default chain and
// are skipped without the Noto fonts; the last builds its own chains around paths that do not
// exist, so it needs just DejaVu Sans. Faces are looked up directly through FaceFor or read from a
// laid-out glyph.
TEST(FontLibraryTest, EachScriptGetsTheFaceOfItsChain) {
    if (!NotoInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    FontLibrary fonts;
    struct Case {
        char32_t c;
        HanStyle style;
        const char* role;
    };
    // Hangul and kana rows expect the Korean and Japanese faces although their style is Chinese,
    // while the three forms of one ideograph (弹, 彈, 弾) go to the face of the style given.
    const Case cases[] = {
        {U'A', HanStyle::SimplifiedChinese, "latin"},
        {U'ệ', HanStyle::SimplifiedChinese, "latin"},  // Vietnamese, precomposed
        {U'Ж', HanStyle::SimplifiedChinese, "latin"},
        {U'한', HanStyle::SimplifiedChinese, "cjk-kr"},
        {U'あ', HanStyle::SimplifiedChinese, "cjk-jp"},
        {U'ア', HanStyle::TraditionalChinese, "cjk-jp"},
        {U'弹', HanStyle::SimplifiedChinese, "cjk-sc"},
        {U'彈', HanStyle::TraditionalChinese, "cjk-tc"},
        {U'弾', HanStyle::Japanese, "cjk-jp"},
        {U'ก', HanStyle::SimplifiedChinese, "thai"},
        {U'ั', HanStyle::SimplifiedChinese, "thai"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.RoleOf(fonts.FaceFor(c.c, c.style)), c.role)
            << "U+" << std::hex << static_cast<int>(c.c);
    }
    EXPECT_EQ(fonts.FamilyOf(fonts.FaceFor(U'한', HanStyle::Korean)), "Noto Sans CJK KR");
}

TEST(FontLibraryTest, KanaOrHangulInATextPickTheFormsOfItsIdeographs) {
    if (!NotoInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    FontLibrary fonts;
    fonts.hanStyle = HanStyle::TraditionalChinese;
    // The three texts below start with the same ideograph, 武, so a different role for the first
    // glyph can only come from the characters after it. With neither kana nor Hangul, the
    // library's own hanStyle decides.
    auto faceOfFirst = [&](const std::string& text) {
        TextLayoutSettings settings;
        settings.area = {0, 0, 1000, 100};
        const auto layout = TextLayout::Layout(fonts, {TextRun{text, Color::white()}}, settings);
        return fonts.RoleOf(layout.glyphs.front().face);
    };
    EXPECT_EQ(faceOfFirst("武器を選ぶ"), "cjk-jp");
    EXPECT_EQ(faceOfFirst("武器 선택"), "cjk-kr");
    EXPECT_EQ(faceOfFirst("武器選擇"), "cjk-tc");
}

TEST(FontLibraryTest, AMissingFileIsReportedAndItsCharactersComeFromTheNextFace) {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(dejavu)) {
        GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // Must exist before the library is constructed, or messages logged while the fonts load would
    // be missed.
    LogCapture capture;
    FontLibrary fonts({{"latin", {"/nonexistent/NotoSans-Regular.ttf"}, ""},
                       {"cjk-kr", {"/nonexistent/NotoSansCJK-Regular.ttc"}, "Noto Sans CJK KR"},
                       {"fallback", {dejavu}, ""}});
    EXPECT_EQ(fonts.faceCount(), 1);
    EXPECT_EQ(fonts.RoleOf(fonts.FaceFor(U'A', HanStyle::Korean)), "fallback");
    // DejaVu has Cyrillic but no Hangul: the face is still one that can draw something (its box).
    EXPECT_EQ(fonts.RoleOf(fonts.FaceFor(U'Ж', HanStyle::Korean)), "fallback");
    // When no loaded face has the character, FaceFor still gives a usable face; -1 is expected
    // below, where no face loaded.
    EXPECT_FALSE(fonts.HasGlyph(fonts.FaceFor(U'한', HanStyle::Korean), U'한'));
    EXPECT_TRUE(capture.Contains("NotoSans-Regular.ttf"));
    // The log has to name the package to install as well as the missing file.
    EXPECT_TRUE(capture.Contains("fonts-noto-core"));
    // With no font at all, layout still advances and nothing crashes.
    FontLibrary none({{"latin", {"/nonexistent/a.ttf"}, ""}});
    TextLayoutSettings settings;
    settings.area = {0, 0, 100, 100};
    const auto layout = TextLayout::Layout(none, {TextRun{"abc", Color::white()}}, settings);
    EXPECT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(none.FaceFor(U'a', HanStyle::Korean), -1);
}

}  // namespace
}  // namespace engine::testing

// Colour tags parsed into runs, and the same tags stripped, including the malformed cases.
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const Color kBase = Color::white();
const Color kRed = Color::red();
const Color kGold{1, 0.8f, 0, 1};

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichTextTest, ParsesTagsIntoRunsAndStripsExactlyWhatItParses) {
    const RichCase cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"Buy <color=#FF0000>now</color>!", {{"Buy ", kBase}, {"now", kRed}, {"!", kBase}}},
        {"<color=#ffcc00>gold</color>", {{"gold", kGold}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128.0f / 255}}}},
        {"<color=red>named</color>", {{"named", kRed}}},
        {"<COLOR=#FF0000>upper</Color>", {{"upper", kRed}}},
        // Nested colours return to the outer one.
        {"a<color=#FF0000>b<color=#ffcc00>c</color>d</color>e",
         {{"a", kBase}, {"b", kRed}, {"c", kGold}, {"d", kRed}, {"e", kBase}}},
        // Bold and italic are styles of their own; tags closed out of order end what they name.
        {"<b>x<color=red>y</b>z</color>", {{"x", kBase, true}, {"y", kRed, true}, {"z", kRed}}},
        {"<i>it</i>", {{"it", kBase, false, true}}},
        // A tag left open runs to the end.
        {"<color=red>to the end", {{"to the end", kRed}}},
        // What is not a tag we know stays text.
        {"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", kBase}}},
        {"a <size=20>big</size> b", {{"a <size=20>big</size> b", kBase}}},
        {"<color=#GGHHII>bad</color>", {{"<color=#GGHHII>bad</color>", kBase}}},
        {"<color=#FFF>short</color>", {{"<color=#FFF>short</color>", kBase}}},
        {"stray </color> close", {{"stray </color> close", kBase}}},
        {"open <color=#FF0000", {{"open <color=#FF0000", kBase}}},
        // An empty coloured span leaves no empty run, and equal neighbours merge.
        {"a<color=red></color>b", {{"ab", kBase}}},
        {"<color=white>a</color>b", {{"ab", kBase}}},
    };
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs);
        std::string joined;
        for (const TextRun& run : c.runs) {
            joined += run.text;
        }
        EXPECT_EQ(RichText::StripTags(c.text), joined);
    }
}

TEST(RichTextTest, LabelAlphaFadesColouredWordsToo) {
    const auto runs = RichText::Parse("-<color=#FF0000>120</color>", Color{1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));
}

TEST(RichTextTest, TextWithRichTextOffShowsTagsLiterally) {
    Context context;
    GameObject* object = GameObject::Create("Label");
    auto* label = object->AddComponent<Text>();
    label->text = "<color=red>x</color>";
    label->color = Color::black();
    EXPECT_EQ(label->displayedText(), "x");
    ASSERT_EQ(label->Runs().size(), 1u);
    EXPECT_EQ(label->Runs()[0].color, kRed);
    label->richText = false;
    EXPECT_EQ(label->displayedText(), "<color=red>x</color>");
    EXPECT_EQ(label->Runs(), (std::vector<TextRun>{{"<color=red>x</color>", Color::black()}}));
}

}  // namespace
}  // namespace engine

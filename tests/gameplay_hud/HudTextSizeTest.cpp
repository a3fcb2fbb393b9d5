// The HUD's wording laid out with the real faces at 100 % and at the larger text sizes: the larger
// print breaks its lines at the same places, so no word on a button is cut ("RELOA" over "D") and
// no caption takes a second line that would run into the figure below it.
#include "HudFixture.h"

#include "common/LANGUAGE_Script.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/uirender/FontLibrary.h"
#include "engine/uirender/TextLayout.h"

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

bool FontsInstalled() {
    for (const engine::FontSlot& slot : engine::FontLibrary::DefaultSlots()) {
        if (slot.role != "fallback" && !std::filesystem::exists(slot.paths.front())) {
            return false;
        }
    }
    return true;
}

class HudTextSizeTest : public HudFixture {
protected:
    using Lines = std::vector<std::u32string>;

    // Every wording of a HUD built at this text size, with the lines it is laid out in. At
    // 1280x720 the canvas is at its reference, so canvas units are pixels.
    std::vector<std::pair<std::string, Lines>> Wording(float scale) {
        engine::CanvasRegistry::Current().SetTextScale(scale);
        engine::GameObject* hud = content::BuildStageHud();
        std::vector<std::pair<std::string, Lines>> wording;
        for (LANGUAGE_Script* language : hud->GetComponentsInChildren<LANGUAGE_Script>(true)) {
            const auto* label = language->GetComponent<engine::Text>();
            if (label == nullptr || language->Text_Index < 0) {
                continue;
            }
            const engine::Rect box = static_cast<engine::RectTransform&>(language->transform()).rect();
            engine::TextLayoutSettings settings;
            settings.area = {0, 0, box.width, box.height};
            settings.pixelSize = static_cast<int>(std::lround(static_cast<float>(label->fontSize) * scale));
            settings.alignment = label->alignment;
            const engine::TextLayoutResult laid = engine::TextLayout::Layout(
                fonts,
                engine::RichText::Parse(Game().Text_Data(language->Text_Index), engine::Color::white()),
                settings);
            Lines lines(laid.lines.size());
            for (const engine::LaidGlyph& glyph : laid.glyphs) {
                lines[glyph.line] += glyph.character;
            }
            wording.emplace_back(language->gameObject().name(), std::move(lines));
        }
        return wording;
    }

    engine::FontLibrary fonts;
};

TEST_F(HudTextSizeTest, LargerTextBreaksTheWordingWhereNormalTextDoes) {
    if (!FontsInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    const auto normal = Wording(1.0f);
    ASSERT_FALSE(normal.empty());
    for (const float scale : {1.25f, 1.5f}) {
        SCOPED_TRACE(scale);
        const auto larger = Wording(scale);
        ASSERT_EQ(larger.size(), normal.size());
        for (size_t i = 0; i < normal.size(); ++i) {
            EXPECT_EQ(larger[i].second, normal[i].second) << normal[i].first;
        }
    }
}

}  // namespace

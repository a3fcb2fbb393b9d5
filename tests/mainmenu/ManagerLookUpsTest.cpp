// What the game manager prepares for the menus: the sprite maps, the drag threshold, the notch fix.
#include "support/MainMenuFixture.h"

#include "common/CommonNames.h"
#include "common/IPHONE_X_Script.h"
#include "content/sprites/GameSprites.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"

namespace {

using ManagerLookUps = testsupport::MainMenuFixture;

// The map names are written out by hand, two from each sheet, so an entry filed under another key
// fails here even if the sheet itself loads.
TEST_F(ManagerLookUps, TheSpriteMapsHoldEachSheetsSpritesByName) {
    EXPECT_EQ(Link_Script::Sprite_UI_Sheet, content::kUiSheetTexture);
    EXPECT_EQ(Link_Script::Sprite_Card_Sheet, content::kCardSheetTexture);
    EXPECT_EQ(Link_Script::Sprite_Area_Sheet, content::kAreaSheetTexture);
    struct Case {
        // A reference, so the lookups read the manager's own maps and not a copy made for the
        // table.
        const std::unordered_map<std::string, const engine::Sprite*>& map;
        const char* name;
    };
    for (const Case& c :
         {Case{Game().Sprite_UI_Img, "icon_coin"}, Case{Game().Sprite_UI_Img, "stagerank_s"},
          Case{Game().Sprite_UI_Img, "reward_1"}, Case{Game().Sprite_Card_Img, "weapons_13000"},
          Case{Game().Sprite_Area_Img, "area_1"}, Case{Game().Sprite_Area_Img, "stage_4"}}) {
        const auto found = c.map.find(c.name);
        // Has to be fatal: the next line dereferences found, which would be the end iterator for a
        // missing name.
        ASSERT_NE(found, c.map.end()) << c.name;
        EXPECT_EQ(found->second->name, c.name);
    }
    EXPECT_EQ(Game().Sprite_UI_Img.count("weapons_13000"), 0u) << "each map holds its own sheet only";
}

TEST_F(ManagerLookUps, TheDragThresholdIsHalfACentimetreAtTheScreensDensity) {
    // Half a centimetre is 0.5 / 2.54 inch, about 0.197. At 160 dpi that gives 31.5 (31.496), at
    // 326 it gives 64.2 and at 458 it gives 90.2; the whole pixels are expected.
    for (const auto [dpi, pixels] : {std::pair{160.0f, 31}, std::pair{326.0f, 64}, std::pair{458.0f, 90}}) {
        engine::Screen::SetDpi(dpi);
        // Run again after each density change, because this call is what turns the density into
        // the threshold.
        Game().EventSystem_DPI_Init();
        EXPECT_EQ(engine::EventSystem::Current().pixelDragThreshold, pixels) << dpi;
    }
}

TEST_F(ManagerLookUps, ThePanelLoaderShrinksANotchedPanelOnlyOnTheNotchedScreen) {
    // The template is registered under folder and name joined, the same two pieces that
    // Prefab_Load receives separately below.
    engine::Resources::RegisterTemplate("0_MainMenu_Prefab/Notch_Test_Panel", [](engine::Transform* parent) {
        engine::GameObject* panel = engine::GameObject::Create("Notch_Test_Panel");
        panel->transform().SetParent(parent, false);
        panel->AddComponent<IPHONE_X_Script>();
        return panel;
    });
    OpenMainMenu();
    // The first and last rows have the same two sizes swapped, so the shrink to 0.95 must depend
    // on the orientation and not just on the pair of numbers.
    for (const auto [width, height, scale] :
         {std::tuple{2436, 1125, 0.95f}, std::tuple{1280, 720, 1.0f}, std::tuple{1125, 2436, 1.0f}}) {
        // Set before the load: the scale is read from the panel as soon as it is made, with no
        // frame run in between.
        engine::Screen::SetResolution(width, height);
        engine::Transform* made = Game().Prefab_Load("0_MainMenu_Prefab/", "Notch_Test_Panel");
        ASSERT_NE(made, nullptr);
        EXPECT_FLOAT_EQ(made->localScale().x, scale) << width << "x" << height;
        EXPECT_EQ(made->parent(), &engine::GameObject::Find(CommonNames::Canvas)->transform());
    }
}

}  // namespace

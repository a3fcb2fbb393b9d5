// The HUD's drawn look: its sprites, the skins and icons the layout gives, the fire button's pressed look.
#include "HudFixture.h"
#include "common/CommonNames.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/uirender/UiRenderer.h"
#include "gameplay/GameplayNames.h"
#include "support/BuildPaths.h"

#include <iterator>
#include <string>

namespace {

class HudLookTest : public HudFixture {
protected:
    // The fixture's HUD was built before any sheet existed; this one is built with the HUD sheet.
    // The sheet the build baked, from its assets, as the game loads it at start.
    static void RegisterSheet() {
        engine::Resources::SetAssetRoot(testsupport::AssetsDir());
        engine::LogCapture capture;
        content::RegisterHudSprites();
        EXPECT_EQ(capture.Errors(), 0) << capture.Text();
    }
    void RebuildWithSprites() {
        RegisterSheet();
        engine::Destroy(engine::GameObject::Find(CommonNames::Canvas));
        Frame();
        content::BuildStageHud();
        panel = engine::GameObject::Find(GameplayNames::Control_Panel)->GetComponent<CONTROL_Panel_Script>();
        StartGame(GAMEPLAY_MODE::STAGE);
        Frame();
    }
    static engine::Image& ImageOf(const std::string& name) {
        engine::GameObject* object = automation::Driver::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Image>();
    }
};

TEST_F(HudLookTest, EverySpriteIsRegisteredWithInkAndEverySkinCanBeSliced) {
    RegisterSheet();
    const engine::UiTexture* sheet = engine::UiRenderer::Current().textures().Find(content::kHudSheetTexture);
    ASSERT_NE(sheet, nullptr);
    for (const std::string& name : content::HudSpriteNames()) {
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->textureId, content::kHudSheetTexture) << name;
        int inked = 0;
        for (int y = 0; y < static_cast<int>(sprite->rect.height); ++y) {
            for (int x = 0; x < static_cast<int>(sprite->rect.width); ++x) {
                const size_t at =
                    (static_cast<size_t>(sprite->rect.y + y) * sheet->width + sprite->rect.x + x) * 4 + 3;
                inked += sheet->rgba[at] > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, sprite->rect.width * sprite->rect.height / 10) << name << " is nearly empty";
    }
    using namespace content::hud::sprite;
    for (const char* skin : {Panel, PanelSolid, PanelLight, Accent, AccentDim, BarBack, BarFrame, AimMark}) {
        const engine::Sprite& sprite = *engine::SpriteAtlas::Current().Find(skin);
        EXPECT_GT(sprite.border.x, 0) << skin;
        EXPECT_LT(sprite.border.x + sprite.border.z, sprite.rect.width) << skin;
        EXPECT_LT(sprite.border.y + sprite.border.w, sprite.rect.height) << skin;
    }
    // The filled bars are drawn at their bars' size, so a fill never stretches their round ends.
    EXPECT_EQ(engine::SpriteAtlas::Current().Find(HealthFill)->nativeSize(),
              content::hud::RectOf(panel->Player_HP_Img->gameObject()).sizeDelta());
    EXPECT_EQ(engine::SpriteAtlas::Current().Find(BossFill)->nativeSize(),
              content::hud::RectOf(panel->Boss_HP_Img->gameObject()).sizeDelta());
}

TEST_F(HudLookTest, WithTheSheetBoxesAreSkinnedIconsDrawnAndTheFireButtonLightsWhileHeld) {
    RebuildWithSprites();
    using namespace content::hud::sprite;
    const struct {
        const char* object;
        const char* sprite;
        engine::Image::Type type;
    } cases[] = {
        {"Player_HP_Set", Panel, engine::Image::Type::Sliced},
        {"Player_HP_Back", BarBack, engine::Image::Type::Sliced},
        {"Player_HP_Img", HealthFill, engine::Image::Type::Filled},
        {"Player_HP_Frame", BarFrame, engine::Image::Type::Sliced},
        {GameplayNames::Reload_Button, Panel, engine::Image::Type::Sliced},
        {GameplayNames::Grenade_Ad_Button, Accent, engine::Image::Type::Sliced},
        {GameplayNames::Shot_Button, Fire, engine::Image::Type::Simple},
        {"Aim_Spot", AimMark, engine::Image::Type::Sliced},
        {"Exit_Button_Icon", Pause, engine::Image::Type::Simple},
        {"Wave_Zombie_Set_OJ_Icon", Skull, engine::Image::Type::Simple},
        {"Reload_Button_Icon", Reload, engine::Image::Type::Simple},
        {"Player_HP_Icon", Health, engine::Image::Type::Simple},
    };
    for (const auto& c : cases) {
        engine::Image& image = ImageOf(c.object);
        EXPECT_EQ(image.spriteName(), c.sprite) << c.object;
        EXPECT_EQ(image.type, c.type) << c.object;
        EXPECT_TRUE(image.enabled()) << c.object;
    }
    // The health fill still shows the player's health through its fill amount.
    panel->Player_HP_Init(50, 100);
    EXPECT_FLOAT_EQ(panel->Player_HP_Img->fillAmount(), 0.5f);

    driver->Press(GameplayNames::Shot_Button);
    EXPECT_EQ(ImageOf(GameplayNames::Shot_Button).spriteName(), FirePressed);
    driver->Release(GameplayNames::Shot_Button);
    EXPECT_EQ(ImageOf(GameplayNames::Shot_Button).spriteName(), Fire);

    // Other buttons darken while held and come back to exactly their colour.
    const engine::Color before = ImageOf(GameplayNames::Reload_Button).color;
    driver->Press(GameplayNames::Reload_Button);
    EXPECT_LT(ImageOf(GameplayNames::Reload_Button).color.r, before.r);
    EXPECT_EQ(ImageOf(GameplayNames::Reload_Button).color.a, before.a);
    driver->Release(GameplayNames::Reload_Button);
    EXPECT_NEAR(ImageOf(GameplayNames::Reload_Button).color.r, before.r, 1e-5f);
}

TEST_F(HudLookTest, WithoutTheSheetTheHudIsFlatBoxesAndNoImageNamesAMissingSprite) {
    // The fixture registered no sprites: boxes keep the palette, icons are off, the pause mark is text.
    EXPECT_EQ(ImageOf("Player_HP_Set").color, content::hud::kPanel);
    EXPECT_TRUE(ImageOf("Player_HP_Set").spriteName().empty());
    EXPECT_FALSE(ImageOf("Player_HP_Icon").enabled());
    EXPECT_EQ(TextOf("Exit_Button_Icon"), "II");
    EXPECT_TRUE(ImageOf(GameplayNames::Shot_Button).spriteName().empty());
    // Labels carry their shadow either way.
    EXPECT_NE(panel->Player_HP_Text->gameObject().GetComponent<engine::Shadow>(), nullptr);
}

}  // namespace

namespace {

TEST_F(HudLookTest, TheTopRowPanelsABossStageShowsTogetherDoNotOverlapOnTheNarrowestScreen) {
    // 16:9 gives the narrowest canvas the game supports; a boss stage shows all four at once.
    StartGame(GAMEPLAY_MODE::STAGE);
    panel->Boss_HP_Img_OJ->SetActive(true);
    Frame();
    const char* names[] = {"Player_HP_Set", "Boss_HP_Img_OJ", "Rank_Score_Set_OJ", "Exit_Button"};
    for (size_t i = 0; i < std::size(names); ++i) {
        ASSERT_TRUE(Shown(names[i])) << names[i];
        const engine::Rect a = content::hud::RectOf(*automation::Driver::Find(names[i])).canvasRect();
        for (size_t j = i + 1; j < std::size(names); ++j) {
            const engine::Rect b = content::hud::RectOf(*automation::Driver::Find(names[j])).canvasRect();
            EXPECT_TRUE(a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() ||
                        b.yMax() <= a.yMin())
                << names[i] << " overlaps " << names[j];
        }
    }
}

}  // namespace

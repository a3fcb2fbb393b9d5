// The baked sprites: every name the game asks for is registered from the build's assets, drawn, and tells its
// kind apart.
#include "content/sprites/GameSprites.h"

#include <gtest/gtest.h>

#include <set>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/uirender/UiRenderer.h"
#include "support/BuildPaths.h"

namespace content {
namespace {

// Registers the baked sprites, then reads their pixels back from the sheet textures to judge what
// was drawn. One test counts opaque and clear pixels, to find sprites that are empty or fill their
// card when they should not. The other reduces sprites to coarse text masks and counts the
// distinct ones. Both need the asset root set before registration, and both find a sprite's sheet
// through its texture id.
struct Coverage {
    int opaque = 0;
    int clear = 0;
    int pixels = 0;
};

Coverage CoverageOf(const engine::Sprite& sprite) {
    const engine::UiTexture* sheet = engine::UiRenderer::Current().textures().Find(sprite.textureId);
    Coverage coverage;
    for (int y = static_cast<int>(sprite.rect.yMin()); y < static_cast<int>(sprite.rect.yMax()); ++y) {
        for (int x = static_cast<int>(sprite.rect.xMin()); x < static_cast<int>(sprite.rect.xMax()); ++x) {
            // Pixels are stored row by row, four bytes each, with alpha last. In a sheet 256 wide,
            // pixel (10, 2) has its alpha at (2 * 256 + 10) * 4 + 3 = 2091.
            const uint8_t alpha = sheet->rgba[(static_cast<size_t>(y) * sheet->width + x) * 4 + 3];
            // Soft edges with alpha from 1 to 200 count as neither opaque nor clear, so the two
            // counts can add up to less than pixels.
            coverage.opaque += alpha > 200 ? 1 : 0;
            coverage.clear += alpha == 0 ? 1 : 0;
            ++coverage.pixels;
        }
    }
    return coverage;
}

// The sprite as a coarse string of light, dark and clear cells, to tell shapes apart.
std::string Mask(const engine::Sprite& sprite) {
    // One pixel in every four is sampled in both directions, so a 64 by 64 sprite gives 16 * 16 =
    // 256 cells. Differences that fall between the samples do not show.
    const engine::UiTexture* sheet = engine::UiRenderer::Current().textures().Find(sprite.textureId);
    std::string mask;
    for (int y = static_cast<int>(sprite.rect.yMin()); y < static_cast<int>(sprite.rect.yMax()); y += 4) {
        for (int x = static_cast<int>(sprite.rect.xMin()); x < static_cast<int>(sprite.rect.xMax()); x += 4) {
            const uint8_t* p = &sheet->rgba[(static_cast<size_t>(y) * sheet->width + x) * 4];
            // Alpha up to 128 is clear. Otherwise the colour sum, at most 765, decides: (200, 100,
            // 84) adds up to 384 and is still dark, 385 is light.
            mask += p[3] <= 128 ? '.' : (p[0] + p[1] + p[2] > 384 ? '#' : '+');
        }
    }
    return mask;
}

TEST(GameSpritesTest, EveryNamedSpriteIsRegisteredWithPixelsAndInk) {
    engine::Context context;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    engine::LogCapture capture;
    RegisterGameSprites();
    EXPECT_EQ(capture.Errors(), 0) << capture.Text();
    const auto names = GameSpriteNames();
    for (const char* required :
         {"icon_coin", "icon_gold", "icon_bullet_small", "reward_1", "reward_6", "stagerank_s", "stagerank_d",
          "area_4", "stage_1", "weapons_10000", "weapons_19001"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
    }
    EXPECT_EQ(engine::SpriteAtlas::Current().spriteCount(), static_cast<int>(names.size()));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(engine::UiRenderer::Current().textures().Find(sprite->textureId), nullptr);
        const Coverage coverage = CoverageOf(*sprite);
        // Pictures fill their card; icons leave a transparent margin round a solid shape.
        const bool picture = name.starts_with("area_") || name.starts_with("stage_");
        EXPECT_GE(coverage.opaque, picture ? coverage.pixels : coverage.pixels / 12);
        if (!picture) {
            EXPECT_GT(coverage.clear, coverage.pixels / 10);
        }
    }
}

TEST(GameSpritesTest, WeaponClassesAndRankLettersLookDifferent) {
    engine::Context context;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    RegisterGameSprites();
    auto mask = [](const std::string& name) { return Mask(*engine::SpriteAtlas::Current().Find(name)); };
    std::set<std::string> ranks;
    for (const char* letter : {"d", "c", "b", "a", "s"}) {
        ranks.insert(mask(std::string("stagerank_") + letter));
    }
    EXPECT_EQ(ranks.size(), 5u);
    // Pistol, SMG, rifle, pump shotgun, machine gun, minigun, launcher, grenade, rocket.
    std::set<std::string> classes;
    for (int key : {10000, 12000, 13000, 14000, 16000, 17000, 18000, 19000, 19001}) {
        classes.insert(mask("weapons_" + std::to_string(key)));
    }
    EXPECT_EQ(classes.size(), 9u);
}

}  // namespace
}  // namespace content

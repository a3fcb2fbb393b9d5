// Sprite sheets: packing without overlap, pixels where the atlas says, bad pictures refused.
#include "engine/uirender/SpriteSheet.h"

#include "UiDrawFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::testing {
namespace {

// Builds pictures whose pixels tell where they came from, registers them as a sheet, and looks for
// them again through the sprite atlas and the renderer's texture. Red holds the row, green the
// picture's shade and blue the column, so a flipped, shifted or swapped copy gives a wrong byte. A
// successful Register must show up in both places; a failed one must leave no trace in either.
SpriteSheet::Picture Solid(const std::string& name, int width, int height, uint8_t shade) {
    SpriteSheet::Picture picture{name, width, height,
                                 std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Red tells the row, so a flipped copy would show.
            p[0] = static_cast<uint8_t>(y), p[1] = shade, p[2] = static_cast<uint8_t>(x), p[3] = 255;
        }
    }
    return picture;
}

TEST(SpriteSheetTest, PicturesArePackedApartAndFoundWhereTheAtlasSays) {
    Context context;
    SpriteSheet sheet;
    // Mixed shapes, from narrow strips to a large square, with shades 10 to 60 to tell them apart.
    const int sizes[][2] = {{64, 64}, {200, 40}, {33, 90}, {128, 128}, {10, 10}, {300, 20}};
    for (int i = 0; i < 6; ++i) {
        sheet.Add(
            Solid("pic" + std::to_string(i), sizes[i][0], sizes[i][1], static_cast<uint8_t>(10 * (i + 1))));
    }
    ASSERT_TRUE(sheet.Register(3));
    const UiTexture* texture = UiRenderer::Current().textures().Find(3);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, sheet.sheetWidth());
    std::vector<Rect> placed;
    for (int i = 0; i < 6; ++i) {
        const Sprite* sprite = SpriteAtlas::Current().Find("pic" + std::to_string(i));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->textureId, 3);
        EXPECT_EQ(sprite->nativeSize(),
                  (Vector2{static_cast<float>(sizes[i][0]), static_cast<float>(sizes[i][1])}));
        EXPECT_LE(sprite->rect.xMax(), texture->width);
        EXPECT_LE(sprite->rect.yMax(), texture->height);
        // Comparing with the pictures placed so far covers each pair once.
        for (const Rect& other : placed) {
            EXPECT_FALSE(sprite->rect.Overlaps(other)) << sprite->name;
        }
        placed.push_back(sprite->rect);
        // The sprite's top-right pixel, read from the sheet, is the picture's.
        const int x = static_cast<int>(sprite->rect.x) + sizes[i][0] - 1;
        const int y = static_cast<int>(sprite->rect.y) + sizes[i][1] - 1;
        const uint8_t* p = &texture->rgba[(static_cast<size_t>(y) * texture->width + x) * 4];
        EXPECT_EQ(p[0], static_cast<uint8_t>(sizes[i][1] - 1));
        EXPECT_EQ(p[1], 10 * (i + 1));
        // The same narrowing cast as in Solid: column 299 of the 300-wide picture is stored as 43.
        EXPECT_EQ(p[2], static_cast<uint8_t>(sizes[i][0] - 1));
    }
}

TEST(SpriteSheetTest, APictureThatDoesNotMatchItsSizeOrFitTheSheetRegistersNothing) {
    Context context;
    LogCapture capture;
    SpriteSheet bad;
    bad.Add(Solid("fine", 8, 8, 1));
    // An 8x8 picture needs 8 * 8 * 4 = 256 bytes and this one brings 10. The valid picture beside
    // it must not be registered either.
    bad.Add({"short", 8, 8, std::vector<uint8_t>(10)});
    EXPECT_FALSE(bad.Register(4));
    SpriteSheet huge;
    huge.Add(Solid("wide", 300, 8, 1));
    // The second argument limits the sheet's size, and a 300-wide picture cannot fit in 256.
    EXPECT_FALSE(huge.Register(5, 256));
    EXPECT_EQ(SpriteAtlas::Current().Find("fine"), nullptr);
    EXPECT_EQ(SpriteAtlas::Current().Find("wide"), nullptr);
    EXPECT_EQ(UiRenderer::Current().textures().Find(4), nullptr);
    // One error for each refused Register call, so a failure is not reported twice.
    EXPECT_EQ(capture.Errors(), 2);
    // The white texture and the glyph atlas are not sprite sheets.
    EXPECT_FALSE(UiRenderer::Current().textures().Set(0, 1, 1, {1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine::testing

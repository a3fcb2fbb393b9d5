// Nine-slice images keep their corners at size, and a label's shadow is drawn under its glyphs.
#include <cmath>
#include <vector>

#include "UiDrawFixture.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/uirender/SpriteSheet.h"

namespace engine::testing {
namespace {

// Checks image slices and label shadows, first as computed geometry and then as the vertices that
// reach the draw list. The fixture registers a 16x16 sprite with four different borders, and
// Sliced makes images that use it. Area adds up the triangles of one draw command, taking half the
// absolute cross product of two edges, so winding does not matter and an overlap counts twice. The
// shadow test draws the same word with and without a shadow and compares the two vertex by vertex.
float Area(const UiDrawList& list, const UiDrawCommand& command) {
    float area = 0;
    for (int i = command.firstVertex; i + 2 < command.firstVertex + command.vertexCount; i += 3) {
        const Vector2 a = list.vertices[i].position, b = list.vertices[i + 1].position,
                      c = list.vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class SlicedImageAndShadowTest : public UiDrawFixture {
protected:
    SlicedImageAndShadowTest() {
        SpriteSheet sheet;
        SpriteSheet::Picture rounded{"rounded", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 255)};
        // The order is left, bottom, right, top. No two are equal, so a test that mixes up sides
        // fails.
        rounded.border = {4, 5, 6, 3};
        sheet.Add(rounded);
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a constructor.
        EXPECT_TRUE(sheet.Register(7));
    }

    Image* Sliced(const std::string& name, Vector2 size) {
        Image* image = MakeImage(name, {300, 300}, size);
        image->SetSprite("rounded");
        image->type = Image::Type::Sliced;
        return image;
    }
};

TEST_F(SlicedImageAndShadowTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    const Sprite& sprite = *SpriteAtlas::Current().Find("rounded");
    EXPECT_EQ(sprite.border, (Vector4{4, 5, 6, 3}));
    const Rect uv = sprite.uvRect();
    const Image::FillGeometry wide = Sliced("Wide", {200, 100})->ComputeFillGeometry();
    // Slices run row by row from the lower left, so in a full set 0 is the lower-left corner, 4
    // the middle and 8 the upper right. The size is asserted first because the indexing below
    // relies on it.
    ASSERT_EQ(wide.slices.size(), 9u);
    // Lower left, middle, upper right, in the object's own space (pivot at the centre).
    const Image::Slice& corner = wide.slices[0];
    EXPECT_FLOAT_EQ(corner.quad.xMin(), -100);
    EXPECT_FLOAT_EQ(corner.quad.width, 4);
    EXPECT_FLOAT_EQ(corner.quad.height, 5);
    // Texture coordinates are fractions of the sprite's own area in the sheet, not of the whole
    // sheet: 4 of its 16 columns here, and 16 - 4 - 6 = 6 for the middle.
    EXPECT_FLOAT_EQ(corner.uv.width, uv.width * 4 / 16);
    EXPECT_FLOAT_EQ(corner.uv.height, uv.height * 5 / 16);
    const Image::Slice& middle = wide.slices[4];
    EXPECT_FLOAT_EQ(middle.quad.width, 200 - 4 - 6);
    EXPECT_FLOAT_EQ(middle.quad.height, 100 - 5 - 3);
    EXPECT_FLOAT_EQ(middle.uv.width, uv.width * 6 / 16);
    const Image::Slice& top = wide.slices[8];
    EXPECT_FLOAT_EQ(top.quad.xMax(), 100);
    EXPECT_FLOAT_EQ(top.quad.yMax(), 50);
    EXPECT_FLOAT_EQ(top.uv.xMax(), uv.xMax());
    EXPECT_FLOAT_EQ(top.uv.yMax(), uv.yMax());

    // Narrower than its two edges: they shrink in proportion and the empty middle column goes.
    const Image::FillGeometry thin = Sliced("Thin", {5, 100})->ComputeFillGeometry();
    // The side borders need 4 + 6 = 10 units but have 5, so both are halved to 2 and 3. That
    // leaves two columns in three rows, six slices, and the right-hand column moves to index 1.
    ASSERT_EQ(thin.slices.size(), 6u);
    EXPECT_FLOAT_EQ(thin.slices[0].quad.width, 2);
    EXPECT_FLOAT_EQ(thin.slices[1].quad.width, 3);

    // No border, or a plain image: one quad as before.
    Image* plain = MakeImage("Plain", {100, 100}, {50, 50});
    plain->type = Image::Type::Sliced;
    EXPECT_TRUE(plain->ComputeFillGeometry().slices.empty());

    // Drawn, the pieces tile the rectangle exactly: no gap, no overlap (screen at twice the units).
    const UiDrawList& list = Draw();
    // Nine quads of two triangles. Both images share a centre, but their commands are separate, so
    // one does not disturb the other's area.
    EXPECT_EQ(list.Find("Wide")->vertexCount, 9 * 6);
    EXPECT_NEAR(Area(list, *list.Find("Wide")), 200 * 100 * kScale * kScale, 1.0f);
    EXPECT_NEAR(Area(list, *list.Find("Thin")), 5 * 100 * kScale * kScale, 1.0f);
}

TEST_F(SlicedImageAndShadowTest, AShadowIsEachGlyphAgainMovedAndInItsColourDrawnFirst) {
    if (!NotoInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    Text* plain = MakeText("Plain", {200, 100}, {300, 60}, "Hi");
    Text* shaded = MakeText("Shaded", {200, 300}, {300, 60}, "Hi");
    for (Text* label : {plain, shaded}) {
        label->fontSize = 24;
        label->color = {1, 1, 1, 0.8f};
    }
    auto* shadow = shaded->gameObject().AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 0, 0.5f};
    shadow->effectDistance = {2, -3};

    const UiDrawList& list = Draw();
    const UiDrawCommand& bare = *list.Find("Plain");
    const UiDrawCommand& drawn = *list.Find("Shaded");
    // The loop below depends on this layout: the first half of the vertices is the shadow, the
    // second half the glyphs in the same order as in the plain label.
    ASSERT_EQ(drawn.vertexCount, 2 * bare.vertexCount);
    const int half = bare.vertexCount;
    // The shaded label sits 200 units higher: 400 pixels.
    const Vector2 higher{0, 200 * kScale};
    for (int i = 0; i < half; ++i) {
        const UiVertex& glyph = list.vertices[drawn.firstVertex + half + i];
        const UiVertex& under = list.vertices[drawn.firstVertex + i];
        const UiVertex& reference = list.vertices[bare.firstVertex + i];
        EXPECT_NEAR(glyph.position.x, reference.position.x + higher.x, 1e-3f);
        EXPECT_NEAR(glyph.position.y, reference.position.y + higher.y, 1e-3f);
        // The distance is in canvas units with y pointing up, so {2, -3} puts the shadow 4 pixels
        // right and 6 pixels down.
        EXPECT_NEAR(under.position.x, glyph.position.x + 2 * kScale, 1e-3f);
        EXPECT_NEAR(under.position.y, glyph.position.y - 3 * kScale, 1e-3f);
        EXPECT_EQ(under.uv, glyph.uv);
        // The shadow's alpha is multiplied by the label's: 0.5 * 0.8 = 0.4. Its colour replaces
        // the label's white.
        EXPECT_NEAR(under.color.a, 0.4f, 1e-5f);
        EXPECT_EQ(under.color.r, 0);
        EXPECT_EQ(glyph.color, (Color{1, 1, 1, 0.8f}));
    }
    shadow->SetEnabled(false);
    EXPECT_EQ(Draw().Find("Shaded")->vertexCount, bare.vertexCount);
}

}  // namespace
}  // namespace engine::testing

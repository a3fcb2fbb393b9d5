// Sprites by name, native size, and the geometry of linear and radial fills.
#include "engine/ui/Image.h"

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::testing {
namespace {

// Checks sprite lookup by name, native sizing and the shapes that partial fills produce. The
// fixture registers one texture sheet with two sprites and makes a 200 x 100 image, whose local
// rectangle runs from (-100, -50) to (100, 50). Fill tests set the type, method, origin and amount
// first and then call ComputeFillGeometry, which reports a quad with matching texture coordinates
// for linear fills and a polygon for radial ones.
class ImageTest : public UiFixture {
protected:
    ImageTest() {
        SpriteAtlas::Current().AddSheet(
            7, {512, 256}, {{"icon_coin", {0, 0, 64, 64}}, {"icon_bullet_small", {64, 0, 32, 48}}});
        image = MakeImage("Player_HP_Img", {640, 360}, {200, 100});
    }
    Image* image = nullptr;
};

TEST_F(ImageTest, SpriteComesFromTheAtlasAndSetsNativeSize) {
    image->SetSprite("icon_bullet_small");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->textureId, 7);
    // Pixels divided by the sheet size: 64 / 512 = 0.125 across, 32 / 512 = 0.0625 wide and 48 /
    // 256 = 0.1875 high.
    EXPECT_EQ(image->sprite()->uvRect(), (Rect{0.125f, 0, 0.0625f, 0.1875f}));
    // Anchors stretched across the parent would make the width depend on it, so SetNativeSize has
    // to bring them together before 32 x 48 can hold.
    RectOf(&image->gameObject()).SetAnchors({0, 0}, {1, 0});
    image->SetNativeSize();
    const RectTransform& rect = RectOf(&image->gameObject());
    EXPECT_EQ(rect.anchorMax(), rect.anchorMin());
    EXPECT_EQ(rect.rect().size(), (Vector2{32, 48}));
}

TEST_F(ImageTest, UnknownSpriteLeavesNoSpriteAndSaysSo) {
    // A valid sprite goes in first, so the null check below proves that a failed lookup clears the
    // old one.
    image->SetSprite("icon_coin");
    LogCapture capture;
    const int errorsBefore = Log::ErrorCount();
    image->SetSprite("icon_missing");
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    const Vector2 before = RectOf(&image->gameObject()).sizeDelta();
    // Without a sprite there is no native size to take, so the rectangle must stay as it was.
    image->SetNativeSize();
    EXPECT_EQ(RectOf(&image->gameObject()).sizeDelta(), before);
}

TEST_F(ImageTest, FillAmountIsClamped) {
    // NaN fails every ordered comparison, so a plain range check could let it through; it has to
    // end up as 0.
    for (const auto& [given, kept] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}, {NAN, 0.0f}}) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->fillAmount(), kept);
    }
}

TEST_F(ImageTest, LinearFillsCutTheQuadAndTheTextureAlike) {
    image->SetSprite("icon_coin");  // uv (0, 0, 0.125, 0.25)
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        Rect quad;
        Rect uv;
    };
    // A quarter of 200 x 100 is 50 wide or 25 high, and the texture span shrinks by the same
    // share: 0.125 / 4 = 0.03125 or 0.25 / 4 = 0.0625. Fills from the right or top also shift the
    // start, for example 0.125 - 0.03125 = 0.09375.
    const Case cases[] = {
        {Image::FillMethod::Horizontal,
         Image::FillOrigin::Left,
         {-100, -50, 50, 100},
         {0, 0, 0.03125f, 0.25f}},
        {Image::FillMethod::Horizontal,
         Image::FillOrigin::Right,
         {50, -50, 50, 100},
         {0.09375f, 0, 0.03125f, 0.25f}},
        {Image::FillMethod::Vertical,
         Image::FillOrigin::Bottom,
         {-100, -50, 200, 25},
         {0, 0, 0.125f, 0.0625f}},
        {Image::FillMethod::Vertical,
         Image::FillOrigin::Top,
         {-100, 25, 200, 25},
         {0, 0.1875f, 0.125f, 0.0625f}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        const Image::FillGeometry geometry = image->ComputeFillGeometry();
        EXPECT_FALSE(geometry.empty);
        EXPECT_EQ(geometry.quad, c.quad);
        EXPECT_EQ(geometry.uv, c.uv);
    }
    image->SetFillAmount(0);
    EXPECT_TRUE(image->ComputeFillGeometry().empty);
    // A simple image ignores the fill amount.
    image->type = Image::Type::Simple;
    EXPECT_EQ(image->ComputeFillGeometry().quad, (Rect{-100, -50, 200, 100}));
}

void ExpectPolygon(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    // A size mismatch leaves this helper before the loop can index past the shorter list. It
    // returns only from here, so the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

TEST_F(ImageTest, RadialFillSweepsFromItsOriginAndTakesTheCornersOnTheWay) {
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = Image::FillOrigin::Top;
    image->SetFillAmount(0.25f);
    // Clockwise from the top: centre, top middle, top-right corner, right middle.
    ExpectPolygon(image->ComputeFillGeometry().polygon, {{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    image->fillClockwise = false;
    ExpectPolygon(image->ComputeFillGeometry().polygon, {{0, 0}, {0, 50}, {-100, 50}, {-100, 0}});
    // Three eighths clockwise from the bottom pass the lower-left corner and end exactly in the
    // upper-left one, which appears once.
    image->fillClockwise = true;
    image->fillOrigin = Image::FillOrigin::Bottom;
    // The sweep is measured as if the rectangle were square and then stretched. 0.375 is 135
    // degrees, which meets the corner of a square exactly; by true angle, the corner of this 200 x
    // 100 image would lie at about 117 degrees.
    image->SetFillAmount(0.375f);
    ExpectPolygon(image->ComputeFillGeometry().polygon, {{0, 0}, {0, -50}, {-100, -50}, {-100, 50}});
    image->SetFillAmount(1);
    EXPECT_EQ(image->ComputeFillGeometry().polygon.size(), 7u);  // centre, start, four corners, end
}

}  // namespace
}  // namespace engine::testing

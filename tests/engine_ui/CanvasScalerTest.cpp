// Canvas scale and size for screens of other sizes and aspect ratios than the reference.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "UiFixture.h"

namespace engine::testing {
namespace {

struct ScaleCase {
    Vector2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
    Vector2 canvasSize;
};

class CanvasScalerTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, ScaleAndCanvasSizeFollowTheScreen) {
    const ScaleCase& c = GetParam();
    Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.05f);
    // The root rectangle is the canvas, lower-left corner at the origin of canvas units.
    const auto corners = RectOf(canvasObject).GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(corners[2].y, c.canvasSize.y, 0.05f);
    // The screen's far corner maps to the canvas's far corner.
    const Vector2 far = canvas->ScreenToCanvasPoint(c.screen);
    EXPECT_NEAR(far.x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(far.y, c.canvasSize.y, 0.05f);
}

using Mode = CanvasScaler::ScreenMatchMode;
INSTANTIATE_TEST_SUITE_P(
    ReferenceHd, CanvasScalerTest,
    ::testing::Values(
        // Same aspect as the reference: every mode agrees.
        ScaleCase{{1920, 1080}, Mode::MatchWidthOrHeight, 0, 1.5f, {1280, 720}},
        ScaleCase{{1920, 1080}, Mode::MatchWidthOrHeight, 1, 1.5f, {1280, 720}},
        // A wide phone: following the width leaves the canvas shorter, following the height wider.
        ScaleCase{{2400, 1080}, Mode::MatchWidthOrHeight, 0, 1.875f, {1280, 576}},
        ScaleCase{{2400, 1080}, Mode::MatchWidthOrHeight, 1, 1.5f, {1600, 720}},
        // Halfway blends the logarithms: sqrt(1.875 * 1.5).
        ScaleCase{{2400, 1080},
                  Mode::MatchWidthOrHeight,
                  0.5f,
                  std::sqrt(1.875f * 1.5f),
                  {2400 / std::sqrt(1.875f * 1.5f), 1080 / std::sqrt(1.875f * 1.5f)}},
        ScaleCase{{2400, 1080}, Mode::Expand, 0, 1.5f, {1600, 720}},
        ScaleCase{{2400, 1080}, Mode::Shrink, 0, 1.875f, {1280, 576}},
        // A screen reporting no size does not divide by zero.
        ScaleCase{{0, 0}, Mode::MatchWidthOrHeight, 0, 1, {0, 0}}));

TEST_F(UiFixture, ScalerGuardsAgainstBadReferenceAndConstantMode) {
    scaler->referenceResolution = {0, 720};
    EXPECT_EQ(scaler->ComputeScaleFactor({1920, 1080}), 1.0f);
    scaler->referenceResolution = {1280, 720};
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    EXPECT_EQ(scaler->ComputeScaleFactor({1920, 1080}), 2.0f);
    scaler->scaleFactor = 0;
    EXPECT_EQ(scaler->ComputeScaleFactor({1920, 1080}), 1.0f);
}

TEST_F(UiFixture, StretchedPanelFollowsAScreenChangeAndAnchoredOneKeepsItsOffset) {
    GameObject* panelObject = GameObject::CreateWith<RectTransform>("Panel", &canvasObject->transform());
    RectTransform& panel = RectOf(panelObject);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({10, 20});
    panel.SetOffsetMax({-10, -20});
    RectTransform& corner = MakeRect("Corner", {50, 50}, {100, 100});

    Screen::SetResolution(2400, 1080);
    scaler->matchWidthOrHeight = 1;  // canvas 1600 x 720
    EXPECT_EQ(panel.rect().size(), (Vector2{1580, 680}));
    EXPECT_EQ(panel.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(corner.canvasRect(), (Rect{0, 0, 100, 100}));
    // The layout pass of the frame brings the inherited positions up to date, so world positions
    // of UI objects are canvas units.
    Frame();
    EXPECT_EQ(panel.position().x, 800.0f);
    EXPECT_EQ(corner.position().x, 50.0f);
}

}  // namespace
}  // namespace engine::testing

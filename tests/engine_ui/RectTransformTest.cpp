// Anchors, pivot, offsets and sizes of rectangles, and their corners in canvas units.
#include "engine/ui/RectTransform.h"

#include "UiFixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {
protected:
    RectTransformTest() : parent(MakeRect("Parent", {640, 360}, {400, 200})) {}

    RectTransform& Child(const std::string& name = "Child") {
        return RectOf(GameObject::CreateWith<RectTransform>(name, &parent));
    }

    RectTransform& parent;  // canvas rectangle (440, 260) to (840, 460)
};

struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect canvasRect;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {600, 355, 100, 50}},
        {"pivot at lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {650, 380, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {445, 405, 100, 50}},
        {"full stretch, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {450, 280, 380, 160}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {440, 420, 400, 30}},
        {"stretch with a shifted pivot", {0, 0}, {1, 1}, {1, 1}, {-5, 5}, {-10, -10}, {445, 275, 390, 190}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& child = Child();
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child.canvasRect(), c.canvasRect);
        EXPECT_EQ(child.rect().size(), c.canvasRect.size());
        EXPECT_EQ(child.rect().position(),
                  (Vector2{-c.pivot.x * c.canvasRect.width, -c.pivot.y * c.canvasRect.height}));
        // Offsets are the corners relative to the anchor points.
        const Vector2 anchorLow{440 + 400 * c.anchorMin.x, 260 + 200 * c.anchorMin.y};
        const Vector2 anchorHigh{440 + 400 * c.anchorMax.x, 260 + 200 * c.anchorMax.y};
        EXPECT_EQ(child.offsetMin(), c.canvasRect.position() - anchorLow);
        EXPECT_EQ(child.offsetMax(), (Vector2{c.canvasRect.xMax(), c.canvasRect.yMax()}) - anchorHigh);
    }
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherCorner) {
    RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({0.25f, 0.75f});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(child.canvasRect(), (Rect{450, 280, 360, 140}));
    child.SetOffsetMin({0, 0});
    EXPECT_EQ(child.offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(child.canvasRect(), (Rect{440, 260, 370, 160}));
    // Repeating the same offsets changes nothing: offsets never accumulate.
    for (int i = 0; i < 3; ++i) {
        child.SetOffsetMin({5, 5});
        child.SetOffsetMax({-5, -5});
    }
    EXPECT_EQ(child.canvasRect(), (Rect{445, 265, 390, 190}));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsThePivot) {
    RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 0});
    child.SetPivot({0, 0});
    child.SetSizeWithCurrentAnchors(0, 150);
    child.SetSizeWithCurrentAnchors(1, 40);
    EXPECT_EQ(child.canvasRect(), (Rect{440, 260, 150, 40}));
    EXPECT_EQ(child.sizeDelta(), (Vector2{-250, 40}));
}

// Game code moves UI objects through the Transform interface as well (aim marks, panels put at
// the canvas origin); the rectangle must follow.
TEST_F(RectTransformTest, LocalPositionWrittenThroughTransformMovesThePivot) {
    RectTransform& mark = Child("Aim_UP");
    mark.SetSizeDelta({10, 10});
    mark.SetLocalPosition({0, 30, 0});
    EXPECT_EQ(mark.anchoredPosition(), (Vector2{0, 30}));
    EXPECT_EQ(mark.canvasRect(), (Rect{635, 385, 10, 10}));

    RectTransform& cornered = Child("Cornered");
    cornered.SetAnchors({0, 0}, {0, 0});
    cornered.SetLocalPosition({0, 0, 0});
    // The local position is relative to the parent's pivot, the anchored position to the anchor.
    EXPECT_EQ(cornered.anchoredPosition(), (Vector2{200, 100}));
    EXPECT_EQ(cornered.localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(RectTransformTest, ScaleAndRotationShapeTheCorners) {
    RectTransform& child = Child();
    child.SetSizeDelta({100, 50});
    child.SetLocalScale({0.5f, 2, 1});
    EXPECT_EQ(child.canvasRect(), (Rect{615, 310, 50, 100}));
    // Scaling the parent scales the child about the parent's pivot.
    parent.SetLocalScale({0.95f, 0.95f, 1});
    const Rect scaled = child.canvasRect();
    EXPECT_NEAR(scaled.width, 47.5f, 1e-3f);
    EXPECT_NEAR(scaled.center().x, 640, 1e-3f);

    parent.SetLocalScale({1, 1, 1});
    child.SetLocalScale({1, 1, 1});
    child.SetLocalEulerAngles({0, 0, 90});
    const Rect turned = child.canvasRect();
    EXPECT_NEAR(turned.width, 50, 1e-3f);
    EXPECT_NEAR(turned.height, 100, 1e-3f);
    EXPECT_TRUE(child.ContainsCanvasPoint({640, 405}));
    EXPECT_FALSE(child.ContainsCanvasPoint({685, 360}));
}

TEST_F(RectTransformTest, FlatScaleContainsNothing) {
    RectTransform& child = Child();
    child.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(child.ContainsCanvasPoint({640, 360}));
    // A flat z scale does not matter for a flat rectangle.
    child.SetLocalScale({1, 1, 0});
    EXPECT_TRUE(child.ContainsCanvasPoint({640, 360}));
}

TEST_F(RectTransformTest, ScreenPointsMapThroughTheCanvasScale) {
    Screen::SetResolution(2560, 1440);  // scale 2
    RectTransform& child = Child();
    child.SetSizeDelta({100, 100});
    EXPECT_TRUE(child.ContainsScreenPoint({1280, 720}));
    EXPECT_FALSE(child.ContainsScreenPoint({1280 + 120, 720}));
    Vector2 local;
    ASSERT_TRUE(child.ScreenPointToLocalPoint({1280 + 40, 720 - 20}, local));
    EXPECT_EQ(local, (Vector2{20, -10}));
}

// How every panel is opened: built on its own, then put under the canvas at the origin with its
// own size given back.
TEST_F(UiFixture, PanelBuiltAloneAndMovedUnderTheCanvasFillsIt) {
    GameObject* panelObject = GameObject::CreateWith<RectTransform>("Result_Panel");
    RectTransform& panel = RectOf(panelObject);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    panel.SetLocalPosition({37, -12, 0});
    const Vector2 size = panel.sizeDelta();
    panel.SetParent(&canvasObject->transform());
    panel.SetLocalPosition({0, 0, 0});
    panel.SetLocalScale({1, 1, 1});
    panel.SetSizeDelta(size);
    EXPECT_EQ(panel.canvasRect(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(panel.anchoredPosition(), Vector2::zero());
    EXPECT_EQ(panel.position(), (Vector3{640, 360, 0}));
}

TEST_F(UiFixture, ReparentingKeepsTheCanvasPlaceWhenAsked) {
    RectTransform& left = MakeRect("Left", {200, 300}, {200, 200});
    RectTransform& right = MakeRect("Right", {900, 300}, {200, 200});
    RectTransform& item = MakeRect("Item", {100, 100}, {50, 50}, &left);
    ASSERT_EQ(item.canvasRect(), (Rect{175, 275, 50, 50}));
    item.SetParent(&right, true);
    EXPECT_EQ(item.canvasRect(), (Rect{175, 275, 50, 50}));
    // Without keeping the world place the local place is kept: the item moves with its parent.
    const Vector3 local = item.localPosition();
    item.SetParent(&left, false);
    EXPECT_EQ(item.localPosition(), local);
    EXPECT_EQ(item.canvasRect(), (Rect{175 - 700, 275, 50, 50}));
}

}  // namespace
}  // namespace engine::testing

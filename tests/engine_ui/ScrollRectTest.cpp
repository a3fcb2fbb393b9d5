// Scroll view motion: drag, inertia, elastic return, clamping, normalized position, paused time.
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

// Drives a vertical scroll view with injected pointer input and checks where its content ends up.
// The viewport is 400 units tall and the content 1200, hung from the top-left corner, so
// ContentY() is the scroll offset: 0 shows the top and 800 (1200 - 400) the bottom. Press, MoveTo
// and Release run a frame apiece, so a test reads the content after its update; Frames then lets
// inertia or the elastic return play out without input.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        view = &MakeRect("Viewport", {640, 360}, {300, 400});  // y 160..560
        view->gameObject().AddComponent<Image>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        content = &MakeRect("Content", {0, 0}, {300, 1200}, view);
        // Replaces the lower-left anchors set by MakeRect; with anchor and pivot both at the top
        // left, a positive y moves the content up.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
    }

    // Spreads the path evenly over the frames, which sets the fling speed: 200 units in 4 steps is
    // 50 a frame, or 3000 a second.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    float ContentY() const { return content->anchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, FlingGlidesAndComesToRest) {
    Drag({640, 200}, {640, 400}, 4);
    const float atRelease = ContentY();
    EXPECT_GT(atRelease, 150);
    Frames(10);
    const float gliding = ContentY();
    EXPECT_GT(gliding, atRelease);
    Frames(600);
    // The comparison is exact: within these 10 seconds the velocity has to be cut to zero, not
    // just become tiny.
    EXPECT_EQ(scroll->velocity, Vector2::zero());
    const float rest = ContentY();
    Frame();
    EXPECT_EQ(ContentY(), rest);
    // The glide never leaves the content past its end (800 hidden units).
    EXPECT_LE(rest, 800.001f);
}

TEST_F(ScrollRectTest, ElasticEdgeGivesWayLessThanTheFingerAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Press({640, 400});
    MoveTo({640, 380});  // starts the drag
    MoveTo({640, 280});  // 100 further down: past the top of the content
    const float stretched = ContentY();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100);
    Release({640, 280});
    Frames(120);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentNeverPassesAnEnd) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Press({640, 400});
    MoveTo({640, 380});
    MoveTo({640, 200});
    EXPECT_EQ(ContentY(), 0);
    Release({640, 200});
    // The finger covers 380 units, so the remaining 420 of the way to 800 must come from the
    // glide.
    Drag({640, 170}, {640, 550}, 2);  // a hard fling up
    Frames(300);
    EXPECT_NEAR(ContentY(), 800, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 800, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 400, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    // Content shorter than the view has nothing to scroll; a short list keeps to its pivot's end.
    content->SetSizeDelta({300, 100});
    content->SetAnchoredPosition({0, -50});
    Frames(120);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ListsStillScrollWhileTheGameIsPaused) {
    // Scaled delta time is now zero, so the content glides on only if the scroll view uses
    // unscaled time.
    Time::SetTimeScale(0);
    Drag({640, 200}, {640, 400}, 4);
    const float atRelease = ContentY();
    Frames(10);
    EXPECT_GT(ContentY(), atRelease);
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNormalizedPosition) {
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    // A frame without movement must not notify, so the one report counted below belongs to the
    // setter's change.
    Frame();
    EXPECT_TRUE(reported.empty());
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing

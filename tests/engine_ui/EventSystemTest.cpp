// Press, release, click and drag delivered from touches: release outside, drag threshold, scroll hand-over.
#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {
namespace {

// Checks how touches turn into press, release and click callbacks on buttons, and when a scrolling
// drag takes the finger away from them. Listeners attached by Watch append to one log in the
// fixture, and the button tests compare it with the whole expected sequence, so a missing, extra
// or misplaced callback fails alike. The scroll tests inherit that log and use a prefix to tell
// the list item's callbacks apart. The last two tests need no button: they ask EventSystem what
// lies under each finger and how screen points map to the canvas.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        // The position is the centre, so the button covers x 350..450 and y 250..350. The touch
        // points in the tests are chosen against these edges.
        image = MakeImage("Shot_Button", {400, 300}, {100, 100});
        button = image->gameObject().AddComponent<Button>();
        Watch(*button, "");
    }

    // The lambdas copy the prefix, because the callers pass literals and the temporary string made
    // from them is gone before the first callback.
    void Watch(Button& b, const std::string& prefix) {
        b.onPress.AddListener([this, prefix] { log.push_back(prefix + "press"); });
        b.onRelease.AddListener([this, prefix] { log.push_back(prefix + "release"); });
        b.onClick.AddListener([this, prefix] { log.push_back(prefix + "click"); });
    }

    using Log = std::vector<std::string>;
    Image* image = nullptr;
    Button* button = nullptr;
    Log log;
};

TEST_F(ButtonTest, PressAndReleaseInsideReportEverythingOnce) {
    Press({400, 300});
    EXPECT_EQ(log, (Log{"press"}));
    EXPECT_TRUE(button->isPressed());
    // Another frame with the finger held still must not report the press again.
    Frame();
    EXPECT_EQ(log, (Log{"press"}));
    // This is about 22 px from the press point, beyond the drag threshold, but no scroll view is
    // there to take the finger, so the click still comes.
    Release({420, 310});
    EXPECT_EQ(log, (Log{"press", "release", "click"}));
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, ReleaseOutsideTheRectangleReportsNoReleaseAndNoClick) {
    Press({400, 300});
    MoveTo({470, 300});  // 70 px right: 20 px outside the button
    Release({470, 300});
    EXPECT_EQ(log, (Log{"press"}));
    EXPECT_FALSE(button->isPressed());
    // The next press starts afresh.
    Press({400, 300});
    Release({400, 300});
    EXPECT_EQ(log, (Log{"press", "press", "release", "click"}));
}

TEST_F(ButtonTest, FingerThatLeavesAndComesBackReleasesInside) {
    Press({400, 300});
    // Well past the right edge at x 450. Leaving does not drop the touch's tie to the button, so
    // coming back before lifting still gives a click.
    MoveTo({600, 300});
    MoveTo({410, 300});
    Release({410, 300});
    EXPECT_EQ(log, (Log{"press", "release", "click"}));
}

TEST_F(ButtonTest, PressThatNeverReachedTheButtonDoesNotReleaseOnIt) {
    // The finger goes down over nothing, so sliding onto the button later gives it neither a press
    // nor a release.
    Press({800, 300});
    MoveTo({400, 300});
    Release({400, 300});
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, SomethingOpenedOverTheButtonTakesTheClickButNotTheRelease) {
    Press({400, 300});
    // Made after the button, the popup is a later sibling and lies on top, covering the release
    // point while the press is still held.
    MakeImage("Popup", {400, 300}, {300, 300});
    Release({400, 300});
    // Released inside its rectangle, so the release is reported; the click needs the finger over it.
    EXPECT_EQ(log, (Log{"press", "release"}));
}

TEST_F(ButtonTest, NonInteractableButtonsReportNothingAndStillBlock) {
    Image* below = MakeImage("Below", {400, 300}, {200, 200});
    // Created later, this image would lie on top; as first sibling it goes underneath. A touch
    // passing through the disabled button would show up as "below press".
    below->transform().SetAsFirstSibling();
    auto* belowButton = below->gameObject().AddComponent<Button>();
    Watch(*belowButton, "below ");
    button->interactable = false;
    Press({400, 300});
    Release({400, 300});
    EXPECT_TRUE(log.empty());

    button->interactable = true;
    // The group sits on the canvas, so it switches the button off from above although the button's
    // own flag is true again.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Press({400, 300});
    Release({400, 300});
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, DeactivatedWhilePressedForgetsThePress) {
    Press({400, 300});
    image->gameObject().SetActive(false);
    Release({400, 300});
    EXPECT_FALSE(button->isPressed());
    // The press made before deactivation stays in the log without a release. Only the new press,
    // made after reactivation, gets the full sequence.
    image->gameObject().SetActive(true);
    Press({400, 300});
    Release({400, 300});
    EXPECT_EQ(log, (Log{"press", "press", "release", "click"}));
}

TEST_F(ButtonTest, TwoFingersOnTwoButtonsAreIndependent) {
    Image* other = MakeImage("Reload_Button", {700, 300}, {100, 100});
    Watch(*other->gameObject().AddComponent<Button>(), "reload ");
    // Both fingers go down before a single Frame, and the log shows the presses in the order they
    // were injected.
    Input::InjectTouch(PointerEvent::Kind::Down, 1, {400, 300});
    Input::InjectTouch(PointerEvent::Kind::Down, 2, {700, 300});
    Frame();
    Input::InjectTouch(PointerEvent::Kind::Up, 2, {700, 300});
    Frame();
    EXPECT_EQ(log, (Log{"press", "reload press", "reload release", "reload click"}));
    EXPECT_TRUE(button->isPressed());
    // Finger 1 lifts outside its button: the pressed state ends, but the log keeps its four
    // entries.
    Input::InjectTouch(PointerEvent::Kind::Up, 1, {900, 300});
    Frame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ButtonTest, CancelledTouchReleasesNothing) {
    Press({400, 300});
    // The finger is still inside the button here, so a normal lift would have logged a release and
    // a click.
    context.System<InputSystem>().CancelAll();
    Frame();
    EXPECT_EQ(log, (Log{"press"}));
    EXPECT_FALSE(button->isPressed());
}

// A list of buttons in a scroll view: a small wobble is still a tap, a real drag scrolls.
class ScrollListTest : public ButtonTest {
protected:
    // The viewport spans x 490..790 and y 160..560. The content hangs from its top-left corner and
    // is 1200 high against 400, so there is room to scroll, and a growing anchored y moves it up.
    ScrollListTest() {
        RectTransform& view = MakeRect("Viewport", {640, 360}, {300, 400});
        view.gameObject().AddComponent<Image>();
        scroll = view.gameObject().AddComponent<ScrollRect>();
        contentRect = &MakeRect("Content", {0, 0}, {300, 1200}, &view);
        contentRect->SetAnchors({0, 1}, {0, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetAnchoredPosition({0, 0});
        scroll->content = contentRect;
        scroll->horizontal = false;
        item = MakeImage("Item", {0, 0}, {300, 100}, contentRect);
        RectOf(&item->gameObject()).SetAnchors({0, 1}, {0, 1});
        RectOf(&item->gameObject()).SetAnchoredPosition({150, -50});  // the top row, canvas y 460..560
        itemButton = item->gameObject().AddComponent<Button>();
        Watch(*itemButton, "item ");
    }

    ScrollRect* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    Image* item = nullptr;
    Button* itemButton = nullptr;
};

TEST_F(ScrollListTest, MoveBelowTheThresholdIsATap) {
    Press({640, 500});
    MoveTo({640, 506});  // 6 px, under the default 10
    Release({640, 506});
    EXPECT_EQ(log, (Log{"item press", "item release", "item click"}));
    EXPECT_EQ(contentRect->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ScrollListTest, MoveBeyondTheThresholdScrollsAndCancelsThePress) {
    Press({640, 480});
    // 15 px exceeds the threshold of 10, so the drag starts at y 495. The next move to 540
    // therefore shifts the content by 45, not by the 60 since the press.
    MoveTo({640, 495});
    EXPECT_FALSE(itemButton->isPressed());
    EXPECT_TRUE(scroll->isDragging());
    // The content follows the finger from where the drag began, so it does not jump.
    MoveTo({640, 540});
    EXPECT_NEAR(contentRect->anchoredPosition().y, 45, 1e-3f);
    // Still over the item, yet the drag has taken the finger: no release, no click.
    Release({640, 540});
    EXPECT_EQ(log, (Log{"item press"}));
    EXPECT_FALSE(scroll->isDragging());
    // Let go while moving, the list glides on.
    EXPECT_GT(contentRect->anchoredPosition().y, 45);
}

TEST_F(ScrollListTest, ThresholdIsAdjustable) {
    context.System<EventSystem>().pixelDragThreshold = 40;
    Press({640, 480});
    MoveTo({640, 510});  // 30 px: a tap under the raised threshold
    Release({640, 510});
    EXPECT_EQ(log, (Log{"item press", "item release", "item click"}));
}

TEST_F(UiFixture, PointerOverGameObjectFollowsEachFinger) {
    MakeImage("Panel", {200, 200}, {200, 200});
    EventSystem& events = EventSystem::Current();
    EXPECT_FALSE(events.IsPointerOverGameObject(0));  // no finger and no mouse yet
    // The panel covers 100..300 on both axes, so finger 4 is over it and finger 5 is not. Finger 6
    // never touched and must give false.
    Input::InjectTouch(PointerEvent::Kind::Down, 4, {200, 200});
    Input::InjectTouch(PointerEvent::Kind::Down, 5, {900, 200});
    Frame();
    EXPECT_TRUE(events.IsPointerOverGameObject(4));
    EXPECT_FALSE(events.IsPointerOverGameObject(5));
    EXPECT_FALSE(events.IsPointerOverGameObject(6));
    // The desktop cursor counts for finger 0 when no button is down.
    Input::InjectMouseMove({210, 190});
    Frame();
    EXPECT_TRUE(events.IsPointerOverGameObject());
}

TEST_F(UiFixture, ScreenToCanvasPointUsesTheCanvasScale) {
    Screen::SetResolution(2400, 1080);
    // Matching height alone gives a scale of 1080 / 720 = 1.5, so 1200 / 1.5 = 800 and 540 / 1.5 =
    // 360. Matching width would give 640 for x.
    scaler->matchWidthOrHeight = 1;
    const Vector2 point = EventSystem::ScreenToCanvasPoint({1200, 540});
    EXPECT_NEAR(point.x, 800, 1e-3f);
    EXPECT_NEAR(point.y, 360, 1e-3f);
}

}  // namespace
}  // namespace engine::testing

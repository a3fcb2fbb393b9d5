// Touch phases, deltas, mouse as finger 0 and keys, built from injected events frame by frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Pointer and key events are injected between frames, and each frame turns them into the touch
// list, mouse state and key edges that the tests poll. A touch shows one phase per frame, so
// events that would need two phases at once are spread over the following frames, while a key may
// report down and up together. An ended or canceled touch stays listed for the frame that reports
// it and is gone in the next. Checks therefore have to follow the very frame they describe.
class InputTest : public ::testing::Test {
protected:
    void Frame() { context.RunFrame(1.0f / 60); }
    Context context;
};

TEST_F(InputTest, MouseButtonActsAsFingerZeroThroughEveryPhase) {
    Input::InjectMouseDown({100, 200});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    // A new touch has no earlier position to measure from, so its delta is zero and not (100,
    // 200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // No event arrives before this frame. The finger stays listed as Stationary, and only the down
    // edge expires.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Two moves in one frame merge: the last position wins and the delta is measured from the
    // previous frame, so it is (112 - 100, 206 - 200) = (12, 6), not the (8, 3) between the two
    // moves.
    Input::InjectMouseMove({104, 203});
    Input::InjectMouseMove({112, 206});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{112, 206}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{12, 6}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{112, 206}));

    // The release carries a position of its own, and that last stretch counts too: 115 - 112 = 3.
    // The touch is still listed in this frame so that its end can be read.
    Input::InjectMouseUp({115, 206});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{3, 0}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseMoveWithoutButtonMovesOnlyTheCursor) {
    Input::InjectMouseMove({30, 40});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 40}));
    // A right click is a mouse button, not a finger.
    Input::Inject(PointerEvent{PointerEvent::Kind::Down, PointerEvent::Source::Mouse, 0, 1, {50, 50}});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // The button is reported although the touch list is empty, so mouse buttons cannot be derived
    // from touches alone.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

// A tap quicker than a frame must still show Began for a frame and Ended for the next, or a
// button reading the phases would never see the press.
TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    Input::InjectMouseDown({10, 10});
    Input::InjectMouseUp({10, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The release is already queued but held back, because the touch shows Began in this frame.
    // Mouse button edges follow the same delay.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, NewPressInTheFrameOfAReleaseIsNextFramesTouch) {
    Input::InjectTouch(PointerEvent::Kind::Down, 3, {10, 10});
    Frame();
    // Release, new press and move all reach one frame for the same finger id. The frame takes only
    // the release, and the press and the move wait for the next one.
    Input::InjectTouch(PointerEvent::Kind::Up, 3, {10, 10});
    Input::InjectTouch(PointerEvent::Kind::Down, 3, {500, 300});
    Input::InjectTouch(PointerEvent::Kind::Move, 3, {510, 300});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch keeps the place where it was released. Taking (500, 300) here would make the
    // old tap end on whatever lies under the new one.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The move queued behind the new press keeps its place: it is applied with the press.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{510, 300}));
}

TEST_F(InputTest, FingersKeepTheirOwnPhasesAndDownOrder) {
    // Finger 7 goes down before finger 2, so it comes first in the list: the order is that of
    // arrival, not of the ids.
    Input::InjectTouch(PointerEvent::Kind::Down, 7, {100, 100});
    Frame();
    Input::InjectTouch(PointerEvent::Kind::Down, 2, {800, 100});
    Input::InjectTouch(PointerEvent::Kind::Move, 7, {90, 120});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{-10, 20}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // Finger 2 gets no event in this frame and must turn Stationary by itself, untouched by the
    // release of finger 7.
    Input::InjectTouch(PointerEvent::Kind::Up, 7, {90, 120});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // With finger 7 gone, finger 2 moves from index 1 to index 0. An index is good for one frame
    // only; fingerId is what follows a finger across frames.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, EventsForUnknownFingersAndOutOfRangeIndicesAreHarmless) {
    // Neither finger was ever pressed. A move or a release must not create a touch.
    Input::InjectTouch(PointerEvent::Kind::Move, 4, {1, 1});
    Input::InjectTouch(PointerEvent::Kind::Up, 5, {1, 1});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // A bad index yields a placeholder with fingerId -1 and phase Canceled. With no touches even
    // index 0 is out of range, as is a negative one.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, KeysReportDownOnceHeldWhileDownAndUpOnce) {
    Input::InjectKeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    // The edge belongs to the one key pressed, although anyKeyDown answers for the whole keyboard.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    // The system's key repeat sends more downs; none is a new press.
    Input::InjectKeyDown(KeyCode::Escape);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    Input::InjectKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameStillCountsAsPressed) {
    // Keys are not spread over two frames as a quick tap is: down and up are both true in the same
    // frame, while GetKey, which gives the state at its end, is false.
    Input::InjectKeyDown(KeyCode::F5);
    Input::InjectKeyUp(KeyCode::F5);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F5));
    EXPECT_FALSE(Input::GetKey(KeyCode::F5));
}

TEST_F(InputTest, CancelAllEndsTouchesAndReleasesKeys) {
    Input::InjectTouch(PointerEvent::Kind::Down, 1, {5, 5});
    Input::InjectKeyDown(KeyCode::A);
    Frame();
    // The finger and the key are still down here and no release is injected. The next frame must
    // report the touch as Canceled, not Ended, so that an interrupted press can be told from a
    // finished one.
    context.System<InputSystem>().CancelAll();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine

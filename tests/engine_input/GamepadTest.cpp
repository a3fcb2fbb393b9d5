// The pad in use: buttons by frame, Back as the back key, one pad read at a time, dead zones.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"

namespace engine {
namespace {

// Each test injects pad events through the static Input interface, runs a frame and then checks
// what the polling calls report for it. The order matters, because down and up answers last a
// single frame: one more Frame() before the check would lose them. googletest builds a new fixture
// for each test, so every test starts with its own Context and has to connect a pad before it
// presses anything on it.
class GamepadTest : public ::testing::Test {
protected:
    void Frame() { context.RunFrame(1.0f / 60); }
    static void Press(int device, GamepadButton button, bool down) {
        Input::Inject(GamepadEvent::Press(device, button, down));
    }
    Context context;
};

TEST_F(GamepadTest, ButtonsAreDownHeldAndUpFrameByFrame) {
    // Id 7 with no other pad present: a device id is a label, not an index that has to start at
    // zero.
    Input::Inject(GamepadEvent::Connect(7));
    Press(7, GamepadButton::X, true);
    Frame();
    EXPECT_TRUE(Input::gamepadConnected());
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::X));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::X));
    // A repeated down is not a new press.
    Press(7, GamepadButton::X, true);
    Frame();
    EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::X));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::X));
    Press(7, GamepadButton::X, false);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::X));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::X));
    Frame();
    EXPECT_FALSE(Input::GetGamepadButtonUp(GamepadButton::X));
    // Out of range asks for nothing and breaks nothing.
    EXPECT_FALSE(Input::GetGamepadButton(static_cast<GamepadButton>(99)));
}

TEST_F(GamepadTest, BackButtonIsTheBackKey) {
    Input::Inject(GamepadEvent::Connect(1));
    // The press goes in as a pad button and is read back through the key calls, as Escape.
    Press(1, GamepadButton::Back, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Press(1, GamepadButton::Back, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(GamepadTest, OnlyTheFirstPadIsReadAndItsLossReleasesEverything) {
    // Nothing is read from a pad that never connected.
    Press(3, GamepadButton::A, true);
    Frame();
    EXPECT_FALSE(Input::gamepadConnected());
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));

    Input::Inject(GamepadEvent::Connect(1));
    // Both pads connect before the same frame. Pad 1 came first, so its B is read and the A of pad
    // 2 is not.
    Input::Inject(GamepadEvent::Connect(2));
    Press(2, GamepadButton::A, true);
    Press(1, GamepadButton::B, true);
    Press(1, GamepadButton::Back, true);
    Input::Inject(GamepadEvent::Move(1, GamepadAxis::RightTrigger, 1));
    Frame();
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::B));
    EXPECT_FLOAT_EQ(Input::gamepadRightTrigger(), 1);

    // No release is sent for B, Back or the trigger. The disconnect alone has to produce the up
    // edges and bring the axis back to 0.
    Input::Inject(GamepadEvent::Disconnect(1));
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::B));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::B));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::gamepadRightTrigger(), 0);
    // The second pad takes over.
    EXPECT_TRUE(Input::gamepadConnected());
    // Pad 2 already sent A while pad 1 was in use. It must count as a new press here, so the
    // ignored press may not be remembered as held: a repeated down would give no down edge.
    Press(2, GamepadButton::A, true);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
}

TEST_F(GamepadTest, SticksAndTriggersHaveDeadZones) {
    struct Case {
        float x, y;
        Vector2 expected;
    };
    // The third case fixes the dead zone at 0.2 if the stretch is linear: (0.6 - 0.2) / (1 - 0.2)
    // = 0.5. The first stick has length 0.18 and falls inside it. The corner has length 1.41 and
    // is cut to 1, which leaves 0.7071 on each axis.
    const Case cases[] = {
        {0.15f, 0.1f, {0, 0}},       // resting off centre
        {1, 0, {1, 0}},              // full right
        {0, -0.6f, {0, -0.5f}},      // halfway down, stretched from the dead zone's edge
        {1, 1, {0.7071f, 0.7071f}},  // a corner is no longer than full
    };
    Input::Inject(GamepadEvent::Connect(1));
    for (const Case& c : cases) {
        // Both axes are sent for every case, so that x = 1 from the second case does not linger in
        // the third, which expects x = 0.
        Input::Inject(GamepadEvent::Move(1, GamepadAxis::RightX, c.x));
        Input::Inject(GamepadEvent::Move(1, GamepadAxis::RightY, c.y));
        Frame();
        const Vector2 stick = Input::gamepadRightStick();
        EXPECT_NEAR(stick.x, c.expected.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(stick.y, c.expected.y, 1e-3f) << c.x << "," << c.y;
        EXPECT_EQ(Input::gamepadLeftStick(), Vector2::zero());
    }
    // A small pull of 0.03 reads as released, and a negative trigger value reads as 0 instead of
    // going below it.
    Input::Inject(GamepadEvent::Move(1, GamepadAxis::LeftTrigger, 0.03f));
    Input::Inject(GamepadEvent::Move(1, GamepadAxis::RightTrigger, -1));
    Frame();
    EXPECT_FLOAT_EQ(Input::gamepadLeftTrigger(), 0);
    EXPECT_FLOAT_EQ(Input::gamepadRightTrigger(), 0);
}

TEST_F(GamepadTest, FocusLostReleasesPadButtonsAndKeys) {
    Input::Inject(GamepadEvent::Connect(1));
    Press(1, GamepadButton::Y, true);
    Input::InjectKeyDown(KeyCode::Space);
    Input::Inject(GamepadEvent::Move(1, GamepadAxis::LeftX, 1));
    Frame();
    // The cancel is seen through the next frame, which reports up edges for the pad button and the
    // key and a centred stick. The pad itself stays connected, so no new Connect is needed
    // afterwards.
    Input::CancelAll();
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::Y));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::gamepadLeftStick(), Vector2::zero());
    EXPECT_TRUE(Input::gamepadConnected());
}

}  // namespace
}  // namespace engine

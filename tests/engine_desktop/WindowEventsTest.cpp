// Window events reach the engine as a finger would: flipped, touch mice dropped, keys and pads mapped.
#include "engine/desktop/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

namespace {

// Feeds hand-made or real SDL events to WindowEvents and checks what Input and Screen report.
// Input is read after a frame has run, because that is when fed events become the state of the
// current frame. Mouse, touch, key and window events are filled in by hand, while the gamepad
// tests attach a virtual pad and let SDL produce the events. The fixed window size is what
// positions are flipped and scaled against.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class WindowEventsTest : public ::testing::Test {
protected:
    void Feed(const SDL_Event& event) { engine::WindowEvents::Feed(event, kWidth, kHeight); }
    void Frame() { context.RunFrame(1.0f / 60); }

    // The event starts zeroed, and a which of 0 stands for a real mouse; a caller passes
    // SDL_TOUCH_MOUSEID for one that SDL derived from a touch.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    engine::Context context;
};

TEST_F(WindowEventsTest, MouseIsFingerZeroWithTheOriginAtTheLowerLeft) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Touch touch = engine::Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(touch.position.x, 100);
    // SDL counts pixel rows from the top, 0 to 719, so row 20 becomes 719 - 20 = 699 from the
    // bottom.
    EXPECT_FLOAT_EQ(touch.position.y, kHeight - 1 - 20);
}

TEST_F(WindowEventsTest, TouchesArriveOnceWithTheirOwnFingers) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 0;  // SDL's first finger: must not become the mouse's finger 0
    // SDL gives finger positions as fractions of the window: 0.25 * 1280 is 320 across, and 0.75 *
    // 720 is 540 from the top, which is 180 from the bottom.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Feed(finger);
    // The mouse event SDL makes up from the same touch is not a second finger.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 320, 540, SDL_TOUCH_MOUSEID));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Touch touch = engine::Input::GetTouch(0);
    EXPECT_NE(touch.fingerId, 0);
    EXPECT_FLOAT_EQ(touch.position.x, 320);
    EXPECT_FLOAT_EQ(touch.position.y, 180);
}

TEST_F(WindowEventsTest, KeysAndResizes) {
    struct Case {
        SDL_Keycode sdl;
        engine::KeyCode key;
    };
    const Case cases[] = {{SDLK_ESCAPE, engine::KeyCode::Escape}, {SDLK_r, engine::KeyCode::R},
                          {SDLK_2, engine::KeyCode::Alpha2},      {SDLK_F5, engine::KeyCode::F5},
                          {SDLK_SPACE, engine::KeyCode::Space},   {SDLK_LCTRL, engine::KeyCode::LeftControl},
                          {SDLK_TAB, engine::KeyCode::Tab}};
    // Each key is pressed in one frame and released in the next, so no key is still held when the
    // following case begins.
    for (const Case& c : cases) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.sdl;
        Feed(key);
        Frame();
        EXPECT_TRUE(engine::Input::GetKeyDown(c.key)) << static_cast<int>(c.key);
        key.type = SDL_KEYUP;
        Feed(key);
        Frame();
    }
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 2400;
    resize.window.data2 = 1080;
    Feed(resize);
    // Read without running a frame, since the new size applies as soon as the event is fed.
    EXPECT_EQ(engine::Screen::width(), 2400);
    EXPECT_EQ(engine::Screen::height(), 1080);
}

TEST_F(WindowEventsTest, KeyRepeatsAreDroppedAndLosingFocusReleasesHeldKeys) {
    // A keyboard counts as present only once a key event has arrived.
    EXPECT_FALSE(engine::Input::keyboardPresent());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Feed(key);
    Frame();
    EXPECT_TRUE(engine::Input::keyboardPresent());
    // SDL marks the events of a held key as repeats. Passed on, they would look like new presses;
    // here the key stays held but is not newly down.
    key.key.repeat = 1;
    Feed(key);
    Frame();
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Space));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up event is fed, so the focus loss alone has to release Space. It is reported as an
    // ordinary release for one frame.
    Feed(focus);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
}

// A virtual pad made through SDL itself, so the events are the ones a plugged-in pad sends.
class GamepadEventsTest : public WindowEventsTest {
protected:
    // The order matters: the subsystem must be running before the pad is attached, and Pump then
    // delivers the event that tells the engine about it. GoogleTest still calls TearDown if an
    // assertion fails here.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // One axis and one button for each SDL controller constant, so the tests can use those
        // constants as indices on the virtual stick.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        Pump();
        ASSERT_TRUE(engine::Input::gamepadConnected());
    }
    // Pumps after detaching, so the engine hears of the removal while the subsystem is still open.
    // The check covers a failed attach and a test that unplugged the pad itself.
    void TearDown() override {
        if (deviceIndex >= 0) {
            SDL_JoystickDetachVirtual(deviceIndex);
            Pump();
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Every event SDL has, fed as the window's pump would, then one frame.
    void Pump() {
        // Turns the values set on the virtual pad into queued events; without it the loop below
        // would find no change.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Feed(event);
        }
        Frame();
    }
    // SDL looks up only controllers that have been opened, so this gives null unless the engine
    // opened the pad when its arrival was fed. The device index is a position in a list and has to
    // be turned into an instance id first.
    SDL_Joystick* Stick() {
        SDL_GameController* pad =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
        return pad != nullptr ? SDL_GameControllerGetJoystick(pad) : nullptr;
    }

    // -1 means that no pad is attached.
    int deviceIndex = -1;
};

TEST_F(GamepadEventsTest, ButtonsSticksAndTriggersReachInput) {
    SDL_Joystick* stick = Stick();
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    // SDL's y points down: pushed away from the player is negative there.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pump();
    EXPECT_TRUE(engine::Input::GetGamepadButtonDown(engine::GamepadButton::Y));
    EXPECT_TRUE(engine::Input::GetGamepadButton(engine::GamepadButton::Start));
    // A button that was not pressed stays up, which would expose a mapping that mixes buttons up.
    EXPECT_FALSE(engine::Input::GetGamepadButton(engine::GamepadButton::A));
    EXPECT_NEAR(engine::Input::gamepadRightStick().x, 1, 1e-3f);
    // The engine's y points up, so the raw -32768 arrives as about +1.
    EXPECT_NEAR(engine::Input::gamepadLeftStick().y, 1, 1e-3f);
    EXPECT_NEAR(engine::Input::gamepadRightTrigger(), 1, 1e-3f);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, 1);
    Pump();
    EXPECT_TRUE(engine::Input::GetGamepadButtonUp(engine::GamepadButton::Y));
    // The pad's Back button also acts as the Escape key, so code that listens for Escape needs no
    // pad handling.
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(GamepadEventsTest, UnpluggingThePadReleasesWhatItHeld) {
    SDL_Joystick* stick = Stick();
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
    Pump();
    ASSERT_TRUE(engine::Input::GetGamepadButton(engine::GamepadButton::X));
    // Detached while X is still held, so no button-up was set by the test.
    SDL_JoystickDetachVirtual(deviceIndex);
    // Keeps TearDown from detaching the same pad a second time.
    deviceIndex = -1;
    Pump();
    EXPECT_FALSE(engine::Input::gamepadConnected());
    // The removal is reported as a normal release, so code waiting for the button to come up is
    // not left hanging.
    EXPECT_TRUE(engine::Input::GetGamepadButtonUp(engine::GamepadButton::X));
}

}  // namespace

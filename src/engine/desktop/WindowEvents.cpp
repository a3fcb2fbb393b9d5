// Turns the window's SDL events into what the engine reads: touches, mouse, keys, screen size.
#include "engine/desktop/WindowEvents.h"
#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Translates an SDL key code, which follows the keyboard layout, into the engine's key. The three
// range checks need the KeyCode letters, digits and function keys to be consecutive and in SDL's
// order: SDLK_c lies 2 after SDLK_a, so it becomes KeyCode::A + 2. Inserting an enumerator inside
// one of those runs would shift every key after it.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    // These are the digits of the main row. Keypad digits have other SDL codes and end in the
    // default case.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key, so it acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        default:
            // An empty result makes Feed drop the key without injecting anything.
            return std::nullopt;
    }
}

// SDL's finger ids are large and arbitrary; the game compares them only for equality.
int FingerOf(SDL_FingerID id) {
    // The remainder lies between 0 and 1000002, so the result starts at 1 and never takes the
    // mouse's 0, and it fits an int. The id is made unsigned first because the remainder of a
    // negative number could be negative.
    return 1 + static_cast<int>(static_cast<uint64_t>(id) % 1000003u);
}

// Mouse positions are in window points; the engine's screen is the drawable's pixels, which differ
// on a high-density display. Without a window (tests) points are pixels.
Vector2 PixelsPerPoint(Uint32 windowId, int width, int height) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int pointsWide = 0;
    int pointsHigh = 0;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    }
    // Covers both a window that was not found and one reporting no size, and keeps the divisions
    // below from dividing by zero.
    if (pointsWide <= 0 || pointsHigh <= 0) {
        return {1, 1};
    }
    // A drawable 1600 pixels wide in a window 800 points wide gives 2 pixels per point. The axes
    // are worked out separately.
    return {static_cast<float>(width) / static_cast<float>(pointsWide),
            static_cast<float>(height) / static_cast<float>(pointsHigh)};
}

void FeedMouse(PointerEvent::Kind kind, int button, int x, int y, Uint32 windowId, int width, int height) {
    const Vector2 scale = PixelsPerPoint(windowId, width, height);
    PointerEvent pointer;
    pointer.kind = kind;
    pointer.source = PointerEvent::Source::Mouse;
    pointer.button = button;
    // SDL counts y down from the top, the engine up from the bottom. The extra 1 maps rows onto
    // rows: with a height of 600 and a scale of 1, y 0 becomes 599 and y 599 becomes 0.
    pointer.position = {static_cast<float>(x) * scale.x,
                        static_cast<float>(height) - 1 - static_cast<float>(y) * scale.y};
    Input::Inject(pointer);
}

// Buttons outside this list give an empty result, and Feed ignores them.
std::optional<GamepadButton> PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

// SDL's sticks read y down; the engine's read y up, like the screen.
void FeedPadAxis(const SDL_ControllerAxisEvent& motion) {
    // The raw range is -32768 to 32767, so the lowest value divides to slightly less than -1 and
    // needs the clamp. SDL reports triggers from 0 upwards, so they end up between 0 and 1.
    const float value = std::clamp(static_cast<float>(motion.value) / 32767.0f, -1.0f, 1.0f);
    // This is the instance id, the same number OpenPad announced in its Connect event, so the
    // movement reaches the right pad.
    const int device = static_cast<int>(motion.which);
    switch (motion.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Input::Inject(GamepadEvent::Move(device, GamepadAxis::LeftX, value));
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            Input::Inject(GamepadEvent::Move(device, GamepadAxis::LeftY, -value));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            Input::Inject(GamepadEvent::Move(device, GamepadAxis::RightX, value));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Input::Inject(GamepadEvent::Move(device, GamepadAxis::RightY, -value));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Input::Inject(GamepadEvent::Move(device, GamepadAxis::LeftTrigger, value));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Input::Inject(GamepadEvent::Move(device, GamepadAxis::RightTrigger, value));
            break;
        default:
            break;
    }
}

// A controller plugged in (or present when the subsystem started) is opened so that its events
// flow; SDL keeps the handle and gives it back by instance id when the pad goes.
void OpenPad(int deviceIndex) {
    // Joysticks for which SDL has no controller mapping are passed over, and their buttons and
    // axes are not read.
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    // A pad that cannot be opened is not announced, so no Connect event is injected for it.
    if (pad == nullptr) {
        return;
    }
    // The device index only serves to open the pad and can shift as devices come and go. The
    // instance id stays with the pad while it is connected, and later button, axis and removal
    // events carry it, so the engine is given that one.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    Input::Inject(GamepadEvent::Connect(static_cast<int>(id)));
}

void ClosePad(SDL_JoystickID id) {
    // The disconnect is injected whether or not a handle is found below, since a pad that was
    // never opened has none to close.
    Input::Inject(GamepadEvent::Disconnect(static_cast<int>(id)));
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) {
        SDL_GameControllerClose(pad);
    }
}

int ButtonOf(Uint8 button) {
    // Left is 0 and right is 1. Everything else becomes 2, so the side buttons of a mouse count as
    // the middle one.
    return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : 2;
}

}  // namespace

// Handles one SDL event per call and ignores the types not listed. Both sizes are expected in
// drawable pixels: touches are multiplied by them directly, while mouse positions are first scaled
// from points by FeedMouse.
void WindowEvents::Feed(const SDL_Event& event, int windowWidth, int windowHeight) {
    // Only a desktop window feeds these events, and a desktop has a keyboard.
    Input::SetKeyboardPresent(true);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                FeedMouse(
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                    ButtonOf(event.button.button), event.button.x, event.button.y, event.button.windowID,
                    windowWidth, windowHeight);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                // A move has no button of its own, so 0 is passed to fill the field.
                FeedMouse(PointerEvent::Kind::Move, 0, event.motion.x, event.motion.y, event.motion.windowID,
                          windowWidth, windowHeight);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The three finger events share this branch because they differ only in the kind of
            // pointer event they become.
            const PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                            : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                         : PointerEvent::Kind::Move;
            // Touch positions are fractions of the window; y down.
            const Vector2 position{event.tfinger.x * static_cast<float>(windowWidth),
                                   (1.0f - event.tfinger.y) * static_cast<float>(windowHeight)};
            Input::InjectTouch(kind, FingerOf(event.tfinger.fingerId), position);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key makes SDL send further key-down events marked as repeats. Only the
            // first press and the release go through, so a held key does not look like a series of
            // presses.
            if (event.key.repeat == 0) {
                if (auto key = KeyOf(event.key.keysym.sym)) {
                    Input::Inject(KeyEvent{*key, event.type == SDL_KEYDOWN});
                }
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event the field holds a device index, whereas for the removal event below
            // it holds an instance id, so the two helpers take different kinds of number and must
            // not be swapped.
            OpenPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = PadButtonOf(event.cbutton.button)) {
                Input::Inject(GamepadEvent::Press(static_cast<int>(event.cbutton.which), *button,
                                                  event.type == SDL_CONTROLLERBUTTONDOWN));
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            FeedPadAxis(event.caxis);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this event for size changes made by the program as well as by the user;
            // SDL_WINDOWEVENT_RESIZED would cover only the latter.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The event's size is in window points; the screen is the drawable's pixels.
                int width = event.window.data1;
                int height = event.window.data2;
                // If the window cannot be found, the event's own size is kept, which amounts to
                // treating points as pixels.
                if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                    SDL_GL_GetDrawableSize(window, &width, &height);
                }
                Screen::SetResolution(width, height);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons let go while another window has focus never report their
                // release here; without this a held fire key would keep firing.
                Input::CancelAll();
                // Held input is cancelled before the pause is announced, so whatever responds to
                // the pause no longer finds those keys down.
                Application::NotifyPause(true);
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Minimizing can also take away focus, so the pause may be announced twice in a
                // row, in either order.
                Application::NotifyPause(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                // Regaining focus is the only event here that ends the pause; restoring the window
                // is not handled by itself.
                Application::NotifyPause(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine

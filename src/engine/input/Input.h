// Touches, mouse and keys of the current frame, in the vocabulary game code is written in.
#pragma once

#include <vector>

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/GamepadEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Static accessors over the current context's InputSystem. Queries answer for the frame built in
// the last PollInput; injected events take effect at the next frame's PollInput.
class Input {
public:
    static int touchCount();
    // The touch at index (0..touchCount-1), in the order the fingers went down. An index out of
    // range gives a cancelled touch with finger id -1 rather than undefined data.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The last position the mouse was seen at, in screen pixels (lower-left origin).
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // True on a machine with a keyboard (a desktop window), false on a phone and in headless runs.
    static bool keyboardPresent();
    static void SetKeyboardPresent(bool present);

    // The game controller in use (the first one connected). Its Back button also reads as the
    // back key (KeyCode::Escape).
    static bool gamepadConnected();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    // Sticks with their dead zone applied, y up, length at most 1; triggers 0..1.
    static Vector2 gamepadLeftStick();
    static Vector2 gamepadRightStick();
    static float gamepadLeftTrigger();
    static float gamepadRightTrigger();

    // Entry points for the window layer, the automation driver and tests.
    static void Inject(const PointerEvent& event);
    static void Inject(const KeyEvent& event);
    static void Inject(const GamepadEvent& event);
    // Every touch ends Canceled and every key and pad button is released in the next frame.
    static void CancelAll();

    // Shorthands for tests and scripts: the left mouse button (finger 0) and a key tap.
    static void InjectMouseDown(Vector2 position);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseUp(Vector2 position);
    static void InjectTouch(PointerEvent::Kind kind, int fingerId, Vector2 position);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
};

}  // namespace engine

// Static accessors over the current context's input state.
#include "engine/input/Input.h"

#include "engine/core/Context.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// Forwards static calls to the InputSystem of whichever context is current, looked up again on
// each call, so no state is kept here. Queries read what the last PollInput built, while the
// Inject overloads and CancelAll only append to the system's queue. The named Inject shorthands
// build an event and go through those same overloads, so scripted input follows the same path as
// real input.
InputSystem& System() {
    return Context::Current().System<InputSystem>();
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(System().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& all = System().touches();
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        return Touch{-1, TouchPhase::Canceled, {}, {}};
    }
    return all[static_cast<size_t>(index)];
}

// Refers to the live list, which the next PollInput changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() {
    return System().touches();
}

Vector2 Input::mousePosition() {
    return System().mousePosition();
}
bool Input::GetMouseButton(int button) {
    return System().MouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return System().MouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return System().MouseButtonUp(button);
}

bool Input::GetKey(KeyCode key) {
    return System().Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return System().KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().KeyUp(key);
}
bool Input::anyKeyDown() {
    return System().AnyKeyDown();
}

bool Input::keyboardPresent() {
    return System().keyboardPresent();
}
// Takes effect at once, unlike the injected events, which wait in the queue.
void Input::SetKeyboardPresent(bool present) {
    System().SetKeyboardPresent(present);
}

bool Input::gamepadConnected() {
    return System().gamepad().connected();
}
bool Input::GetGamepadButton(GamepadButton button) {
    return System().gamepad().Button(button);
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    return System().gamepad().ButtonDown(button);
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
    return System().gamepad().ButtonUp(button);
}
Vector2 Input::gamepadLeftStick() {
    return System().gamepad().Stick(false);
}
Vector2 Input::gamepadRightStick() {
    return System().gamepad().Stick(true);
}
float Input::gamepadLeftTrigger() {
    return System().gamepad().Trigger(false);
}
float Input::gamepadRightTrigger() {
    return System().gamepad().Trigger(true);
}

void Input::Inject(const PointerEvent& event) {
    System().Enqueue(event);
}
void Input::Inject(const KeyEvent& event) {
    System().Enqueue(event);
}

void Input::Inject(const GamepadEvent& event) {
    System().Enqueue(event);
}
// Queued in order with the other events: a key press injected before it is released again, one
// injected after it stays held.
void Input::CancelAll() {
    System().CancelAll();
}

void Input::InjectMouseDown(Vector2 position) {
    Inject(PointerEvent{PointerEvent::Kind::Down, PointerEvent::Source::Mouse, 0, 0, position});
}
// With the left button up this moves the cursor only and makes no touch.
void Input::InjectMouseMove(Vector2 position) {
    Inject(PointerEvent{PointerEvent::Kind::Move, PointerEvent::Source::Mouse, 0, 0, position});
}
void Input::InjectMouseUp(Vector2 position) {
    Inject(PointerEvent{PointerEvent::Kind::Up, PointerEvent::Source::Mouse, 0, 0, position});
}
// Finger id 0 would share its touch with the left mouse button, so real fingers should start at 1.
void Input::InjectTouch(PointerEvent::Kind kind, int fingerId, Vector2 position) {
    Inject(PointerEvent{kind, PointerEvent::Source::Touch, fingerId, 0, position});
}
// The key stays held until InjectKeyUp. With both injected in one frame, GetKeyDown and GetKeyUp
// are both true and GetKey is false.
void Input::InjectKeyDown(KeyCode key) {
    Inject(KeyEvent{key, true});
}
void Input::InjectKeyUp(KeyCode key) {
    Inject(KeyEvent{key, false});
}

}  // namespace engine

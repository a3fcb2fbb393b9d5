// The state of the game controller the player is using, built from queued gamepad events.
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Folds pad events into held, down and up flags and axis readings. Apply lets button and axis
// events through only from the front entry of devices, and SetHeld turns a change of a held flag
// into a down or up flag. BeginFrame has to run before a frame's events, because it clears those
// two sets. The dead zones are applied on reading, in Stick and Trigger, so axes keeps the clamped
// raw values.
size_t Gamepad::Index(GamepadButton button) {
    const auto index = static_cast<size_t>(button);
    return index < kButtons ? index : kButtons;
}

void Gamepad::BeginFrame() {
    down.fill(false);
    up.fill(false);
}

void Gamepad::SetHeld(GamepadButton button, bool on) {
    const size_t index = Index(button);
    // Refusing the spare slot keeps it false, so a query for an out-of-range button reads as not
    // held.
    if (index == kButtons || held[index] == on) {
        return;
    }
    held[index] = on;
    (on ? down : up)[index] = true;
}

void Gamepad::Apply(const GamepadEvent& event) {
    const bool active = !devices.empty() && devices.front() == event.device;
    switch (event.kind) {
        case GamepadEvent::Kind::Connected:
            if (std::find(devices.begin(), devices.end(), event.device) == devices.end()) {
                devices.push_back(event.device);
            }
            break;
        case GamepadEvent::Kind::Disconnected:
            if (active) {
                // Must come before the erase: the next pad in the list then starts from neutral
                // and counts from its next event on.
                ReleaseAll();
            }
            std::erase(devices, event.device);
            break;
        case GamepadEvent::Kind::Button:
            if (active) {
                SetHeld(event.button, event.down);
            }
            break;
        case GamepadEvent::Kind::Axis: {
            const auto axis = static_cast<size_t>(event.axis);
            // std::clamp would pass a NaN through, so non-finite readings are dropped and the last
            // good one stays.
            if (active && axis < kAxes && std::isfinite(event.value)) {
                const bool trigger =
                    event.axis == GamepadAxis::LeftTrigger || event.axis == GamepadAxis::RightTrigger;
                axes[axis] = std::clamp(event.value, trigger ? 0.0f : -1.0f, 1.0f);
            }
            break;
        }
    }
}

void Gamepad::ReleaseAll() {
    for (size_t i = 0; i < kButtons; ++i) {
        SetHeld(static_cast<GamepadButton>(i), false);
    }
    axes.fill(0);
}

float Gamepad::Axis(GamepadAxis axis) const {
    const auto index = static_cast<size_t>(axis);
    return index < kAxes ? axes[index] : 0.0f;
}

Vector2 Gamepad::Stick(bool right) const {
    const Vector2 raw = right ? Vector2{Axis(GamepadAxis::RightX), Axis(GamepadAxis::RightY)}
                              : Vector2{Axis(GamepadAxis::LeftX), Axis(GamepadAxis::LeftY)};
    const float length = raw.magnitude();
    if (length <= kStickDeadZone) {
        return Vector2::zero();
    }
    // A length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5; a corner push of (1, 1), about 1.41 long,
    // is capped at 1.
    const float stretched = std::min((length - kStickDeadZone) / (1 - kStickDeadZone), 1.0f);
    return raw * (stretched / length);
}

float Gamepad::Trigger(bool right) const {
    const float raw = Axis(right ? GamepadAxis::RightTrigger : GamepadAxis::LeftTrigger);
    return raw <= kTriggerDeadZone ? 0.0f : (raw - kTriggerDeadZone) / (1 - kTriggerDeadZone);
}

}  // namespace engine

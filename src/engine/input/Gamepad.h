// The state of the game controller the player is using, built from queued gamepad events.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/GamepadEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

// Several pads may be plugged in; the first one connected is read and the others are ignored
// until it goes. A pad that goes releases its held buttons (seen Up for one frame) and centres its
// axes, so a pulled cable never leaves the trigger held.
class Gamepad {
public:
    // Stick deflections below this length read as zero; above it the range is stretched back to
    // 0..1, so a worn stick resting off centre does not turn the view.
    static constexpr float kStickDeadZone = 0.2f;
    // Triggers resting slightly pressed read as released.
    static constexpr float kTriggerDeadZone = 0.05f;

    // Clears the one-frame down and up flags.
    void BeginFrame();
    // Events of a pad other than the one being read change nothing.
    void Apply(const GamepadEvent& event);
    // Releases every held button and centres every axis (focus lost, pad gone).
    void ReleaseAll();

    bool connected() const { return !devices.empty(); }
    bool Button(GamepadButton button) const { return held[Index(button)]; }
    bool ButtonDown(GamepadButton button) const { return down[Index(button)]; }
    bool ButtonUp(GamepadButton button) const { return up[Index(button)]; }
    // The raw reading, before any dead zone.
    float Axis(GamepadAxis axis) const;
    // A stick with the dead zone applied; length at most 1.
    Vector2 Stick(bool right) const;
    // A trigger with its dead zone applied, 0..1.
    float Trigger(bool right) const;

private:
    static constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
    static constexpr size_t kAxes = static_cast<size_t>(GamepadAxis::Count);
    // An out-of-range button lands on a spare slot past the last one rather than outside the
    // arrays; that slot is never set.
    static size_t Index(GamepadButton button);

    void SetHeld(GamepadButton button, bool on);

    // Connected pads in the order they came; the front one is read.
    std::vector<int> devices;
    std::array<bool, kButtons + 1> held{};
    std::array<bool, kButtons + 1> down{};
    std::array<bool, kButtons + 1> up{};
    std::array<float, kAxes> axes{};
};

}  // namespace engine

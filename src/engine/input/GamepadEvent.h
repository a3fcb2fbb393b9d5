// A raw game-controller event from the window layer or a test: connected, gone, a button, an axis.
#pragma once

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"

namespace engine {

struct GamepadEvent {
    enum class Kind { Connected, Disconnected, Button, Axis };

    Kind kind = Kind::Button;
    // The window layer's id for the pad; only equality matters.
    int device = 0;
    GamepadButton button = GamepadButton::A;
    bool down = true;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;  // already in the axis's range (see GamepadAxis)

    static GamepadEvent Connect(int device) { return {Kind::Connected, device}; }
    static GamepadEvent Disconnect(int device) { return {Kind::Disconnected, device}; }
    static GamepadEvent Press(int device, GamepadButton button, bool down) {
        return {Kind::Button, device, button, down};
    }
    static GamepadEvent Move(int device, GamepadAxis axis, float value) {
        return {Kind::Axis, device, GamepadButton::A, true, axis, value};
    }
};

}  // namespace engine

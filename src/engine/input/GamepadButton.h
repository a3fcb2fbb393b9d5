// The buttons of a game controller, named by their place on an Xbox-style pad.
#pragma once

namespace engine {

// A, B, X and Y are the bottom, right, left and top face buttons whatever the pad prints on them.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count,  // not a button: the number of buttons
};

}  // namespace engine

// The analogue inputs of a game controller: two sticks and two triggers.
#pragma once

namespace engine {

// Sticks read -1..1 with y pointing up (pushed away from the player is +1); triggers read 0..1.
enum class GamepadAxis {
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    Count,  // not an axis: the number of axes
};

}  // namespace engine

// What an animator reports about the state it is in: name, progress and length.
#pragma once

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    // Points into the controller definition, which the animator keeps alive.
    std::string_view name;
    // Animator::StringToHash(name).
    int shortNameHash = 0;
    // Loops played: the whole part counts completed loops, the fraction the progress in the
    // current one. It keeps growing past 1 on a state that does not loop.
    float normalizedTime = 0;
    // Seconds one loop lasts at the state's own speed. The speed-multiplier parameter and
    // Animator::speed are not in it: they make time in the state run faster instead, so at
    // multiplier 2 elapsedTime reaches length in half the real time.
    float length = 0;
    // normalizedTime × length: seconds of state time since the state was entered.
    float elapsedTime = 0;
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // the value of its speed parameter, 1 without one
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine

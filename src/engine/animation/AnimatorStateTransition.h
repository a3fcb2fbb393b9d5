// A transition of a controller: where it leads, when it may fire and how long the blend lasts.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

struct AnimatorStateTransition {
    std::string destination;
    // All must hold. A transition needs a condition or an exit time: one with neither would fire
    // every frame and is refused.
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the source state's normalized time reaches
    // exitTime. Below 1 on a looping state, the point recurs in every loop.
    bool hasExitTime = false;
    float exitTime = 1;
    // Seconds of animator time (under Animator::speed) over which the source pose fades into the
    // destination; 0 switches at once.
    float duration = 0;
    // Only for transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;
};

}  // namespace engine

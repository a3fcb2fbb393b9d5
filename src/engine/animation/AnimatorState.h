// A state of an animator controller: name, length, looping, speed, pose and state behaviours.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/PoseSource.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

struct AnimatorState {
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    std::string name;
    // Seconds one loop of the motion lasts at speed 1; must be positive.
    float length = 1;
    bool loop = false;
    // The state's own playback speed; must be positive.
    float speed = 1;
    // Name of a float parameter that multiplies the speed ("Ani_Speed"); empty for none.
    std::string speedParameter;
    // Optional; a state without one leaves the bones alone.
    std::shared_ptr<const PoseSource> motion;
    // Each animator that uses the controller calls every factory once, so behaviours can keep
    // per-animator fields.
    std::vector<BehaviourFactory> behaviours;
    // Times in seconds are state time at speed 1 (within length); each loop of a looping state
    // sends them again.
    std::vector<AnimationEvent> events;
};

}  // namespace engine

// One test of a transition against a controller parameter.
#pragma once

#include <string>

namespace engine {

// If and IfNot test a bool or trigger; Greater and Less an int or float against the threshold;
// Equals and NotEqual an int (the threshold is rounded to the nearest int).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

}  // namespace engine

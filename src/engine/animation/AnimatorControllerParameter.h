// A parameter of an animator controller: its name, kind and starting value.
#pragma once

#include <string>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Int;
    // Starting values; only the one of the parameter's kind is read (a trigger starts unset).
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine

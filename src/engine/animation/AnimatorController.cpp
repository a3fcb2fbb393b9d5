// Building and checking an animator controller definition.
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Builds the definition that animators play, checking each part as it is added. Names are turned
// into hashes, the hashes into list indexes, and transitions keep those indexes so that playback
// needs no name lookups. This fixes the order of building: a parameter must exist before a state
// or condition uses it, and a state before a transition leads from or to it. A part that fails a
// check is logged through Refuse, whose false result the add methods return, and leaves the lists
// unchanged.
bool ModeFits(Mode mode, Type type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Int || type == Type::Float;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    return false;
}

bool Refuse(std::string_view what) {
    Log::Error("AnimatorController: " + std::string(what));
    return false;
}

}  // namespace

int AnimatorController::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so a stored or logged hash means the same name.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed; without it
        // the hash of a non-ASCII name would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // The result may be negative, which is an ordinary id here, unlike the indexes, where -1 means
    // not found.
    return static_cast<int>(hash);
}

bool AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    if (parameter.name.empty()) {
        return Refuse("parameter without a name");
    }
    const int hash = StringToHash(parameter.name);
    if (parameterByHash.contains(hash)) {
        return Refuse("parameter \"" + parameter.name + "\" already exists (or its hash clashes)");
    }
    // The size before push_back is the index the parameter is about to get, so this has to come
    // first.
    parameterByHash.emplace(hash, static_cast<int>(parameterList.size()));
    parameterList.push_back(std::move(parameter));
    return true;
}

bool AnimatorController::AddState(AnimatorState state) {
    if (state.name.empty()) {
        return Refuse("state without a name");
    }
    // Written as a negated comparison so that NaN is refused too. Animator divides by both length
    // and speed, so neither may be 0.
    if (!(state.length > 0) || !std::isfinite(state.length)) {
        return Refuse("state \"" + state.name + "\" needs a positive length");
    }
    if (!(state.speed > 0) || !std::isfinite(state.speed)) {
        return Refuse("state \"" + state.name + "\" needs a positive speed");
    }
    for (const AnimationEvent& event : state.events) {
        std::string why;
        if (!IsValidAnimationEvent(event, state.length, &why)) {
            return Refuse("state \"" + state.name + "\": " + why);
        }
    }
    const int hash = StringToHash(state.name);
    if (stateByHash.contains(hash)) {
        return Refuse("state \"" + state.name + "\" already exists (or its hash clashes)");
    }
    int speedParameter = -1;
    if (!state.speedParameter.empty()) {
        speedParameter = FindParameter(state.speedParameter);
        if (speedParameter < 0 || parameterList[speedParameter].type != Type::Float) {
            return Refuse("state \"" + state.name + "\": speed parameter \"" + state.speedParameter +
                          "\" is not a float parameter");
        }
    }
    // From here on nothing is refused. The hash, speed parameter, state and transition lists must
    // each grow by one entry together, because one state index is used for all of them.
    const int index = static_cast<int>(stateList.size());
    stateByHash.emplace(hash, index);
    stateHashList.push_back(hash);
    speedParameterList.push_back(speedParameter);
    stateList.push_back(std::move(state));
    stateTransitions.emplace_back();
    if (defaultStateIndex < 0) {
        defaultStateIndex = index;
    }
    return true;
}

// Fills out step by step, so it may be half filled when false is returned; callers pass a fresh
// Transition and drop it on failure.
bool AnimatorController::Resolve(const AnimatorStateTransition& transition, Transition& out) const {
    out.destination = FindState(transition.destination);
    if (out.destination < 0) {
        return Refuse("transition to unknown state \"" + transition.destination + "\"");
    }
    // Such a transition would pass both tests in Animator and leave its source state in the first
    // step that looks at it.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return Refuse("transition to \"" + transition.destination +
                      "\" has neither a condition nor an exit time");
    }
    if (!(transition.duration >= 0) || !std::isfinite(transition.duration) ||
        !std::isfinite(transition.exitTime)) {
        return Refuse("transition to \"" + transition.destination + "\" has a bad duration or exit time");
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int parameter = FindParameter(condition.parameter);
        if (parameter < 0) {
            return Refuse("condition on unknown parameter \"" + condition.parameter + "\"");
        }
        if (!ModeFits(condition.mode, parameterList[parameter].type)) {
            return Refuse("condition mode does not suit parameter \"" + condition.parameter + "\"");
        }
        // Pushed once per condition, repeats included, so that the positions match those of
        // definition.conditions.
        out.parameters.push_back(parameter);
    }
    out.definition = transition;
    return true;
}

bool AnimatorController::AddTransition(std::string_view from, AnimatorStateTransition transition) {
    const int source = FindState(from);
    if (source < 0) {
        return Refuse("transition from unknown state \"" + std::string(from) + "\"");
    }
    Transition resolved;
    if (!Resolve(transition, resolved)) {
        return false;
    }
    stateTransitions[source].push_back(std::move(resolved));
    return true;
}

bool AnimatorController::AddAnyStateTransition(AnimatorStateTransition transition) {
    if (transition.conditions.empty()) {
        // An exit time alone would restart the destination over and over from wherever it is.
        return Refuse("a transition from any state needs a condition");
    }
    Transition resolved;
    if (!Resolve(transition, resolved)) {
        return false;
    }
    anyTransitions.push_back(std::move(resolved));
    return true;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    const int state = FindState(name);
    if (state < 0) {
        return Refuse("default state \"" + std::string(name) + "\" is unknown");
    }
    // Replaces the choice AddState made for the first state. Animators read the default when they
    // apply a controller, so those already playing this one stay where they are.
    defaultStateIndex = state;
    return true;
}

int AnimatorController::FindParameter(int nameHash) const {
    auto found = parameterByHash.find(nameHash);
    return found == parameterByHash.end() ? -1 : found->second;
}

// Compares hashes only, not names; AddState refuses a clash, so a hash leads to at most one state.
int AnimatorController::FindState(int nameHash) const {
    auto found = stateByHash.find(nameHash);
    return found == stateByHash.end() ? -1 : found->second;
}

}  // namespace engine

// The shared definition of an animation state machine: parameters, states and transitions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"

namespace engine {

// Built once in code, then shared (as a shared_ptr to const) by every animator that plays it.
// Build in this order: parameters, states, transitions; each addition is checked at once and a
// faulty one is refused with an error in the log (false returned), so a typing slip in a name
// shows at start-up rather than as a state machine that silently never moves. The first state
// added is the default state unless SetDefaultState says otherwise.
class AnimatorController {
public:
    struct Transition {
        AnimatorStateTransition definition;
        int destination = -1;  // state index
        // Parameter index of each condition, in the order of definition.conditions.
        std::vector<int> parameters;
    };

    // The hash that names parameters and states in the int overloads of the animator's calls.
    static int StringToHash(std::string_view name);

    bool AddParameter(AnimatorControllerParameter parameter);
    bool AddParameter(std::string name, AnimatorControllerParameterType type) {
        return AddParameter(AnimatorControllerParameter{std::move(name), type});
    }
    bool AddState(AnimatorState state);
    bool AddTransition(std::string_view from, AnimatorStateTransition transition);
    bool AddAnyStateTransition(AnimatorStateTransition transition);
    bool SetDefaultState(std::string_view name);

    // -1 when absent.
    int FindParameter(int nameHash) const;
    int FindParameter(std::string_view name) const { return FindParameter(StringToHash(name)); }
    int FindState(int nameHash) const;
    int FindState(std::string_view name) const { return FindState(StringToHash(name)); }

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameterList; }
    const std::vector<AnimatorState>& states() const { return stateList; }
    const std::vector<int>& stateHashes() const { return stateHashList; }
    // Speed parameter index of each state, -1 for none.
    const std::vector<int>& speedParameters() const { return speedParameterList; }
    const std::vector<Transition>& anyStateTransitions() const { return anyTransitions; }
    const std::vector<Transition>& transitionsFrom(int state) const { return stateTransitions[state]; }
    int defaultState() const { return defaultStateIndex; }

private:
    bool Resolve(const AnimatorStateTransition& transition, Transition& out) const;

    std::vector<AnimatorControllerParameter> parameterList;
    std::unordered_map<int, int> parameterByHash;
    std::vector<AnimatorState> stateList;
    std::vector<int> stateHashList;
    std::vector<int> speedParameterList;
    std::unordered_map<int, int> stateByHash;
    std::vector<std::vector<Transition>> stateTransitions;
    std::vector<Transition> anyTransitions;
    int defaultStateIndex = -1;
};

}  // namespace engine

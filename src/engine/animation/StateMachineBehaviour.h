// Script attached to a state of an animator controller; each animator gets its own instance.
#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Called from the animation phase of the frame. Enter comes before the first update of a visit,
// exit after its last; a Play or a transition out ends the visit. The hooks may set parameters and
// call Play (which takes effect in the animator's next step), but must not replace the controller.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo) {}
};

}  // namespace engine

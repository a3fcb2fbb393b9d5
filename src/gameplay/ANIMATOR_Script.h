// The state script on an enemy's animation states: one-shot requests, state ends and hit moments.
#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class ZOMBIE_Script;

// Each enemy's animator makes its own instances from the controller's factories; the enemy sets
// Zombie_Script on all of them when it is created.
class ANIMATOR_Script : public engine::StateMachineBehaviour {
public:
    // Which animation state the script sits on; stored as an int, keep the numbers.
    enum class STATE_MACHINE {
        IDLE_ANI_SET = 0,
        MOVE_ANI_SET = 1,
        ATTACK_ANI_SET = 2,
        DAMAGE_ANI_SET = 3,
        RISE = 4,
        ANGER = 5,
        SET_BACK = 6,
    };

    explicit ANIMATOR_Script(STATE_MACHINE _State_Machine = STATE_MACHINE::IDLE_ANI_SET)
        : State_Machine(_State_Machine) {}

    STATE_MACHINE State_Machine;
    engine::Ref<::ZOMBIE_Script> Zombie_Script;
    // Seconds since the state was entered, counted twice as fast while the enemy is berserk.
    float Ani_Playing_Time = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

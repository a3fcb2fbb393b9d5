// The state script on an enemy's animation states: one-shot requests, state ends and hit moments.
#include "gameplay/ANIMATOR_Script.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "gameplay/ZOMBIE_Script.h"

// Keeps a clock for the current animation state and, on each update, clears the parameter that
// requested the state, so a request fires once. When the clock reaches the state's length, every
// state but idle, move and SET_BACK asks for idle again, and rise and anger also raise an end flag
// on the enemy. An attack that has started becomes a trigger at its hit moment.
void ANIMATOR_Script::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    static_cast<void>(animator);
    static_cast<void>(stateInfo);
    Ani_Playing_Time = 0;
}

void ANIMATOR_Script::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    ZOMBIE_Script* zombie = Zombie_Script.Get();
    if (zombie == nullptr) {
        return;
    }
    // Berserk plays the animations at double speed, so their moments come at double time too.
    const float frameTime = engine::Time::deltaTime();
    Ani_Playing_Time += zombie->Berserk_Mode_Check ? 2 * frameTime : frameTime;
    const bool ended = Ani_Playing_Time >= stateInfo.length;
    // A hash of 0 counts as a parameter that is not set and is skipped.
    auto setInteger = [&animator](int hash, int value) {
        if (hash != 0) {
            animator.SetInteger(hash, value);
        }
    };
    auto setBool = [&animator](int hash, bool value) {
        if (hash != 0) {
            animator.SetBool(hash, value);
        }
    };

    switch (State_Machine) {
        case STATE_MACHINE::IDLE_ANI_SET:
            setInteger(zombie->Idel_Hash, 0);
            break;
        case STATE_MACHINE::MOVE_ANI_SET:
            setInteger(zombie->Move_Hash, 0);
            break;
        case STATE_MACHINE::DAMAGE_ANI_SET:
            setInteger(zombie->Damage_Hash, 0);
            // Stays true until the state is left, so the idle request is repeated on each update
            // until then.
            if (ended) {
                setInteger(zombie->Idel_Hash, zombie->Animator_Idel_Index);
            }
            break;
        case STATE_MACHINE::RISE:
            setBool(zombie->Rise_Hash, false);
            if (ended) {
                setInteger(zombie->Idel_Hash, zombie->Animator_Idel_Index);
                zombie->Rise_Ani_End_Check = true;
            }
            break;
        case STATE_MACHINE::ANGER:
            setBool(zombie->Anger_Hash, false);
            if (ended) {
                setInteger(zombie->Idel_Hash, zombie->Animator_Idel_Index);
                zombie->Anger_Ani_End_Check = true;
            }
            break;
        case STATE_MACHINE::ATTACK_ANI_SET:
            setInteger(zombie->Atk_Hash, 0);
            if (ended) {
                setInteger(zombie->Idel_Hash, zombie->Animator_Idel_Index);
            }
            // Compares with >= because a frame can step over the exact moment, say from 0.39 to
            // 0.41 for a hit at 0.4. Requiring ATK_START lets each started attack trigger once.
            if (Ani_Playing_Time >= zombie->Atk_Hit_Moment() &&
                zombie->Atk_State == ZOMBIE_Script::ATK_STATE::ATK_START) {
                zombie->Atk_State = ZOMBIE_Script::ATK_STATE::ATK_TRIGGER;
            }
            break;
        case STATE_MACHINE::SET_BACK:
            break;
    }
}

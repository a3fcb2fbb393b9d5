// The death cry of an enemy that falls as a ragdoll, whose animator (and its die events) is off.
#include "content/zombies/ZombieDeathCry.h"

#include "effect/Sound_Event.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "gameplay/ZOMBIE_Script.h"

namespace content {

void ZombieDeathCry::LateUpdate() {
    const ZOMBIE_Script* zombie = GetComponent<ZOMBIE_Script>();
    if (zombie == nullptr) {
        return;
    }
    if (zombie->Zombie_Move_State != ZOMBIE_Script::ZOMBIE_MOVE_STATE::DIE) {
        cried = false;
        return;
    }
    if (cried) {
        return;
    }
    cried = true;
    const engine::Animator* animator = GetComponent<engine::Animator>();
    if (Sound_Index >= 0 && (animator == nullptr || !animator->isActiveAndEnabled())) {
        gameObject().SendMessage(Sound_Event::One_Play_Message, Sound_Index);
    }
}

}  // namespace content

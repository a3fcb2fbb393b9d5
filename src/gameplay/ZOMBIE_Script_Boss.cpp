// The boss cycle: walk to the throwing point, throw, charge, strike, knock-back, rage and summon.
#include "gameplay/ZOMBIE_Script.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/DAMAGE_EFFECT_STATE.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <algorithm>

using engine::Vector3;

namespace {

// Drives the boss as a state machine that Boss_Move_Operation advances by one state per call. The
// boss walks to the throwing point and throws until enough damage makes it charge, then strikes
// until more damage throws it back, rages, summons and throws again. Boss_Hit_Operation changes
// the state from outside that step by setting an INIT state, which the next step picks up. Both
// attack cycles share Atk_State and Atk_Time: the timer starts an attack, and the blow or throw
// happens only once Atk_State has become ATK_TRIGGER.
constexpr const char* kBossEndPos = "Zombie_Navi_Bossend_Pos_0";
constexpr const char* kBossMeleePos = "Zombie_Navi_Bossmelee_Pos_0";
constexpr int kThrowVariant = 2;
constexpr int kMeleeVariant = 1;
constexpr int kPairThrower = 34001;
// Share of the full hit points that must be dealt to make the boss charge or fall back.
constexpr float kStaggerShare = 0.1f;
// The charge cannot be stopped in its first second; the counter stops at 2.
constexpr float kChargeGuardTime = 1;
constexpr float kChargeTimeCap = 2;
constexpr float kKnockBackSpeed = 200;
constexpr int kSummonCount = 10;
constexpr float kSummonInterval = 0.5f;
constexpr float kFirstAttackTime = 10;

}  // namespace

// Arrival means within one agent diameter of the goal: a radius of 0.5 accepts anything below 1.
// Agent_Enabled() has to come first because the other tests read the agent, and while a path is
// pending the remaining distance does not yet describe the new goal. With the agent off the boss
// never counts as arrived.
bool ZOMBIE_Script::Boss_Arrived() const {
    return Agent_Enabled() && !Navi_Mesh->pathPending() && Agent_Remaining_Below(2 * Navi_Mesh->radius);
}

// Each leg of the cycle begins here, after Settle or the knock-back has stopped the agent, so
// isStopped is cleared again. The destination comes last, once the agent is enabled; if the point
// is not found, no new goal is set.
void ZOMBIE_Script::Restart_Agent(const std::string& Point_Name) {
    if (!Navi_Mesh) {
        return;
    }
    Navi_Mesh->SetEnabled(false);
    Navi_Mesh->SetEnabled(true);
    Navi_Mesh->isStopped = false;
    if (engine::GameObject* point = Navi_Point(Point_Name)) {
        Navi_Mesh->SetDestination(point->transform().position());
    }
}

// Shared by both arrivals. Clearing the damage sum means hits taken on the way do not count
// towards the next stagger. With an Atk_Delay of 3 the preset timer of 10 starts an attack on the
// next step, while a delay of 12 would still leave 2 seconds to wait.
void ZOMBIE_Script::Settle() {
    Ani_Play(ANI_INDEX::IDLE);
    Atk_State = ATK_STATE::IDLE;
    Atk_Time = kFirstAttackTime;
    Boss_Damage_Sum = 0;
    Boss_Shot_Count = 0;
    NaviMesh_Stop_Moving();
}

// The INIT states last a single step: they start the animation and the agent, then hand over to
// the state that waits for arrival or for an animation flag.
void ZOMBIE_Script::Boss_Move_Operation() {
    const float frameTime = GAMEPLAY_Script::Frame_Time();
    switch (Zombie_Move_State) {
        case ZOMBIE_MOVE_STATE::BOSS_START:
            Ani_Play(ANI_INDEX::IDLE);
            Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_THROW_MOVE_INIT;
            break;
        case ZOMBIE_MOVE_STATE::BOSS_THROW_MOVE_INIT:
            Ani_Play(ANI_INDEX::MOVE);
            Restart_Agent(kBossEndPos);
            Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_THROW_MOVE;
            break;
        case ZOMBIE_MOVE_STATE::BOSS_THROW_MOVE:
            if (Boss_Arrived()) {
                Settle();
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_THROW_STOP;
            } else {
                Follow_Agent();
            }
            break;
        case ZOMBIE_MOVE_STATE::BOSS_THROW_STOP:
            Boss_Throw_Cycle();
            break;
        case ZOMBIE_MOVE_STATE::BOSS_APPROACH_MOVE_INIT:
            Wait_Time = 0;
            Ani_Play(ANI_INDEX::MOVE);
            Restart_Agent(kBossMeleePos);
            Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_APPROACH_MOVE;
            break;
        case ZOMBIE_MOVE_STATE::BOSS_APPROACH_MOVE:
            // Wait_Time is the age of the charge, which Boss_Hit_Operation compares with
            // kChargeGuardTime.
            Wait_Time = std::min(Wait_Time + frameTime, kChargeTimeCap);
            if (Boss_Arrived()) {
                // The timer stands still after arrival, so a charge of only 0.4 seconds would
                // otherwise block the knock-back for as long as the boss stays at the melee point.
                Wait_Time = kChargeTimeCap;
                Settle();
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_APPROACH_STOP;
            } else {
                Follow_Agent();
            }
            break;
        case ZOMBIE_MOVE_STATE::BOSS_APPROACH_STOP:
            Boss_Melee_Cycle();
            break;
        case ZOMBIE_MOVE_STATE::BOSS_KNOCK_BACK_INIT:
            Restart_Agent(kBossEndPos);
            if (Navi_Mesh) {
                // Thrown back, the boss slides facing the player rather than turning round.
                Navi_Mesh->updateRotation = false;
                Navi_Mesh->speed = kKnockBackSpeed;
            }
            Ani_Play(ANI_INDEX::SET_BACK);
            Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_KNOCK_BACK;
            break;
        case ZOMBIE_MOVE_STATE::BOSS_KNOCK_BACK:
            if (Boss_Arrived()) {
                Ani_Play(ANI_INDEX::IDLE);
                // This way back to throwing skips Settle, so the attack timer is preset here.
                Atk_Time = kFirstAttackTime;
                // Undoes the two changes made for the slide; otherwise the next charge would run
                // at knock-back speed without turning. Navi_Mesh needs no check of its own because
                // Boss_Arrived() has just read it.
                Navi_Mesh->updateRotation = true;
                NaviMesh_Stop_Moving();
                Navi_Mesh_Speed_Init(ZOMBIE_MOVE_SPEED_STATE::NORMAL);
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_ANGER_INIT;
            } else {
                Follow_Agent();
            }
            break;
        case ZOMBIE_MOVE_STATE::BOSS_ANGER_INIT:
            Ani_Play(ANI_INDEX::ANGER);
            // The flag stays set after a rage, so without this the next one would summon at once
            // instead of waiting for its animation.
            Anger_Ani_End_Check = false;
            Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_ANGER;
            break;
        case ZOMBIE_MOVE_STATE::BOSS_ANGER:
            if (Anger_Ani_End_Check) {
                // Starts all ten timers together, with waits of 0, 0.5, 1 and so on up to 4.5
                // seconds. The boss goes back to throwing in the same step, so the summons appear
                // during its attacks.
                for (int i = 0; i < kSummonCount; ++i) {
                    StartCoroutine(Make_Zombie_IEnumerator(static_cast<float>(i) * kSummonInterval));
                }
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_THROW_STOP;
            }
            break;
        case ZOMBIE_MOVE_STATE::BOSS_DIE:
            Destroy_Time += frameTime;
            if (Destroy_Time >= Destroy_Delay) {
                Remove_From_Stage();
                // BOSS_IDLE has no case above, so the removal runs once.
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_IDLE;
            }
            break;
        default:
            break;
    }
}

// The timer runs only in IDLE. In ATK_START neither branch applies and the cycle waits for the
// trigger, so the delay counts from the throw and not from the start of its animation.
void ZOMBIE_Script::Boss_Throw_Cycle() {
    if (Atk_State == ATK_STATE::ATK_TRIGGER) {
        Atk_State = ATK_STATE::IDLE;
        // Atk_State is already back to IDLE here, so a trigger that belongs to another attack
        // variant throws nothing but does not stall the cycle.
        if (Animator_Atk_Index != kThrowVariant || !Throw_Start_Pos_OJ) {
            return;
        }
        float spread = 0.5f;
        if (Zombie_Index == kPairThrower) {
            // This boss throws in pairs. With an Atk_Delay of 5, the first throw sets the timer to
            // 4, so the second attack starts 1 second later; the second throw clears the count and
            // leaves the timer at 0, giving the full 5 seconds.
            Boss_Shot_Count += 1;
            if (Boss_Shot_Count > 1) {
                Boss_Shot_Count = 0;
            } else {
                Atk_Time = Atk_Delay - 1;
            }
            spread = 1;
        }
        const Vector3 target = Camera_Rig_Position() + Vector3{engine::Random::Range(-spread, spread),
                                                               engine::Random::Range(-spread, spread),
                                                               engine::Random::Range(-spread, spread)};
        // The last argument gives the thrown item a hundredth of the boss's full hit points: 5000
        // becomes 50.
        Throw_Item_Make(1, Throw_Start_Pos_OJ->transform().position(), target,
                        Throw_Start_Pos_OJ->transform().rotation(), Zombie_Power, Zombie_MAX_HP * 0.01f);
    } else if (Atk_State == ATK_STATE::IDLE) {
        Atk_Time += GAMEPLAY_Script::Frame_Time();
        if (Atk_Delay <= Atk_Time) {
            Atk_Time = 0;
            Atk_State = ATK_STATE::ATK_START;
            Animator_Atk_Index = kThrowVariant;
            Ani_Play(ANI_INDEX::ATK);
        }
    }
}

// Works like Boss_Throw_Cycle with the melee variant. The trigger alone decides the hit; no
// distance to the player is measured here.
void ZOMBIE_Script::Boss_Melee_Cycle() {
    if (Atk_State == ATK_STATE::ATK_TRIGGER) {
        Atk_State = ATK_STATE::IDLE;
        if (Animator_Atk_Index == kMeleeVariant && GamePlay_Script) {
            GamePlay_Script->Player_HP_Minus(Zombie_Power, DAMAGE_EFFECT_STATE::APPROACH);
        }
    } else if (Atk_State == ATK_STATE::IDLE) {
        Atk_Time += GAMEPLAY_Script::Frame_Time();
        if (Atk_Delay <= Atk_Time) {
            Atk_Time = 0;
            Atk_State = ATK_STATE::ATK_START;
            Animator_Atk_Index = kMeleeVariant;
            Ani_Play(ANI_INDEX::ATK);
        }
    }
}

// Takes the hit off the health, reports it to the panel and the ranking, then either checks for a
// stagger or starts the death.
void ZOMBIE_Script::Boss_Hit_Operation(float Damage, bool Head_Shot_Check) {
    // Kill_Damage is a marker of -100, so it must become 0 before the subtraction, or the blast
    // would heal the boss by 100.
    if (Damage == Kill_Damage) {
        // A blast staggers the boss as if it had lost all its health, but costs it nothing.
        Boss_Damage_Sum += Zombie_MAX_HP;
        Damage = 0;
    }
    Zombie_NOW_HP = std::max(Zombie_NOW_HP - Damage, 0.0f);
    if (Control_Panel_Script) {
        Control_Panel_Script->Boss_HP_Init(Zombie_NOW_HP, Zombie_MAX_HP);
    }
    if (GamePlay_Script) {
        GamePlay_Script->Boss_Game_Rank_Point_Init(Damage, Zombie_MAX_HP);
    }
    if (Zombie_NOW_HP > 0) {
        // With 2000 full hit points the boss staggers once 200 damage has been summed.
        const float threshold = Zombie_MAX_HP * kStaggerShare;
        if (Zombie_Move_State == ZOMBIE_MOVE_STATE::BOSS_THROW_STOP) {
            Boss_Damage_Sum += Damage;
            // Damage dealt during an attack is still summed, but the sum is looked at only on a
            // hit, so the charge waits for the next hit that finds Atk_State at IDLE.
            if (Boss_Damage_Sum >= threshold && Atk_State == ATK_STATE::IDLE) {
                Boss_Damage_Sum = 0;
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_APPROACH_MOVE_INIT;
            }
        } else if (Zombie_Move_State == ZOMBIE_MOVE_STATE::BOSS_APPROACH_MOVE ||
                   Zombie_Move_State == ZOMBIE_MOVE_STATE::BOSS_APPROACH_STOP) {
            Boss_Damage_Sum += Damage;
            if (Boss_Damage_Sum >= threshold && Atk_State == ATK_STATE::IDLE &&
                Wait_Time >= kChargeGuardTime) {
                Boss_Damage_Sum = 0;
                Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_KNOCK_BACK_INIT;
            }
        }
        return;
    }
    if (Navi_Mesh) {
        Navi_Mesh->SetEnabled(false);
    }
    Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_DIE;
    Ani_Play(ANI_INDEX::BOSS_DIE);
    if (GamePlay_Script) {
        // A body-shot kill breaks the head-shot chain. The count is updated before Death_Report
        // runs.
        GamePlay_Script->Head_Shot_Combo_Count =
            Head_Shot_Check ? GamePlay_Script->Head_Shot_Combo_Count + 1 : 0;
    }
    Death_Report(Head_Shot_Check);
}

engine::Coroutine ZOMBIE_Script::Make_Zombie_IEnumerator(float Make_Time) {
    // The first summon comes at once; a wait of 0 would put it off to the next frame.
    if (Make_Time > 0) {
        co_await engine::Wait(Make_Time);
    }
    // Tested after the wait, because the stage may have gone in the meantime.
    if (GamePlay_Script) {
        GamePlay_Script->Make_Zombie();
    }
}

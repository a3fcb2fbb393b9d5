// The ordinary enemy's per-frame state machine: start, fall and rise, walk, stop, attack, stagger, die.
#include "gameplay/ZOMBIE_Script.h"

#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "gameplay/DAMAGE_EFFECT_STATE.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <string>

using engine::Vector3;

namespace {

// Moves an ordinary enemy through its states, one per call of Zombie_Move_Operation. A walking
// start and a drop from above meet at MOVE_INIT; from there the enemy walks to its end point,
// stops in reach and attacks through Attack_Cycle. A stagger goes back through NORMAL_START, and
// death ends in removal after a delay. A melee enemy at its post swaps its agent for an obstacle,
// and NORMAL_START swaps them back before it walks again.
constexpr const char* kEndPos = "Zombie_Navi_End_Pos_";
constexpr float kFallAcceleration = 0.5f;
constexpr float kStaggerTime = 1;
// Entering STOP presets the attack timer so that the first attack starts at once.
constexpr float kFirstAttackTime = 10;

}  // namespace

void ZOMBIE_Script::Zombie_Move_Operation() {
    const float frameTime = GAMEPLAY_Script::Frame_Time();
    switch (Zombie_Move_State) {
        case ZOMBIE_MOVE_STATE::NORMAL_START:
            Ani_Play(ANI_INDEX::IDLE);
            // Undoes the swap made in Attack_Cycle. The obstacle goes off first so that the agent
            // does not wake up inside it.
            if (Navi_Obstacle) {
                Navi_Obstacle->SetEnabled(false);
            }
            if (Navi_Mesh) {
                Navi_Mesh->SetEnabled(true);
            }
            NaviMesh_Resume_Moving();
            Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE_INIT;
            break;
        case ZOMBIE_MOVE_STATE::UP_START:
            Ani_Play(ANI_INDEX::IDLE);
            Char_Gravity = 0;
            Zombie_Move_State = ZOMBIE_MOVE_STATE::FALLING;
            break;
        case ZOMBIE_MOVE_STATE::FALLING: {
            // At 60 frames per second the speed grows by about 0.0083 each frame, so after one
            // second the enemy drops about 0.5 units per frame.
            Char_Gravity += kFallAcceleration * frameTime;
            // The drop per frame is the fall speed itself, not scaled by the frame time.
            Vector3 position = transform().position();
            position.y -= Char_Gravity;
            const float ground = GamePlay_Script ? GamePlay_Script->Ground_YPos : 0.0f;
            // The last drop usually overshoots, so the height is set to the ground before it is
            // written back.
            if (position.y <= ground) {
                position.y = ground;
                // A flag left from earlier would end the rise on the next step.
                Rise_Ani_End_Check = false;
                Ani_Play(ANI_INDEX::RISE);
                Zombie_Move_State = ZOMBIE_MOVE_STATE::RISE;
            }
            transform().SetPosition(position);
            break;
        }
        case ZOMBIE_MOVE_STATE::RISE:
            if (Rise_Ani_End_Check) {
                Rise_Ani_End_Check = false;
                if (Navi_Mesh) {
                    // The agent is switched on only now, when the fall no longer sets the position
                    // by hand.
                    Navi_Mesh->SetEnabled(true);
                }
                NaviMesh_Resume_Moving();
                Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE_INIT;
            }
            break;
        case ZOMBIE_MOVE_STATE::MOVE_INIT:
            Ani_Play(ANI_INDEX::MOVE);
            if (Agent_Enabled()) {
                if (engine::GameObject* goal = Navi_Point(End_Navi_Pos)) {
                    Navi_Mesh->SetDestination(goal->transform().position());
                }
            }
            Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE;
            break;
        case ZOMBIE_MOVE_STATE::MOVE:
            // The pending test matters just after MOVE_INIT, when the remaining distance may not
            // yet belong to the new goal. An enemy in reach but out of view fails the last test
            // and keeps walking.
            if (Agent_Enabled() && !Navi_Mesh->pathPending() && Agent_Remaining_Below(Atk_Reach()) &&
                Stops_In_View()) {
                // In bonus mode the enemy does not stop to attack but walks on to another random
                // end point. The name is kept in End_Navi_Pos, so MOVE_INIT after a stagger heads
                // for the same point.
                if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::BONUS) {
                    End_Navi_Pos = kEndPos + std::to_string(engine::Random::Range(0, 8));
                    if (engine::GameObject* goal = Navi_Point(End_Navi_Pos)) {
                        Navi_Mesh->SetDestination(goal->transform().position());
                    }
                } else {
                    Ani_Play(ANI_INDEX::IDLE);
                    Atk_Time = kFirstAttackTime;
                    // A stagger can cut an attack short and leave ATK_START behind; Attack_Cycle
                    // would then wait for a trigger instead of running its timer.
                    Atk_State = ATK_STATE::IDLE;
                    NaviMesh_Stop_Moving();
                    Zombie_Move_State = ZOMBIE_MOVE_STATE::STOP;
                }
            } else {
                Follow_Agent();
            }
            break;
        case ZOMBIE_MOVE_STATE::STOP:
            Attack_Cycle();
            break;
        case ZOMBIE_MOVE_STATE::WAIT_INIT:
            NaviMesh_Stop_Moving();
            Wait_Time = 0;
            Ani_Play(ANI_INDEX::DAMAGE);
            Zombie_Move_State = ZOMBIE_MOVE_STATE::WAIT;
            break;
        case ZOMBIE_MOVE_STATE::WAIT:
            Wait_Time += frameTime;
            if (Wait_Time >= kStaggerTime) {
                Wait_Time = 0;
                // Goes through NORMAL_START and not straight to MOVE_INIT, because a melee enemy
                // staggered at its post has its agent off and its obstacle on.
                Zombie_Move_State = ZOMBIE_MOVE_STATE::NORMAL_START;
            }
            break;
        case ZOMBIE_MOVE_STATE::DIE:
            Destroy_Time += frameTime;
            if (Destroy_Time >= Destroy_Delay) {
                Remove_From_Stage();
                // IDLE has no case here, so the enemy is removed once.
                Zombie_Move_State = ZOMBIE_MOVE_STATE::IDLE;
            }
            break;
        default:
            break;
    }
}

// Runs each frame in STOP. The timer starts the animation, ATK_START waits, and ATK_TRIGGER
// delivers one blow or throw and restarts the timer.
void ZOMBIE_Script::Attack_Cycle() {
    const float frameTime = GAMEPLAY_Script::Frame_Time();
    // Stopping needs one reach, but leaving needs two: with a reach of 2 the enemy stops below 2
    // and walks again only from 4, so small shifts do not make it flip between states. This must
    // come before the swap below, which turns a melee enemy's agent off and so ends this test for
    // it.
    if (Agent_Enabled() && !Agent_Remaining_Below(2 * Atk_Reach())) {
        NaviMesh_Resume_Moving();
        Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE_INIT;
        return;
    }
    if (Agent_Enabled() && Is_Melee_Kind()) {
        // Standing still at the post, the enemy becomes an obstacle the others walk round.
        Navi_Mesh->SetEnabled(false);
        if (Navi_Obstacle) {
            Navi_Obstacle->SetEnabled(true);
        }
    }
    if (Atk_State == ATK_STATE::ATK_TRIGGER) {
        Atk_State = ATK_STATE::IDLE;
        if (Is_Melee_Kind()) {
            if (GamePlay_Script) {
                GamePlay_Script->Player_HP_Minus(Zombie_Power, DAMAGE_EFFECT_STATE::APPROACH);
            }
        } else if (Is_Throw_Kind() && Throw_Start_Pos_OJ) {
            const Vector3 target = Camera_Rig_Position() + Vector3{engine::Random::Range(-0.5f, 0.5f),
                                                                   engine::Random::Range(-0.5f, 0.5f),
                                                                   engine::Random::Range(-0.5f, 0.5f)};
            // The thrown item gets a hundredth of the thrower's full hit points, so 300 gives 3.
            Throw_Item_Make(0, Throw_Start_Pos_OJ->transform().position(), target,
                            Throw_Start_Pos_OJ->transform().rotation(), Zombie_Power, Zombie_MAX_HP * 0.01f);
        }
    } else if (Atk_State == ATK_STATE::IDLE) {
        // Berserk halves the wait: an Atk_Delay of 4 passes in 2 seconds.
        Atk_Time += Berserk_Mode_Check ? 2 * frameTime : frameTime;
        if (Atk_Time >= Atk_Delay) {
            Atk_Time = 0;
            Atk_State = ATK_STATE::ATK_START;
            Ani_Play(ANI_INDEX::ATK);
        }
    }
}

// Hits on an enemy: damage, berserk with its stage-wide cap, armour, the two kinds of death, ragdoll forces.
#include "gameplay/ZOMBIE_Script.h"

#include "common/Link_Script.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <algorithm>

using engine::Vector3;

namespace {

// Compared with a draw between 0 and 100, so about half of the hits that reach the draw turn the
// enemy berserk.
constexpr float kBerserkChance = 50;
constexpr float kNoDirection = 0.00001f;

bool Is_Blast_Kind(std::string_view Weapon_Kind) {
    return Weapon_Kind == "LAUNCHER" || Weapon_Kind == "GRENADE";
}

// Direction of length 1, so the caller alone sets the strength: from the origin to (3, 0, 4) gives
// (0.6, 0, 0.8). Points that practically coincide give zero, and thus no push, instead of a
// division by almost nothing.
Vector3 Unit_Or_Zero(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    return length <= kNoDirection ? Vector3::zero() : d / length;
}

float Shot_Force(std::string_view Weapon_Kind) {
    if (Weapon_Kind == "PISTOL") {
        return 500;
    }
    if (Weapon_Kind == "REVOLVER") {
        return 700;
    }
    if (Weapon_Kind == "PUMPSHOTGUN" || Weapon_Kind == "AUTOSHOTGUN") {
        return 1200;
    }
    // Any kind not named above gets this force, which lies between the revolver and the shotguns.
    return 1000;
}

}  // namespace

void ZOMBIE_Script::Zombi_Hit_Operation(float Damage, Vector3 _Ragdoll_Start_Pos, Vector3 _Ragdoll_Target_Pos,
                                        bool Head_Shot_Check, std::string_view Weapon_Kind,
                                        bool _Special_Weapon_Check) {
    // Dying or dropping enemies take no hits, so one enemy dies, and is counted, at most once.
    switch (Zombie_Move_State) {
        case ZOMBIE_MOVE_STATE::UP_START:
        case ZOMBIE_MOVE_STATE::FALLING:
        case ZOMBIE_MOVE_STATE::DIE:
        case ZOMBIE_MOVE_STATE::BOSS_DIE:
            return;
        default:
            break;
    }
    if (Is_Boss()) {
        Boss_Hit_Operation(Damage, Head_Shot_Check);
        return;
    }
    const ZOMBIE_MOVE_STATE stateAtHit = Zombie_Move_State;
    // Kill_Damage is a marker compared exactly: it empties the hit points whatever their number,
    // while other values are subtracted.
    Zombie_NOW_HP = Damage == Kill_Damage ? 0.0f : Zombie_NOW_HP - Damage;
    if (Zombie_NOW_HP > 0) {
        // The draw comes last, so it is made only for a walking enemy that is not yet berserk
        // while the stage has room for one more. The test of GamePlay_Script also covers
        // Turn_Berserk(), which uses it unchecked.
        if (stateAtHit == ZOMBIE_MOVE_STATE::MOVE && !Berserk_Mode_Check && GamePlay_Script &&
            GamePlay_Script->Berserk_Mode_Already_Count < Berserk_MAX_Count &&
            engine::Random::Range(0, 100) < kBerserkChance) {
            Turn_Berserk();
        }
        // A rising enemy loses hit points but finishes getting up. In the other states that reach
        // this line the hit starts the stagger over, so hits less than a second apart keep the
        // enemy from moving on.
        if (stateAtHit != ZOMBIE_MOVE_STATE::RISE) {
            Zombie_Move_State = ZOMBIE_MOVE_STATE::WAIT_INIT;
        }
        return;
    }
    Die_Operation(Head_Shot_Check, Weapon_Kind, _Ragdoll_Start_Pos, _Ragdoll_Target_Pos,
                  _Special_Weapon_Check);
}

// Current and full hit points double together, so the bar keeps its share: 60 of 100 becomes 120
// of 200. The count taken here is given back in Die_Operation().
void ZOMBIE_Script::Turn_Berserk() {
    Berserk_Mode_Check = true;
    GamePlay_Script->Berserk_Mode_Already_Count += 1;
    Zombie_NOW_HP *= 2;
    Zombie_MAX_HP *= 2;
    Navi_Mesh_Speed_Init(ZOMBIE_MOVE_SPEED_STATE::FAST);
    Animator_Speed_Init(2);
    if (Berserk_OJ) {
        Berserk_OJ->SetActive(true);
    }
}

void ZOMBIE_Script::Die_Operation(bool Head_Shot_Check, std::string_view Weapon_Kind,
                                  Vector3 _Ragdoll_Start_Pos, Vector3 _Ragdoll_Target_Pos,
                                  bool _Special_Weapon_Check) {
    Zombie_NOW_HP = 0;
    if (Berserk_Mode_Check) {
        // Clearing the flag makes sure this enemy gives its berserk place back once.
        Berserk_Mode_Check = false;
        if (GamePlay_Script) {
            GamePlay_Script->Berserk_Mode_Already_Count =
                std::max(0, GamePlay_Script->Berserk_Mode_Already_Count - 1);
        }
    }
    Special_Weapon_Check = _Special_Weapon_Check;
    // Blasts, special weapons and Zombie_Sex 2 or 3 end in a ragdoll; the rest play a death
    // animation. In a ragdoll death the animator is switched off so that it does not hold the
    // bones against the physics.
    const bool ragdoll =
        Is_Blast_Kind(Weapon_Kind) || Zombie_Sex == 2 || Zombie_Sex == 3 || _Special_Weapon_Check;
    if (ragdoll) {
        if (Zombie_Animator) {
            Zombie_Animator->SetEnabled(false);
        }
        if (Navi_Mesh) {
            Navi_Mesh->SetEnabled(false);
        }
        Zombie_Move_State = ZOMBIE_MOVE_STATE::DIE;
        Ragdoll_Start_Pos = _Ragdoll_Start_Pos;
        Ragdoll_Target_Pos = _Ragdoll_Target_Pos;
        // Kept as an own string, because the forces are applied later and the view may not outlive
        // this call.
        Ragdoll_Weapon_Kind = std::string(Weapon_Kind);
        // Set after the data above is stored; Ragdoll_Start() applies the forces when it finds
        // this mark.
        Ragdoll_Start_Check = true;
    } else {
        if (Navi_Mesh) {
            Navi_Mesh->SetEnabled(false);
        }
        if (Navi_Obstacle) {
            Navi_Obstacle->SetEnabled(false);
        }
        Zombie_Move_State = ZOMBIE_MOVE_STATE::DIE;
        if (Head_Shot_Check) {
            // Turned first, so the head-shot animation plays facing the player.
            Look_At_Camera();
            Ani_Play(ANI_INDEX::HEAD_DIE);
        } else {
            Ani_Play(ANI_INDEX::DIE);
        }
    }
    if (GamePlay_Script) {
        GamePlay_Script->Head_Shot_Combo_Count =
            Head_Shot_Check ? GamePlay_Script->Head_Shot_Combo_Count + 1 : 0;
    }
    Death_Report(Head_Shot_Check);
}

// Used by ordinary enemies and bosses alike. The callers update Head_Shot_Combo_Count beforehand,
// so the display shows the count including this kill.
void ZOMBIE_Script::Death_Report(bool Head_Shot_Check) {
    if (Control_Panel_Script && GamePlay_Script) {
        Control_Panel_Script->Kill_UI_View(Head_Shot_Check, GamePlay_Script->Head_Shot_Combo_Count);
    }
    if (GamePlay_Script) {
        GamePlay_Script->Zombie_Kill_Count(Head_Shot_Check, Zombie_Sex);
    }
}

// Hit_Type 0 is the helmet and 1 the shield; other values are ignored. Damage beyond what the
// armour has left is lost: 50 against a helmet with 30 leaves 0, and Zombie_NOW_HP is not touched.
void ZOMBIE_Script::Helmet_Hit_Operation(float Damage, int Hit_Type) {
    float* armourHp = Hit_Type == 0 ? &Helmet_HP : Hit_Type == 1 ? &Shield_HP : nullptr;
    if (armourHp == nullptr) {
        return;
    }
    *armourHp -= Damage;
    if (*armourHp <= 0) {
        *armourHp = 0;
        const engine::Ref<engine::GameObject>& armour = Hit_Type == 0 ? Helmet_OJ : Shield_OJ;
        if (armour) {
            armour->SetActive(false);
        }
    }
}

void ZOMBIE_Script::Ragdoll_Start() {
    if (!Ragdoll_Start_Check) {
        return;
    }
    // Taken back at once, so the forces are applied a single time per death.
    Ragdoll_Start_Check = false;
    const int dieLayer = Link_Script::i().Ragdoll_Die_Layer;
    // The ragdoll stops following the bones first, so the bodies fall as the forces push them.
    if (auto* ragdoll = GetComponent<engine::Ragdoll>()) {
        ragdoll->Release();
    }
    std::vector<engine::Rigidbody*> bodies;
    for (auto& [name, part] : Ragdoll_Dic) {
        if (engine::Rigidbody* body = part.Rigid_Body.Get()) {
            // A kinematic body ignores forces, so all bodies are freed here before the first push
            // below.
            body->SetIsKinematic(false);
            body->gameObject().SetLayer(dieLayer);
            bodies.push_back(body);
        }
    }

    // Tested first, so a special weapon uses this explosion whatever its kind. Ragdoll_Start_Pos
    // is the centre here, while for plain shots it is the start of the line of fire.
    if (Ragdoll_Weapon_Kind == "LAUNCHER" || Special_Weapon_Check) {
        for (engine::Rigidbody* body : bodies) {
            body->AddExplosionForce(20, Ragdoll_Start_Pos, 3, 0.5f, engine::ForceMode::Impulse);
        }
    } else if (Ragdoll_Weapon_Kind == "GRENADE") {
        const float force = engine::Random::Range(15.0f, 25.0f);
        const float radius = engine::Random::Range(2.0f, 5.0f);
        const float upwards = engine::Random::Range(0.1f, 0.5f);
        const Vector3 position = transform().position();
        const Vector3 towardsPlayer = Unit_Or_Zero(position, Camera_Rig_Position());
        const float a = engine::Random::Range(-2.0f, 2.0f);
        const float b = engine::Random::Range(-2.0f, 2.0f);
        // The centre lies up to 2 units from the enemy on each ground axis, before or behind it as
        // seen from the player. With a direction of (0.6, 0, 0.8), a = 1 and b = -1 the offset is
        // (0.6, 0, -0.8). The draws are made once, so all bodies feel the same explosion.
        const Vector3 centre{position.x + towardsPlayer.x * a, position.y, position.z + towardsPlayer.z * b};
        for (engine::Rigidbody* body : bodies) {
            body->AddExplosionForce(force, centre, radius, upwards, engine::ForceMode::Impulse);
        }
    } else {
        const Vector3 force =
            Unit_Or_Zero(Ragdoll_Start_Pos, Ragdoll_Target_Pos) * Shot_Force(Ragdoll_Weapon_Kind);
        for (engine::Rigidbody* body : bodies) {
            // Each body gets the full force, not a share of it. A pistol shot along z pushes every
            // one with (0, 0, 500).
            body->AddForceAtPosition(force, Ragdoll_Target_Pos, engine::ForceMode::Force);
        }
    }
}

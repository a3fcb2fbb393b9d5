// One enemy of a stage: movement, attacks, hits, berserk, armour, deaths, its bar, and the boss cycle.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ANIMATOR_Script;
class CONTROL_Panel_Script;
class GAMECAMERA_Script;
class GAMEPLAY_Script;

// The stage makes the object from "2_Char_Prefab/<kind>", sets the fields of the first group,
// then calls Zombie_Init, Respawn_Init, Animator_Speed_Init(1) and Navi_Mesh_Speed_Init(NORMAL).
// Bosses (Zombie_OJ_Type 2) run Boss_Move_Operation instead of the ordinary movement.
class ZOMBIE_Script : public engine::Behaviour {
public:
    // Stored and compared as ints; keep the numbers.
    enum class ZOMBIE_MOVE_STATE {
        IDLE = 0,
        NORMAL_START = 1,
        UP_START = 2,
        FALLING = 3,
        RISE = 4,
        MOVE_INIT = 5,
        MOVE = 6,
        STOP = 7,
        WAIT_INIT = 8,
        WAIT = 9,
        DIE = 10,
        BOSS_IDLE = 11,
        BOSS_START = 12,
        BOSS_THROW_MOVE_INIT = 13,
        BOSS_THROW_MOVE = 14,
        BOSS_THROW_STOP = 15,
        BOSS_APPROACH_MOVE_INIT = 16,
        BOSS_APPROACH_MOVE = 17,
        BOSS_APPROACH_STOP = 18,
        BOSS_KNOCK_BACK_INIT = 19,
        BOSS_KNOCK_BACK = 20,
        BOSS_ANGER_INIT = 21,
        BOSS_ANGER = 22,
        BOSS_DIE = 23,
    };
    // From Atk_Type of the zombie data.
    enum class ZOMBIE_ATK_TYPE {
        IDLE = 0,
        APPROACH = 1,
        THROW_NO_DESTROY = 2,
        THROW_YES_DESTROY = 3,
        APPROACH_HELMET_ITEM = 4,
        APPROACH_HELMET_SHIELD_ITEM = 5,
        THROW_HELMET_ITEM = 6,
        THROW_HELMET_SHIELD_ITEM = 7,
    };
    enum class ZOMBIE_MOVE_SPEED_STATE { SLOW = 0, NORMAL = 1, FAST = 2 };
    enum class ANI_INDEX {
        IDLE = 0,
        MOVE = 1,
        ATK = 2,
        DAMAGE = 3,
        RISE = 4,
        ANGER = 5,
        SET_BACK = 6,
        DIE = 7,
        HEAD_DIE = 8,
        BOSS_DIE = 9,
    };
    enum class ATK_STATE { IDLE = 0, ATK_START = 1, ATK_TRIGGER = 2 };

    // One body part of the ragdoll, kept under the part object's name.
    struct RAGDOLL_CLASS {
        engine::Ref<engine::GameObject> OJ;
        engine::Vector3 Position;
        engine::Quaternion Rotation = engine::Quaternion::identity();
        engine::Ref<engine::Rigidbody> Rigid_Body;
    };

    // ---- Set by the stage before Zombie_Init ----
    std::string Zombie_Name;
    int Zombie_ID = 0;
    int Zombie_Index = 0;
    int Zombie_OJ_Type = 0;
    int Zombie_Sex = 0;
    ZOMBIE_ATK_TYPE Zombie_Atk_Type = ZOMBIE_ATK_TYPE::IDLE;
    int Zombie_Atk_Distance = 0;
    int Zombie_Level = 0;
    float Zombie_NOW_HP = 0;
    float Zombie_MAX_HP = 0;
    float Zombie_Power = 0;
    // Scene units per second at NORMAL.
    float Zombie_Move_Speed = 0;
    // Seconds.
    float Atk_Delay = 0;
    int Animator_Idel_Index = 0;
    int Animator_Move_Index = 0;
    int Animator_Atk_Index = 0;

    // ---- Found at creation ----
    engine::Ref<::GAMEPLAY_Script> GamePlay_Script;
    engine::Ref<::GAMECAMERA_Script> GameCamera_Script;
    engine::Ref<::CONTROL_Panel_Script> Control_Panel_Script;
    engine::Ref<engine::Animator> Zombie_Animator;
    // Owned by Zombie_Animator, whose controller is never replaced, so they live exactly as long
    // as this object; they are not engine objects and have no handle of their own.
    std::vector<ANIMATOR_Script*> Animator_Script;
    engine::Ref<engine::NavMeshAgent> Navi_Mesh;
    engine::Ref<engine::NavMeshObstacle> Navi_Obstacle;

    // ---- Parts of the template ----
    std::vector<engine::Ref<engine::GameObject>> Ragdoll_OJ;
    engine::Ref<engine::GameObject> HP_BAR_Pos_OJ;
    engine::Ref<engine::GameObject> Throw_Start_Pos_OJ;
    engine::Ref<engine::GameObject> Helmet_OJ;
    engine::Ref<engine::GameObject> Shield_OJ;
    engine::Ref<engine::GameObject> Berserk_OJ;

    // ---- Animation parameter ids for the body kind, copied in Zombie_Init (0: none) ----
    int Speed_Hash = 0;
    int Idel_Hash = 0;
    int Move_Hash = 0;
    int Atk_Hash = 0;
    int Damage_Hash = 0;
    int Rise_Hash = 0;
    int Anger_Hash = 0;
    int SetBack_Hash = 0;
    int Die_0_Hash = 0;
    int Die_1_Hash = 0;
    int Die_2_Hash = 0;
    int Die_3_Hash = 0;
    int Die_4_Hash = 0;
    int Boss_Die_Hash = 0;

    // ---- Run-time state ----
    ZOMBIE_MOVE_STATE Zombie_Move_State = ZOMBIE_MOVE_STATE::IDLE;
    std::string End_Navi_Pos;
    ATK_STATE Atk_State = ATK_STATE::IDLE;
    float Atk_Time = 0;
    float Wait_Time = 0;
    float Destroy_Time = 0;
    float Char_Gravity = 0;
    float Helmet_HP = 0;
    float Shield_HP = 0;
    bool Rise_Ani_End_Check = false;
    bool Anger_Ani_End_Check = false;
    bool Berserk_Mode_Check = false;
    bool Special_Weapon_Check = false;
    bool Ragdoll_Start_Check = false;
    std::string Ragdoll_Weapon_Kind;
    engine::Vector3 Ragdoll_Start_Pos;
    engine::Vector3 Ragdoll_Target_Pos;
    engine::Ref<engine::GameObject> HP_BAR_OJ;
    engine::Ref<engine::Image> HP_BAR_Image;
    float Scale_Result = 1;
    std::map<std::string, RAGDOLL_CLASS, std::less<>> Ragdoll_Dic;
    float Boss_Damage_Sum = 0;
    int Boss_Shot_Count = 0;

    // ---- Tuning ----
    static constexpr int Boss_OJ_Type = 2;
    static constexpr int Boss_Sex = 4;
    static constexpr int Boss_Wave = -100;
    // A hit of this damage kills an ordinary enemy outright (blasts).
    static constexpr float Kill_Damage = -100;
    // Enemies that may be berserk at once, stage-wide.
    static constexpr int Berserk_MAX_Count = 3;
    static constexpr float Destroy_Delay = 3;
    static constexpr float Sky_Respawn_Cool_Time = 50;
    static constexpr float HP_BAR_View_Distance = 8;

    // ---- Called by the stage and the hit handling ----
    void Zombie_Init();
    void Respawn_Init(int _Wave_NOW);
    void Animator_Speed_Init(float _Ani_Speed);
    void Navi_Mesh_Speed_Init(ZOMBIE_MOVE_SPEED_STATE Zombie_Move_Speed_State);
    // Weapon_Kind: a weapon class, "GRENADE" or "LAUNCHER".
    void Zombi_Hit_Operation(float Damage, engine::Vector3 _Ragdoll_Start_Pos,
                             engine::Vector3 _Ragdoll_Target_Pos, bool Head_Shot_Check,
                             std::string_view Weapon_Kind, bool _Special_Weapon_Check);
    // Hit_Type 0 helmet, 1 shield.
    void Helmet_Hit_Operation(float Damage, int Hit_Type);
    void Zombie_Stop_Init(bool Stop_Check);

    // ---- Steps of the frame (public for the state scripts and tests) ----
    void Zombie_Move_Operation();
    void Boss_Move_Operation();
    void HP_BAR_Operation();
    void Ragdoll_Start();
    void Ani_Play(ANI_INDEX _Ani_Index);
    void NaviMesh_Stop_Moving();
    void NaviMesh_Resume_Moving();
    void Throw_Item_Make(int Index, engine::Vector3 Start_Vec, engine::Vector3 Target_Vec,
                         engine::Quaternion Rotation, float Damage, float HP);
    engine::Coroutine Make_Zombie_IEnumerator(float Make_Time);
    bool IsInView(engine::Vector3 FrontCheck_PointOnScreen, engine::Vector3 Target_Vec) const;

    // ---- Look-ups ----
    bool Is_Boss() const { return Zombie_OJ_Type == Boss_OJ_Type; }
    bool Is_Melee_Kind() const;
    bool Is_Throw_Kind() const;
    bool Is_Helmet_Kind() const;
    bool Is_Shield_Kind() const;
    // The distance at which the enemy stops to attack.
    float Atk_Reach() const;
    // A zombie in reach of its goal stops there only where the player's view can turn to (or when
    // the goal itself lies outside it): one stopped off to the side, coming in from a side door,
    // could be killed by nothing but a grenade.
    bool Stops_In_View() const;
    // Seconds into the attack animation at which the blow lands or the throw leaves the hand.
    float Atk_Hit_Moment() const;
    // Movement, attacks, facing and ragdoll forces run only in GAME_PLAY and GAME_RESULT_INIT.
    bool Stage_Running() const;
    // The screen point (pixels, y up; z the depth in front of the camera) of a world point as the
    // play camera sees it.
    engine::Vector3 World_To_Screen_Point(engine::Vector3 World_Pos) const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Set_Integer(int Hash, int Value);
    void Set_Bool(int Hash, bool Value);
    void Play_State(int Hash);
    void Look_At_Camera();
    engine::Vector3 Camera_Rig_Position() const;
    engine::GameObject* Navi_Point(const std::string& Name) const;
    void Place_At(const std::string& Point_Name);
    void Restart_Agent(const std::string& Point_Name);
    bool Agent_Enabled() const;
    bool Agent_Remaining_Below(float Distance) const;
    void Follow_Agent();
    void Remove_From_Stage();
    void Turn_Berserk();
    void Die_Operation(bool Head_Shot_Check, std::string_view Weapon_Kind, engine::Vector3 _Ragdoll_Start_Pos,
                       engine::Vector3 _Ragdoll_Target_Pos, bool _Special_Weapon_Check);
    void Boss_Hit_Operation(float Damage, bool Head_Shot_Check);
    void Death_Report(bool Head_Shot_Check);
    void Attack_Cycle();
    void Boss_Throw_Cycle();
    void Boss_Melee_Cycle();
    void Settle();
    bool Boss_Arrived() const;
    int Respawn_Point_Number(int _Wave_NOW) const;
};

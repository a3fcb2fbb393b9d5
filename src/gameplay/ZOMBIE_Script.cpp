// One enemy of a stage: creation, set-up, placement, speeds and the per-frame entry points.
#include "gameplay/ZOMBIE_Script.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "common/TemplateFolders.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "gameplay/ANIMATOR_Script.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/THROW_ITEM_Script.h"

#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kHpBarResource =
    TemplateFolders::Path<TemplateFolders::GamePlay, "Zombie_HP_Bar">.data();
// The two prefixes need a point number appended, so point 3 becomes "Zombie_Navi_Start_Pos_3". The
// two boss names below are complete and are looked up as they stand.
constexpr const char* kStartPos = "Zombie_Navi_Start_Pos_";
constexpr const char* kEndPos = "Zombie_Navi_End_Pos_";
constexpr const char* kBossStartPos = "Zombie_Navi_Bossstart_Pos_0";
constexpr const char* kBossMeleePos = "Zombie_Navi_Bossmelee_Pos_0";
// Respawn point numbers from here up are sky points.
constexpr int kSkyPointFirst = 100;
// Survival always draws from this respawn type.
constexpr int kSurvivalRespawnType = 4;
constexpr int kBonusPointCount = 8;

// Gives null both when no object has the name and when the object lacks the component, so the
// references filled from it can be empty and are tested before use.
template <class T>
T* FindComponentOn(const char* objectName) {
    GameObject* object = GameObject::Find(objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Records the rest pose of each ragdoll part and caches the stage, camera, panel, animator and
// agent references. Zombie_Init and the per-frame methods work from these, so this has to run
// before them.
void ZOMBIE_Script::Awake() {
    const Link_Script& link = Link_Script::i();
    Ragdoll_Dic.clear();
    for (const engine::Ref<GameObject>& part : Ragdoll_OJ) {
        GameObject* object = part.Get();
        if (object == nullptr) {
            continue;
        }
        RAGDOLL_CLASS record;
        record.OJ = object;
        // The pose is kept relative to the part's parent, so it stays valid wherever the enemy
        // stands or turns.
        record.Position = object->transform().localPosition();
        record.Rotation = object->transform().localRotation();
        engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
        // A part without a rigid body still gets its record, with this reference empty, so users
        // of the record must test it.
        record.Rigid_Body = body;
        if (body != nullptr) {
            body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
            // While kinematic, the body is not moved by forces or gravity, and the part keeps
            // following its transform.
            body->SetIsKinematic(true);
        }
        object->SetLayer(link.Ragdoll_Layer);
        // The object name is the key, so part names must be unique within one enemy: a second part
        // with the same name would replace the first one's record.
        Ragdoll_Dic[object->name()] = record;
    }

    GamePlay_Script = FindComponentOn<::GAMEPLAY_Script>(GameplayNames::GamePlay_Script_OJ);
    GameCamera_Script = FindComponentOn<::GAMECAMERA_Script>(GameplayNames::Camera_SET);
    Control_Panel_Script = FindComponentOn<::CONTROL_Panel_Script>(GameplayNames::Control_Panel);
    Zombie_Animator = GetComponent<engine::Animator>();
    Animator_Script.clear();
    if (Zombie_Animator) {
        Animator_Script = Zombie_Animator->GetBehaviours<ANIMATOR_Script>();
        for (ANIMATOR_Script* state : Animator_Script) {
            // Each state behaviour of the animator gets a pointer back to this enemy, which ties
            // it to this one instance.
            state->Zombie_Script = this;
        }
    }
    Navi_Mesh = GetComponent<engine::NavMeshAgent>();
    Navi_Obstacle = GetComponent<engine::NavMeshObstacle>();

    if (Berserk_OJ) {
        Berserk_OJ->SetActive(false);
    }
    Berserk_Mode_Check = false;
    Special_Weapon_Check = false;
}

// Expects Awake to have run and the enemy's data to be filled in already: it reads Zombie_Sex,
// Zombie_ID, Zombie_MAX_HP, Zombie_Atk_Type and Zombie_Move_Speed. It is meant for one call per
// enemy, since each call on an ordinary enemy instantiates another health bar.
void ZOMBIE_Script::Zombie_Init() {
    const Link_Script& link = Link_Script::i();
    if (Navi_Mesh) {
        // The agent is left disabled at the end of this method. Until something enables it,
        // Follow_Agent and the stop and resume methods do nothing, so placing the enemy is not
        // overridden by the agent.
        Navi_Mesh->SetEnabled(false);
        // The enemy copies the agent's position itself each frame (it falls, and stops where it
        // stands), but the agent turns it.
        Navi_Mesh->updatePosition = false;
        Navi_Mesh->updateRotation = true;
        Navi_Mesh_Speed_Init(ZOMBIE_MOVE_SPEED_STATE::NORMAL);
        if (Zombie_Sex == 3) {
            // Each enemy of this kind draws its own height above the navigation mesh, between 2
            // and 4 units.
            Navi_Mesh->baseOffset = engine::Random::Range(2.0f, 4.0f);
        }
    }

    Speed_Hash = link.Animator_Speed_Hash;
    // Each body kind takes only the hashes its animator has. The others stay 0, and Set_Integer,
    // Set_Bool and Play_State skip a zero hash, so Ani_Play can be asked for any animation on any
    // kind. Kind 2, for example, has no rise or death hash, so RISE and DIE change nothing on it.
    switch (Zombie_Sex) {
        case 0:
        case 1:
            Idel_Hash = link.Animator_Idel_Hash;
            Move_Hash = link.Animator_Move_Hash;
            Atk_Hash = link.Animator_Atk_Hash;
            Damage_Hash = link.Animator_Damage_Hash;
            Rise_Hash = link.Animator_Rise_Hash;
            Die_0_Hash = link.Animator_Die_0_Hash;
            Die_1_Hash = link.Animator_Die_1_Hash;
            Die_2_Hash = link.Animator_Die_2_Hash;
            Die_3_Hash = link.Animator_Die_3_Hash;
            Die_4_Hash = link.Animator_Die_4_Hash;
            break;
        case 2:
            Idel_Hash = link.Animator_Dog_Idel_Hash;
            Move_Hash = link.Animator_Dog_Move_Hash;
            Atk_Hash = link.Animator_Dog_Atk_Hash;
            Damage_Hash = link.Animator_Dog_Damage_Hash;
            break;
        case 3:
            Idel_Hash = link.Animator_Bat_Idel_Hash;
            Move_Hash = link.Animator_Bat_Move_Hash;
            Atk_Hash = link.Animator_Bat_Atk_Hash;
            break;
        case Boss_Sex:
            Idel_Hash = link.Animator_Idel_Hash;
            Move_Hash = link.Animator_Move_Hash;
            Atk_Hash = link.Animator_Atk_Hash;
            Damage_Hash = link.Animator_Damage_Hash;
            Rise_Hash = link.Animator_Rise_Hash;
            Anger_Hash = link.Animator_Boss_Anger_Hash;
            SetBack_Hash = link.Animator_Boss_SetBack_Hash;
            Boss_Die_Hash = link.Animator_Boss_Die_Hash;
            break;
        default:
            break;
    }

    if (!Is_Boss()) {
        // Without the canvas or the bar template the enemy simply has no bar: HP_BAR_OJ stays
        // empty, and the later clean-up tests it before use.
        GameObject* canvas = GameObject::Find(CommonNames::Canvas);
        GameObject* bar = canvas != nullptr && engine::Resources::HasTemplate(kHpBarResource)
                              ? engine::Resources::Instantiate(kHpBarResource, &canvas->transform())
                              : nullptr;
        if (bar != nullptr) {
            // The ID in the name keeps the bars apart under the shared canvas: enemy 12 owns
            // "12_HP_Bar".
            bar->SetName(std::to_string(Zombie_ID) + "_HP_Bar");
            bar->transform().SetParent(&canvas->transform(), false);
            bar->transform().SetLocalScale(Vector3::one());
            bar->transform().SetLocalPosition(Vector3::zero());
            // First among the HUD's children, so every other HUD element is drawn over the bars.
            bar->transform().SetAsFirstSibling();
            HP_BAR_OJ = bar;
            if (engine::Transform* fill = bar->transform().Find("fill")) {
                HP_BAR_Image = fill->gameObject().GetComponent<engine::Image>();
            }
            bar->SetActive(false);
        }
    }

    if (Helmet_OJ) {
        Helmet_OJ->SetActive(false);
    }
    if (Shield_OJ) {
        Shield_OJ->SetActive(false);
    }
    // Both are cleared first, so a kind without the part has 0 points for it rather than a
    // leftover value.
    Helmet_HP = 0;
    Shield_HP = 0;
    if (Is_Helmet_Kind()) {
        if (Helmet_OJ) {
            Helmet_OJ->SetActive(true);
        }
        // The helmet gets the full maximum health, not a share of it, and so does the shield
        // below. With Zombie_MAX_HP at 100, each part the enemy wears starts at 100 of its own.
        Helmet_HP = Zombie_MAX_HP;
    }
    if (Is_Shield_Kind()) {
        if (Shield_OJ) {
            Shield_OJ->SetActive(true);
        }
        Shield_HP = Zombie_MAX_HP;
    }
}

// Looks up in two steps: the stage and wave give a respawn type, and the type gives a list of
// points from which one is drawn at random. Survival skips the first step and uses its fixed type.
// A missing record is logged and gives point 0, so the enemy still gets a place to start.
int ZOMBIE_Script::Respawn_Point_Number(int _Wave_NOW) const {
    const Link_Script& link = Link_Script::i();
    int respawnType = kSurvivalRespawnType;
    if (link.GamePlay_Mode != GAMEPLAY_MODE::SURVIVAL) {
        const int stageKey = GAMEPLAY_Script::Stage_Data_Key(link.Select_Stage_Index);
        auto stage = ALLDATA::RESPAWN_DATA.find(stageKey);
        if (stage == ALLDATA::RESPAWN_DATA.end()) {
            engine::Log::Error("No RESPAWN_DATA for stage key " + std::to_string(stageKey));
            return 0;
        }
        // Waves repeat in cycles of five, and the added 5 keeps a negative wave in range, because
        // % keeps the sign in C++. Wave 7 gives slot 2; wave -1 gives -1 + 5 = 4.
        const int slot = ((_Wave_NOW % 5) + 5) % 5;
        respawnType = stage->second.Wave_Respawn_Type[slot];
    }
    auto type = ALLDATA::RESPAWN_TYPE_DATA.find(respawnType);
    if (type == ALLDATA::RESPAWN_TYPE_DATA.end()) {
        engine::Log::Error("No RESPAWN_TYPE_DATA for key " + std::to_string(respawnType));
        return 0;
    }
    const auto& points = type->second.Respawn_Index;
    // Range must leave out its upper bound here, as size() is one past the last entry. Every type
    // needs at least one point, since the list is indexed directly.
    return points[engine::Random::Range(0, static_cast<int>(points.size()))];
}

// Sets the starting pose, the first move state and the name of the navigation goal together. The
// boss wave is tested before the game mode, so it gets the boss points in any mode.
void ZOMBIE_Script::Respawn_Init(int _Wave_NOW) {
    if (_Wave_NOW == Boss_Wave) {
        Place_At(kBossStartPos);
        Zombie_Move_State = ZOMBIE_MOVE_STATE::BOSS_START;
        End_Navi_Pos = kBossMeleePos;
        return;
    }
    if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::BONUS) {
        // Position, facing and goal come from three separate draws over points 0 to 7. An enemy
        // can stand at point 2, face the way point 5 does and head for end point 0.
        GameObject* start =
            Navi_Point(kStartPos + std::to_string(engine::Random::Range(0, kBonusPointCount)));
        GameObject* facing =
            Navi_Point(kStartPos + std::to_string(engine::Random::Range(0, kBonusPointCount)));
        if (start != nullptr) {
            transform().SetPosition(start->transform().position());
        }
        if (facing != nullptr) {
            transform().SetRotation(facing->transform().rotation());
        }
        End_Navi_Pos = kEndPos + std::to_string(engine::Random::Range(0, kBonusPointCount));
        Zombie_Move_State = ZOMBIE_MOVE_STATE::NORMAL_START;
        return;
    }

    const int point = Respawn_Point_Number(_Wave_NOW);
    Zombie_Move_State = ZOMBIE_MOVE_STATE::NORMAL_START;
    // A sky point is used only by object type 0 and only while the stage's sky cooldown is 0;
    // otherwise the enemy starts at ground point 0. So a draw of 103 during the cooldown leads to
    // "Zombie_Navi_Start_Pos_0" with NORMAL_START, not UP_START.
    if (point < kSkyPointFirst) {
        Place_At(kStartPos + std::to_string(point));
    } else if (Zombie_OJ_Type != 0) {
        Place_At(std::string(kStartPos) + "0");
    } else if (GamePlay_Script && GamePlay_Script->Sky_Respawn_Time == 0) {
        // The cooldown is kept on the stage and so is shared: once one enemy has taken a sky
        // point, others that draw one are sent to point 0 until it is back at 0.
        GamePlay_Script->Sky_Respawn_Time = Sky_Respawn_Cool_Time;
        Place_At(kStartPos + std::to_string(point));
        Zombie_Move_State = ZOMBIE_MOVE_STATE::UP_START;
    } else {
        Place_At(std::string(kStartPos) + "0");
    }
    End_Navi_Pos = std::string(kEndPos) + "0";
}

void ZOMBIE_Script::Animator_Speed_Init(float _Ani_Speed) {
    if (Zombie_Animator && Speed_Hash != 0) {
        Zombie_Animator->SetFloat(Speed_Hash, _Ani_Speed);
    }
}

// The speed is worked out from Zombie_Move_Speed each time, not from the agent's current speed, so
// repeated calls do not build up. A base of 3 gives 0.6, 3 or 6.
void ZOMBIE_Script::Navi_Mesh_Speed_Init(ZOMBIE_MOVE_SPEED_STATE Zombie_Move_Speed_State) {
    if (!Navi_Mesh) {
        return;
    }
    float factor = 1;
    switch (Zombie_Move_Speed_State) {
        case ZOMBIE_MOVE_SPEED_STATE::SLOW:
            factor = 0.2f;
            break;
        case ZOMBIE_MOVE_SPEED_STATE::NORMAL:
            factor = 1;
            break;
        case ZOMBIE_MOVE_SPEED_STATE::FAST:
            factor = 2;
            break;
    }
    Navi_Mesh->speed = Zombie_Move_Speed * factor;
}

void ZOMBIE_Script::Zombie_Stop_Init(bool Stop_Check) {
    if (Stop_Check) {
        NaviMesh_Stop_Moving();
    } else {
        NaviMesh_Resume_Moving();
    }
}

// A disabled agent is left untouched, so a stop or resume requested in that time is not remembered
// for when it is enabled.
void ZOMBIE_Script::NaviMesh_Stop_Moving() {
    if (Agent_Enabled()) {
        Navi_Mesh->isStopped = true;
    }
}

void ZOMBIE_Script::NaviMesh_Resume_Moving() {
    if (Agent_Enabled()) {
        Navi_Mesh->isStopped = false;
    }
}

// The start of the result phase still counts as running, so enemies go on moving through it.
// Without a stage object they stand still.
bool ZOMBIE_Script::Stage_Running() const {
    if (!GamePlay_Script) {
        return false;
    }
    const auto state = GamePlay_Script->GamePlay_State;
    return state == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY ||
           state == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_RESULT_INIT;
}

void ZOMBIE_Script::Update() {
    if (!Stage_Running()) {
        return;
    }
    if (Is_Boss()) {
        Boss_Move_Operation();
    } else {
        Zombie_Move_Operation();
    }
}

// Turning to the camera comes after Update's movement, so it uses this frame's position. The bar
// step sits outside the running test and so continues while the stage is not running, when the
// enemy itself is frozen.
void ZOMBIE_Script::LateUpdate() {
    if (Stage_Running()) {
        if (Is_Boss() || Zombie_Move_State == ZOMBIE_MOVE_STATE::STOP) {
            Look_At_Camera();
        }
        Ragdoll_Start();
    }
    if (!Is_Boss()) {
        HP_BAR_Operation();
    }
}

void ZOMBIE_Script::OnDestroy() {
    // The bar lives under the HUD canvas, not under the enemy, so it would outlive a zombie that
    // is destroyed by anything other than its own removal (a scene change, the stage clearing up).
    if (HP_BAR_OJ) {
        engine::Destroy(HP_BAR_OJ.Get());
    }
}

void ZOMBIE_Script::Remove_From_Stage() {
    if (GamePlay_Script) {
        // The entry goes first, so the stage's table no longer lists an enemy that is about to be
        // destroyed.
        GamePlay_Script->Zombie_Script.erase(Zombie_ID);
    }
    if (HP_BAR_OJ) {
        engine::Destroy(HP_BAR_OJ.Get());
    }
    engine::Destroy(&gameObject());
}

bool ZOMBIE_Script::Is_Melee_Kind() const {
    return Zombie_Atk_Type == ZOMBIE_ATK_TYPE::APPROACH ||
           Zombie_Atk_Type == ZOMBIE_ATK_TYPE::APPROACH_HELMET_ITEM ||
           Zombie_Atk_Type == ZOMBIE_ATK_TYPE::APPROACH_HELMET_SHIELD_ITEM;
}

bool ZOMBIE_Script::Is_Throw_Kind() const {
    return Zombie_Atk_Type == ZOMBIE_ATK_TYPE::THROW_YES_DESTROY ||
           Zombie_Atk_Type == ZOMBIE_ATK_TYPE::THROW_HELMET_ITEM ||
           Zombie_Atk_Type == ZOMBIE_ATK_TYPE::THROW_HELMET_SHIELD_ITEM;
}

// Works on the enum's numbers, unlike the neighbouring tests, so inserting or reordering
// ZOMBIE_ATK_TYPE values changes which kinds wear a helmet.
bool ZOMBIE_Script::Is_Helmet_Kind() const {
    const int kind = static_cast<int>(Zombie_Atk_Type);
    return kind >= 4 && kind <= 7;
}

bool ZOMBIE_Script::Is_Shield_Kind() const {
    return Zombie_Atk_Type == ZOMBIE_ATK_TYPE::APPROACH_HELMET_SHIELD_ITEM ||
           Zombie_Atk_Type == ZOMBIE_ATK_TYPE::THROW_HELMET_SHIELD_ITEM;
}

// Zombie_Atk_Distance acts as a percentage of 3.5 agent radii: radius 0.5 with distance 100 gives
// 0.5 * 100 * 0.01 * 3.5 = 1.75. Without an agent the reach is 0.
float ZOMBIE_Script::Atk_Reach() const {
    const float radius = Navi_Mesh ? Navi_Mesh->radius : 0.0f;
    return radius * static_cast<float>(Zombie_Atk_Distance) * 0.01f * 3.5f;
}

// False in one case only: the enemy is outside the view's turning reach while its goal exists and
// lies inside it. With no camera rig or no goal point it answers true.
bool ZOMBIE_Script::Stops_In_View() const {
    const GAMEPLAY_Script* game = GamePlay_Script.Get();
    const GAMECAMERA_Script* rig = game != nullptr ? game->GameCamera_Script.Get() : nullptr;
    if (rig == nullptr) {
        return true;
    }
    const engine::Vector3 eye = rig->transform().position();
    auto inView = [&](engine::Vector3 at) {
        const float dx = at.x - eye.x, dz = at.z - eye.z;
        // Almost straight above or below the rig there is no meaningful horizontal direction, so
        // the point counts as in view.
        if (dx * dx + dz * dz < 1e-6f) {
            return true;
        }
        // The angle is measured from the world's +z axis, not from where the camera looks now: an
        // offset of dx 3, dz 3 is 45 degrees and is in view when the reach is at least 45.
        return std::fabs(std::atan2(dx, dz) * engine::Mathf::Rad2Deg) <= game->View_Turn_Reach();
    };
    const engine::GameObject* goal = Navi_Point(End_Navi_Pos);
    return inView(transform().position()) || goal == nullptr || !inView(goal->transform().position());
}

// The enemy's index decides first, and only indices not listed fall through to the attack
// animation's number. Index 34001 gives 0.7 in BOSS_APPROACH_STOP and 0.4 in any other state; an
// unlisted enemy on attack 3 gives 1.4.
float ZOMBIE_Script::Atk_Hit_Moment() const {
    const bool melee = Zombie_Move_State == ZOMBIE_MOVE_STATE::BOSS_APPROACH_STOP;
    switch (Zombie_Index) {
        case 32000:
        case 32001:
            return 0.5f;
        case 33000:
            return 0.3f;
        case 34000:
            return melee ? 0.5f : 0.4f;
        case 34001:
            return melee ? 0.7f : 0.4f;
        case 34002:
            return melee ? 0.5f : 0.3f;
        default:
            break;
    }
    switch (Animator_Atk_Index) {
        case 1:
            return 1.0f;
        case 2:
            return 0.9f;
        case 3:
            return 1.4f;
        case 4:
            return 0.6f;
        default:
            return 0.9f;
    }
}

void ZOMBIE_Script::Set_Integer(int Hash, int Value) {
    // A body kind without the parameter (bats have no damage animation) has hash 0.
    if (Zombie_Animator && Hash != 0) {
        Zombie_Animator->SetInteger(Hash, Value);
    }
}

void ZOMBIE_Script::Set_Bool(int Hash, bool Value) {
    if (Zombie_Animator && Hash != 0) {
        Zombie_Animator->SetBool(Hash, Value);
    }
}

void ZOMBIE_Script::Play_State(int Hash) {
    if (Zombie_Animator && Hash != 0) {
        Zombie_Animator->Play(Hash);
    }
}

// IDLE, MOVE and ATK send the index already stored in the matching Animator field, so the caller
// has to choose that first. RISE and ANGER only switch their flag on; nothing here switches it off
// again.
void ZOMBIE_Script::Ani_Play(ANI_INDEX _Ani_Index) {
    switch (_Ani_Index) {
        case ANI_INDEX::IDLE:
            Set_Integer(Idel_Hash, Animator_Idel_Index);
            break;
        case ANI_INDEX::MOVE:
            Set_Integer(Move_Hash, Animator_Move_Index);
            break;
        case ANI_INDEX::ATK:
            Set_Integer(Atk_Hash, Animator_Atk_Index);
            break;
        case ANI_INDEX::DAMAGE:
            // Kinds 0 and 1 have three damage animations, numbered 1 to 3; kind 2 and the boss
            // have two.
            if (Zombie_Sex == 0 || Zombie_Sex == 1) {
                Set_Integer(Damage_Hash, engine::Random::Range(1, 4));
            } else if (Zombie_Sex == 2 || Zombie_Sex == Boss_Sex) {
                Set_Integer(Damage_Hash, engine::Random::Range(1, 3));
            }
            break;
        case ANI_INDEX::RISE:
            Set_Bool(Rise_Hash, true);
            break;
        case ANI_INDEX::ANGER:
            Set_Bool(Anger_Hash, true);
            break;
        case ANI_INDEX::SET_BACK:
            Play_State(SetBack_Hash);
            break;
        case ANI_INDEX::DIE: {
            const int pick = engine::Random::Range(0, 3);
            Play_State(pick == 0 ? Die_0_Hash : pick == 1 ? Die_1_Hash : Die_2_Hash);
            break;
        }
        case ANI_INDEX::HEAD_DIE:
            Play_State(engine::Random::Range(0, 100) < 50 ? Die_3_Hash : Die_4_Hash);
            break;
        case ANI_INDEX::BOSS_DIE:
            Play_State(Boss_Die_Hash);
            break;
    }
}

void ZOMBIE_Script::Throw_Item_Make(int Index, Vector3 Start_Vec, Vector3 Target_Vec,
                                    engine::Quaternion Rotation, float Damage, float HP) {
    const std::string resource =
        std::string(TemplateFolders::Path<TemplateFolders::Effect, "Emeny_Throw_">) + std::to_string(Index);
    // An index without a template costs only a warning, and nothing is thrown.
    if (!engine::Resources::HasTemplate(resource)) {
        engine::Log::Warning("No thrown-object template \"" + resource + "\"");
        return;
    }
    GameObject* item = engine::Resources::Instantiate(resource);
    if (item == nullptr) {
        return;
    }
    item->transform().SetPosition(Start_Vec);
    item->transform().SetRotation(Rotation);
    if (auto* thrown = item->GetComponent<THROW_ITEM_Script>()) {
        thrown->Thow_Item_Init(Start_Vec, Target_Vec, Rotation, Damage, HP);
    } else {
        engine::Log::Warning("Thrown-object template \"" + resource + "\" has no THROW_ITEM_Script");
    }
}

// Searches by name on every call and returns null after a warning when the point is absent, so
// callers have to test the result.
GameObject* ZOMBIE_Script::Navi_Point(const std::string& Name) const {
    GameObject* point = GameObject::Find(Name);
    if (point == nullptr) {
        engine::Log::Warning("No navigation point \"" + Name + "\" for zombie " + Zombie_Name);
    }
    return point;
}

// When the point is missing, the enemy keeps its present position and rotation.
void ZOMBIE_Script::Place_At(const std::string& Point_Name) {
    if (GameObject* point = Navi_Point(Point_Name)) {
        transform().SetPosition(point->transform().position());
        transform().SetRotation(point->transform().rotation());
    }
}

bool ZOMBIE_Script::Agent_Enabled() const {
    return Navi_Mesh && Navi_Mesh->enabled();
}

bool ZOMBIE_Script::Agent_Remaining_Below(float Distance) const {
    // Without an agent the remaining distance is taken as 0, so the enemy counts as arrived for
    // any positive distance.
    return Navi_Mesh ? Navi_Mesh->RemainingDistanceBelow(Distance) : 0.0f < Distance;
}

void ZOMBIE_Script::Follow_Agent() {
    if (Agent_Enabled()) {
        // Needed because Zombie_Init turns off the agent's own position updates; without this copy
        // the agent would advance and the enemy would stay behind.
        transform().SetPosition(Navi_Mesh->nextPosition());
    }
}

Vector3 ZOMBIE_Script::Camera_Rig_Position() const {
    // Falls back to the world origin when Awake found no camera rig.
    return GameCamera_Script ? GameCamera_Script->transform().position() : Vector3::zero();
}

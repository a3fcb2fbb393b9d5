// The game controller's hits: what a ray hit does by the tag it hit, the damage of one hit,
// damage numbers, damage to every zombie, and the marks and blasts left in the scene.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/GameTags.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "common/TemplateFolders.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/DAMAGE_NUM_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/THROW_ITEM_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"
#include "sound/SoundIndex.h"

#include <vector>

namespace {

// Turns a ray hit into its consequences, chosen by the tag of the struck object.
// Hit_Check_Operation is the entry: walls get a mark, barrels blow up and reach every living
// zombie, armour and thrown items take damage of their own, and whatever is left is tried as a
// zombie body. Weapon damage for one hit comes from Player_ATK, while the barrel passes a fixed
// value instead. The marks, blood, sparks and blasts all go through Effect_Make, which does
// nothing when a template is absent.
constexpr std::string_view kBulletMark = TemplateFolders::Path<TemplateFolders::Effect, "Bullet_Mark">;
constexpr std::string_view kHitBlood = TemplateFolders::Path<TemplateFolders::Effect, "Hit_Blood">;
constexpr std::string_view kSpark =
    TemplateFolders::Path<TemplateFolders::Effect, "Launcher_Shell_Explosion">;
constexpr std::string_view kGrenadeExplosion =
    TemplateFolders::Path<TemplateFolders::Effect, "Grenade_Explosion">;
constexpr std::string_view kDamageNum = "Damage_Num_OJ";
constexpr QUEST_INDEX kBarrelQuest = QUEST_INDEX::R_110019;
// Zombie_ALL_Damage hands this on unchanged, so clamping or scaling added there would alter what a
// barrel does to each zombie.
constexpr float kKillOutright = -100;

// The struck collider may sit on any limb, so the script is looked up on the root of its
// hierarchy; the result is null for scenery.
ZOMBIE_Script* Zombie_Of(const engine::Collider& part) {
    return part.transform().root().gameObject().GetComponent<ZOMBIE_Script>();
}

}  // namespace

// Makes a fresh critical draw on each call, so call it once per hit and keep the result. The flag
// is reset first and is therefore valid even when there is no weapon and the damage is 0.
float GAMEPLAY_Script::Player_ATK(bool& Critical_Check) {
    Critical_Check = false;
    const WEAPON_Script* weapon = Player_Weapon();
    if (weapon == nullptr) {
        return 0;
    }
    // Each level above the first adds a tenth of the base attack, and gear then scales that sum. A
    // base of 100 at level 3 gives 120; a Gear_Effect(4) of 0.1 makes it 132.
    float attack = weapon->ATK + weapon->ATK * static_cast<float>(weapon->Level - 1) * 0.1f;
    attack += Gear_Effect(4) * attack;
    // Both ends of the draw are possible, so a weapon without critical chance still crits on 0.
    const float draw = engine::Random::Range(0.0f, 100.0f);
    if (weapon->Critical >= draw) {
        // The bonus applies to the attack after level and gear: 132 with a Gear_Effect(3) of 0.2
        // gains half again and becomes 198.
        attack += attack * (0.3f + Gear_Effect(3));
        Critical_Check = true;
    }
    return attack;
}

void GAMEPLAY_Script::Hit_Check_Operation(const engine::RaycastHit& _RaycastHit) {
    // Stored before the collider test, so even a hit without a collider updates the target
    // position.
    Shot_Hit_Target_Pos = _RaycastHit.point;
    if (_RaycastHit.collider == nullptr) {
        return;
    }
    const engine::Collider& part = *_RaycastHit.collider;
    engine::GameObject& hitObject = part.gameObject();
    const engine::Vector3 point = _RaycastHit.point;
    bool critical = false;
    if (hitObject.CompareTag(GameTags::WALL)) {
        Bullet_Mark_Make(point, _RaycastHit.normal);
    } else if (hitObject.CompareTag(GameTags::Barrel)) {
        // The barrel is the placed object, which may hold its collider on a child.
        engine::GameObject* barrel = &hitObject;
        // If no placed barrel contains the struck object, the object itself is treated as the
        // barrel.
        for (const engine::Ref<engine::GameObject>& placed : Barrel_OJ) {
            if (placed && hitObject.transform().IsChildOf(placed->transform())) {
                barrel = placed.Get();
                break;
            }
        }
        barrel->SetActive(false);
        Grenade_Explosion_Make(barrel->transform().position());
        Zombie_ALL_Damage(kKillOutright);
        if (::GAMECAMERA_Script* rig = GameCamera_Script.Get()) {
            rig->Camera_Shake_Time(0.5f, 1);
        }
        Link_Script::i().Quest_Count_Check(kBarrelQuest, 1, false);
    } else if (hitObject.CompareTag(GameTags::Throw_Item)) {
        // The critical flag is not shown for items.
        if (THROW_ITEM_Script* item = hitObject.GetComponentInParent<THROW_ITEM_Script>()) {
            item->Minus_HP(Player_ATK(critical));
        }
        Spark_Make(point);
    } else if (hitObject.CompareTag(GameTags::Helmet) || hitObject.CompareTag(GameTags::Shield)) {
        if (ZOMBIE_Script* zombie = Zombie_Of(part)) {
            // The second argument tells the zombie which piece was struck: 0 for the helmet, 1 for
            // the shield.
            zombie->Helmet_Hit_Operation(Player_ATK(critical),
                                         hitObject.CompareTag(GameTags::Helmet) ? 0 : 1);
        }
        Spark_Make(point);
        Effect_Sound(SoundIndex::Hit_Armour);
    } else if (hitObject.CompareTag(GameTags::Unbreakable)) {
        Spark_Make(point);
    } else {
        // Any other tag lands here, including plain scenery; Zombie_Hit_Operation accepts the null
        // that Zombie_Of then returns.
        Zombie_Hit_Operation(Zombie_Of(part), _RaycastHit);
    }

    // This runs after whichever branch was taken, so the AK5 adds its spark to walls and zombies
    // alike. The spark is pulled one unit back towards the shot's start: from the origin, a hit at
    // (0, 0, 10) sparks at (0, 0, 9).
    if (Player_Gun_Index == Link_Script::AK5_Weapon_Index) {
        const engine::Transform* start = Shot_Start();
        engine::Vector3 place = point;
        if (start != nullptr) {
            const engine::Vector3 back = start->position() - point;
            // A start lying on the hit point gives no direction to normalise, so the spark then
            // stays at the point.
            if (back.magnitude() >= 0.00001f) {
                place = point + back.normalized();
            }
        }
        Spark_Make(place);
    }
}

// Handles a body hit in full: blood, damage, number, hit marker, then the blow itself. A zombie
// without health left is ignored, so shots into a corpse show nothing.
void GAMEPLAY_Script::Zombie_Hit_Operation(ZOMBIE_Script* _Zombie_Script,
                                           const engine::RaycastHit& _RaycastHit) {
    if (_Zombie_Script == nullptr || _Zombie_Script->Zombie_NOW_HP <= 0) {
        return;
    }
    const engine::Vector3 point = _RaycastHit.point;
    engine::Quaternion facing = engine::Quaternion::identity();
    if (::GAMECAMERA_Script* rig = GameCamera_Script.Get()) {
        const engine::Vector3 toRig = rig->transform().position() - point;
        // A zero vector has no direction to look along; the blood then keeps the identity
        // rotation.
        if (toRig.magnitude() > 0) {
            facing = engine::Quaternion::LookRotation(toRig);
        }
    }
    Effect_Make(kHitBlood, point, facing);

    bool critical = false;
    float damage = Player_ATK(critical);
    const bool headShot = _RaycastHit.collider != nullptr && _RaycastHit.collider->gameObject().layer() ==
                                                                 Link_Script::i().Head_Shot_Target_Layer;
    if (headShot) {
        // Gear adds to the head shot factor rather than multiplying it: a factor of 2 with a gear
        // effect of 0.5 turns 100 damage into 250.
        damage *= Head_Shot_Factor + Gear_Effect(0);
        Effect_Sound(SoundIndex::Hit_Head);
    }
    // The number shown loses its fraction, while the zombie receives the full value: 12.9 is
    // displayed as 12.
    Zombie_Damage_Num_Make(static_cast<int>(damage), critical, point);
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Hit_Marker_View();
    }

    const WEAPON_Script* weapon = Player_Weapon();
    const std::string weaponKind = weapon != nullptr ? weapon->Weapon_Type : std::string();
    // The positions steer the ragdoll: the AK5 throws it from the hit point itself.
    if (Player_Gun_Index == Link_Script::AK5_Weapon_Index) {
        _Zombie_Script->Zombi_Hit_Operation(damage, point, point, headShot, weaponKind, true);
    } else {
        const engine::Transform* start = Shot_Start();
        // Without a start transform the world origin is passed as the place the shot came from.
        const engine::Vector3 from = start != nullptr ? start->position() : engine::Vector3::zero();
        _Zombie_Script->Zombi_Hit_Operation(damage, from, point, headShot, weaponKind, false);
    }
}

void GAMEPLAY_Script::Zombie_ALL_Damage(float Damage) {
    // Taken first: a death counts a kill, which may start a wave and add zombies to the map.
    std::vector<engine::Ref<ZOMBIE_Script>> targets;
    targets.reserve(Zombie_Script.size());
    for (const auto& [id, zombie] : Zombie_Script) {
        targets.push_back(zombie);
    }
    for (const engine::Ref<ZOMBIE_Script>& target : targets) {
        ZOMBIE_Script* zombie = target.Get();
        // Checked again at each turn, because an earlier death in this loop can have changed or
        // removed a zombie that was alive when the list was taken.
        if (zombie != nullptr && zombie->Zombie_NOW_HP > 0) {
            zombie->Zombi_Hit_Operation(Damage, engine::Vector3::zero(), engine::Vector3::zero(), false,
                                        "GRENADE", false);
        }
    }
}

void GAMEPLAY_Script::Zombie_Damage_Num_Make(int Damage_Num, bool Critical_Check,
                                             engine::Vector3 _Shot_Hit_Target_Pos) {
    // The number is optional: without its template the hit still counts and simply shows nothing.
    if (!engine::Resources::HasTemplate(std::string(TemplateFolders::Effect) + std::string(kDamageNum))) {
        return;
    }
    engine::Transform* made = Link_Script::i().Prefab_Load(TemplateFolders::Effect, kDamageNum);
    DAMAGE_NUM_Script* number =
        made != nullptr ? made->gameObject().GetComponent<DAMAGE_NUM_Script>() : nullptr;
    if (number != nullptr) {
        // The hit point is in world space, so it is projected through the play camera to get the
        // number's place on the screen.
        number->Damage_Num_Init(Play_Camera_Screen_Point(_Shot_Hit_Target_Pos), Damage_Num, Critical_Check);
    }
}

void GAMEPLAY_Script::Bullet_Mark_Make(engine::Vector3 _Shot_Hit_Target_Pos,
                                       engine::Vector3 _Shot_Hit_Target_Dir) {
    // Turns the mark's up axis onto the surface normal so that it lies flat against the wall,
    // whatever the wall's slope.
    Effect_Make(kBulletMark, _Shot_Hit_Target_Pos,
                engine::Quaternion::FromToRotation(engine::Vector3::up(), _Shot_Hit_Target_Dir));
}

void GAMEPLAY_Script::Grenade_Explosion_Make(engine::Vector3 Pos) {
    Effect_Make(kGrenadeExplosion, Pos, engine::Quaternion::identity());
}

// Returns null when the template is absent or nothing was created, so a caller that uses the
// result must test it.
engine::GameObject* GAMEPLAY_Script::Effect_Make(std::string_view Path, engine::Vector3 Pos,
                                                 engine::Quaternion Rotation) {
    if (!engine::Resources::HasTemplate(Path)) {
        return nullptr;
    }
    engine::GameObject* made = engine::Resources::Instantiate(Path);
    if (made != nullptr) {
        made->transform().SetPosition(Pos);
        made->transform().SetRotation(Rotation);
    }
    return made;
}

void GAMEPLAY_Script::Spark_Make(engine::Vector3 Pos) {
    Effect_Make(kSpark, Pos, engine::Quaternion::identity());
}

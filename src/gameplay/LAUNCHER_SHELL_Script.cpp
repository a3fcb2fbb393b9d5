// A launcher shell or rocket: thrust along its nose, then one blast on its first solid contact.
#include "gameplay/LAUNCHER_SHELL_Script.h"

#include "common/GameTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/THROW_ITEM_Script.h"
#include "gameplay/ZOMBIE_Script.h"

namespace {

constexpr float kKillOutright = ZOMBIE_Script::Kill_Damage;
constexpr int kHelmetHit = 0;
constexpr int kShieldHit = 1;

engine::GameObject& Root_Of(const engine::Collider& part) {
    return part.transform().root().gameObject();
}

}  // namespace

void LAUNCHER_SHELL_Script::Awake() {
    if (engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
        GamePlay_Script = holder->GetComponent<::GAMEPLAY_Script>();
    }
    Rigid_Body = GetComponent<engine::Rigidbody>();
    if (!Rigid_Body) {
        engine::Log::Warning("LAUNCHER_SHELL_Script on " + name() + ": the object has no rigid body");
    }
    Last_Pos = transform().position();
    engine::Destroy(&gameObject(), Life_Time);
}

void LAUNCHER_SHELL_Script::Launcher_Shell_Init(SHELL_KIND_STATE _Shell_Kind_State, engine::Vector3 Start_Pos,
                                                engine::Quaternion Start_Rotation, float _Move_Speed) {
    Shell_Kind_State = _Shell_Kind_State;
    transform().SetPosition(Start_Pos);
    transform().SetRotation(Start_Rotation);
    Move_Speed = _Move_Speed;
    Last_Pos = Start_Pos;
    // The push of the frame that fires it: the shell is under thrust from its first physics step,
    // not left to fall for one step before its own first update.
    Thrust();
}

float LAUNCHER_SHELL_Script::Blast_Radius() const {
    return Shell_Kind_State == SHELL_KIND_STATE::ROCKET ? Rocket_Blast_Radius : Launcher_Blast_Radius;
}

void LAUNCHER_SHELL_Script::Update() {
    Sweep_Throw_Items();
    Thrust();
}

void LAUNCHER_SHELL_Script::Sweep_Throw_Items() {
    // Triggers are not swept by the physics step, and a shell at full speed covers more than a
    // thrown item's depth in one step; the path since the last frame is checked for them here.
    const engine::Vector3 now = transform().position();
    const engine::Vector3 path = now - Last_Pos;
    const float length = path.magnitude();
    const engine::Vector3 from = Last_Pos;
    Last_Pos = now;
    if (Exploded_Check || length <= 0) {
        return;
    }
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, path / length, length)) {
        if (hit.collider != nullptr && hit.collider->isTrigger() &&
            hit.collider->CompareTag(GameTags::Throw_Item)) {
            Throw_Item_Touch(*hit.collider);
            return;
        }
    }
}

void LAUNCHER_SHELL_Script::Thrust() {
    if (Move_Speed == 0 || Exploded_Check) {
        return;
    }
    // The thrust is continuous, so each frame adds the impulse of its own length of game time. A
    // force would act for one physics step whatever the frame lasted (a slow phone's shells would
    // drop short) and would pile up while the game is paused, to kick the shell on resume.
    if (engine::Rigidbody* body = Rigid_Body.Get()) {
        body->AddForce(transform().forward() * (Move_Speed * engine::Time::deltaTime()),
                       engine::ForceMode::Impulse);
    }
}

void LAUNCHER_SHELL_Script::OnTriggerEnter(engine::Collider& other) {
    if (!Exploded_Check && other.CompareTag(GameTags::Throw_Item)) {
        Throw_Item_Touch(other);
    }
}

void LAUNCHER_SHELL_Script::Throw_Item_Touch(engine::Collider& other) {
    Exploded_Check = true;
    if (THROW_ITEM_Script* item = Root_Of(other).GetComponent<THROW_ITEM_Script>()) {
        bool critical = false;
        item->Minus_HP(Shot_ATK(critical));
    }
    Explosion_Make(transform().position());
    engine::Destroy(&gameObject());
}

void LAUNCHER_SHELL_Script::OnCollisionEnter(const engine::Collision& collision) {
    // Two contacts reported in one frame (the ground and a zombie at once) make one blast.
    if (Exploded_Check) {
        return;
    }
    Exploded_Check = true;
    const engine::Vector3 contact =
        collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    Blast(contact);
    engine::Destroy(&gameObject());
}

void LAUNCHER_SHELL_Script::Blast(engine::Vector3 Contact_Pos) {
    const engine::Vector3 centre = transform().position();
    Hit_Colliders.clear();
    for (engine::Collider* found : engine::Physics::OverlapSphere(centre, Blast_Radius())) {
        Hit_Colliders.emplace_back(found);
    }
    for (const engine::Ref<engine::Collider>& entry : Hit_Colliders) {
        // An earlier entry may have removed this one: a barrel hides all of its parts at once.
        engine::Collider* hit = entry.Get();
        if (hit != nullptr && hit->isActiveAndEnabled() && &hit->gameObject() != &gameObject()) {
            Blast_Hit(*hit);
        }
    }
    if (Shell_Kind_State == SHELL_KIND_STATE::ROCKET) {
        if (::GAMEPLAY_Script* stage = GamePlay_Script.Get()) {
            stage->Grenade_Explosion_Make(Contact_Pos);
        }
    } else {
        Explosion_Make(centre);
    }
}

void LAUNCHER_SHELL_Script::Blast_Hit(engine::Collider& hit) {
    engine::GameObject& object = hit.gameObject();
    ::GAMEPLAY_Script* stage = GamePlay_Script.Get();
    const engine::Vector3 at = hit.transform().position();
    bool critical = false;
    if (object.CompareTag(GameTags::Barrel)) {
        // The placed barrel may hold its collider on a child; the whole barrel goes.
        engine::GameObject* barrel = &object;
        if (stage != nullptr) {
            for (const engine::Ref<engine::GameObject>& placed : stage->Barrel_OJ) {
                if (placed && object.transform().IsChildOf(placed->transform())) {
                    barrel = placed.Get();
                    break;
                }
            }
        }
        barrel->SetActive(false);
        if (stage != nullptr) {
            stage->Grenade_Explosion_Make(barrel->transform().position());
            stage->Zombie_ALL_Damage(kKillOutright);
        }
    } else if (object.CompareTag(GameTags::Throw_Item)) {
        if (THROW_ITEM_Script* item = Root_Of(hit).GetComponent<THROW_ITEM_Script>()) {
            item->Minus_HP(Shot_ATK(critical));
        }
        Explosion_Make(at);
    } else if (object.CompareTag(GameTags::Helmet) || object.CompareTag(GameTags::Shield)) {
        if (ZOMBIE_Script* zombie = Root_Of(hit).GetComponent<ZOMBIE_Script>()) {
            zombie->Helmet_Hit_Operation(Shot_ATK(critical),
                                         object.CompareTag(GameTags::Helmet) ? kHelmetHit : kShieldHit);
        }
        Explosion_Make(at);
    } else if (object.CompareTag(GameTags::Unbreakable)) {
        Explosion_Make(at);
    } else {
        Enemy_Hit(hit);
        Push_Prop(hit);
    }
}

void LAUNCHER_SHELL_Script::Enemy_Hit(engine::Collider& hit) {
    ZOMBIE_Script* zombie = Root_Of(hit).GetComponent<ZOMBIE_Script>();
    if (zombie == nullptr || zombie->Zombie_NOW_HP <= 0 || One_Check.contains(zombie->Zombie_Name)) {
        return;
    }
    One_Check.emplace(zombie->Zombie_Name, ONE_CHECK_CLASS{zombie->Zombie_Name});
    bool critical = false;
    const float damage = Shot_ATK(critical);
    if (::GAMEPLAY_Script* stage = GamePlay_Script.Get()) {
        stage->Zombie_Damage_Num_Make(static_cast<int>(damage), critical, hit.transform().position());
    }
    zombie->Zombi_Hit_Operation(damage, transform().position(), engine::Vector3::zero(), false, "LAUNCHER",
                                false);
}

void LAUNCHER_SHELL_Script::Push_Prop(engine::Collider& hit) {
    // Enemies throw their own ragdolls by the rules of their death; only loose props are pushed here.
    engine::Rigidbody* body = hit.attachedRigidbody();
    if (body == nullptr || body->isKinematic() || body == Rigid_Body.Get() ||
        Root_Of(hit).GetComponent<ZOMBIE_Script>() != nullptr) {
        return;
    }
    body->AddExplosionForce(Prop_Blast_Impulse, transform().position(), Blast_Radius(), Prop_Blast_Upwards,
                            engine::ForceMode::Impulse);
}

float LAUNCHER_SHELL_Script::Shot_ATK(bool& Critical_Check) {
    Critical_Check = false;
    ::GAMEPLAY_Script* stage = GamePlay_Script.Get();
    return stage != nullptr ? stage->Player_ATK(Critical_Check) : 0.0f;
}

void LAUNCHER_SHELL_Script::Explosion_Make(engine::Vector3 Pos) {
    // Effects are looks, never rules: a build without the template still deals the damage.
    if (!engine::Resources::HasTemplate(Explosion_Path)) {
        return;
    }
    if (engine::GameObject* made = engine::Resources::Instantiate(Explosion_Path)) {
        made->transform().SetPosition(Pos);
        made->transform().SetRotation(engine::Quaternion::identity());
    }
}

// The "Camera_SET" rig: the aimed rotation object, the play and weapon cameras and the rig's points.
#include "content/hud/HudContent.h"

#include "common/GameLayers.h"
#include "common/GameTags.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GameplayNames.h"

namespace content {
namespace {

// A standing player around the camera's eye height (metres).
constexpr float kPlayerBodyRadius = 0.4f;
constexpr float kPlayerBodyHeight = 1.8f;

// The first weapon's normal fields of view; the weapon sets its own when it is taken in hand.
constexpr float kPlayFov = 60;
constexpr float kWeaponFov = 50;

// The weapon models sit 0.1-0.3 units in front of the eye; the world needs no more than the far
// end of the thickest fog and the tallest skyline behind it.
constexpr float kPlayNear = 0.2f;
constexpr float kPlayFar = 250;
constexpr float kWeaponNear = 0.01f;
constexpr float kWeaponFar = 5;

// The play camera draws the world and clears to the sky; the weapon camera then draws only the
// weapon in hand over it, clearing depth alone, so the gun never sinks into a wall or a zombie.
engine::Camera* AddRenderCamera(engine::GameObject& object, bool weapon) {
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = weapon ? kWeaponFov : kPlayFov;
    const int weaponBit = 1 << GameLayers::First_Person_Weapon;
    camera->clearFlags = weapon ? engine::CameraClearFlags::Depth : engine::CameraClearFlags::Skybox;
    camera->depth = weapon ? 1.0f : 0.0f;
    camera->cullingMask = weapon ? weaponBit : engine::Camera::kEverything & ~weaponBit;
    camera->nearClipPlane = weapon ? kWeaponNear : kPlayNear;
    camera->farClipPlane = weapon ? kWeaponFar : kPlayFar;
    return camera;
}

}  // namespace

GAMECAMERA_Script* BuildCameraRig(engine::GameObject& cameraSet) {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::GameObject* set = &cameraSet;
    auto* rig = set->AddComponent<GAMECAMERA_Script>();

    // Aiming turns this object; the camera object is its sibling so it can lag behind smoothly.
    engine::GameObject* aimed = engine::GameObject::Create("Play_Camera_Rotation_OJ", &set->transform());
    engine::GameObject* view = engine::GameObject::Create("Play_Camera_OJ", &set->transform());
    engine::GameObject* play = engine::GameObject::Create(GameplayNames::Play_Camera, &view->transform());
    engine::GameObject* weapon = engine::GameObject::Create(GameplayNames::Weapon_Camera, &view->transform());
    engine::Camera* playCamera = AddRenderCamera(*play, false);
    engine::Camera* weaponCamera = AddRenderCamera(*weapon, true);

    // Grenades and revives burst a few metres ahead of the post, zombies look at head height.
    engine::GameObject* grenade = engine::GameObject::Create("Grenade_Explosion_Pos", &aimed->transform());
    grenade->transform().SetLocalPosition({0, -1.2f, 6});
    engine::GameObject* lookAt = engine::GameObject::Create("Zombie_LookAt_OJ", &set->transform());
    lookAt->transform().SetLocalPosition({0, -0.2f, 0});
    // The player's body at the post: what thrown objects hurt when they arrive. A trigger, so the
    // player's own shots (which start inside it) and the zombies' paths pass through it.
    engine::GameObject* body = engine::GameObject::Create("Player_Body", &set->transform());
    body->SetTag(GameTags::Player);
    body->transform().SetLocalPosition({0, -0.6f, 0});
    body->AddComponent<engine::CapsuleCollider>(kPlayerBodyRadius, kPlayerBodyHeight)->SetIsTrigger(true);

    rig->Play_Camera_Rotation_OJ = aimed;
    rig->Play_Camera_OJ = view;
    rig->Play_Camera = playCamera;
    rig->Weapon_Camera = weaponCamera;
    rig->Grenade_Explosion_Pos = grenade;
    rig->Zombie_LookAt_OJ = lookAt;
    return rig;
}

engine::GameObject* BuildCameraSet(engine::Transform* parent, engine::Vector3 position,
                                   engine::Quaternion rotation) {
    const engine::ConstructionScope building;
    engine::GameObject* set = engine::GameObject::Create(GameplayNames::Camera_SET, parent);
    set->transform().SetLocalPosition(position);
    set->transform().SetLocalRotation(rotation);
    BuildCameraRig(*set);
    return set;
}

}  // namespace content

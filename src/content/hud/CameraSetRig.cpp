// The "Camera_SET" rig: the aimed rotation object, the play and weapon cameras and the rig's points.
#include "content/hud/HudContent.h"
#include "engine/core/Lifecycle.h"
#include "gameplay/CameraLens.h"
#include "gameplay/GAMECAMERA_Script.h"

namespace content {
namespace {

// The first weapon's normal fields of view; the weapon sets its own when it is taken in hand.
constexpr float kPlayFov = 60;
constexpr float kWeaponFov = 50;

}  // namespace

GAMECAMERA_Script* BuildCameraRig(engine::GameObject& cameraSet) {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::GameObject* set = &cameraSet;
    auto* rig = set->AddComponent<GAMECAMERA_Script>();

    // Aiming turns this object; the camera object is its sibling so it can lag behind smoothly.
    engine::GameObject* aimed = engine::GameObject::Create("Play_Camera_Rotation_OJ", &set->transform());
    engine::GameObject* view = engine::GameObject::Create("Play_Camera_OJ", &set->transform());
    engine::GameObject* play = engine::GameObject::Create("Play_Camera", &view->transform());
    engine::GameObject* weapon = engine::GameObject::Create("Weapon_Camera", &view->transform());
    auto* playLens = play->AddComponent<CameraLens>();
    playLens->fieldOfView = kPlayFov;
    auto* weaponLens = weapon->AddComponent<CameraLens>();
    weaponLens->fieldOfView = kWeaponFov;
    weaponLens->motionBlur = false;

    // Grenades and revives burst a few metres ahead of the post, zombies look at head height.
    engine::GameObject* grenade = engine::GameObject::Create("Grenade_Explosion_Pos", &aimed->transform());
    grenade->transform().SetLocalPosition({0, -1.2f, 6});
    engine::GameObject* lookAt = engine::GameObject::Create("Zombie_LookAt_OJ", &set->transform());
    lookAt->transform().SetLocalPosition({0, -0.2f, 0});

    rig->Play_Camera_Rotation_OJ = aimed;
    rig->Play_Camera_OJ = view;
    rig->Play_Camera = playLens;
    rig->Weapon_Camera = weaponLens;
    rig->Grenade_Explosion_Pos = grenade;
    rig->Zombie_LookAt_OJ = lookAt;
    return rig;
}

engine::GameObject* BuildCameraSet(engine::Transform* parent, engine::Vector3 position,
                                   engine::Quaternion rotation) {
    const engine::ConstructionScope building;
    engine::GameObject* set = engine::GameObject::Create("Camera_SET", parent);
    set->transform().SetLocalPosition(position);
    set->transform().SetLocalRotation(rotation);
    BuildCameraRig(*set);
    return set;
}

}  // namespace content

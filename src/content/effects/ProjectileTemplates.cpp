// Builders of the flying templates: launcher shell, rocket, tracer and the two thrown objects.
#include "content/effects/ProjectileTemplates.h"

#include "common/GameTags.h"
#include "content/effects/ShellBurstSound.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/LASERSHOT_Script.h"
#include "gameplay/LAUNCHER_SHELL_Script.h"
#include "gameplay/THROW_ITEM_Script.h"
#include "sound/SoundIndex.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kOlive{0.30f, 0.34f, 0.20f, 1};
constexpr Color kBrass{0.85f, 0.66f, 0.25f, 1};
constexpr Color kSteel{0.36f, 0.38f, 0.40f, 1};
constexpr Color kWarhead{0.22f, 0.26f, 0.16f, 1};
constexpr Color kBrick{0.62f, 0.24f, 0.15f, 1};
constexpr Color kConcrete{0.55f, 0.54f, 0.50f, 1};
constexpr Color kRust{0.55f, 0.30f, 0.12f, 1};
// Flat and glowing, so the exhaust shows in fog and dusk.
constexpr Color kExhaust{1.0f, 0.62f, 0.18f, 1};

GameObject* Part(GameObject* parent, const char* name, Vector3 at, Vector3 size, Color color,
                 bool lit = true) {
    GameObject* part = GameObject::Create(name, &parent->transform());
    part->transform().SetLocalPosition(at);
    part->AddComponent<engine::MeshFilter>(BoxMesh(size, color));
    engine::Material material;
    material.lit = lit;
    if (!lit) {
        material.emission = color;
    }
    part->AddComponent<engine::MeshRenderer>(material);
    return part;
}

// A dynamic body: gravity pulls it while the script's thrust pushes it along its nose. The sweep
// keeps a fast shell from passing through a thin zombie between two steps.
GameObject* Projectile(engine::Transform* parent, const char* name, float mass, float radius) {
    GameObject* root = GameObject::Create(name, parent);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(true);
    body->SetDrag(0);
    body->SetAngularDrag(0.05f);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    root->AddComponent<engine::SphereCollider>(radius);
    root->AddComponent<LAUNCHER_SHELL_Script>();
    return root;
}

// The trigger is larger than the model, so a hurried shot at a thrown brick still meets it.
GameObject* Thrown(engine::Transform* parent, const char* name, Vector3 trigger) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetTag(GameTags::Throw_Item);
    auto* box = root->AddComponent<engine::BoxCollider>(trigger);
    box->SetIsTrigger(true);
    // Moved by its script; the kinematic body lets it meet the player's static trigger.
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    root->AddComponent<THROW_ITEM_Script>();
    return root;
}

}  // namespace

GameObject* BuildLauncherShell(engine::Transform* parent) {
    GameObject* root = Projectile(parent, "Launcher_Shell_OJ", kLauncherShellMass, 0.05f);
    root->AddComponent<ShellBurstSound>()->Sound_Index = SoundIndex::Explosion_Small;
    Part(root, "Shell_Case", {0, 0, -0.02f}, {0.07f, 0.07f, 0.09f}, kBrass);
    Part(root, "Shell_Head", {0, 0, 0.045f}, {0.065f, 0.065f, 0.05f}, kOlive);
    return root;
}

GameObject* BuildRocket(engine::Transform* parent) {
    GameObject* root = Projectile(parent, "RPG_Rocket_OJ", kRocketMass, 0.07f);
    Part(root, "Rocket_Body", {0, 0, -0.1f}, {0.06f, 0.06f, 0.4f}, kOlive);
    Part(root, "Rocket_Warhead", {0, 0, 0.16f}, {0.11f, 0.11f, 0.18f}, kWarhead);
    Part(root, "Rocket_Tip", {0, 0, 0.27f}, {0.05f, 0.05f, 0.05f}, kSteel);
    Part(root, "Rocket_Fin_H", {0, 0, -0.28f}, {0.18f, 0.01f, 0.07f}, kSteel);
    Part(root, "Rocket_Fin_V", {0, 0, -0.28f}, {0.01f, 0.18f, 0.07f}, kSteel);
    Part(root, "Rocket_Exhaust", {0, 0, -0.34f}, {0.05f, 0.05f, 0.06f}, kExhaust, false);
    return root;
}

GameObject* BuildShotLaser(engine::Transform* parent) {
    GameObject* root = GameObject::Create("Shot_Laser", parent);
    auto* line = root->AddComponent<engine::LineRenderer>();
    // Thin and faint at the tail, bright and warm at the head where the bullet is.
    line->startWidth = 0.008f;
    line->endWidth = 0.022f;
    line->startColor = {1.0f, 0.55f, 0.2f, 0.0f};
    line->endColor = {1.0f, 0.88f, 0.6f, 0.9f};
    line->additive = true;
    root->AddComponent<LASERSHOT_Script>();
    return root;
}

GameObject* BuildZombieThrow(engine::Transform* parent) {
    GameObject* root = Thrown(parent, "Emeny_Throw_0", {0.4f, 0.4f, 0.4f});
    Part(root, "Item_Mesh", {0, 0, 0}, {0.12f, 0.08f, 0.22f}, kBrick);
    return root;
}

GameObject* BuildBossThrow(engine::Transform* parent) {
    GameObject* root = Thrown(parent, "Emeny_Throw_1", {1.0f, 0.8f, 1.0f});
    Part(root, "Item_Mesh", {0, 0, 0}, {0.8f, 0.55f, 0.7f}, kConcrete);
    Part(root, "Item_Rebar", {0.1f, 0.1f, 0}, {0.05f, 0.05f, 1.0f}, kRust);
    return root;
}

}  // namespace content

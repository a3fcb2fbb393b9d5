// The effect and projectile templates ("10_Effect_Prefab/..."), registered by resource path.
#include "content/effects/EffectTemplates.h"

#include "content/effects/EffectBursts.h"
#include "content/effects/ProjectileTemplates.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "effect/Auto_Destroy_Script.h"
#include "effect/Particle_Event.h"
#include "effect/Sound_Event.h"
#include "effect/Sound_Start_Script.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* OneShot(engine::Transform* parent, const char* name, float life) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Auto_Destroy_Script>()->Auto_Destroy_Time = life;
    return root;
}

// The effect's sound starts with it on its own source and ends with it at the latest.
void Sounding(GameObject* root, int clip) {
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<Sound_Event>();
    root->AddComponent<Sound_Start_Script>()->Sound_Index = clip;
}

// Its up axis lies along the surface normal: a dark scorch flush with the wall, with a puff of dust.
GameObject* BuildBulletMark(engine::Transform* parent) {
    GameObject* root = OneShot(parent, "Bullet_Mark", kBulletMarkLife);
    GameObject* hole = GameObject::Create("Mark", &root->transform());
    hole->transform().SetLocalPosition({0, 0.003f, 0});
    hole->AddComponent<engine::MeshFilter>(BoxMesh({0.07f, 0.004f, 0.07f}, {0.06f, 0.055f, 0.05f, 1}));
    hole->AddComponent<engine::MeshRenderer>();
    AddBurst(root->transform(), "Dust", DustBurst(), Vector3::up());
    return root;
}

// Turned by the stage to face the player, so the spray comes back towards the shot.
GameObject* BuildHitBlood(engine::Transform* parent) {
    GameObject* root = OneShot(parent, "Hit_Blood", kHitBloodLife);
    AddBurst(root->transform(), "Blood", BloodBurst());
    AddBurst(root->transform(), "Blood_Mist", BloodMist());
    Sounding(root, SoundIndex::Hit_Flesh);
    return root;
}

// Entry 0 replays the flash with its sparks, entry 1 the smoke.
void Relay(GameObject* root, engine::ParticleSystem* first, engine::ParticleSystem* second) {
    auto* relay = root->AddComponent<Particle_Event>();
    relay->Parent_Particle_OJ = {first, second};
}

GameObject* BuildShellExplosion(engine::Transform* parent) {
    GameObject* root = OneShot(parent, "Launcher_Shell_Explosion", kShellExplosionLife);
    engine::ParticleSystem* flash = AddBurst(root->transform(), "Flash", FlashBurst(0.6f));
    AddBurst(flash->transform(), "Sparks", SparkBurst(1), Vector3::up());
    engine::ParticleSystem* smoke = AddBurst(root->transform(), "Smoke", SmokeBurst(0.5f), Vector3::up());
    Relay(root, flash, smoke);
    // It is also the spark of hard bullet hits; a launcher shell's blast is heard from the shell
    // (ShellBurstSound).
    Sounding(root, SoundIndex::Hit_Wall);
    return root;
}

GameObject* BuildGrenadeExplosion(engine::Transform* parent) {
    GameObject* root = OneShot(parent, "Grenade_Explosion", kGrenadeExplosionLife);
    engine::ParticleSystem* fire = AddBurst(root->transform(), "Fire_Ball", FireBurst(1.6f), Vector3::up());
    AddBurst(fire->transform(), "Flash", FlashBurst(2.5f));
    AddBurst(fire->transform(), "Sparks", SparkBurst(2), Vector3::up());
    engine::ParticleSystem* smoke = AddBurst(root->transform(), "Smoke", SmokeBurst(1.4f), Vector3::up());
    Relay(root, fire, smoke);
    Sounding(root, SoundIndex::Explosion);
    return root;
}

void Register(std::string_view path, engine::TemplateFactory factory) {
    engine::Resources::RegisterTemplate(std::string(path), std::move(factory));
}

}  // namespace

const std::vector<std::string_view>& OneShotEffectPaths() {
    static const std::vector<std::string_view> paths = {kBulletMarkTemplate, kHitBloodTemplate,
                                                        kShellExplosionTemplate, kGrenadeExplosionTemplate};
    return paths;
}

const std::vector<std::string_view>& EffectTemplatePaths() {
    static const std::vector<std::string_view> paths = {
        kBulletMarkTemplate,       kHitBloodTemplate,    kShellExplosionTemplate,
        kGrenadeExplosionTemplate, kShotLaserTemplate,   kLauncherShellTemplate,
        kRocketTemplate,           kZombieThrowTemplate, kBossThrowTemplate};
    return paths;
}

void RegisterEffectTemplates() {
    Register(kBulletMarkTemplate, BuildBulletMark);
    Register(kHitBloodTemplate, BuildHitBlood);
    Register(kShellExplosionTemplate, BuildShellExplosion);
    Register(kGrenadeExplosionTemplate, BuildGrenadeExplosion);
    Register(kShotLaserTemplate, BuildShotLaser);
    Register(kLauncherShellTemplate, BuildLauncherShell);
    Register(kRocketTemplate, BuildRocket);
    Register(kZombieThrowTemplate, BuildZombieThrow);
    Register(kBossThrowTemplate, BuildBossThrow);
}

}  // namespace content

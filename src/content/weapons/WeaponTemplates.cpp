// Builds the weapon models from their looks, rigs and clips, registers them, and makes the stage's set.
#include "content/weapons/WeaponTemplates.h"

#include "common/ALLDATA.h"
#include "common/GameLayers.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/weapons/SpentCase.h"
#include "content/weapons/WeaponClips.h"
#include "content/weapons/WeaponLook.h"
#include "content/weapons/WeaponRig.h"
#include "effect/Sound_Event.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/WEAPON_Script.h"

#include <map>

namespace content {
namespace {

constexpr engine::Color kBrass{0.85f, 0.66f, 0.25f, 1};
// The gun in hand is lit as brightly as the world a few metres out, though the dusk sun barely
// reaches it: gunmetal at arm's length would otherwise read as a black hole in the lower right.
constexpr float kHandFill = 1.3f;

bool HasSize(engine::Vector3 size) {
    return size.x > 0 && size.y > 0 && size.z > 0;
}

void BuildParts(engine::GameObject& root, const WeaponRig& rig) {
    // Parts come parent first, so every parent exists by the time its children are made.
    std::map<std::string, engine::Transform*, std::less<>> made;
    for (const WeaponRig::Part& part : rig.parts) {
        engine::Transform* parent = &root.transform();
        if (!part.parent.empty()) {
            auto found = made.find(part.parent);
            if (found == made.end()) {
                engine::Log::Error("weapon \"" + root.name() + "\": part \"" + part.name +
                                   "\" comes before its parent");
                continue;
            }
            parent = found->second;
        }
        engine::GameObject* object = engine::GameObject::Create(part.name, parent);
        object->SetLayer(GameLayers::First_Person_Weapon);
        object->transform().SetLocalPosition(part.rest);
        object->transform().SetLocalRotation(engine::Quaternion::Euler(part.restAngles));
        if (HasSize(part.size)) {
            // The renderer takes a part as see-through by its material; the vertices stay opaque so
            // the alpha is not applied twice. No shadow: shadows fall on the ground, far below.
            engine::Color colour = part.colour;
            engine::Material material;
            material.color = {kHandFill, kHandFill, kHandFill, colour.a};
            colour.a = 1;
            object->AddComponent<engine::MeshFilter>(BoxMesh(part.size, colour));
            object->AddComponent<engine::MeshRenderer>(material);
        }
        made[part.name] = &object->transform();
    }
}

// A star of hot light at the muzzle, crossing bars and a tongue of flame forward, unlit so it reads
// against any sky; hidden until a shot shows it.
void AddMuzzleFlash(engine::GameObject& root, const WeaponLook& look) {
    engine::Transform* muzzle = root.transform().FindDescendant("Shot_Start_Pos");
    if (muzzle == nullptr || look.body == WeaponLook::Body::HandGrenade) {
        return;
    }
    engine::GameObject* flash = engine::GameObject::Create("Muzzle_Flash", muzzle);
    flash->SetLayer(GameLayers::First_Person_Weapon);
    const float size =
        look.body == WeaponLook::Body::Pistol || look.body == WeaponLook::Body::Revolver ? 0.05f : 0.075f;
    const engine::Color hot{1.0f, 0.86f, 0.42f, 1};
    const engine::Vector3 bars[] = {
        {size, size * 0.22f, 0.01f}, {size * 0.22f, size, 0.01f}, {size * 0.3f, size * 0.3f, size * 1.4f}};
    for (size_t i = 0; i < std::size(bars); ++i) {
        const engine::Vector3& bar = bars[i];
        engine::GameObject* part =
            engine::GameObject::Create("Muzzle_Flash_Bar_" + std::to_string(i), &flash->transform());
        part->SetLayer(GameLayers::First_Person_Weapon);
        part->transform().SetLocalPosition({0, 0, bar.z * 0.5f});
        engine::Material material;
        material.color = hot;
        material.emission = hot;
        part->AddComponent<engine::MeshFilter>(BoxMesh(bar, hot));
        part->AddComponent<engine::MeshRenderer>(material);
    }
    flash->SetActive(false);
}

}  // namespace

std::vector<int> WeaponModelKeys() {
    std::vector<int> keys;
    for (const WeaponLook& look : WeaponLooks()) {
        keys.push_back(look.key);
    }
    return keys;
}

std::string WeaponTemplatePath(int key) {
    return std::string(kWeaponTemplateFolder) + std::to_string(key);
}

engine::GameObject* BuildWeaponModel(int key, engine::Transform* parent) {
    const std::optional<WeaponLook> look = FindWeaponLook(key);
    if (!look) {
        engine::Log::Error("no weapon model for key " + std::to_string(key));
        return nullptr;
    }
    // Awake runs once the whole model is built.
    const engine::ConstructionScope building;
    engine::GameObject* root = engine::GameObject::Create(std::to_string(key), parent);
    root->SetLayer(GameLayers::First_Person_Weapon);
    const WeaponRig rig = MakeWeaponRig(*look);
    BuildParts(*root, rig);
    AddMuzzleFlash(*root, *look);
    // The clips' events play the shots and reload sounds on the weapon's own source.
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<Sound_Event>();
    auto* clips = root->AddComponent<engine::ClipPlayer>();
    AddWeaponClips(*clips, *look, rig);
    auto* weapon = root->AddComponent<WEAPON_Script>();
    if (look->body == WeaponLook::Body::Revolver) {
        weapon->Revolver_Shell = std::string(kRevolverShellTemplate);
    }
    weapon->Find_Parts();
    return root;
}

engine::GameObject* BuildWeaponDisplayModel(int key, engine::Transform* parent) {
    const std::optional<WeaponLook> look = FindWeaponLook(key);
    if (!look) {
        engine::Log::Error("no weapon model for key " + std::to_string(key));
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Create(std::to_string(key), parent);
    root->SetLayer(GameLayers::First_Person_Weapon);
    BuildParts(*root, MakeWeaponRig(*look));
    return root;
}

engine::GameObject* BuildRevolverShell(engine::Transform* parent) {
    const engine::ConstructionScope building;
    engine::GameObject* shell = engine::GameObject::Create("Revolver_Shell", parent);
    // It leaves the cylinder a hand's width from the eye, inside the play camera's near plane.
    shell->SetLayer(GameLayers::First_Person_Weapon);
    shell->AddComponent<engine::MeshFilter>(BoxMesh({0.009f, 0.009f, 0.022f}, kBrass));
    shell->AddComponent<engine::MeshRenderer>();
    shell->AddComponent<SpentCase>();
    return shell;
}

void RegisterWeaponTemplates() {
    for (const int key : WeaponModelKeys()) {
        engine::Resources::RegisterTemplate(WeaponTemplatePath(key), [key](engine::Transform* parent) {
            return BuildWeaponModel(key, parent);
        });
    }
    engine::Resources::RegisterTemplate(std::string(kRevolverShellTemplate), &BuildRevolverShell);
}

WeaponSet BuildWeaponSet(engine::GameObject* cameraSet, const std::vector<int>& keys) {
    const engine::ConstructionScope building;
    engine::Transform* holder = nullptr;
    if (cameraSet != nullptr) {
        holder = cameraSet->transform().Find("Play_Camera_OJ/Weapon_Camera");
        if (holder == nullptr) {
            holder = &cameraSet->transform();
        }
    }
    WeaponSet set;
    set.root = engine::GameObject::Create("Weapon_SET", holder);
    for (const int key : keys.empty() ? WeaponModelKeys() : keys) {
        engine::GameObject* weapon = BuildWeaponModel(key, &set.root->transform());
        if (weapon == nullptr) {
            continue;
        }
        if (auto record = ALLDATA::WEAPON_DATA.find(key); record != ALLDATA::WEAPON_DATA.end()) {
            weapon->transform().SetLocalPosition(record->second.Normal_Position);
        }
        weapon->SetActive(false);
        set.weapons.push_back(weapon);
    }
    return set;
}

}  // namespace content

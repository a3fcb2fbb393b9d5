// The first-person weapon models ("3_Weapon_Prefab/<key>"), the spent revolver case, and the stage's weapon
// set.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kWeaponTemplateFolder = TemplateFolders::Weapon;
inline constexpr std::string_view kRevolverShellTemplate =
    TemplateFolders::Path<TemplateFolders::Weapon, "Revolver_Shell">;

// Every weapon key that has a model, in weapon-table row order.
std::vector<int> WeaponModelKeys();
std::string WeaponTemplatePath(int key);

// Registers a template per weapon key and the spent case with the current engine context.
void RegisterWeaponTemplates();

// One model: an object named by the weapon key with its WEAPON_Script (parts found, record not yet
// copied: the stage does that), its clip player and clips, and its box-mesh parts. Null for a key
// without a model.
engine::GameObject* BuildWeaponModel(int key, engine::Transform* parent = nullptr);
engine::GameObject* BuildRevolverShell(engine::Transform* parent = nullptr);
// The same model's parts alone, named by the key, without its scripts, clips or sound: for a screen
// that only shows the gun (the main menu's weapon models). Null for a key without a model.
engine::GameObject* BuildWeaponDisplayModel(int key, engine::Transform* parent = nullptr);

struct WeaponSet {
    engine::GameObject* root = nullptr;
    // In the order of the keys asked for; the controller's Weapon_OJ takes them as they are.
    std::vector<engine::GameObject*> weapons;
};

// "Weapon_SET" under the rig's "Weapon_Camera" (under cameraSet itself when the rig has none),
// holding one hidden model per key (every model when keys is empty), each at its record's
// normal hold position when the weapon table is loaded. The stage shows the one in hand.
WeaponSet BuildWeaponSet(engine::GameObject* cameraSet, const std::vector<int>& keys = {});

}  // namespace content

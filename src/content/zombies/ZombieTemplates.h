// The enemy templates ("2_Char_Prefab/<kind>") and the enemy hit-point bar, registered by resource path.
#pragma once

#include "common/TemplateFolders.h"

#include <string>
#include <vector>

namespace content {

inline constexpr const char* kZombieTemplateFolder = TemplateFolders::Char;
inline constexpr const char* kZombieHpBarTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "Zombie_HP_Bar">.data();

// Every enemy kind the zombie table uses, in key order.
const std::vector<int>& ZombieTemplateKinds();
std::string ZombieTemplatePath(int kind);

// Registers a template per kind and the hit-point bar with the current engine context.
void RegisterZombieTemplates();

}  // namespace content

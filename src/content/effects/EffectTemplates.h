// The effect and projectile templates ("10_Effect_Prefab/..."), registered by resource path.
#pragma once

#include "common/TemplateFolders.h"

#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kBulletMarkTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Bullet_Mark">;
inline constexpr std::string_view kHitBloodTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Hit_Blood">;
// Also the spark of hard hits (armour, thrown items, scenery that takes nothing).
inline constexpr std::string_view kShellExplosionTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Launcher_Shell_Explosion">;
inline constexpr std::string_view kGrenadeExplosionTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Grenade_Explosion">;
inline constexpr std::string_view kShotLaserTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Shot_Laser">;
inline constexpr std::string_view kLauncherShellTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Launcher_Shell_OJ">;
inline constexpr std::string_view kRocketTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "RPG_Rocket_OJ">;
inline constexpr std::string_view kZombieThrowTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Emeny_Throw_0">;
inline constexpr std::string_view kBossThrowTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Emeny_Throw_1">;

// Seconds each one-shot effect stays in the scene (game time).
inline constexpr float kBulletMarkLife = 5;
inline constexpr float kHitBloodLife = 1;
inline constexpr float kShellExplosionLife = 1.5f;
inline constexpr float kGrenadeExplosionLife = 3;

// Every path above, impact effects first, then projectiles and thrown items.
const std::vector<std::string_view>& EffectTemplatePaths();
// The one-shot effects among them, which remove themselves.
const std::vector<std::string_view>& OneShotEffectPaths();

// Registers every template above with the current engine context.
void RegisterEffectTemplates();

}  // namespace content

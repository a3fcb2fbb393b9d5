// The effect and projectile templates ("10_Effect_Prefab/..."), registered by resource path.
#pragma once

#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kBulletMarkTemplate = "10_Effect_Prefab/Bullet_Mark";
inline constexpr std::string_view kHitBloodTemplate = "10_Effect_Prefab/Hit_Blood";
// Also the spark of hard hits (armour, thrown items, scenery that takes nothing).
inline constexpr std::string_view kShellExplosionTemplate = "10_Effect_Prefab/Launcher_Shell_Explosion";
inline constexpr std::string_view kGrenadeExplosionTemplate = "10_Effect_Prefab/Grenade_Explosion";
inline constexpr std::string_view kShotLaserTemplate = "10_Effect_Prefab/Shot_Laser";
inline constexpr std::string_view kLauncherShellTemplate = "10_Effect_Prefab/Launcher_Shell_OJ";
inline constexpr std::string_view kRocketTemplate = "10_Effect_Prefab/RPG_Rocket_OJ";
inline constexpr std::string_view kZombieThrowTemplate = "10_Effect_Prefab/Emeny_Throw_0";
inline constexpr std::string_view kBossThrowTemplate = "10_Effect_Prefab/Emeny_Throw_1";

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

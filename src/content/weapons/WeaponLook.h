// How one first-person weapon model looks and moves: body plan, proportions, colours, clip lengths.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace content {

struct WeaponLook {
    enum class Body {
        Pistol,
        Revolver,
        Smg,
        Rifle,
        PumpShotgun,
        AutoShotgun,
        MachineGun,
        Minigun,
        GrenadeLauncher,
        HandGrenade,
        RocketLauncher,
    };
    enum class Feed { None, Grip, Straight, Curved, Drum, Box };

    int key = 0;
    std::string_view name;
    Body body = Body::Rifle;
    Feed feed = Feed::Straight;
    // Scene units: the weapon camera sees the models a few tenths of a unit ahead.
    float receiverLength = 0.3f;
    float receiverHeight = 0.06f;
    float barrelLength = 0.25f;
    bool stock = true;
    bool scope = false;
    engine::Color metal{0.22f, 0.23f, 0.25f, 1};
    engine::Color furniture{0.12f, 0.12f, 0.13f, 1};

    // Clip lengths in seconds at speed 1; the weapon table's fire and reload speeds are tuned
    // against them, so a change here changes the fire rate or the reload time.
    float fireClip = 0.12f;
    // "Reload" of the magazine kinds.
    float reloadClip = 2.2f;
};

// Every model in weapon-table row order (ascending key).
const std::vector<WeaponLook>& WeaponLooks();
std::optional<WeaponLook> FindWeaponLook(int key);

// Lengths shared by every model of a body plan.
inline constexpr float kReadyClip = 0.35f;
inline constexpr float kGrenadeShotClip = 0.9f;
inline constexpr float kBeltLongClip = 4.0f;
inline constexpr float kBeltShortClip = 3.0f;
inline constexpr float kRevolverStartClip = 0.8f;
inline constexpr float kRevolverLoadClip = 0.45f;
inline constexpr float kRevolverEndClip = 0.5f;
inline constexpr float kPumpStartClip = 0.5f;
inline constexpr float kPumpShellClip = 0.5f;
inline constexpr float kPumpEndClip = 0.6f;
inline constexpr float kThumperTwoClip = 2.0f;
inline constexpr float kThumperOneClip = 1.4f;

}  // namespace content

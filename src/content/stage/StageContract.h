// What every game scene's layout must hold for the stage rules: named points, barrels, distances.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameTags.h"
#include "content/stage/StageLayout.h"
#include "gameplay/GameplayNames.h"

namespace content {

// The numbers the stage rules, the respawn tables and the pacing targets rely on. Distances are
// measured on the ground plane from the post; bearings are degrees off the post's facing, positive
// to the right.
class StageContract {
public:
    static constexpr std::string_view StartPrefix = "Zombie_Navi_Start_Pos_";
    static constexpr std::string_view EndPrefix = "Zombie_Navi_End_Pos_";
    static constexpr std::string_view BossStart = "Zombie_Navi_Bossstart_Pos_0";
    static constexpr std::string_view BossEnd = "Zombie_Navi_Bossend_Pos_0";
    static constexpr std::string_view BossMelee = "Zombie_Navi_Bossmelee_Pos_0";
    static constexpr std::string_view GroundPos = GameplayNames::Ground_Pos_OJ;
    static constexpr std::string_view CameraSet = GameplayNames::Camera_SET;
    static constexpr std::string_view BarrelTag = GameTags::Barrel;
    // Start points of this number and above are high in the air.
    static constexpr int FirstSkyPoint = 100;
    // The stage set-up shows one of the first four barrels.
    static constexpr int MinBarrels = 4;

    static std::string StartPoint(int number) { return std::string(StartPrefix) + std::to_string(number); }
    static std::string EndPoint(int number) { return std::string(EndPrefix) + std::to_string(number); }

    // Every scene a game is played in, in the order the maps are numbered.
    static const std::vector<std::string>& Scenes();
    // The kind a scene of that name must be; nothing for a name that is not a game scene.
    static std::optional<StageLayout::Kind> KindOf(std::string_view scene);

    // The point numbers a kind of scene must hold.
    static std::vector<int> GroundStartPoints(StageLayout::Kind kind);
    static std::vector<int> SkyStartPoints(StageLayout::Kind kind);
    static std::vector<int> EndPoints(StageLayout::Kind kind);
    static bool HasBoss(StageLayout::Kind kind);

    // One line per breach of the contract, empty when the layout keeps it. What needs the baked
    // navigation mesh (paths, ground under sky points) is the stage tests' to check.
    static std::vector<std::string> Check(const StageLayout& layout);
};

}  // namespace content

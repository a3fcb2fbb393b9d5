// What a navigation mesh is baked for: the agent it must fit and the voxel resolution.
#pragma once

#include <string>

namespace engine {

// Distances in scene units (metres), angles in degrees. The defaults fit a human-sized zombie on a
// stage of some tens of metres and bake such a stage in a few tens of milliseconds.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest step an agent walks up; higher ledges separate surfaces.
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Horizontal and vertical voxel size. Smaller cells follow walls more closely and bake slower.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Side of one tile in cells. Obstacles re-bake only the tiles they touch, so smaller tiles make
    // carving cheaper and the baked data a little larger.
    int tileSize = 48;
    // How far simplified mesh edges may stray from the voxel outline.
    float edgeMaxError = 1.3f;
    // Obstacles that may be carved at the same time.
    int maxObstacles = 256;

    // Empty when the settings can be baked, else what is wrong with them.
    std::string Validate() const;

    friend bool operator==(const NavMeshBuildSettings&, const NavMeshBuildSettings&) = default;
};

}  // namespace engine

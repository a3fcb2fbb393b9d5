// Engine-internal: the world-space triangle soup a navigation mesh is baked from, and its hash.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine::navdetail {

struct BuildGeometry {
    // x, y, z per vertex; three indices per triangle; one flag per triangle.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<uint8_t> walkable;
    float boundsMin[3] = {0, 0, 0};
    float boundsMax[3] = {0, 0, 0};

    // Sources without a mesh, and triangles with an index out of range, are skipped.
    static BuildGeometry Gather(const std::vector<NavMeshBuildSource>& sources);

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool empty() const { return triangles.empty(); }
    // Identifies what a bake of this geometry with these settings would produce.
    uint64_t Hash(const NavMeshBuildSettings& settings) const;
};

}  // namespace engine::navdetail

// Engine-internal: voxelises build geometry with Recast into tile-cache layers.
#pragma once

#include <memory>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/detail/BuildGeometry.h"
#include "engine/navigation/detail/NavMeshTileSet.h"

namespace engine::navdetail {

class NavMeshBaker {
public:
    // Null, with the reason logged, when Recast fails. Settings must already be valid. Geometry
    // without walkable surfaces bakes to a tile set without layers.
    static std::shared_ptr<const NavMeshTileSet> Bake(const BuildGeometry& geometry,
                                                      const NavMeshBuildSettings& settings);
};

}  // namespace engine::navdetail

// Engine-internal: the baked, immutable result of one bake, shared by the cache and live meshes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine::navdetail {

// One tile-cache layer per entry, in the tile cache's own serialised form. A live mesh copies
// these blobs, so the same bake can back several meshes and survive them.
struct NavMeshTileSet {
    NavMeshBuildSettings settings;
    float origin[3] = {0, 0, 0};
    int tilesX = 0;
    int tilesZ = 0;
    int maxLayersPerTile = 0;
    struct Layer {
        int tileX = 0;
        int tileZ = 0;
        std::vector<unsigned char> data;
    };
    std::vector<Layer> layers;
};

}  // namespace engine::navdetail

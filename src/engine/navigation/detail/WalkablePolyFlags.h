// Engine-internal: marks the polygons the tile cache builds as walkable for the query filter.
#pragma once

#include <DetourTileCache.h>

namespace engine::navdetail {

// Detour's default filter only passes polygons with a flag bit set; Recast leaves flags at zero.
inline constexpr unsigned short kWalkFlag = 0x01;
inline constexpr unsigned char kGroundArea = 0;

class WalkablePolyFlags final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

}  // namespace engine::navdetail

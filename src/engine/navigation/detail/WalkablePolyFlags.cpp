// Gives every walkable polygon of a rebuilt tile the walk flag and the ground area.
#include "engine/navigation/detail/WalkablePolyFlags.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace engine::navdetail {

void WalkablePolyFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) {
            polyAreas[i] = kGroundArea;
            polyFlags[i] = kWalkFlag;
        } else {
            polyFlags[i] = 0;
        }
    }
}

}  // namespace engine::navdetail

// Engine-internal: a live navigation mesh made from a baked tile set, with carved obstacles.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/detail/NavMeshTileSet.h"
#include "engine/navigation/detail/StoredLayerCodec.h"
#include "engine/navigation/detail/WalkablePolyFlags.h"

namespace engine::navdetail {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct NavMeshQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
struct TileCacheDeleter {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};

struct NearestPoint {
    dtPolyRef ref = 0;
    Vector3 position;
};

class NavMeshRuntime {
public:
    // Null, with the reason logged, when the tile set does not fit Detour's limits.
    static std::unique_ptr<NavMeshRuntime> Create(std::shared_ptr<const NavMeshTileSet> tiles);
    ~NavMeshRuntime();
    NavMeshRuntime(const NavMeshRuntime&) = delete;
    NavMeshRuntime& operator=(const NavMeshRuntime&) = delete;

    dtNavMesh& navMesh() { return *mesh; }
    dtNavMeshQuery& query() { return *meshQuery; }
    const dtQueryFilter& filter() const { return queryFilter; }
    const NavMeshBuildSettings& settings() const { return tiles->settings; }
    const NavMeshTileSet& tileSet() const { return *tiles; }

    // Obstacles take effect at the next Flush. Both return 0 when the obstacle cannot be added.
    // The cylinder stands on base; the box is turned by yawDegrees about the vertical axis.
    dtObstacleRef AddCylinder(Vector3 base, float radius, float height);
    dtObstacleRef AddBox(Vector3 center, Vector3 halfExtents, float yawDegrees);
    void RemoveObstacle(dtObstacleRef ref);
    // Re-bakes every tile touched by obstacle changes since the last call. Returns whether any
    // tile was rebuilt, which invalidates polygon references into it.
    bool Flush();
    bool hasPendingChanges() const { return pendingChanges; }
    // Counts the re-bakes that changed the mesh, so answers measured on it can tell they are stale.
    uint64_t revision() const { return meshRevision; }

    // The walkable point nearest to point inside the box of halfExtents around it.
    NearestPoint FindNearest(Vector3 point, Vector3 halfExtents) const;
    // Nearest point within a short search, then within a wide one.
    NearestPoint Snap(Vector3 point, Vector3 nearHalfExtents) const;
    NavMeshPathStatus FindPath(Vector3 from, Vector3 to, NavMeshPath& path);

private:
    NavMeshRuntime() = default;
    bool Init(std::shared_ptr<const NavMeshTileSet> tileSet);
    // The tile cache queues a bounded number of requests; a full queue is drained and retried.
    template <class AddFn>
    dtObstacleRef AddWithRetry(AddFn add);

    std::shared_ptr<const NavMeshTileSet> tiles;
    // The tile cache keeps pointers to these three, so they are declared before it.
    dtTileCacheAlloc allocator;
    StoredLayerCodec codec;
    WalkablePolyFlags polyFlags;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtTileCache, TileCacheDeleter> cache;
    std::unique_ptr<dtNavMeshQuery, NavMeshQueryDeleter> meshQuery;
    dtQueryFilter queryFilter;
    bool pendingChanges = false;
    uint64_t meshRevision = 0;
};

}  // namespace engine::navdetail

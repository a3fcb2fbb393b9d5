// Instantiates a baked tile set as a Detour mesh and tile cache, and answers queries on it.
#include "engine/navigation/detail/NavMeshRuntime.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine::navdetail {
namespace {

// Nodes the path search may open; a stage of a few thousand polygons fits comfortably.
constexpr int kMaxSearchNodes = 4096;
// Caps the polygon corridor as well as the corner list in FindPath. A route needing more polygons
// is cut off before the goal polygon, so it comes back as partial rather than failing.
constexpr int kMaxPathPolys = 512;
// Detour packs tile and polygon indices into a 32-bit reference with 10 bits of salt.
constexpr int kReferenceBits = 22;
// At this limit 8 of the 22 bits are left for polygons, which is 256 per tile.
constexpr int kMaxTileBits = 14;
// A destination further than this from any walkable surface is refused.
constexpr Vector3 kWideSearchHalfExtents{50.0f, 50.0f, 50.0f};

// Smallest number of bits that can number the given tiles: 1 tile needs 0 bits, 100 tiles need 7
// (128 slots), and 128 tiles still need 7.
int TileBitsFor(int tiles) {
    int bits = 0;
    while ((1 << bits) < tiles) {
        ++bits;
    }
    return bits;
}

}  // namespace

// A runtime whose Init fails part way is destroyed here with whatever it had already allocated, so
// callers see either a fully built mesh or null.
std::unique_ptr<NavMeshRuntime> NavMeshRuntime::Create(std::shared_ptr<const NavMeshTileSet> tiles) {
    std::unique_ptr<NavMeshRuntime> runtime(new NavMeshRuntime());
    if (!runtime->Init(std::move(tiles))) {
        return nullptr;
    }
    return runtime;
}

NavMeshRuntime::~NavMeshRuntime() {
    // The tile cache refers to the mesh's tiles only by reference; either order is safe, but
    // queries must go before the mesh they search.
    meshQuery.reset();
    cache.reset();
    mesh.reset();
}

bool NavMeshRuntime::Init(std::shared_ptr<const NavMeshTileSet> tileSet) {
    tiles = std::move(tileSet);
    const NavMeshBuildSettings& s = tiles->settings;
    // A bake without walkable surfaces may have no layers at all; the lower bounds of one keep the
    // capacities below from becoming zero.
    const int layersPerTile = std::max(1, tiles->maxLayersPerTile);
    const int maxTiles = std::max(1, tiles->tilesX * tiles->tilesZ * layersPerTile);
    const int tileBits = TileBitsFor(maxTiles);
    if (tileBits > kMaxTileBits) {
        Log::Error("Navigation mesh: " + std::to_string(maxTiles) +
                   " tiles exceed the mesh's capacity; use larger tiles or cells");
        return false;
    }

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, tiles->origin);
    cacheParams.cs = s.cellSize;
    cacheParams.ch = s.cellHeight;
    cacheParams.width = s.tileSize;
    cacheParams.height = s.tileSize;
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentMaxClimb;
    cacheParams.maxSimplificationError = s.edgeMaxError;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = s.maxObstacles;
    cache.reset(dtAllocTileCache());
    if (!cache || dtStatusFailed(cache->init(&cacheParams, &allocator, &codec, &polyFlags))) {
        Log::Error("Navigation mesh: the tile cache could not be made");
        return false;
    }

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, tiles->origin);
    // The tile cache takes its tile size in cells, the mesh in world units: 64 cells of 0.25 make
    // a tile 16 units wide. Both must describe the same grid from the same origin.
    meshParams.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    meshParams.tileHeight = static_cast<float>(s.tileSize) * s.cellSize;
    meshParams.maxTiles = 1 << tileBits;
    // Tiles and polygons share the 22 bits, so fewer tiles leave room for more polygons in each.
    // 100 tiles take 7 bits, giving 128 tile slots and 15 bits, or 32768 polygons, per tile.
    meshParams.maxPolys = 1 << (kReferenceBits - tileBits);
    mesh.reset(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&meshParams))) {
        Log::Error("Navigation mesh: the Detour mesh could not be made");
        return false;
    }

    for (const NavMeshTileSet::Layer& layer : tiles->layers) {
        const int size = static_cast<int>(layer.data.size());
        // The flag passed to addTile makes the cache release the blob with Detour's own allocator,
        // so each layer needs its own dtAlloc copy; the shared tile set stays untouched.
        auto* data = static_cast<unsigned char*>(dtAlloc(layer.data.size(), DT_ALLOC_PERM));
        if (data == nullptr) {
            return false;
        }
        std::copy(layer.data.begin(), layer.data.end(), data);
        if (dtStatusFailed(cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // A refused blob still belongs to this function, since the cache takes ownership only
            // on success.
            dtFree(data);
            Log::Error("Navigation mesh: a baked layer was refused by the tile cache");
            return false;
        }
    }
    // Runs after every layer is in the cache, because each call builds all layers stacked at that
    // grid position. Positions without layers simply yield no tiles.
    for (int z = 0; z < tiles->tilesZ; ++z) {
        for (int x = 0; x < tiles->tilesX; ++x) {
            if (dtStatusFailed(cache->buildNavMeshTilesAt(x, z, mesh.get()))) {
                Log::Error("Navigation mesh: a tile could not be built from its layers");
                return false;
            }
        }
    }

    meshQuery.reset(dtAllocNavMeshQuery());
    if (!meshQuery || dtStatusFailed(meshQuery->init(mesh.get(), kMaxSearchNodes))) {
        Log::Error("Navigation mesh: the query could not be made");
        return false;
    }
    queryFilter.setIncludeFlags(kWalkFlag);
    queryFilter.setExcludeFlags(0);
    return true;
}

// Only a full request queue is worth a second try. Running out of obstacle slots fails with a
// different detail and goes straight to the error. Setting pendingChanges on success matters for
// the retry too: without it Flush would return early and leave the queue full.
template <class AddFn>
dtObstacleRef NavMeshRuntime::AddWithRetry(AddFn add) {
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        Flush();
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        Log::Error("Navigation mesh: obstacle not carved (more than " +
                   std::to_string(settings().maxObstacles) + " at once?)");
        return 0;
    }
    pendingChanges = true;
    return ref;
}

dtObstacleRef NavMeshRuntime::AddCylinder(Vector3 base, float radius, float height) {
    // Carving ignores the agent's size, so the cut is widened by the radius the mesh was eroded by;
    // the bottom reaches a step lower so a surface level with the obstacle's base is always cut.
    const NavMeshBuildSettings& s = settings();
    // The height grows by the same step, so the top stays where it was: base 0, height 2 and climb
    // 0.4 cut from -0.4 to 2.0.
    const float position[3] = {base.x, base.y - s.agentMaxClimb, base.z};
    return AddWithRetry([&](dtObstacleRef* ref) {
        return cache->addObstacle(position, radius + s.agentRadius, height + s.agentMaxClimb, ref);
    });
}

dtObstacleRef NavMeshRuntime::AddBox(Vector3 center, Vector3 halfExtents, float yawDegrees) {
    const NavMeshBuildSettings& s = settings();
    // Lowering the centre by half a step and adding half a step to the half height moves only the
    // bottom: centre 1, half height 1 and climb 0.4 become 0.8 and 1.2, spanning -0.4 to 2.0.
    const float middle[3] = {center.x, center.y - s.agentMaxClimb * 0.5f, center.z};
    const float half[3] = {halfExtents.x + s.agentRadius, halfExtents.y + s.agentMaxClimb * 0.5f,
                           halfExtents.z + s.agentRadius};
    // Detour measures a box's local x as cos(a) x - sin(a) z, which is the right axis of an object
    // turned by yaw a in our world (forward +z towards right +x): the same angle, in radians.
    const float radians = yawDegrees * Mathf::Deg2Rad;
    return AddWithRetry(
        [&](dtObstacleRef* ref) { return cache->addBoxObstacle(middle, half, radians, ref); });
}

// Accepts the 0 that a failed add returns, so callers need not check for it. The surface comes
// back only at the next Flush.
void NavMeshRuntime::RemoveObstacle(dtObstacleRef ref) {
    if (ref == 0) {
        return;
    }
    dtStatus status = cache->removeObstacle(ref);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        Flush();
        status = cache->removeObstacle(ref);
    }
    // A failed removal must not clear a change that is still waiting from an earlier call.
    pendingChanges = pendingChanges || dtStatusSucceed(status);
}

bool NavMeshRuntime::Flush() {
    if (!pendingChanges) {
        return false;
    }
    bool upToDate = false;
    // Each call re-bakes at most one tile; the number of tiles bounds the loop.
    const int limit = tiles->tilesX * tiles->tilesZ * std::max(1, tiles->maxLayersPerTile) + 2;
    for (int i = 0; i < limit && !upToDate; ++i) {
        cache->update(0.0f, mesh.get(), &upToDate);
    }
    // Goes up once per flush, however many tiles were rebuilt. If the loop ran out before the
    // cache was up to date, pendingChanges stays set and the next Flush carries on.
    ++meshRevision;
    pendingChanges = !upToDate;
    return true;
}

// Finding nothing in the box is not an error to Detour, so callers must test ref; the position
// means nothing while ref is 0.
NearestPoint NavMeshRuntime::FindNearest(Vector3 point, Vector3 halfExtents) const {
    NearestPoint nearest;
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float found[3] = {0, 0, 0};
    if (dtStatusFailed(meshQuery->findNearestPoly(center, extents, &queryFilter, &nearest.ref, found))) {
        nearest.ref = 0;
    }
    nearest.position = {found[0], found[1], found[2]};
    return nearest;
}

NearestPoint NavMeshRuntime::Snap(Vector3 point, Vector3 nearHalfExtents) const {
    NearestPoint nearest = FindNearest(point, nearHalfExtents);
    if (nearest.ref == 0) {
        nearest = FindNearest(point, kWideSearchHalfExtents);
    }
    return nearest;
}

// Works on the mesh as last flushed; waiting obstacle changes are not seen. The start must lie
// close to the mesh, while the destination may be snapped from far away. On failure the corners
// are left empty.
NavMeshPathStatus NavMeshRuntime::FindPath(Vector3 from, Vector3 to, NavMeshPath& path) {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    const Vector3 near{2.0f, settings().agentHeight, 2.0f};
    const NearestPoint start = FindNearest(from, near);
    const NearestPoint end = Snap(to, near);
    if (start.ref == 0 || end.ref == 0) {
        return path.status;
    }
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const float startPos[3] = {start.position.x, start.position.y, start.position.z};
    float endPos[3] = {end.position.x, end.position.y, end.position.z};
    if (dtStatusFailed(meshQuery->findPath(start.ref, end.ref, startPos, endPos, &queryFilter, polys.data(),
                                           &polyCount, kMaxPathPolys)) ||
        polyCount == 0) {
        return path.status;
    }
    // When the goal cannot be reached, Detour returns the corridor to the polygon it found nearest
    // to it. The end point is then pulled onto that last polygon, so the corners stay inside the
    // corridor.
    const bool partial = polys[static_cast<size_t>(polyCount - 1)] != end.ref;
    if (partial) {
        float closest[3];
        meshQuery->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], endPos, closest, nullptr);
        dtVcopy(endPos, closest);
    }
    std::vector<float> corners(static_cast<size_t>(kMaxPathPolys) * 3);
    int cornerCount = 0;
    meshQuery->findStraightPath(startPos, endPos, polys.data(), polyCount, corners.data(), nullptr, nullptr,
                                &cornerCount, kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path.status;
}

}  // namespace engine::navdetail

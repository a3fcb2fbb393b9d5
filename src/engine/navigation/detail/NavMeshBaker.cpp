// Voxelises the geometry tile by tile and stores each tile's heightfield layers for the tile cache.
#include "engine/navigation/detail/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/detail/StoredLayerCodec.h"

namespace engine::navdetail {
namespace {

// Recast reports failures through its context; they go to the engine log.
class RecastLog final : public rcContext {
public:
    // Passing true turns on both logging and timing in rcContext, so the timers, which nothing
    // here reads, are switched off again.
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) {
            Log::Error("Navigation mesh bake: " + std::string(msg, static_cast<size_t>(len)));
        }
    }
};

// Recast objects come from its own allocation functions and must go back through the matching free
// function, never through delete. With these deleters every early return in BakeTile releases what
// it holds.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactHeightfieldDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* set) const { rcFreeHeightfieldLayerSet(set); }
};

// Recast's own limit on layers per tile column stack.
constexpr int kMaxLayersPerTile = 32;

// The config's bounds cover the whole geometry, without borders. BakeTile narrows a copy of them
// to one tile.
struct TileGrid {
    rcConfig config{};
    int tilesX = 0;
    int tilesZ = 0;
};

// Converts the settings from world units to the whole cells Recast counts in, and works out how
// many tiles cover the geometry.
TileGrid MakeGrid(const BuildGeometry& geometry, const NavMeshBuildSettings& settings) {
    TileGrid grid;
    rcConfig& config = grid.config;
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Rounding goes against the agent each time, so the mesh never promises more room than there
    // is. With cells of 0.25, a height of 1.9 is 7.6 cells and becomes 8, a climb of 0.9 is 3.6
    // and becomes 3, and a radius of 0.6 is 2.4 and becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / settings.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    config.maxSimplificationError = settings.edgeMaxError;
    config.maxVertsPerPoly = 6;
    config.tileSize = settings.tileSize;
    // The border lets erosion and layer partitioning see the neighbouring tiles' geometry.
    config.borderSize = config.walkableRadius + 3;
    // The voxel field is the tile plus a border on both sides: 48 cells with a radius of 3 give a
    // border of 6 and a field of 60.
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    rcVcopy(config.bmin, geometry.boundsMin);
    rcVcopy(config.bmax, geometry.boundsMax);
    // Recast puts a surface on the top of the voxel it falls in. With the grid's floor one
    // hundredth of a cell above a whole number of cells, a surface at a whole number of cells
    // (flat ground at y = 0) falls just below a voxel top and keeps its height within a millimetre
    // instead of rising by a whole cell.
    config.bmin[1] = (std::floor(geometry.boundsMin[1] / config.ch) - 1.0f + 0.01f) * config.ch;
    config.bmax[1] = geometry.boundsMax[1] + config.ch;
    int cellsX = 0;
    int cellsZ = 0;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &cellsX, &cellsZ);
    // Rounds up so that a partly filled last tile is kept: 100 cells in tiles of 48 give 147 / 48
    // = 3. Geometry too thin to fill a cell still gets one tile.
    grid.tilesX = std::max(1, (cellsX + config.tileSize - 1) / config.tileSize);
    grid.tilesZ = std::max(1, (cellsZ + config.tileSize - 1) / config.tileSize);
    return grid;
}

// Sorts out the triangles once, then bakes any number of tiles from them. It refers to the
// geometry and grid without copying, so both must outlive it, and its scratch buffers are shared
// between calls, so tiles are baked one at a time.
class TileBaker {
public:
    TileBaker(const BuildGeometry& geometry, const TileGrid& grid) : geometry(geometry), grid(grid) {
        const int count = geometry.triangleCount();
        // Everything starts as unwalkable because rcMarkWalkableTriangles only writes to the
        // triangles that are flat enough and leaves the others as they were.
        areas.assign(static_cast<size_t>(count), RC_NULL_AREA);
        rcMarkWalkableTriangles(&log, grid.config.walkableSlopeAngle, geometry.vertices.data(),
                                static_cast<int>(geometry.vertices.size() / 3), geometry.triangles.data(),
                                count, areas.data());
        // The geometry's own flag can only take walkability away, never grant it to a steep
        // triangle. Such triangles stay in the list with a null area, so they still block the
        // space they fill.
        for (int t = 0; t < count; ++t) {
            if (geometry.walkable[static_cast<size_t>(t)] == 0) {
                areas[static_cast<size_t>(t)] = RC_NULL_AREA;
            }
        }
        // Bounds on the ground plane, worked out once because BakeTile tests every triangle
        // against every tile.
        triangleBounds.resize(static_cast<size_t>(count));
        for (int t = 0; t < count; ++t) {
            auto& [minX, minZ, maxX, maxZ] = triangleBounds[static_cast<size_t>(t)];
            minX = minZ = 1e30f;
            maxX = maxZ = -1e30f;
            for (int k = 0; k < 3; ++k) {
                const float* v = &geometry.vertices[static_cast<size_t>(geometry.triangles[t * 3 + k]) * 3];
                minX = std::min(minX, v[0]);
                maxX = std::max(maxX, v[0]);
                minZ = std::min(minZ, v[2]);
                maxZ = std::max(maxZ, v[2]);
            }
        }
    }

    // Appends the tile's layers to the set; false on a Recast failure.
    bool BakeTile(int tileX, int tileZ, NavMeshTileSet& set) {
        rcConfig config = grid.config;
        const float tileWorld = static_cast<float>(config.tileSize) * config.cs;
        const float border = static_cast<float>(config.borderSize) * config.cs;
        // Only x and z change; all tiles keep the same floor, so their voxel heights line up at
        // the seams. With 48 cells of 0.25 and a border of 6, tile 2 runs from 24 - 1.5 = 22.5 to
        // 36 + 1.5 = 37.5 past the origin, which is exactly the 60 cells of config.width.
        config.bmin[0] = grid.config.bmin[0] + static_cast<float>(tileX) * tileWorld - border;
        config.bmin[2] = grid.config.bmin[2] + static_cast<float>(tileZ) * tileWorld - border;
        config.bmax[0] = grid.config.bmin[0] + static_cast<float>(tileX + 1) * tileWorld + border;
        config.bmax[2] = grid.config.bmin[2] + static_cast<float>(tileZ + 1) * tileWorld + border;

        tileTriangles.clear();
        tileAreas.clear();
        for (int t = 0; t < geometry.triangleCount(); ++t) {
            const auto& [minX, minZ, maxX, maxZ] = triangleBounds[static_cast<size_t>(t)];
            // Touching the edge counts as inside. A triangle in a border or across a seam goes to
            // each tile it reaches.
            if (maxX < config.bmin[0] || minX > config.bmax[0] || maxZ < config.bmin[2] ||
                minZ > config.bmax[2]) {
                continue;
            }
            // Three indices here match one entry in tileAreas; the two lists must grow together.
            tileTriangles.insert(tileTriangles.end(), &geometry.triangles[static_cast<size_t>(t) * 3],
                                 &geometry.triangles[static_cast<size_t>(t) * 3] + 3);
            tileAreas.push_back(areas[static_cast<size_t>(t)]);
        }
        // A tile with nothing in it is a success without layers, not a failure that would end the
        // bake.
        if (tileAreas.empty()) {
            return true;
        }

        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&log, *solid, config.width, config.height, config.bmin,
                                           config.bmax, config.cs, config.ch)) {
            return false;
        }
        if (!rcRasterizeTriangles(&log, geometry.vertices.data(),
                                  static_cast<int>(geometry.vertices.size() / 3), tileTriangles.data(),
                                  tileAreas.data(), static_cast<int>(tileAreas.size()), *solid,
                                  config.walkableClimb)) {
            return false;
        }
        // The order matters. This filter first makes low steps above walkable ground walkable,
        // going by height alone; the next two then take away ledges and places too low to stand
        // in, including any among the spans just added.
        rcFilterLowHangingWalkableObstacles(&log, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&log, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&log, config.walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDeleter> compact(rcAllocCompactHeightfield());
        if (!compact ||
            !rcBuildCompactHeightfield(&log, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
            return false;
        }
        // The compact field holds all that the later steps need, so the solid one is freed before
        // they allocate more.
        solid.reset();
        // Pulls the walkable area back from walls and edges by the agent's radius, so the agent
        // can be treated as a point on the mesh. Obstacles are carved later and miss this step,
        // which is why NavMeshRuntime widens them itself.
        if (!rcErodeWalkableArea(&log, config.walkableRadius, *compact)) {
            return false;
        }
        std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
        // Splits floors that lie above one another into flat layers and drops the border, leaving
        // tileSize cells a side.
        if (!layers ||
            !rcBuildHeightfieldLayers(&log, *compact, config.borderSize, config.walkableHeight, *layers)) {
            return false;
        }
        // Layers past the limit are left out without failing the tile.
        const int layerCount = std::min(layers->nlayers, kMaxLayersPerTile);
        for (int i = 0; i < layerCount; ++i) {
            if (!StoreLayer(layers->layers[i], tileX, tileZ, i, set)) {
                return false;
            }
        }
        // NavMeshRuntime multiplies this by the number of tiles to size its mesh, so it must be
        // the highest count of any tile.
        set.maxLayersPerTile = std::max(set.maxLayersPerTile, layerCount);
        return true;
    }

private:
    // Packs one layer into the tile cache's serialised form and appends it to the set. Detour
    // calls the second ground axis y, so tileZ goes into ty.
    bool StoreLayer(const rcHeightfieldLayer& layer, int tileX, int tileZ, int index, NavMeshTileSet& set) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tileX;
        header.ty = tileZ;
        header.tlayer = index;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header keeps cell counts in single bytes, so a tile may not exceed 255 cells a side;
        // 256 would wrap to 0.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &size))) {
            Log::Error("Navigation mesh bake: a tile layer could not be stored");
            return false;
        }
        // Detour allocated the blob, so it is copied into the set and then handed back to dtFree.
        set.layers.push_back({tileX, tileZ, std::vector<unsigned char>(data, data + size)});
        dtFree(data);
        return true;
    }

    const BuildGeometry& geometry;
    const TileGrid& grid;
    RecastLog log;
    StoredLayerCodec codec;
    std::vector<unsigned char> areas;
    struct Bounds2D {
        float minX, minZ, maxX, maxZ;
    };
    std::vector<Bounds2D> triangleBounds;
    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
};

}  // namespace

std::shared_ptr<const NavMeshTileSet> NavMeshBaker::Bake(const BuildGeometry& geometry,
                                                         const NavMeshBuildSettings& settings) {
    auto set = std::make_shared<NavMeshTileSet>();
    set->settings = settings;
    if (geometry.empty()) {
        return set;
    }
    const TileGrid grid = MakeGrid(geometry, settings);
    set->tilesX = grid.tilesX;
    set->tilesZ = grid.tilesZ;
    // This is the lowered floor from MakeGrid and not the geometry's own minimum; the runtime must
    // place its tiles from the same corner.
    rcVcopy(set->origin, grid.config.bmin);
    TileBaker baker(geometry, grid);
    for (int z = 0; z < grid.tilesZ; ++z) {
        for (int x = 0; x < grid.tilesX; ++x) {
            // One failed tile discards the whole set, so a caller never gets a mesh with holes in
            // it.
            if (!baker.BakeTile(x, z, *set)) {
                return nullptr;
            }
        }
    }
    return set;
}

}  // namespace engine::navdetail

// Flattens build sources into world space and fingerprints them for the bake cache.
#include "engine/navigation/detail/BuildGeometry.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine::navdetail {
namespace {

// FNV-1a over raw bytes: the cache only needs equal inputs to collide, and 64 bits make an
// accidental match between two different stages negligible.
class Fnv1a {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            // Each byte is mixed in before the multiply, and the state carries over between calls,
            // so the result depends on the order of the calls and a zero-length block leaves it
            // unchanged.
            state = (state ^ bytes[i]) * 1099511628211ull;
        }
    }
    // Hashes the object's bytes as stored, so T must have no padding; 0.0f and -0.0f compare equal
    // but hash differently.
    template <class T>
    void AddValue(const T& value) {
        Add(&value, sizeof(T));
    }
    uint64_t value() const { return state; }

private:
    uint64_t state = 14695981039346656037ull;
};

}  // namespace

BuildGeometry BuildGeometry::Gather(const std::vector<NavMeshBuildSource>& sources) {
    BuildGeometry geometry;
    constexpr float kBig = std::numeric_limits<float>::max();
    // Inverted limits let the first vertex kept replace both ends on each axis.
    std::fill(std::begin(geometry.boundsMin), std::end(geometry.boundsMin), kBig);
    std::fill(std::begin(geometry.boundsMax), std::end(geometry.boundsMax), -kBig);
    for (const NavMeshBuildSource& source : sources) {
        if (!source.mesh) {
            continue;
        }
        const Mesh& mesh = *source.mesh;
        // Mesh indices start at zero for each source, so they are shifted by the vertices already
        // gathered: with 24 floats stored, base is 8 and triangle 0, 1, 2 becomes 8, 9, 10.
        const int base = static_cast<int>(geometry.vertices.size() / 3);
        const auto vertexCount = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vector3& local : mesh.vertices) {
            const Vector3 world = source.localToWorld.MultiplyPoint3x4(local);
            geometry.vertices.insert(geometry.vertices.end(), {world.x, world.y, world.z});
        }
        bool usedAny = false;
        // One or two leftover indices at the end are ignored; seven indices give two triangles.
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
            // Checked before base is added, since a shifted bad index could land on another
            // source's vertex.
            if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
                continue;
            }
            geometry.triangles.insert(
                geometry.triangles.end(),
                {base + static_cast<int>(a), base + static_cast<int>(b), base + static_cast<int>(c)});
            // Pushed only for kept triangles, so flag n belongs to triangle n.
            geometry.walkable.push_back(source.walkable ? 1 : 0);
            usedAny = true;
        }
        // Takes back this source's vertices, so a mesh without a usable triangle affects neither
        // bounds nor hash.
        if (!usedAny) {
            geometry.vertices.resize(static_cast<size_t>(base) * 3);
            continue;
        }
        // Covers all vertices of the source, even those its kept triangles don't use.
        for (size_t v = static_cast<size_t>(base) * 3; v < geometry.vertices.size(); v += 3) {
            for (int axis = 0; axis < 3; ++axis) {
                geometry.boundsMin[axis] = std::min(geometry.boundsMin[axis], geometry.vertices[v + axis]);
                geometry.boundsMax[axis] = std::max(geometry.boundsMax[axis], geometry.vertices[v + axis]);
            }
        }
    }
    if (geometry.empty()) {
        std::fill(std::begin(geometry.boundsMin), std::end(geometry.boundsMin), 0.0f);
        std::fill(std::begin(geometry.boundsMax), std::end(geometry.boundsMax), 0.0f);
    }
    return geometry;
}

// Source order counts: the same meshes gathered in another order give another hash.
uint64_t BuildGeometry::Hash(const NavMeshBuildSettings& settings) const {
    Fnv1a hash;
    // Field by field: the struct's padding bytes are not part of its value.
    for (float value :
         {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope,
          settings.cellSize, settings.cellHeight, settings.edgeMaxError}) {
        hash.AddValue(value);
    }
    hash.AddValue(settings.tileSize);
    hash.AddValue(settings.maxObstacles);
    // The length goes in ahead of the data, marking where one array ends and the next begins.
    hash.AddValue(vertices.size());
    hash.Add(vertices.data(), vertices.size() * sizeof(float));
    hash.AddValue(triangles.size());
    hash.Add(triangles.data(), triangles.size() * sizeof(int));
    hash.Add(walkable.data(), walkable.size());
    return hash.value();
}

}  // namespace engine::navdetail

// Engine-internal: the GPU copies of meshes, made on first draw and dropped once the mesh is gone.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Mesh.h"

namespace engine {

class GlMeshCache {
public:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Meshes are immutable once shared, so a mesh is uploaded once; the weak pointer tells a new
    // mesh that happens to reuse a freed address from the one that was uploaded.
    const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes nobody holds any more.
    void Sweep();
    int size() const { return static_cast<int>(entries.size()); }

private:
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> entries;
};

}  // namespace engine

// Engine-internal: the GPU copies of meshes, made on first draw and dropped once the mesh is gone.
#include "engine/render/internal/GlMeshCache.h"

#include <vector>

#include "engine/render/internal/GlHeaders.h"

namespace engine {
namespace {

// Packs a mesh into one interleaved vertex buffer and one index buffer on the GPU and keeps the
// copy under the mesh's address. Get is the way in: it returns a copy that still matches, or frees
// the stale one and uploads afresh. Sweep and the destructor release copies through the same Free.
// Uploading and freeing issue GL calls, so the context must be current for them, and also when the
// cache is destroyed.
struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
};

Vertex MakeVertex(Vector3 p, Vector3 n, Color c) {
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}};
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, gpu] : entries) {
        Free(gpu);
    }
}

// The mesh must not be null, since an upload dereferences it. The returned reference survives
// later insertions into the map, but a Sweep may erase its entry.
const GlMeshCache::GpuMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& gpu = entries[mesh.get()];
    // A new entry misses because its vertex array is 0; a reused address misses because the old
    // weak pointer no longer locks to this mesh.
    if (gpu.vertexArray != 0 && gpu.source.lock() == mesh) {
        return gpu;
    }
    // Free resets the whole entry, source included, so the new source has to be set after it.
    Free(gpu);
    gpu.source = mesh;
    Upload(*mesh, gpu);
    return gpu;
}

void GlMeshCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const size_t count = mesh.vertices.size();
    // Normals and colours count only with exactly one entry per vertex: 8 vertices with 6 colours
    // are drawn white.
    const bool hasNormals = mesh.normals.size() == count;
    const bool hasColors = mesh.colors.size() == count;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    if (hasNormals) {
        vertices.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            vertices.push_back(
                MakeVertex(mesh.vertices[i], mesh.normals[i], hasColors ? mesh.colors[i] : Color::white()));
        }
        for (uint32_t index : mesh.triangles) {
            // An index past the vertices would read outside the buffer on the GPU.
            indices.push_back(index < count ? index : 0);
        }
    } else {
        // Without normals every triangle gets its own corners and its face normal: flat shading,
        // which is the look anyway.
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            // Only whole triangles get here: with 7 indices, t is 0 and then 3, and the last index
            // is dropped.
            uint32_t corner[3];
            for (int k = 0; k < 3; ++k) {
                corner[k] = mesh.triangles[t + k] < count ? mesh.triangles[t + k] : 0;
            }
            const Vector3 a = mesh.vertices[corner[0]];
            const Vector3 b = mesh.vertices[corner[1]];
            const Vector3 c = mesh.vertices[corner[2]];
            // Clockwise seen from the front, in a left-handed world: (b - a) x (c - a) points out.
            const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
            for (int k = 0; k < 3; ++k) {
                indices.push_back(static_cast<uint32_t>(vertices.size()));
                vertices.push_back(MakeVertex(mesh.vertices[corner[k]], normal,
                                              hasColors ? mesh.colors[corner[k]] : Color::white()));
            }
        }
    }
    // A mesh that yields no vertices gets one placeholder, so the vertex buffer is never empty.
    if (vertices.empty()) {
        vertices.push_back(MakeVertex({}, Vector3::up(), Color::white()));
    }

    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The bound vertex array records this binding, so a draw later needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // A Vertex is ten floats, 40 bytes: position at 0, normal at 12, color at 24.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(indices.size());
}

// An entry that was never uploaded skips the deletes. Zeroing the handles keeps a second call from
// deleting them again.
void GlMeshCache::Free(GpuMesh& gpu) {
    if (gpu.vertexArray != 0) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    gpu = {};
}

}  // namespace engine

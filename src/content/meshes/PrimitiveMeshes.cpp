// Procedural low-poly meshes the content is built from: boxes and flat ground.
#include "content/meshes/PrimitiveMeshes.h"

#include <array>

namespace content {

std::shared_ptr<const engine::Mesh> BoxMesh(engine::Vector3 size, engine::Color color) {
    using engine::Vector3;
    auto mesh = std::make_shared<engine::Mesh>();
    const Vector3 h = size * 0.5f;
    // Each face: its outward normal and two in-plane axes whose cross product is that normal, so
    // the corners below run clockwise seen from outside, as the engine's meshes are wound.
    struct Face {
        Vector3 normal, u, v;
    };
    const std::array<Face, 6> faces = {{
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    }};
    for (const Face& face : faces) {
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        const Vector3 centre = Vector3::Scale(face.normal, h);
        const Vector3 du = Vector3::Scale(face.u, h);
        const Vector3 dv = Vector3::Scale(face.v, h);
        for (const auto& [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            mesh->vertices.push_back(centre + du * su + dv * sv);
            mesh->normals.push_back(face.normal);
            mesh->colors.push_back(color);
        }
        mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

}  // namespace content

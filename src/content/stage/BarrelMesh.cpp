// An upright eight-sided prism: a low-poly barrel, flat-shaded like the boxes.
#include "content/stage/BarrelMesh.h"

#include <cmath>
#include <cstdint>

namespace content {

std::shared_ptr<const engine::Mesh> BarrelMesh(float diameter, float height, engine::Color color) {
    using engine::Vector3;
    constexpr int kSides = 8;
    constexpr float kTurn = 6.2831853f;
    auto mesh = std::make_shared<engine::Mesh>();
    const float r = diameter * 0.5f, h = height * 0.5f;
    auto rim = [&](int i, float y) {
        const float a = kTurn * static_cast<float>(i) / kSides;
        return Vector3{r * std::sin(a), y, r * std::cos(a)};
    };
    auto face = [&](Vector3 normal, std::initializer_list<Vector3> corners) {
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (const Vector3& corner : corners) {
            mesh->vertices.push_back(corner);
            mesh->normals.push_back(normal);
            mesh->colors.push_back(color);
        }
        // A fan; the corners come in clockwise order seen from outside, as the engine winds.
        for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
            mesh->triangles.insert(mesh->triangles.end(), {base, base + i, base + i + 1});
        }
    };
    for (int i = 0; i < kSides; ++i) {
        const float mid = kTurn * (static_cast<float>(i) + 0.5f) / kSides;
        const Vector3 normal{std::sin(mid), 0, std::cos(mid)};
        // Seen from outside, going up the left edge and down the right one is clockwise.
        face(normal, {rim(i + 1, -h), rim(i + 1, h), rim(i, h), rim(i, -h)});
    }
    // The caps: clockwise from above for the top, from below for the bottom.
    face({0, 1, 0}, {rim(0, h), rim(1, h), rim(2, h), rim(3, h), rim(4, h), rim(5, h), rim(6, h), rim(7, h)});
    face({0, -1, 0},
         {rim(7, -h), rim(6, -h), rim(5, -h), rim(4, -h), rim(3, -h), rim(2, -h), rim(1, -h), rim(0, -h)});
    return mesh;
}

}  // namespace content

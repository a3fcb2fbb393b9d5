// Test geometry: flat grounds and boxes as engine meshes, and sources placing them in the world.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace navtest {

using engine::Matrix4x4;
using engine::Mesh;
using engine::NavMeshBuildSource;
using engine::Quaternion;
using engine::Vector3;

// A flat rectangle at y = 0 centred on the origin, facing up.
inline std::shared_ptr<const Mesh> PlaneMesh(float sizeX, float sizeZ) {
    auto mesh = std::make_shared<Mesh>();
    const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
    mesh->vertices = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
    // Both triangles are ordered so that the cross product of their edges points to +y: for 0, 1,
    // 2 it is (0, 4 * hx * hz, 0). Swapping two indices would turn a triangle to face down.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// A closed box centred on the origin, every face wound to face outwards.
inline std::shared_ptr<const Mesh> BoxMesh(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5 is (+x,
        // -y, +z). The quads below rely on this numbering.
        mesh->vertices.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    }
    // Each row walks round one face, so a-b-c and a-c-d split it along a diagonal. The direction
    // of the walk is free, as the loop corrects it.
    const uint32_t quads[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& q : quads) {
        uint32_t a = q[0], b = q[1], c = q[2], d = q[3];
        for (auto [i, j, k] : {std::tuple{a, b, c}, std::tuple{a, c, d}}) {
            const Vector3 p = mesh->vertices[i], e0 = mesh->vertices[j] - p, e1 = mesh->vertices[k] - p;
            const Vector3 centroid = (p + mesh->vertices[j] + mesh->vertices[k]) / 3.0f;
            // With the origin inside the box, a face's centroid also points outwards, which would
            // not hold for a box built off centre. For size 2, corners 0, 1, 3 give the cross
            // product (0, 0, 4) and a centroid at z = -1: the dot product is -4, so they become 0,
            // 3, 1.
            if (Vector3::Dot(Vector3::Cross(e0, e1), centroid) < 0) {
                std::swap(j, k);
            }
            mesh->triangles.insert(mesh->triangles.end(), {i, j, k});
        }
    }
    return mesh;
}

// Scale stays at one, so the size comes from the mesh alone.
inline NavMeshBuildSource At(std::shared_ptr<const Mesh> mesh, Vector3 position, float yawDegrees = 0,
                             bool walkable = true) {
    return {std::move(mesh), Matrix4x4::TRS(position, Quaternion::Euler(0, yawDegrees, 0), Vector3::one()),
            walkable};
}

inline std::vector<NavMeshBuildSource> Ground(float size) {
    return {At(PlaneMesh(size, size), {0, 0, 0})};
}

}  // namespace navtest

// Geometry the game's tests build small stages from.
#pragma once

#include "engine/core/Mesh.h"

#include <memory>

namespace testsupport {

// A flat square at y = 0 centred on the origin, facing up: walkable ground for a navigation bake.
inline std::shared_ptr<const engine::Mesh> FlatPlane(float size) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float h = size * 0.5f;
    mesh->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace testsupport

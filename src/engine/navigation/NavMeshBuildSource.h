// One piece of walkable or blocking geometry handed to the navigation-mesh baker.
#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

struct NavMeshBuildSource {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld = Matrix4x4::identity();
    // Walkable geometry gives a surface wherever it is flat enough; blocking geometry (props,
    // barrels) only stands in the way, so agents are never placed on top of it.
    bool walkable = true;
};

}  // namespace engine

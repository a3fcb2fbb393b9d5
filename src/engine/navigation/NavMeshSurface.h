// Holds the bake settings of the scene it is in.
#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// Optional: a scene without one bakes with the default settings. The first active surface of a
// scene wins.
class NavMeshSurface : public Component {
public:
    NavMeshSurface() = default;
    explicit NavMeshSurface(const NavMeshBuildSettings& settings) : settings(settings) {}

    NavMeshBuildSettings settings;
};

}  // namespace engine

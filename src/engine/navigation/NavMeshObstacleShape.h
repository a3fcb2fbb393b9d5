// The outline an obstacle carves out of the navigation mesh.
#pragma once

namespace engine {

enum class NavMeshObstacleShape { Box, Capsule };

}  // namespace engine

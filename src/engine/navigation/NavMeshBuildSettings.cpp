// Checks baking settings once, before any voxel work.
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cmath>

namespace engine {

std::string NavMeshBuildSettings::Validate() const {
    auto positive = [](float value) { return std::isfinite(value) && value > 0.0f; };
    if (!positive(agentRadius)) {
        return "agent radius must be positive";
    }
    if (!positive(agentHeight)) {
        return "agent height must be positive";
    }
    if (!std::isfinite(agentMaxClimb) || agentMaxClimb < 0.0f) {
        return "agent climb must not be negative";
    }
    if (!std::isfinite(agentMaxSlope) || agentMaxSlope <= 0.0f || agentMaxSlope >= 90.0f) {
        return "agent slope must lie between 0 and 90 degrees";
    }
    if (!positive(cellSize) || !positive(cellHeight)) {
        return "cell sizes must be positive";
    }
    // Recast needs an agent at least three cells tall to tell floors from ceilings.
    if (agentHeight / cellHeight < 3.0f) {
        return "agent height must span at least three cell heights";
    }
    // Layer headers store a tile's side with its border in one byte.
    if (tileSize < 8 || tileSize + 2 * (static_cast<int>(std::ceil(agentRadius / cellSize)) + 3) > 255) {
        return "tile size must be at least 8 cells and, with its border, at most 255";
    }
    if (!std::isfinite(edgeMaxError) || edgeMaxError < 0.0f) {
        return "edge error must not be negative";
    }
    if (maxObstacles < 1 || maxObstacles > 4096) {
        return "obstacle capacity must lie between 1 and 4096";
    }
    return {};
}

}  // namespace engine

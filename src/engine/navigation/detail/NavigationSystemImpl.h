// Engine-internal: the state behind NavigationSystem.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/detail/AgentCrowd.h"
#include "engine/navigation/detail/NavMeshRuntime.h"
#include "engine/navigation/detail/NavMeshTileSet.h"

namespace engine {

struct NavigationSystem::Impl {
    // Stage meshes are a few hundred kilobytes; a handful covers every map of the game.
    static constexpr size_t kMaxCachedBakes = 8;

    std::map<uint64_t, std::shared_ptr<const navdetail::NavMeshTileSet>> cache;
    std::deque<uint64_t> cacheOrder;
    int bakes = 0;

    // The crowd refers to the runtime's mesh, so it is declared after it and goes first.
    std::unique_ptr<navdetail::NavMeshRuntime> runtime;
    std::unique_ptr<navdetail::AgentCrowd> crowd;
    uint64_t liveKey = 0;
    bool meshFromScene = false;

    // Enabled components, in the order they were enabled. Entries leave on OnDisable.
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
};

}  // namespace engine

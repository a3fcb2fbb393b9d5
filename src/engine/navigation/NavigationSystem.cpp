// Baking, the bake cache, scene activation and mesh queries of the navigation module.
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/detail/BuildGeometry.h"
#include "engine/navigation/detail/NavMeshBaker.h"
#include "engine/navigation/detail/NavigationSystemImpl.h"

namespace engine {

using navdetail::BuildGeometry;
using navdetail::NavMeshBaker;
using navdetail::NavMeshTileSet;

// Turns build sources into the live mesh and answers queries on it. Build validates settings,
// hashes the gathered geometry and takes tiles from the cache or the baker; Activate then swaps in
// a new runtime and crowd and moves the registered obstacles and agents over. BuildFromScene
// gathers sources and ends in Build. The shared state sits in impl, where runtime and crowd are
// replaced and reset together and liveKey identifies the tiles behind them.
NavigationSystem::NavigationSystem() : impl(std::make_unique<Impl>()) {}

NavigationSystem::~NavigationSystem() {
    // Components that outlive the module (context teardown) must not call back into it.
    DetachAll();
    for (NavMeshAgent* agent : impl->agents) {
        agent->registered = false;
    }
    for (NavMeshObstacle* obstacle : impl->obstacles) {
        obstacle->registered = false;
    }
}

bool NavigationSystem::Build(const std::vector<NavMeshBuildSource>& sources,
                             const NavMeshBuildSettings& settings) {
    // Marks the mesh as explicitly built, so a later scene without sources leaves it alone.
    // BuildFromScene sets the flag again after this returns.
    impl->meshFromScene = false;
    const std::string problem = settings.Validate();
    if (!problem.empty()) {
        Log::Error("Navigation mesh not built: " + problem);
        Clear();
        return false;
    }
    const BuildGeometry geometry = BuildGeometry::Gather(sources);
    if (geometry.empty()) {
        Log::Warning("Navigation mesh not built: the sources hold no triangles");
        Clear();
        return false;
    }
    const uint64_t key = geometry.Hash(settings);
    // Rebuilding what is already live skips Activate, so agents keep their crowd places and
    // destinations. The runtime test is needed because liveKey is 0 without a mesh, and 0 could
    // also be a hash.
    if (impl->runtime && impl->liveKey == key) {
        return true;
    }
    std::shared_ptr<const NavMeshTileSet> tiles;
    if (auto cached = impl->cache.find(key); cached != impl->cache.end()) {
        tiles = cached->second;
    } else {
        ++impl->bakes;
        tiles = NavMeshBaker::Bake(geometry, settings);
        if (!tiles) {
            Clear();
            return false;
        }
        // Tiles without layers are cached too, so repeating a build that yields no walkable
        // surface warns again but does not bake again. A failed bake returned above and is retried
        // next time.
        impl->cache.emplace(key, tiles);
        impl->cacheOrder.push_back(key);
        // Evicts in order of baking; a cache hit does not move its key back. The local tiles
        // pointer keeps this bake alive whatever is evicted.
        while (impl->cacheOrder.size() > Impl::kMaxCachedBakes) {
            impl->cache.erase(impl->cacheOrder.front());
            impl->cacheOrder.pop_front();
        }
    }
    if (tiles->layers.empty()) {
        Log::Warning("Navigation mesh not built: no surface is flat, wide and high enough to walk on");
        Clear();
        return false;
    }
    return Activate(key, std::move(tiles));
}

bool NavigationSystem::Activate(uint64_t key, std::shared_ptr<const NavMeshTileSet> tiles) {
    auto runtime = navdetail::NavMeshRuntime::Create(std::move(tiles));
    if (!runtime) {
        Clear();
        return false;
    }
    // The crowd is built on a reference to this runtime, and both must be valid before the old
    // pair is given up for the new one.
    auto crowd = std::make_unique<navdetail::AgentCrowd>(*runtime);
    if (!crowd->valid()) {
        Clear();
        return false;
    }
    // Agents leave through the old crowd, so this comes before the reset, and the old crowd goes
    // before the runtime it was built on.
    DetachAll();
    impl->crowd.reset();
    impl->runtime = std::move(runtime);
    impl->crowd = std::move(crowd);
    impl->liveKey = key;
    // Obstacles are cut and flushed before agents are placed, so that no agent is put on ground
    // that a cut is about to remove.
    for (NavMeshObstacle* obstacle : impl->obstacles) {
        CarveObstacle(*obstacle);
    }
    impl->runtime->Flush();
    for (NavMeshAgent* agent : impl->agents) {
        PlaceAgent(*agent);
    }
    return true;
}

bool NavigationSystem::BuildFromScene(const Scene& scene) {
    std::vector<NavMeshBuildSource> sources;
    const NavMeshSurface* surface = nullptr;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->IsBeingDestroyed()) {
            continue;
        }
        for (const NavMeshSource* source : object->GetComponents<NavMeshSource>()) {
            sources.push_back(source->Describe());
        }
        // The surface may sit on an object without a source; the first one in scene order is kept.
        if (surface == nullptr) {
            surface = object->GetComponent<NavMeshSurface>();
        }
    }
    const bool built = Build(sources, surface != nullptr ? surface->settings : NavMeshBuildSettings{});
    impl->meshFromScene = built;
    return built;
}

void NavigationSystem::OnSceneActivated(Scene& scene) {
    const bool hasSources =
        std::any_of(scene.objects().begin(), scene.objects().end(), [](const auto& object) {
            return object->activeInHierarchy() && object->template GetComponent<NavMeshSource>() != nullptr;
        });
    if (hasSources) {
        BuildFromScene(scene);
    } else if (impl->meshFromScene) {
        // The previous scene's mesh does not fit a scene that brought none.
        Clear();
    }
}

// Agents give their slots back to the crowd, but obstacles just forget their cut, since the
// callers drop the whole runtime next. The registered flags stay set, which lets Activate place
// the same components again.
void NavigationSystem::DetachAll() {
    for (NavMeshAgent* agent : impl->agents) {
        if (impl->crowd && agent->crowdIndex >= 0) {
            impl->crowd->Remove(agent->crowdIndex);
        }
        agent->crowdIndex = -1;
        agent->hasDestination = false;
        agent->arrived = false;
        agent->wroteTransform = false;
        agent->simulatedVelocity = Vector3::zero();
    }
    for (NavMeshObstacle* obstacle : impl->obstacles) {
        obstacle->carvedRef = 0;
    }
}

void NavigationSystem::Clear() {
    DetachAll();
    impl->crowd.reset();
    impl->runtime.reset();
    impl->liveKey = 0;
    impl->meshFromScene = false;
}

bool NavigationSystem::hasNavMesh() const {
    return impl->runtime != nullptr;
}

// The pointer is borrowed from the live mesh, so do not keep it across Build or Clear.
const NavMeshBuildSettings* NavigationSystem::settings() const {
    return impl->runtime ? &impl->runtime->settings() : nullptr;
}

int NavigationSystem::bakeCount() const {
    return impl->bakes;
}

int NavigationSystem::cachedMeshCount() const {
    return static_cast<int>(impl->cache.size());
}

// The live mesh and liveKey stay, so building the live geometry again still costs no bake.
void NavigationSystem::ClearCache() {
    impl->cache.clear();
    impl->cacheOrder.clear();
}

bool NavigationSystem::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance) {
    hit = {};
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (!impl->runtime || !(maxDistance > 0.0f)) {
        return false;
    }
    SyncObstacles();
    const navdetail::NearestPoint nearest =
        impl->runtime->FindNearest(point, {maxDistance, maxDistance, maxDistance});
    if (nearest.ref == 0) {
        return false;
    }
    const float distance = Vector3::Distance(point, nearest.position);
    // The search covers a box, whose corners lie beyond maxDistance. With maxDistance 2, a point
    // offset by (1.5, 0, 1.5) is inside the box but about 2.12 away, so it is rejected.
    if (distance > maxDistance) {
        return false;
    }
    hit = {nearest.position, distance, true};
    return true;
}

bool NavigationSystem::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    path = {};
    if (!impl->runtime) {
        return false;
    }
    SyncObstacles();
    // A partial path counts as success; check path.status to learn whether the target itself is
    // reached.
    return impl->runtime->FindPath(from, to, path) != NavMeshPathStatus::PathInvalid;
}

}  // namespace engine

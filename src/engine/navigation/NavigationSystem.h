// The navigation module: bakes and caches meshes, runs the crowd once a frame, carves obstacles.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class Scene;
namespace navdetail {
struct NavMeshTileSet;
}

// One mesh is live at a time. A scene with NavMeshSource components gets its mesh baked when it
// is activated (settings from its NavMeshSurface, if any); Build does the same for explicit
// geometry. Bakes are cached by a hash of geometry and settings, so loading the same stage again
// costs no voxel work. Agents move in Simulate: obstacle cuts first, then one crowd update for all
// agents, then transforms.
class NavigationSystem final : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Navigation; }

    NavigationSystem();
    ~NavigationSystem() override;

    // Makes the mesh of these sources live; false (and no mesh) when there is nothing walkable to
    // bake or the settings are invalid. Agents and obstacles move over to the new mesh; agents
    // lose their destinations.
    bool Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings = {});
    // Bakes from the active NavMeshSource components of the scene.
    bool BuildFromScene(const Scene& scene);
    void Clear();
    bool hasNavMesh() const;
    // Settings of the live mesh, or null.
    const NavMeshBuildSettings* settings() const;

    // How many bakes were actually run (cache misses) and how many are kept.
    int bakeCount() const;
    int cachedMeshCount() const;
    void ClearCache();

    // The mesh point nearest to point, no further than maxDistance from it.
    bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance);
    // The path an agent would take; false when neither end is near the mesh.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);

    void Simulate(float deltaTime) override;
    void OnSceneActivated(Scene& scene) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetAgentDestination(NavMeshAgent& agent, Vector3 target);
    void ResetAgentPath(NavMeshAgent& agent);
    bool WarpAgent(NavMeshAgent& agent, Vector3 position);
    float AgentRemainingDistance(const NavMeshAgent& agent);
    bool AgentRemainingDistanceBelow(const NavMeshAgent& agent, float distance);
    bool AgentPathPending(const NavMeshAgent& agent) const;
    NavMeshPathStatus AgentPathStatus(const NavMeshAgent& agent) const;

    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    bool Activate(uint64_t key, std::shared_ptr<const navdetail::NavMeshTileSet> tiles);
    // Takes every component off the live mesh, keeping them registered.
    void DetachAll();
    void PlaceAgent(NavMeshAgent& agent);
    void PrepareAgent(NavMeshAgent& agent);
    void FinishAgent(NavMeshAgent& agent, float deltaTime);
    void CarveObstacle(NavMeshObstacle& obstacle);
    void RecarveMovedObstacles();
    // Obstacle changes (enabled, disabled, moved, reshaped) into the live mesh.
    void SyncObstacles();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine

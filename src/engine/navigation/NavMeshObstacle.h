// A box or upright capsule that is cut out of the navigation mesh while it is enabled.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacleShape.h"

namespace engine {

// Agents plan their paths around the cut, so they walk round an obstacle instead of pushing
// against it. The cut is widened by the agent radius the mesh was baked for. Enabling cuts,
// disabling fills the hole again; both take effect before the crowd next moves. An obstacle that
// moves further than carvingMoveThreshold, turns, or changes shape is cut again.
class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacle() = default;
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    // In the object's local space and scaled with it. A capsule uses radius and height and stays
    // upright whatever the object's rotation; a box uses size and turns with the object's yaw.
    Vector3 center;
    Vector3 size = Vector3::one();
    float radius = 0.5f;
    float height = 2.0f;
    float carvingMoveThreshold = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    // What the current cut was made from, to notice when it no longer fits.
    struct Carved {
        NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
        Vector3 center;
        Vector3 size;
        float radius = 0.0f;
        float height = 0.0f;
        Vector3 position;
        float yaw = 0.0f;
        Vector3 scale;
    };

    unsigned int carvedRef = 0;
    bool registered = false;
    Carved carved;
};

}  // namespace engine

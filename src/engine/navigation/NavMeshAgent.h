// A game object that walks the navigation mesh as a member of the crowd.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavigationSystem;

// The settings below are read by the crowd at the start of every navigation step, so a change
// takes effect in the next frame. Enabling puts the agent on the mesh at its transform; disabling
// takes it out of the crowd and forgets its destination.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // Top speed (units per second), how fast it is reached and lost (units per second squared),
    // and turning speed (degrees per second) when the agent turns its transform.
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    // The agent brakes so as to come to rest this far (along the path) before its destination.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // Height of the transform above the surface the agent walks on (flying enemies).
    float baseOffset = 0.0f;
    // Brakes to a standstill and keeps the path; clearing it walks on.
    bool isStopped = false;
    // Off: the agent still moves, but its transform is left to the owner, which reads
    // nextPosition. On: the transform follows the agent, and moving the transform moves the agent.
    bool updatePosition = true;
    // Turns the transform about the vertical axis towards the direction of travel.
    bool updateRotation = true;

    // Plans a path at once. A target off the mesh is moved to the nearest point on it; a target
    // that cannot be reached gives a partial path to the closest reachable point. False when the
    // agent is not on a mesh or no walkable point lies near the target.
    bool SetDestination(Vector3 target);
    // The point the path leads to, after snapping to the mesh.
    Vector3 destination() const { return destinationPoint; }
    void ResetPath();
    // Moves the agent to the mesh point nearest to position without walking; keeps its destination.
    bool Warp(Vector3 position);

    // Distance along the path to its end; 0 without a path.
    float remainingDistance() const;
    // remainingDistance() < distance, cheaper for a long route.
    bool RemainingDistanceBelow(float distance) const;
    Vector3 velocity() const { return simulatedVelocity; }
    // Where the agent is: on the surface, raised by baseOffset.
    Vector3 nextPosition() const;
    bool hasPath() const { return hasDestination; }
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    bool isOnNavMesh() const { return crowdIndex >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    int crowdIndex = -1;
    bool registered = false;
    bool hasDestination = false;
    bool arrived = false;
    bool wroteTransform = false;
    Vector3 destinationPoint;
    Vector3 surfacePosition;
    Vector3 simulatedVelocity;
    Vector3 lastWrittenPosition;
};

}  // namespace engine

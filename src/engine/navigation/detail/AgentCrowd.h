// Engine-internal: the Detour crowd of one live mesh, with synchronous path planning per agent.
#pragma once

#include <DetourCrowd.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/detail/NavMeshRuntime.h"

namespace engine::navdetail {

struct AgentSteering {
    float radius = 0.5f;
    float height = 2.0f;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
    // Velocity sampling and separation; both off for the last steps to a stop (see the caller).
    bool keepApart = true;
};

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// Paths are planned at once when a goal is set, so an agent knows its route and remaining distance
// in the frame it is given a destination. The crowd then follows, re-plans when carving
// invalidates a route, and steers all agents together in one update.
class AgentCrowd {
public:
    static constexpr int kMaxAgents = 256;

    explicit AgentCrowd(NavMeshRuntime& runtime);
    bool valid() const { return crowd != nullptr; }

    // -1 when the crowd is full.
    int Add(const NearestPoint& place, const AgentSteering& steering);
    void Remove(int index);
    void SetSteering(int index, const AgentSteering& steering);
    // Moves the agent without walking; a goal it had is planned again from there.
    void Teleport(int index, const NearestPoint& place);

    // Sets the goal and plans the route to it (or to the reachable point closest to it); with hold
    // the agent keeps still on the new route until Resume.
    NavMeshPathStatus SetGoal(int index, const NearestPoint& goal, bool hold);
    void ClearGoal(int index);
    // Holding brakes to a standstill on the spot; the goal and its route are kept and followed
    // again on Resume.
    void Hold(int index);
    void Resume(int index);
    bool holding(int index) const { return slots[static_cast<size_t>(index)].holding; }
    bool hasGoal(int index) const { return slots[static_cast<size_t>(index)].hasGoal; }

    void Update(float deltaTime);

    Vector3 Position(int index) const;
    Vector3 Velocity(int index) const;
    bool PathPending(int index) const;
    NavMeshPathStatus Status(int index) const;
    // Length of the route still ahead, along its corners; 0 without a goal. Kept until the agent,
    // the crowd or the mesh changes, since the game and the bot ask every frame.
    float RemainingDistance(int index);
    // RemainingDistance(index) < distance, measuring only the route's first corners when they
    // already reach the distance.
    bool RemainingDistanceBelow(int index, float distance);
    // The distance to the route's end from the steering corners of the last update, when those
    // reach the end; false when the end is further than the corners look.
    bool NearGoalDistance(int index, float& distance) const;

private:
    struct Slot {
        bool hasGoal = false;
        bool holding = false;
        dtPolyRef goalRef = 0;
        Vector3 goal;
        bool remainingKnown = false;
        float remaining = 0;
        uint64_t remainingUpdate = 0;
        uint64_t remainingMesh = 0;
    };

    // The corners of an agent's route, at most maxCorners of them, summed from where it stands.
    struct CornerWalk {
        int count = 0;
        float length = 0.0f;
        Vector3 last;  // the last corner, or the agent's position without one
    };

    NavMeshPathStatus Plan(int index);
    float MeasureRemaining(int index);
    CornerWalk WalkCorners(dtCrowdAgent& ag, int maxCorners);
    void Forget(int index) { slots[static_cast<size_t>(index)].remainingKnown = false; }
    const dtCrowdAgent& agent(int index) const { return *crowd->getAgent(index); }

    NavMeshRuntime& runtime;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    std::vector<Slot> slots;
    uint64_t updates = 0;  // crowd updates so far
    std::vector<dtPolyRef> pathScratch;
    std::vector<float> cornerScratch;
    std::vector<unsigned char> flagScratch;
    std::vector<dtPolyRef> cornerPolyScratch;
};

}  // namespace engine::navdetail

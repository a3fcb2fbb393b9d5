// The navigation step: obstacle cuts, the crowd update, and agents read back into transforms.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/detail/NavigationSystemImpl.h"

namespace engine {
namespace {

using navdetail::AgentSteering;
using navdetail::NearestPoint;

// An agent is at rest once within this distance of where it should stop.
constexpr float kArrivalTolerance = 0.03f;
// An agent that has arrived walks again when pushed this much further than its stopping distance.
constexpr float kArrivalSlack = 0.1f;
// Braking plans with this share of the full deceleration, leaving the rest to absorb the lag of
// the velocity behind the request.
constexpr float kBrakingShare = 0.5f;
// Braking never asks for less than this, so an agent always closes the last centimetres.
constexpr float kMinBrakingSpeed = 0.1f;
// A followed transform moved by more than this since the agent wrote it was moved by its owner.
constexpr float kOwnerMoveSqr = 1e-6f;
// Below this speed the direction of travel is noise and the agent does not turn.
constexpr float kTurnSpeedSqr = 0.01f;
constexpr float kRecarveYawDegrees = 1.0f;
// Close to its stop an agent walks straight at it. Velocity sampling keeps agents a radius away
// from mesh edges, so a goal on an edge (a snapped destination, the end of a partial path) would
// be crept up to for seconds; separation pushes from neighbours up to twelve radii away, which
// near the goal, where the pull is weak, can hold an agent still short of it. Collisions are
// still resolved, so agents do not overlap.
constexpr float kFinalApproachRadii = 2.0f;

// Around the agent's feet (its transform lowered by baseOffset). The vertical reach includes the
// offset, so a flyer whose transform still stands on the ground (a spawn point) is placed too.
Vector3 PlacementHalfExtents(const NavMeshAgent& agent) {
    const float across = std::max(2.0f, agent.radius * 2.0f);
    return {across, std::max(2.0f, agent.height) + std::fabs(agent.baseOffset), across};
}

float YawOf(const Transform& transform) {
    return transform.eulerAngles().y;
}

float YawDifference(float a, float b) {
    float difference = std::fmod(std::fabs(a - b), 360.0f);
    return difference > 180.0f ? 360.0f - difference : difference;
}

}  // namespace

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (agent.registered) {
        return;
    }
    agent.registered = true;
    impl->agents.push_back(&agent);
    PlaceAgent(agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    if (!agent.registered) {
        return;
    }
    if (impl->crowd && agent.crowdIndex >= 0) {
        impl->crowd->Remove(agent.crowdIndex);
    }
    agent.crowdIndex = -1;
    agent.registered = false;
    agent.hasDestination = false;
    agent.arrived = false;
    agent.wroteTransform = false;
    agent.simulatedVelocity = Vector3::zero();
    std::erase(impl->agents, &agent);
}

void NavigationSystem::PlaceAgent(NavMeshAgent& agent) {
    agent.crowdIndex = -1;
    agent.wroteTransform = false;
    agent.simulatedVelocity = Vector3::zero();
    if (!impl->crowd) {
        return;
    }
    // Cuts made or filled this frame must be in the mesh the agent is placed on.
    SyncObstacles();
    const Vector3 feet = agent.transform().position() - Vector3::up() * agent.baseOffset;
    const NearestPoint place = impl->runtime->FindNearest(feet, PlacementHalfExtents(agent));
    if (place.ref == 0) {
        Log::Warning("NavMeshAgent of \"" + agent.gameObject().name() + "\" is not near the navigation mesh");
        return;
    }
    const AgentSteering steering{agent.radius, agent.height, std::max(0.0f, agent.speed),
                                 std::max(0.0f, agent.acceleration)};
    agent.crowdIndex = impl->crowd->Add(place, steering);
    agent.surfacePosition = place.position;
}

bool NavigationSystem::SetAgentDestination(NavMeshAgent& agent, Vector3 target) {
    if (!impl->crowd || agent.crowdIndex < 0) {
        Log::Warning("SetDestination on \"" + agent.gameObject().name() +
                     "\", which is not on a navigation mesh");
        return false;
    }
    SyncObstacles();
    const NearestPoint goal = impl->runtime->Snap(target, PlacementHalfExtents(agent));
    if (goal.ref == 0) {
        return false;
    }
    const NavMeshPathStatus status = impl->crowd->SetGoal(agent.crowdIndex, goal, agent.isStopped);
    if (status == NavMeshPathStatus::PathInvalid) {
        ResetAgentPath(agent);
        return false;
    }
    agent.hasDestination = true;
    agent.arrived = false;
    agent.destinationPoint = goal.position;
    return true;
}

void NavigationSystem::ResetAgentPath(NavMeshAgent& agent) {
    if (impl->crowd && agent.crowdIndex >= 0) {
        impl->crowd->ClearGoal(agent.crowdIndex);
    }
    agent.hasDestination = false;
    agent.arrived = false;
}

bool NavigationSystem::WarpAgent(NavMeshAgent& agent, Vector3 position) {
    if (!impl->crowd) {
        return false;
    }
    SyncObstacles();
    const NearestPoint place =
        impl->runtime->FindNearest(position - Vector3::up() * agent.baseOffset, PlacementHalfExtents(agent));
    if (place.ref == 0) {
        return false;
    }
    if (agent.crowdIndex < 0) {
        const AgentSteering steering{agent.radius, agent.height, std::max(0.0f, agent.speed),
                                     std::max(0.0f, agent.acceleration)};
        agent.crowdIndex = impl->crowd->Add(place, steering);
        if (agent.crowdIndex < 0) {
            return false;
        }
    } else {
        impl->crowd->Teleport(agent.crowdIndex, place);
    }
    agent.surfacePosition = place.position;
    agent.simulatedVelocity = Vector3::zero();
    agent.arrived = false;
    if (agent.updatePosition) {
        agent.transform().SetPosition(agent.nextPosition());
        agent.lastWrittenPosition = agent.transform().position();
        agent.wroteTransform = true;
    }
    return true;
}

float NavigationSystem::AgentRemainingDistance(const NavMeshAgent& agent) {
    if (!impl->crowd || agent.crowdIndex < 0 || !agent.hasDestination) {
        return 0.0f;
    }
    return impl->crowd->RemainingDistance(agent.crowdIndex);
}

bool NavigationSystem::AgentRemainingDistanceBelow(const NavMeshAgent& agent, float distance) {
    if (!impl->crowd || agent.crowdIndex < 0 || !agent.hasDestination) {
        return 0.0f < distance;
    }
    return impl->crowd->RemainingDistanceBelow(agent.crowdIndex, distance);
}

bool NavigationSystem::AgentPathPending(const NavMeshAgent& agent) const {
    return impl->crowd && agent.crowdIndex >= 0 && agent.hasDestination &&
           impl->crowd->PathPending(agent.crowdIndex);
}

NavMeshPathStatus NavigationSystem::AgentPathStatus(const NavMeshAgent& agent) const {
    if (!impl->crowd || agent.crowdIndex < 0 || !agent.hasDestination) {
        return NavMeshPathStatus::PathInvalid;
    }
    return impl->crowd->Status(agent.crowdIndex);
}

void NavigationSystem::Simulate(float deltaTime) {
    if (!impl->crowd) {
        return;
    }
    SyncObstacles();
    for (NavMeshAgent* agent : impl->agents) {
        if (agent->crowdIndex >= 0) {
            PrepareAgent(*agent);
        }
    }
    // A paused game (time scale 0) keeps every agent where it is.
    if (deltaTime > 0.0f) {
        impl->crowd->Update(deltaTime);
    }
    for (NavMeshAgent* agent : impl->agents) {
        if (agent->crowdIndex >= 0) {
            FinishAgent(*agent, deltaTime);
        }
    }
}

void NavigationSystem::PrepareAgent(NavMeshAgent& agent) {
    navdetail::AgentCrowd& crowd = *impl->crowd;
    const int index = agent.crowdIndex;
    if (agent.updatePosition && agent.wroteTransform &&
        (agent.transform().position() - agent.lastWrittenPosition).sqrMagnitude() > kOwnerMoveSqr) {
        const NearestPoint place = impl->runtime->FindNearest(
            agent.transform().position() - Vector3::up() * agent.baseOffset, PlacementHalfExtents(agent));
        if (place.ref != 0) {
            crowd.Teleport(index, place);
            agent.surfacePosition = place.position;
        }
    }

    const float acceleration = std::max(0.0f, agent.acceleration);
    float maxSpeed = std::max(0.0f, agent.speed);
    bool finalApproach = false;
    if (agent.hasDestination) {
        if (agent.isStopped) {
            crowd.Hold(index);
        } else {
            float toGoal = 0.0f;
            if (agent.arrived && (!crowd.NearGoalDistance(index, toGoal) ||
                                  toGoal > agent.stoppingDistance + kArrivalTolerance + kArrivalSlack)) {
                agent.arrived = false;
            }
            if (!agent.arrived && crowd.holding(index)) {
                crowd.Resume(index);
            }
            if (!agent.arrived && crowd.NearGoalDistance(index, toGoal)) {
                const float ahead = toGoal - agent.stoppingDistance;
                if (ahead <= kArrivalTolerance) {
                    agent.arrived = true;
                    crowd.Hold(index);
                } else {
                    // The speed from which braking at constant deceleration ends at the stop.
                    const float braking = std::sqrt(2.0f * kBrakingShare * acceleration * ahead);
                    maxSpeed = std::min(maxSpeed, std::max(kMinBrakingSpeed, braking));
                    finalApproach = ahead < agent.radius * kFinalApproachRadii;
                }
            }
        }
    }
    crowd.SetSteering(index, {agent.radius, agent.height, maxSpeed, acceleration, !finalApproach});
}

void NavigationSystem::FinishAgent(NavMeshAgent& agent, float deltaTime) {
    const navdetail::AgentCrowd& crowd = *impl->crowd;
    agent.surfacePosition = crowd.Position(agent.crowdIndex);
    agent.simulatedVelocity = crowd.Velocity(agent.crowdIndex);
    Transform& transform = agent.transform();
    if (agent.updatePosition) {
        transform.SetPosition(agent.nextPosition());
        agent.lastWrittenPosition = transform.position();
        agent.wroteTransform = true;
    } else {
        agent.wroteTransform = false;
    }
    const Vector3 heading{agent.simulatedVelocity.x, 0.0f, agent.simulatedVelocity.z};
    if (agent.updateRotation && deltaTime > 0.0f && heading.sqrMagnitude() > kTurnSpeedSqr) {
        const Quaternion facing = Quaternion::LookRotation(heading);
        transform.SetRotation(
            Quaternion::RotateTowards(transform.rotation(), facing, agent.angularSpeed * deltaTime));
    }
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (obstacle.registered) {
        return;
    }
    obstacle.registered = true;
    impl->obstacles.push_back(&obstacle);
    CarveObstacle(obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    if (!obstacle.registered) {
        return;
    }
    if (impl->runtime) {
        impl->runtime->RemoveObstacle(obstacle.carvedRef);
    }
    obstacle.carvedRef = 0;
    obstacle.registered = false;
    std::erase(impl->obstacles, &obstacle);
}

void NavigationSystem::CarveObstacle(NavMeshObstacle& obstacle) {
    const Transform& transform = obstacle.transform();
    obstacle.carved = {obstacle.shape,  obstacle.center,      obstacle.size,    obstacle.radius,
                       obstacle.height, transform.position(), YawOf(transform), transform.lossyScale()};
    if (!impl->runtime) {
        return;
    }
    const Vector3 scale{std::fabs(obstacle.carved.scale.x), std::fabs(obstacle.carved.scale.y),
                        std::fabs(obstacle.carved.scale.z)};
    const Vector3 center = transform.TransformPoint(obstacle.center);
    if (obstacle.shape == NavMeshObstacleShape::Capsule) {
        const float radius = std::fabs(obstacle.radius) * std::max(scale.x, scale.z);
        const float height = std::fabs(obstacle.height) * scale.y;
        obstacle.carvedRef =
            impl->runtime->AddCylinder(center - Vector3::up() * (height * 0.5f), radius, height);
    } else {
        const Vector3 half = Vector3::Scale(obstacle.size, scale) * 0.5f;
        obstacle.carvedRef = impl->runtime->AddBox(
            center, {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}, obstacle.carved.yaw);
    }
}

void NavigationSystem::SyncObstacles() {
    if (!impl->runtime) {
        return;
    }
    RecarveMovedObstacles();
    impl->runtime->Flush();
}

void NavigationSystem::RecarveMovedObstacles() {
    for (NavMeshObstacle* obstacle : impl->obstacles) {
        const Transform& transform = obstacle->transform();
        const NavMeshObstacle::Carved& carved = obstacle->carved;
        const float threshold = std::max(0.0f, obstacle->carvingMoveThreshold);
        const bool moved = (transform.position() - carved.position).sqrMagnitude() > threshold * threshold;
        const bool turned = obstacle->shape == NavMeshObstacleShape::Box &&
                            YawDifference(YawOf(transform), carved.yaw) > kRecarveYawDegrees;
        const bool resized = (transform.lossyScale() - carved.scale).sqrMagnitude() > 1e-6f;
        const bool reshaped = obstacle->shape != carved.shape || obstacle->center != carved.center ||
                              obstacle->size != carved.size || obstacle->radius != carved.radius ||
                              obstacle->height != carved.height;
        if (moved || turned || resized || reshaped) {
            impl->runtime->RemoveObstacle(obstacle->carvedRef);
            obstacle->carvedRef = 0;
            CarveObstacle(*obstacle);
        }
    }
}

}  // namespace engine

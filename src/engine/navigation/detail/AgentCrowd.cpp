// Drives the Detour crowd: placement, planned goals, holding, and reading agents back.
#include "engine/navigation/detail/AgentCrowd.h"

#include <DetourCommon.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::navdetail {
namespace {

// Largest agent the crowd's neighbour grid is tuned for; larger ones still work, a bit slower.
constexpr float kMaxAgentRadius = 2.0f;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 128;
// Corners summed before a below-distance question falls back to the whole route.
constexpr int kPrefixCorners = 4;
constexpr float kSameGoal = 0.01f;

void ToArray(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* v) {
    return {v[0], v[1], v[2]};
}

// A held agent keeps its route and target, so the crowd goes on tracking both, but it is asked for
// no speed; braking then follows from the acceleration limit. Standing still needs no avoidance.
void HoldParams(dtCrowdAgentParams& params) {
    params.maxSpeed = 0.0f;
    params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
}

dtCrowdAgentParams MakeParams(const AgentSteering& steering) {
    dtCrowdAgentParams params{};
    params.radius = steering.radius;
    params.height = steering.height;
    params.maxAcceleration = steering.maxAcceleration;
    params.maxSpeed = steering.maxSpeed;
    // Ranges in agent radii as Detour's own tuning has them: neighbours within twelve radii are
    // avoided, corridors are shortened by sight up to thirty radii ahead.
    params.collisionQueryRange = steering.radius * 12.0f;
    params.pathOptimizationRange = steering.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (steering.keepApart) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

}  // namespace

AgentCrowd::AgentCrowd(NavMeshRuntime& runtime)
    : runtime(runtime),
      slots(kMaxAgents),
      pathScratch(kMaxPathPolys),
      cornerScratch(kMaxCorners * 3),
      flagScratch(kMaxCorners),
      cornerPolyScratch(kMaxCorners) {
    crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(kMaxAgents, kMaxAgentRadius, &runtime.navMesh())) {
        Log::Error("Navigation: the agent crowd could not be made");
        crowd.reset();
        return;
    }
    // Adaptive sampling with five directions, two rings and two refinements: the middle of
    // Detour's quality range, enough for a horde that converges on one post.
    dtObstacleAvoidanceParams avoidance;
    std::memcpy(&avoidance, crowd->getObstacleAvoidanceParams(0), sizeof(avoidance));
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    dtQueryFilter* filter = crowd->getEditableFilter(0);
    *filter = runtime.filter();
}

int AgentCrowd::Add(const NearestPoint& place, const AgentSteering& steering) {
    float position[3];
    ToArray(place.position, position);
    const dtCrowdAgentParams params = MakeParams(steering);
    const int index = crowd->addAgent(position, &params);
    if (index < 0) {
        Log::Error("Navigation: more than " + std::to_string(kMaxAgents) + " agents at once");
        return -1;
    }
    slots[static_cast<size_t>(index)] = Slot{};
    return index;
}

void AgentCrowd::Remove(int index) {
    crowd->removeAgent(index);
    slots[static_cast<size_t>(index)] = Slot{};
}

void AgentCrowd::SetSteering(int index, const AgentSteering& steering) {
    Forget(index);
    dtCrowdAgentParams params = MakeParams(steering);
    if (slots[static_cast<size_t>(index)].holding) {
        HoldParams(params);
    }
    crowd->updateAgentParameters(index, &params);
}

void AgentCrowd::Teleport(int index, const NearestPoint& place) {
    Forget(index);
    dtCrowdAgent& ag = *crowd->getEditableAgent(index);
    float position[3];
    ToArray(place.position, position);
    ag.corridor.reset(place.ref, position);
    ag.boundary.reset();
    ag.partial = false;
    dtVcopy(ag.npos, position);
    dtVset(ag.vel, 0, 0, 0);
    dtVset(ag.dvel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    ag.desiredSpeed = 0;
    ag.nneis = 0;
    ag.ncorners = 0;
    ag.topologyOptTime = 0;
    ag.state = DT_CROWDAGENT_STATE_WALKING;
    if (slots[static_cast<size_t>(index)].hasGoal) {
        Plan(index);
    }
}

NavMeshPathStatus AgentCrowd::SetGoal(int index, const NearestPoint& goal, bool hold) {
    Slot& slot = slots[static_cast<size_t>(index)];
    slot.remainingKnown = false;
    slot.hasGoal = true;
    slot.goalRef = goal.ref;
    slot.goal = goal.position;
    slot.holding = false;
    const NavMeshPathStatus status = Plan(index);
    if (hold) {
        Hold(index);
    }
    return status;
}

void AgentCrowd::ClearGoal(int index) {
    Slot& slot = slots[static_cast<size_t>(index)];
    slot.remainingKnown = false;
    slot.hasGoal = false;
    slot.holding = false;
    crowd->resetMoveTarget(index);
    dtCrowdAgent& ag = *crowd->getEditableAgent(index);
    ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
}

void AgentCrowd::Hold(int index) {
    Forget(index);
    slots[static_cast<size_t>(index)].holding = true;
    HoldParams(crowd->getEditableAgent(index)->params);
}

void AgentCrowd::Resume(int index) {
    Forget(index);
    slots[static_cast<size_t>(index)].holding = false;
}

NavMeshPathStatus AgentCrowd::Plan(int index) {
    Slot& slot = slots[static_cast<size_t>(index)];
    slot.remainingKnown = false;
    dtCrowdAgent& ag = *crowd->getEditableAgent(index);
    dtNavMeshQuery& query = runtime.query();
    const dtQueryFilter& filter = runtime.filter();
    const Vector3 searchBox{2.0f, ag.params.height, 2.0f};

    dtPolyRef startRef = ag.corridor.getFirstPoly();
    float start[3];
    dtVcopy(start, ag.npos);
    if (!query.isValidPolyRef(startRef, &filter)) {
        const NearestPoint nearest = runtime.FindNearest(FromArray(ag.npos), searchBox);
        startRef = nearest.ref;
        ToArray(nearest.position, start);
    }
    // Carving may have removed the polygon the goal was on; the goal moves to the nearest edge.
    if (!query.isValidPolyRef(slot.goalRef, &filter)) {
        const NearestPoint goal = runtime.Snap(slot.goal, searchBox);
        slot.goalRef = goal.ref;
        if (goal.ref != 0) {
            slot.goal = goal.position;
        }
    }
    int pathCount = 0;
    float goal[3];
    ToArray(slot.goal, goal);
    if (startRef == 0 || slot.goalRef == 0 ||
        dtStatusFailed(query.findPath(startRef, slot.goalRef, start, goal, &filter, pathScratch.data(),
                                      &pathCount, kMaxPathPolys)) ||
        pathCount == 0) {
        // Nowhere to go: stand still, and let a later goal or carve try again.
        const float still[3] = {0, 0, 0};
        crowd->requestMoveVelocity(index, still);
        return NavMeshPathStatus::PathInvalid;
    }
    const dtPolyRef last = pathScratch[static_cast<size_t>(pathCount - 1)];
    float corridorEnd[3];
    dtVcopy(corridorEnd, goal);
    if (last != slot.goalRef) {
        query.closestPointOnPoly(last, goal, corridorEnd, nullptr);
    }
    ag.corridor.setCorridor(corridorEnd, pathScratch.data(), pathCount);
    ag.boundary.reset();
    ag.partial = last != slot.goalRef;
    // Steering corners as the crowd's next update would find them, so that arrival checks made
    // before that update see the new route and not the old one.
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                          DT_CROWDAGENT_MAX_CORNERS, &query, &filter);
    // What dtCrowd records when one of its own path requests completes; the crowd keeps the true
    // goal so that its periodic re-planning can still reach it if carving opens a way.
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
    ag.targetRef = slot.goalRef;
    dtVcopy(ag.targetPos, goal);
    ag.targetPathqRef = DT_PATHQ_INVALID;
    ag.targetReplan = false;
    ag.targetReplanTime = 0;
    return ag.partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

void AgentCrowd::Update(float deltaTime) {
    ++updates;
    crowd->update(deltaTime, nullptr);
}

Vector3 AgentCrowd::Position(int index) const {
    return FromArray(agent(index).npos);
}

Vector3 AgentCrowd::Velocity(int index) const {
    return FromArray(agent(index).vel);
}

bool AgentCrowd::PathPending(int index) const {
    const unsigned char state = agent(index).targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPathStatus AgentCrowd::Status(int index) const {
    const Slot& slot = slots[static_cast<size_t>(index)];
    const dtCrowdAgent& ag = agent(index);
    if (!slot.hasGoal || ag.corridor.getPathCount() == 0 || ag.targetState == DT_CROWDAGENT_TARGET_NONE ||
        ag.targetState == DT_CROWDAGENT_TARGET_FAILED || ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        return NavMeshPathStatus::PathInvalid;
    }
    // Judged by position: a re-plan after carving may have moved the goal onto a rebuilt polygon
    // whose reference differs from the one the goal was set with.
    return Vector3::Distance(FromArray(ag.corridor.getTarget()), FromArray(ag.targetPos)) <= kSameGoal
               ? NavMeshPathStatus::PathComplete
               : NavMeshPathStatus::PathPartial;
}

float AgentCrowd::RemainingDistance(int index) {
    Slot& slot = slots[static_cast<size_t>(index)];
    if (slot.remainingKnown && slot.remainingUpdate == updates && slot.remainingMesh == runtime.revision()) {
        return slot.remaining;
    }
    // Measuring may plan the route again, which forgets the answer; it is kept only afterwards.
    const float remaining = MeasureRemaining(index);
    slot.remaining = remaining;
    slot.remainingUpdate = updates;
    slot.remainingMesh = runtime.revision();
    slot.remainingKnown = true;
    return remaining;
}

bool AgentCrowd::RemainingDistanceBelow(int index, float distance) {
    const Slot& slot = slots[static_cast<size_t>(index)];
    if (slot.remainingKnown && slot.remainingUpdate == updates && slot.remainingMesh == runtime.revision()) {
        return slot.remaining < distance;
    }
    // A truncated corner query returns a prefix of the full one, and the whole length is that
    // prefix's sum plus non-negative terms (the same additions in the same order), so a prefix
    // that already reaches the distance answers exactly. A corridor that needs planning again
    // takes the full measure, which plans it at the same moment as before.
    dtCrowdAgent& ag = *crowd->getEditableAgent(index);
    dtNavMeshQuery& query = runtime.query();
    const dtQueryFilter& filter = runtime.filter();
    if (slot.hasGoal && ag.corridor.getPathCount() > 0 &&
        ag.corridor.isValid(ag.corridor.getPathCount(), &query, &filter)) {
        const CornerWalk prefix = WalkCorners(ag, kPrefixCorners);
        if (prefix.count > 0 && prefix.length >= distance) {
            return false;
        }
    }
    return RemainingDistance(index) < distance;
}

float AgentCrowd::MeasureRemaining(int index) {
    const Slot& slot = slots[static_cast<size_t>(index)];
    if (!slot.hasGoal) {
        return 0.0f;
    }
    dtCrowdAgent& ag = *crowd->getEditableAgent(index);
    dtNavMeshQuery& query = runtime.query();
    const dtQueryFilter& filter = runtime.filter();
    // A carve may have cut the route; measure a fresh one instead of a stale corridor.
    if (ag.corridor.getPathCount() == 0 ||
        !ag.corridor.isValid(ag.corridor.getPathCount(), &query, &filter)) {
        if (Plan(index) == NavMeshPathStatus::PathInvalid) {
            return Vector3::Distance(FromArray(ag.npos), slot.goal);
        }
    }
    CornerWalk walk = WalkCorners(ag, kMaxCorners);
    if (walk.count == 0 || (flagScratch[static_cast<size_t>(walk.count - 1)] & DT_STRAIGHTPATH_END) == 0) {
        walk.length += Vector3::Distance(walk.last, FromArray(ag.corridor.getTarget()));
    }
    return walk.length;
}

AgentCrowd::CornerWalk AgentCrowd::WalkCorners(dtCrowdAgent& ag, int maxCorners) {
    CornerWalk walk;
    walk.count = ag.corridor.findCorners(cornerScratch.data(), flagScratch.data(), cornerPolyScratch.data(),
                                         maxCorners, &runtime.query(), &runtime.filter());
    walk.last = FromArray(ag.npos);
    for (int i = 0; i < walk.count; ++i) {
        const Vector3 corner = FromArray(&cornerScratch[static_cast<size_t>(i) * 3]);
        walk.length += Vector3::Distance(walk.last, corner);
        walk.last = corner;
    }
    return walk;
}

bool AgentCrowd::NearGoalDistance(int index, float& distance) const {
    const dtCrowdAgent& ag = agent(index);
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return false;
    }
    if (ag.ncorners == 0) {
        // Every corner was pruned as already reached: the agent stands at the route's end.
        distance = Vector3::Distance(FromArray(ag.npos), FromArray(ag.corridor.getTarget()));
        return true;
    }
    if ((ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        return false;
    }
    Vector3 previous = FromArray(ag.npos);
    distance = 0.0f;
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vector3 corner = FromArray(&ag.cornerVerts[i * 3]);
        distance += Vector3::Distance(previous, corner);
        previous = corner;
    }
    return true;
}

}  // namespace engine::navdetail

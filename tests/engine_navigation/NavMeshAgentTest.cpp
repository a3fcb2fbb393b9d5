// Agents: walking to destinations, snapping, unreachable goals, stopping, owner-driven movement.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "NavTestWorld.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace navtest;

namespace {

// Bakes small grounds, puts agents on them and checks where they stand after a run of simulated
// frames. A test usually builds the mesh, makes its agents, sets destinations and then steps time
// with Run or RunUntil; the latter takes a condition, a time limit and an optional callback for
// each frame, and a positive result is read as the condition having been met. Planning shows at
// once, so path state is checked straight after SetDestination, while walking needs frames. A
// destination is refused while the agent is disabled or no mesh exists, so the order of build,
// enable and SetDestination matters.
class NavMeshAgentTest : public NavWorld {};

TEST_F(NavMeshAgentTest, TwentyAgentsWalkRoundAnObstacleToTheirGoalsAndStopAtTheStoppingDistance) {
    ASSERT_TRUE(navigation.Build(Ground(40)));
    // A 6 x 6 block in the middle; every straight line from start to goal crosses it or passes
    // close by, and the crossing goals make the agents meet behind it.
    MakeBoxObstacle("Block", {0, 1, 0}, {6, 2, 6});
    constexpr int kAgents = 20;
    constexpr float kStop = 0.5f;
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> goals;
    for (int i = 0; i < kAgents; ++i) {
        // Lanes run from z = -5.7 for agent 0 to z = 5.7 for agent 19. The goal is at -2 times the
        // lane, so agent 0 heads for z = 11.4 and agent 19 for z = -11.4, and their routes have to
        // cross.
        const float lane = -5.7f + 0.6f * static_cast<float>(i);
        NavMeshAgent* agent = MakeAgent("Zombie" + std::to_string(i), {-12.0f - 1.2f * (i % 2), 0, lane});
        agent->stoppingDistance = kStop;
        agents.push_back(agent);
        // Two staggered columns, so that no agent's stop is in the way of a neighbour's.
        goals.push_back({12.0f + 2.0f * static_cast<float>(i % 2), 0, -lane * 2.0f});
    }
    // Destinations are set in a second pass, once all twenty agents exist, so they set off
    // together.
    for (int i = 0; i < kAgents; ++i) {
        ASSERT_TRUE(agents[static_cast<size_t>(i)]->SetDestination(goals[static_cast<size_t>(i)]));
    }

    std::vector<float> lastRemaining(kAgents);
    for (int i = 0; i < kAgents; ++i) {
        lastRemaining[static_cast<size_t>(i)] = agents[static_cast<size_t>(i)]->remainingDistance();
        // Start and goal are at least 24 apart in x alone (-12 to 12), so anything under 20 would
        // mean the length is not yet that of the planned path. No frame has run at this point.
        EXPECT_GT(lastRemaining[static_cast<size_t>(i)], 20.0f);
    }
    int frame = 0;
    bool enteredBlock = false;
    bool remainingGrew = false;
    auto allArrived = [&] {
        for (NavMeshAgent* agent : agents) {
            // Both parts are needed: an agent gliding past its goal is near but still moving, and
            // one held up in the crowd is slow but still far away.
            if (agent->remainingDistance() > kStop + 0.1f || agent->velocity().magnitude() > 0.05f) {
                return false;
            }
        }
        return true;
    };
    const float took = RunUntil(allArrived, 40.0f, [&] {
        ++frame;
        for (int i = 0; i < kAgents; ++i) {
            const Vector3 p = agents[static_cast<size_t>(i)]->transform().position();
            // Tests the bare block, 3 to each side of the centre, without the margin for the agent
            // radius. The flag is kept from frame to frame, so a single frame inside is enough to
            // fail.
            enteredBlock = enteredBlock || (std::fabs(p.x) < 3.0f && std::fabs(p.z) < 3.0f);
            if (frame % 30 == 0) {
                // Checked twice a second: crowding may hold an agent back, never send it away.
                const float remaining = agents[static_cast<size_t>(i)]->remainingDistance();
                // The slack of 0.5 allows for small detours around neighbours. Each reading is
                // compared with the one 30 frames earlier, not with the smallest so far.
                remainingGrew = remainingGrew || remaining > lastRemaining[static_cast<size_t>(i)] + 0.5f;
                lastRemaining[static_cast<size_t>(i)] = remaining;
            }
        }
    });
    EXPECT_GT(took, 0.0f) << "not every agent arrived";
    EXPECT_FALSE(enteredBlock);
    EXPECT_FALSE(remainingGrew);
    for (int i = 0; i < kAgents; ++i) {
        SCOPED_TRACE(i);
        const NavMeshAgent& agent = *agents[static_cast<size_t>(i)];
        EXPECT_LE(agent.remainingDistance(), kStop + 0.1f);
        // Braked to the stopping distance, not run past it into the goal.
        EXPECT_GE(Flat(agent.transform().position(), goals[static_cast<size_t>(i)]), kStop - 0.25f);
        EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    }
}

TEST_F(NavMeshAgentTest, RemainingDistanceIsThePathLengthFromTheMomentTheDestinationIsSet) {
    auto sources = Ground(30);
    // The box covers x -1 to 1 and z -6 to 6 and is marked as not walkable, so the way from x = -6
    // to x = 6 has to go round one of its ends.
    sources.push_back(At(BoxMesh({2, 2, 12}), {0, 1, 0}, 0, false));
    ASSERT_TRUE(navigation.Build(sources));
    NavMeshAgent* agent = MakeAgent("A", {-6, 0, 0});
    // Without a path the remaining distance is 0, the same as on arrival, so callers need hasPath
    // to tell the two apart.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->hasPath());

    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    NavMeshPath path;
    // The same query made directly on the navigation system gives the reference length for the
    // agent's own path.
    ASSERT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), path.Length(), 0.05f);
    // The straight line measures 12. A result above 13 shows that the detour is counted and not
    // the distance as the crow flies.
    EXPECT_GT(agent->remainingDistance(), 12.0f + 1.0f);

    const float before = agent->remainingDistance();
    Run(1.0f);
    // Speeding up at 8 to a speed of 3.5 covers about 2.7 in the first second, so 1.5 leaves room
    // for steering.
    EXPECT_LT(agent->remainingDistance(), before - 1.5f);
    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 15.0f), 0.0f);
    EXPECT_LT(Flat(agent->transform().position(), {6, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, RemainingDistanceBelowAnswersAsTheWholeRouteDoesAlongAWindingRoute) {
    // Four walls open at alternate ends: the route winds through more corners than the below test
    // sums before it falls back to the whole route.
    auto sources = Ground(40);
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? 4.0f : -4.0f;
        sources.push_back(At(BoxMesh({1, 2, 28}), {-7.5f + 5.0f * static_cast<float>(i), 1, side}, 0, false));
    }
    ASSERT_TRUE(navigation.Build(sources));
    NavMeshAgent* agent = MakeAgent("A", {-15, 0, 0});
    ASSERT_TRUE(agent->SetDestination({15, 0, 0}));
    EXPECT_GT(agent->remainingDistance(), 50.0f);

    // Fractions of the last frame's length, so that both the prefix's answer and the fallback's
    // are asked, and near the route's end the threshold falls on and around the length itself.
    const float fractions[] = {0.05f, 0.2f, 0.5f, 0.9f, 0.99f, 1.0f, 1.01f, 2.0f};
    float last = agent->remainingDistance();
    int asked = 0;
    RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 40.0f,
             [&] {
                 const float threshold = last * fractions[asked % std::size(fractions)];
                 // Asked first in the frame, before the whole length is measured and kept.
                 const bool below = agent->RemainingDistanceBelow(threshold);
                 last = agent->remainingDistance();
                 EXPECT_EQ(below, last < threshold)
                     << "frame " << asked << ", threshold " << threshold << ", length " << last;
                 ++asked;
             });
    EXPECT_GT(asked, 100);
    EXPECT_LT(last, 0.06f);
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshSnapsToTheNearestPointOnIt) {
    ASSERT_TRUE(navigation.Build(Ground(20)));
    struct Case {
        const char* name;
        Vector3 target;
        Vector3 expected;
    };
    // The ground ends at 10, but the mesh stops between 9.0 and 9.5 because its border is eroded
    // by the agent radius. The expected 9.3 with a tolerance of 0.35 covers that range.
    const Case cases[] = {
        {"above the ground", {4, 3, 4}, {4, 0, 4}},
        {"high above the ground", {-4, 12, 2}, {-4, 0, 2}},
        {"beyond the edge", {18, 0, 3}, {9.3f, 0, 3}},
        {"beyond a corner and below", {-15, -2, -15}, {-9.3f, 0, -9.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent* agent = MakeAgent(c.name, {0, 0, 0});
        ASSERT_TRUE(agent->SetDestination(c.target));
        // The destination reads back as the snapped point, not as the target that was passed in.
        EXPECT_LT(Vector3::Distance(agent->destination(), c.expected), 0.35f);
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
        ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 10.0f), 0.0f);
        EXPECT_LT(Vector3::Distance(agent->transform().position(), agent->destination()), 0.1f);
        // The next case starts at the same origin, so this agent is taken out of play first.
        agent->gameObject().SetActive(false);
    }
    NavMeshAgent* agent = MakeAgent("Far", {0, 0, 0});
    // Snapping has a limited reach: targets 12 above the ground or about 9 beyond the edge were
    // accepted, 500 is not. The refusal leaves the agent without a path.
    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, UnreachableIslandLeadsToTheClosestReachablePoint) {
    // Main ground spans x -10..10; the island x 16..22 is not connected to it.
    ASSERT_TRUE(navigation.Build({At(PlaneMesh(20, 20), {0, 0, 0}), At(PlaneMesh(6, 6), {19, 0, 0})}));
    NavMeshHit onIsland;
    // Proves that the island has a mesh of its own, so the partial path below comes from the gap
    // and not from a target with nothing under it.
    ASSERT_TRUE(navigation.SamplePosition({19, 0, 0}, onIsland, 0.5f));

    NavMeshAgent* agent = MakeAgent("A", {-5, 0, 2});
    // An unreachable goal still counts as success; only pathStatus tells that the path stops
    // short.
    ASSERT_TRUE(agent->SetDestination({19, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The destination stays the requested point; the path ends short of it.
    EXPECT_LT(Vector3::Distance(agent->destination(), {19, 0, 0}), 0.3f);
    // From x = -5 the reachable edge is about 14.5 away and the goal itself 24, so the distance is
    // measured to the end of the partial path.
    EXPECT_LT(agent->remainingDistance(), 16.0f);

    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 15.0f), 0.0f);
    // Two more seconds show that the agent rests at the edge and does not creep on or turn back.
    Run(2.0f);
    const Vector3 end = agent->transform().position();
    EXPECT_GT(end.x, 9.0f);
    EXPECT_LE(end.x, 9.6f);
    EXPECT_LT(std::fabs(end.z), 1.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent->velocity().magnitude(), 0.05f);

    // An agent on the island itself can walk there.
    NavMeshAgent* islander = MakeAgent("B", {17.5f, 0, 1});
    ASSERT_TRUE(islander->SetDestination({20, 0, -1}));
    EXPECT_EQ(islander->pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshAgentTest, WithUpdatePositionOffTheOwnerMovesTheTransformFromNextPosition) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {-8, 0, 0});
    // The agent is still simulated, but its position is now found only in nextPosition and no
    // longer written to the transform.
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    Run(1.0f);
    // Compared exactly: the transform must not have been written at all, not even by a rounding
    // error.
    EXPECT_EQ(agent->transform().position(), (Vector3{-8, 0, 0}));
    EXPECT_GT(agent->nextPosition().x, -6.5f);
    // Still turned: the agent faces where it goes (+x) while its owner places it.
    EXPECT_GT(agent->transform().forward().x, 0.9f);

    // The owner copies the position each frame, as the zombies do.
    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 10.0f,
                       [&] { agent->transform().SetPosition(agent->nextPosition()); }),
              0.0f);
    EXPECT_LT(Flat(agent->transform().position(), {8, 0, 0}), 0.1f);

    // Turning off as well: the transform keeps its rotation.
    agent->updateRotation = false;
    const Quaternion facing = agent->transform().rotation();
    // The new goal lies towards -z while the agent faces +x, so a rotation still being applied
    // would show clearly within the second.
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    Run(1.0f);
    EXPECT_EQ(agent->transform().rotation(), facing);
    // The simulated position has moved, so the unchanged rotation is not merely that of an agent
    // standing still.
    EXPECT_LT(agent->nextPosition().z, -1.0f);
}

TEST_F(NavMeshAgentTest, TurningIsLimitedByAngularSpeed) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {0, 0, 0});
    agent->angularSpeed = 90.0f;
    // High acceleration gets the agent moving towards +z almost at once, so the time measured is
    // that of the turn and not of the start.
    agent->acceleration = 100.0f;
    // Facing -z, sent towards +z: half a turn at 90 degrees a second takes two seconds.
    agent->transform().SetEulerAngles({0, 180, 0});
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    Run(1.0f);
    const float yaw = Vector3::Angle(agent->transform().forward(), Vector3::forward());
    // After one second 180 - 90 = 90 degrees are left, give or take 10.
    EXPECT_GT(yaw, 80.0f);
    EXPECT_LT(yaw, 100.0f);
    // Brings the total to 2.2 seconds, just past the two that the half turn needs.
    Run(1.2f);
    EXPECT_LT(Vector3::Angle(agent->transform().forward(), Vector3::forward()), 1.0f);
}

TEST_F(NavMeshAgentTest, IsStoppedBrakesAndKeepsThePathUntilCleared) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Run(2.0f);
    agent->isStopped = true;
    // Braking from 3.5 at 8 per second squared takes under half a second.
    Run(0.6f);
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    const Vector3 held = agent->transform().position();
    const float remaining = agent->remainingDistance();
    // About 6.2 are walked in two seconds and 0.8 more while braking, which leaves roughly 13 of
    // the 20.
    EXPECT_GT(remaining, 10.0f);
    Run(1.0f);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), held), 0.01f);
    EXPECT_NEAR(agent->remainingDistance(), remaining, 0.01f);
    EXPECT_TRUE(agent->hasPath());

    // A destination given while stopped is planned but not walked.
    ASSERT_TRUE(agent->SetDestination({10, 0, 5}));
    Run(0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), held), 0.01f);

    // Clearing the flag is enough to set off, and the goal is the one given while stopped, not the
    // earlier one.
    agent->isStopped = false;
    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 15.0f), 0.0f);
    EXPECT_LT(Flat(agent->transform().position(), {10, 0, 5}), 0.1f);
}

TEST_F(NavMeshAgentTest, DisablingLeavesTheCrowdAndEnablingRejoinsAtTheTransform) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Run(1.0f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));

    // A disabled agent blocks nobody: another walks straight through its place.
    const Vector3 left = agent->transform().position();
    // The second agent starts 4 before the disabled one and heads for a point 4 past it on the
    // same z, so the straight line runs right through it. Any sidestep shows up as a change in z.
    NavMeshAgent* other = MakeAgent("B", {left.x - 4, 0, left.z});
    ASSERT_TRUE(other->SetDestination({left.x + 4, 0, left.z}));
    float maxSideways = 0;
    RunUntil(
        [&] { return other->remainingDistance() < 0.06f; }, 6.0f,
        [&] { maxSideways = std::max(maxSideways, std::fabs(other->transform().position().z - left.z)); });
    EXPECT_LT(maxSideways, 0.05f);
    EXPECT_EQ(agent->transform().position(), left);

    // Moved while disabled, so enabling has to take its place from the transform and not from
    // where it left the crowd.
    agent->transform().SetPosition({3, 0, 7});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Vector3::Distance(agent->nextPosition(), {3, 0, 7}), 0.01f);
    EXPECT_FALSE(agent->hasPath());
    // With the old destination dropped, the agent must stay put until it is given a new one.
    Run(0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {3, 0, 7}), 0.01f);
    ASSERT_TRUE(agent->SetDestination({3, 0, -7}));
    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 10.0f), 0.0f);
}

TEST_F(NavMeshAgentTest, BaseOffsetRaisesTheTransformAboveTheSurface) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    // Placed from its transform at flying height, or from a spawn point on the ground.
    for (float spawnHeight : {3.0f, 0.0f}) {
        SCOPED_TRACE(spawnHeight);
        NavMeshAgent* bat = MakeAgent("Bat", {-5, spawnHeight, 0});
        // The agent joined the mesh when it was made, with no offset. Switching it off and on
        // makes it join again with the new baseOffset.
        bat->SetEnabled(false);
        bat->baseOffset = 3.0f;
        bat->SetEnabled(true);
        ASSERT_TRUE(bat->isOnNavMesh());
        // nextPosition includes the offset, so both spawn heights end at y = 3: the bat placed at
        // 3 is not lifted to 6, and the one on the ground is raised.
        EXPECT_NEAR(bat->nextPosition().y, 3.0f, 0.01f);
        ASSERT_TRUE(bat->SetDestination({5, 0, 0}));
        Run(1.0f);
        EXPECT_NEAR(bat->transform().position().y, 3.0f, 0.01f);
        EXPECT_GT(bat->transform().position().x, -3.0f);
        bat->gameObject().SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, WarpAndOwnerMovesRelocateWithoutWalkingAndKeepTheDestination) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Run(0.5f);
    ASSERT_TRUE(agent->Warp({5, 0, 6}));
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {5, 0, 6}), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    // The path is planned anew from the landing point to the old goal: 5 across and 6 along give
    // about 7.81 over open ground.
    EXPECT_NEAR(agent->remainingDistance(), Vector3::Distance({5, 0, 6}, {10, 0, 0}), 0.05f);
    // The ground reaches only to 15, so there is nothing to land on at x = 100 and the warp
    // reports failure.
    EXPECT_FALSE(agent->Warp({100, 0, 0}));

    // With updatePosition on, the transform is the agent: moving it moves the agent.
    agent->transform().SetPosition({0, 0, -8});
    // One frame is enough to pick up the moved transform. At 3.5 a second the agent walks about
    // 0.06 in it, which the tolerance of 0.1 covers.
    context.RunFrame(kFrame);
    EXPECT_LT(Flat(agent->transform().position(), {0, 0, -8}), 0.1f);
    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 10.0f), 0.0f);
    EXPECT_LT(Flat(agent->transform().position(), {10, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, PausedTimeHoldsEveryAgent) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Run(0.5f);
    const Vector3 before = agent->transform().position();
    Time::SetTimeScale(0.0f);
    // Frames go on running with a time scale of 0, so the agent is updated but must not move at
    // all.
    Run(1.0f);
    EXPECT_EQ(agent->transform().position(), before);
    // The path outlives the pause: restoring the scale is enough to walk on, without a new
    // SetDestination.
    Time::SetTimeScale(1.0f);
    Run(0.5f);
    EXPECT_GT(agent->transform().position().x, before.x + 0.5f);
}

TEST_F(NavMeshAgentTest, AgentsBeforeAnyMeshJoinWhenOneIsBuiltAndDestroyedAgentsLeave) {
    NavMeshAgent* early = MakeAgent("Early", {2, 0, 2});
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({0, 0, 0}));
    // Building takes in agents that were waiting, at once and without a frame in between.
    ASSERT_TRUE(navigation.Build(Ground(20)));
    EXPECT_TRUE(early->isOnNavMesh());

    NavMeshAgent* doomed = MakeAgent("Doomed", {-2, 0, -2});
    // The two walk towards each other along the same diagonal, so one is destroyed while the other
    // still has it ahead.
    ASSERT_TRUE(doomed->SetDestination({5, 0, 5}));
    ASSERT_TRUE(early->SetDestination({-5, 0, -5}));
    Run(0.3f);
    Destroy(&doomed->gameObject());
    // Steps frames after the destruction, so the crowd is updated with one agent gone before the
    // other's arrival is awaited.
    Run(0.3f);
    ASSERT_GT(RunUntil([&] { return early->remainingDistance() < 0.06f; }, 10.0f), 0.0f);

    // A new mesh takes every agent along, without its old destination.
    ASSERT_TRUE(navigation.Build(Ground(24)));
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_FALSE(early->hasPath());
    // Without a mesh the agent object lives on, but it is off the mesh and its remaining distance
    // falls back to 0.
    navigation.Clear();
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FLOAT_EQ(early->remainingDistance(), 0.0f);
}

}  // namespace

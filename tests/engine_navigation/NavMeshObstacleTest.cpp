// Obstacles: carving, filling again, turning boxes, moving, and the stop-and-block hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestWorld.h"

using namespace engine;
using namespace navtest;

namespace {

class NavMeshObstacleTest : public NavWorld {
protected:
    bool OnMesh(Vector3 point) {
        NavMeshHit hit;
        return navigation.SamplePosition(point, hit, 0.15f);
    }
};

TEST_F(NavMeshObstacleTest, EnabledObstacleIsCutOutAndPathsGoRoundItUntilDisabled) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshPath open;
    ASSERT_TRUE(navigation.CalculatePath({-8, 0, 0}, {8, 0, 0}, open));
    EXPECT_NEAR(open.Length(), 16.0f, 0.05f);

    NavMeshObstacle* wall = MakeBoxObstacle("Wall", {0, 1, 0}, {1, 2, 8});
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    EXPECT_FALSE(OnMesh({0, 0, 3.8f}));
    // Widened by the baked agent radius (0.5), so agent centres stay clear of the wall.
    EXPECT_FALSE(OnMesh({0.9f, 0, 0}));
    EXPECT_TRUE(OnMesh({1.3f, 0, 0}));
    NavMeshPath around;
    ASSERT_TRUE(navigation.CalculatePath({-8, 0, 0}, {8, 0, 0}, around));
    EXPECT_EQ(around.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(around.Length(), 17.5f);

    wall->SetEnabled(false);
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    wall->SetEnabled(true);
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    Destroy(&wall->gameObject());
    context.RunFrame(kFrame);
    EXPECT_TRUE(OnMesh({0, 0, 0}));
}

TEST_F(NavMeshObstacleTest, BoxTurnsWithItsObjectAndCapsuleStaysUpright) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    // A 1 x 10 bar turned 30 degrees: forward (+z) turns towards right (+x), so the bar's far end
    // lies at x = +2.5, z = +4.3.
    MakeBoxObstacle("Bar", {0, 1, 0}, {1, 2, 10}, 30);
    const float s = std::sin(30.0f * Mathf::Deg2Rad), c = std::cos(30.0f * Mathf::Deg2Rad);
    EXPECT_FALSE(OnMesh({4 * s, 0, 4 * c}));
    EXPECT_FALSE(OnMesh({-4 * s, 0, -4 * c}));
    EXPECT_TRUE(OnMesh({-4 * s, 0, 4 * c}));
    EXPECT_TRUE(OnMesh({4 * s, 0, -4 * c}));

    GameObject* post = GameObject::Create("Post");
    post->transform().SetPosition({8, 1, 8});
    post->transform().SetEulerAngles({90, 0, 0});
    auto* capsule = post->AddComponent<NavMeshObstacle>();
    capsule->shape = NavMeshObstacleShape::Capsule;
    capsule->radius = 1.0f;
    capsule->height = 2.0f;
    EXPECT_FALSE(OnMesh({8, 0, 8}));
    EXPECT_FALSE(OnMesh({9.2f, 0, 8}));
    EXPECT_TRUE(OnMesh({8, 0, 10.0f}));
}

TEST_F(NavMeshObstacleTest, ObstacleAboveTheFloorOrMovedAwayLeavesItWalkable) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    // A sign hanging at head height does not touch the floor.
    MakeBoxObstacle("Sign", {0, 3, 0}, {2, 1, 2});
    EXPECT_TRUE(OnMesh({0, 0, 0}));

    NavMeshObstacle* cart = MakeBoxObstacle("Cart", {5, 0.5f, 5}, {2, 1, 2});
    EXPECT_FALSE(OnMesh({5, 0, 5}));
    // Moves within the threshold are not worth a re-cut; further ones are.
    cart->transform().SetPosition({5.05f, 0.5f, 5});
    context.RunFrame(kFrame);
    EXPECT_FALSE(OnMesh({5, 0, 5}));
    cart->transform().SetPosition({-5, 0.5f, -5});
    context.RunFrame(kFrame);
    EXPECT_TRUE(OnMesh({5, 0, 5}));
    EXPECT_FALSE(OnMesh({-5, 0, -5}));
    // So is a change of size.
    cart->size = {6, 1, 6};
    context.RunFrame(kFrame);
    EXPECT_FALSE(OnMesh({-7.5f, 0, -5}));
}

TEST_F(NavMeshObstacleTest, StoppedAgentTurnedObstacleIsWalkedRoundAndRejoinsInPlace) {
    // The zombies' hand-over: one that reaches its post switches its agent off and its obstacle
    // on, and those behind it walk round; later it switches back and walks on from where it stood.
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* first = MakeAgent("First", {-8, 0, 0});
    auto* block = first->gameObject().AddComponent<NavMeshObstacle>();
    block->shape = NavMeshObstacleShape::Capsule;
    block->radius = 0.5f;
    block->SetEnabled(false);
    ASSERT_TRUE(first->SetDestination({0, 0, 0}));
    ASSERT_GT(RunUntil([&] { return first->remainingDistance() < 0.06f; }, 10.0f), 0.0f);
    const Vector3 post = first->transform().position();
    first->SetEnabled(false);
    block->SetEnabled(true);

    NavMeshAgent* second = MakeAgent("Second", {-8, 0, 0});
    ASSERT_TRUE(second->SetDestination({8, 0, 0}));
    float closest = 100.0f;
    ASSERT_GT(RunUntil([&] { return second->remainingDistance() < 0.06f; }, 15.0f,
                       [&] { closest = std::min(closest, Flat(second->transform().position(), post)); }),
              0.0f);
    // Round the cut (radius 0.5 + 0.5), not pressed against the standing zombie.
    EXPECT_GT(closest, 0.9f);

    block->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_LT(Vector3::Distance(first->nextPosition(), post), 0.05f);
    ASSERT_TRUE(first->SetDestination({0, 0, 8}));
    ASSERT_GT(RunUntil([&] { return first->remainingDistance() < 0.06f; }, 10.0f), 0.0f);
}

TEST_F(NavMeshObstacleTest, AgentsWalkingThroughReRouteWhenAnObstacleAppearsInTheirWay) {
    ASSERT_TRUE(navigation.Build(Ground(30)));
    NavMeshAgent* agent = MakeAgent("A", {-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Run(1.0f);
    MakeBoxObstacle("Gate", {0, 1, 0}, {1, 2, 10});
    bool crossedGate = false;
    ASSERT_GT(RunUntil([&] { return agent->remainingDistance() < 0.06f; }, 15.0f,
                       [&] {
                           const Vector3 p = agent->transform().position();
                           crossedGate = crossedGate || (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 5.0f);
                       }),
              0.0f);
    EXPECT_FALSE(crossedGate);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshObstacleTest, ObstaclesOutliveAMeshChangeAndCutTheNextMesh) {
    NavMeshObstacle* early = MakeBoxObstacle("Early", {0, 1, 0}, {2, 2, 2});
    ASSERT_TRUE(navigation.Build(Ground(20)));
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    ASSERT_TRUE(navigation.Build(Ground(26)));
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    early->SetEnabled(false);
    EXPECT_TRUE(OnMesh({0, 0, 0}));
}

}  // namespace

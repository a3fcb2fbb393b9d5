// A stage-sized scene (60 x 60 ground, 40 boxes as geometry): baking its mesh, making a cached
// bake live, one crowd step of 20 and of 50 agents, and one stop-and-block hand-over of a zombie.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Random.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"

namespace {

using namespace engine;

// Times four pieces of navigation work on generated stages: a full bake, a switch between cached
// bakes, a crowd step and an exchange of agent and obstacle. Stage lays out the ground and the
// turned crates from Box, and a fixed seed makes it return the same sources in each run. A
// benchmark makes its own context, builds the mesh before adding agents, and then drives
// NavigationSystem directly instead of running whole frames.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStageSize = 60.0f;

std::shared_ptr<const Mesh> Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the sign of x, y and z, so corner 5 is (+x, -y, +z).
        mesh->vertices.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    }
    const uint32_t quads[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& q : quads) {
        const uint32_t halves[2][3] = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
        for (const auto& t : halves) {
            uint32_t a = t[0], b = t[1], c = t[2];
            const Vector3 p = mesh->vertices[a];
            const Vector3 centroid = (p + mesh->vertices[b] + mesh->vertices[c]) / 3.0f;
            // Since the box surrounds the origin, a normal facing against the centroid points
            // inwards. For a 2 x 2 x 2 box, triangle 0, 1, 3 lies at z = -1 but its cross product
            // is (0, 0, 4); the dot product is -4, so it becomes 0, 3, 1.
            if (Vector3::Dot(Vector3::Cross(mesh->vertices[b] - p, mesh->vertices[c] - p), centroid) < 0) {
                std::swap(b, c);
            }
            mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
        }
    }
    return mesh;
}

// The ground plus 40 crates, walls and barrels on a jittered 8 x 5 grid, turned at random.
std::vector<NavMeshBuildSource> Stage(uint64_t seed) {
    RandomGenerator random(seed);
    auto ground = std::make_shared<Mesh>();
    const float h = kStageSize * 0.5f;
    ground->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    ground->triangles = {0, 1, 2, 0, 2, 3};
    std::vector<NavMeshBuildSource> sources{{ground}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Braces fix the order of the random draws from left to right; as arguments in
            // parentheses they could be drawn in another order and change the stage for a given
            // seed.
            const Vector3 size{random.Range(1.0f, 4.0f), random.Range(0.8f, 2.5f), random.Range(1.0f, 4.0f)};
            // Grid centres run from -24.5 to 24.5 in x and -20 to 20 in z. With the jitter and the
            // largest half diagonal, about 2.8, a box stays within 29 of the middle, inside the
            // ground's 30.
            const Vector3 at{-24.5f + 7.0f * static_cast<float>(column) + random.Range(-1.5f, 1.5f),
                             size.y * 0.5f,
                             -20.0f + 10.0f * static_cast<float>(row) + random.Range(-2.0f, 2.0f)};
            sources.push_back(
                {Box(size),
                 Matrix4x4::TRS(at, Quaternion::Euler(0, random.Range(0.0f, 90.0f), 0), Vector3::one()),
                 true});
        }
    }
    return sources;
}

Vector3 RandomPoint(RandomGenerator& random) {
    const float h = kStageSize * 0.5f - 2.0f;
    return {random.Range(-h, h), 0, random.Range(-h, h)};
}

void BM_BakeStageMesh(benchmark::State& state) {
    Context context;
    NavigationSystem& navigation = context.System<NavigationSystem>();
    const auto stage = Stage(7);
    for (auto _ : state) {
        // The cache is emptied on each pass because otherwise the second pass could reuse the
        // first bake; both clearing calls are part of the timed work.
        navigation.ClearCache();
        navigation.Clear();
        benchmark::DoNotOptimize(navigation.Build(stage));
    }
    state.counters["bakes"] = navigation.bakeCount();
}
BENCHMARK(BM_BakeStageMesh)->Unit(benchmark::kMillisecond);

// A scene load that finds its stage in the bake cache: only the live mesh is made.
void BM_ActivateCachedStageMesh(benchmark::State& state) {
    Context context;
    NavigationSystem& navigation = context.System<NavigationSystem>();
    const auto stageA = Stage(7);
    const auto stageB = Stage(8);
    navigation.Build(stageA);
    navigation.Build(stageB);
    bool useA = true;
    for (auto _ : state) {
        // The stages alternate so that a call asks for the one that is not live; both were baked
        // above, so the bakes counter should stay at 2.
        benchmark::DoNotOptimize(navigation.Build(useA ? stageA : stageB));
        useA = !useA;
    }
    state.counters["bakes"] = navigation.bakeCount();
}
BENCHMARK(BM_ActivateCachedStageMesh)->Unit(benchmark::kMillisecond);

// One navigation step (obstacle sync, the crowd update, transforms) with every agent walking:
// agents that arrive are sent somewhere else, outside the timed part.
void BM_CrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Context context;
    NavigationSystem& navigation = context.System<NavigationSystem>();
    navigation.Build(Stage(7));
    RandomGenerator random(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Zombie" + std::to_string(i));
        object->transform().SetPosition(RandomPoint(random));
        NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
        agent->updatePosition = false;
        agent->SetDestination(RandomPoint(random));
        agents.push_back(agent);
    }
    // Settle the start-up (first re-plans, agents pushed apart) before measuring.
    for (int i = 0; i < 60; ++i) {
        navigation.Simulate(kFrame);
    }
    int step = 0;
    for (auto _ : state) {
        navigation.Simulate(kFrame);
        // Pausing the timer has a cost of its own, so arrivals are handled in batches, once per
        // half second of simulated time.
        if (++step % 30 == 0) {
            state.PauseTiming();
            for (NavMeshAgent* agent : agents) {
                agent->transform().SetPosition(agent->nextPosition());
                if (agent->remainingDistance() < 1.0f) {
                    agent->SetDestination(RandomPoint(random));
                }
            }
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = count;
}
BENCHMARK(BM_CrowdStep)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// A zombie reaching its post: agent off, obstacle on (cut at the next step), and back again.
void BM_StopAndBlockHandOver(benchmark::State& state) {
    Context context;
    NavigationSystem& navigation = context.System<NavigationSystem>();
    navigation.Build(Stage(7));
    GameObject* object = GameObject::Create("Zombie");
    // The crates reach no further south than about -24.8, so this spot is open ground whatever the
    // seed.
    object->transform().SetPosition({0, 0, -28});
    NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
    auto* obstacle = object->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacleShape::Capsule;
    obstacle->SetEnabled(false);
    for (auto _ : state) {
        // Within the loop one is switched off before the other goes on, in both directions, so the
        // agent and its own obstacle are never enabled together. The measured time covers two
        // steps, one for each direction.
        agent->SetEnabled(false);
        obstacle->SetEnabled(true);
        navigation.Simulate(kFrame);
        obstacle->SetEnabled(false);
        agent->SetEnabled(true);
        navigation.Simulate(kFrame);
    }
}
BENCHMARK(BM_StopAndBlockHandOver)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

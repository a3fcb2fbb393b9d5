// Scene-query cost in a stage-sized world: 200 ray casts and 20 sphere overlaps per frame, by the
// module's own query path and, as the baseline, through Bullet's world queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace {

using namespace engine;

// Measures scene queries over the same generated world, once by the engine's path and once through
// Bullet, and measures the frame step on its own. Stage sets the query path first, fills its
// context from a fixed seed, runs one frame, and then prepares the ray directions and blast
// centres. The benchmarks replay those lists, so no random numbers are drawn while the timer runs
// and both paths get identical queries.
constexpr int kHeadLayer = 9;

enum class Path { Engine, Bullet };

// Ground 60 x 60, 40 walls and props, 30 zombies (kinematic capsule body, head sphere on its own
// layer), all placed by a fixed seed; the camera post at the south edge looking north.
struct Stage {
    explicit Stage(Path path = Path::Engine) {
        context.System<PhysicsWorld>().impl().bulletQueries = path == Path::Bullet;
        RandomGenerator random(7);
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 thick, so its top lies at y = 0, where props and zombies stand.
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->SetTag("WALL");
        ground->AddComponent<BoxCollider>(Vector3{60, 1, 60});
        for (int i = 0; i < 40; ++i) {
            GameObject* prop = GameObject::Create("Prop");
            const Vector3 size{random.Range(0.5f, 6.0f), random.Range(0.5f, 3.0f), random.Range(0.5f, 2.0f)};
            prop->transform().SetPosition(
                {random.Range(-28.0f, 28.0f), size.y * 0.5f, random.Range(-20.0f, 28.0f)});
            prop->transform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
            prop->SetTag("WALL");
            prop->AddComponent<BoxCollider>(size);
        }
        for (int i = 0; i < 30; ++i) {
            GameObject* zombie = GameObject::Create("Zombie");
            zombie->transform().SetPosition({random.Range(-20.0f, 20.0f), 0, random.Range(-10.0f, 25.0f)});
            // The zombie's origin is at its feet: height 1.7 around a centre of 0.85 spans 0 to
            // 1.7. The head sphere below covers 1.55 to 1.95, so the two overlap and a through
            // shot can hit both.
            zombie->AddComponent<CapsuleCollider>(0.35f, 1.7f)->SetCenter({0, 0.85f, 0});
            zombie->AddComponent<Rigidbody>()->SetIsKinematic(true);
            GameObject* head = GameObject::Create("Head", &zombie->transform());
            head->transform().SetLocalPosition({0, 1.75f, 0});
            head->SetLayer(kHeadLayer);
            head->AddComponent<SphereCollider>(0.2f);
        }
        context.RunFrame(1.0f / 60);
        // Rays from the post into the stage with a spread, as aiming and scatter give them.
        for (int i = 0; i < 200; ++i) {
            const float yaw = random.Range(-0.8f, 0.8f);
            // This is the y part of the vector before it is normalised, not an angle. The level
            // part has length 1, so -0.25 falls 1 for every 4 forward and, from a height of 1.6,
            // meets the ground 6.4 away.
            const float pitch = random.Range(-0.25f, 0.05f);
            directions.push_back(Vector3{std::sin(yaw), pitch, std::cos(yaw)}.normalized());
        }
        for (int i = 0; i < 20; ++i) {
            blasts.push_back({random.Range(-20.0f, 20.0f), 0.5f, random.Range(-10.0f, 25.0f)});
        }
    }

    Context context;
    const Vector3 post{0, 1.6f, -28};
    std::vector<Vector3> directions;
    std::vector<Vector3> blasts;
};

// One frame's shots: 200 casts, every fourth a through shot (RaycastAll), the rest nearest hits.
size_t Shots(const Stage& stage) {
    size_t hits = 0;
    for (size_t i = 0; i < stage.directions.size(); ++i) {
        // Of the 200 directions, 50 go to RaycastAll and add all their hits; the other 150 add 1
        // or 0.
        if (i % 4 == 0) {
            hits += Physics::RaycastAll(stage.post, stage.directions[i]).size();
        } else {
            hits += Physics::Raycast(stage.post, stage.directions[i]).has_value();
        }
    }
    return hits;
}

void BM_FrameShots(benchmark::State& state, Path path) {
    Stage stage(path);
    size_t hits = 0;
    for (auto _ : state) {
        hits += Shots(stage);
    }
    benchmark::DoNotOptimize(hits);
    // Both paths see the same stage and rays, so this figure should agree between the engine and
    // bullet runs; a gap means they return different hits and the timings do not compare like with
    // like.
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_FrameShots, engine, Path::Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameShots, bullet, Path::Bullet)->Unit(benchmark::kMicrosecond);

// One frame's queries: the 200 shots and 20 blasts.
void BM_FrameQueries(benchmark::State& state, Path path) {
    Stage stage(path);
    size_t hits = 0;
    for (auto _ : state) {
        hits += Shots(stage);
        for (const Vector3& blast : stage.blasts) {
            // Centres are 0.5 above the ground and well inside its edges, so a radius of 3.5 takes
            // in the ground as well as whatever stands nearby.
            hits += Physics::OverlapSphere(blast, 3.5f).size();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_FrameQueries, engine, Path::Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameQueries, bullet, Path::Bullet)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state, Path path) {
    Stage stage(path);
    size_t i = 0;
    for (auto _ : state) {
        // The index wraps over the 200 directions, so the figure is an average over the whole
        // spread, not the cost of one ray.
        benchmark::DoNotOptimize(
            Physics::Raycast(stage.post, stage.directions[i++ % stage.directions.size()]));
    }
}
BENCHMARK_CAPTURE(BM_Raycast, engine, Path::Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Raycast, bullet, Path::Bullet)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state, Path path) {
    Stage stage(path);
    size_t i = 0;
    for (auto _ : state) {
        // All the directions are used here, not every fourth as in Shots.
        benchmark::DoNotOptimize(
            Physics::RaycastAll(stage.post, stage.directions[i++ % stage.directions.size()]));
    }
}
BENCHMARK_CAPTURE(BM_RaycastAll, engine, Path::Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaycastAll, bullet, Path::Bullet)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state, Path path) {
    Stage stage(path);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere(stage.blasts[i++ % stage.blasts.size()], 3.5f));
    }
}
BENCHMARK_CAPTURE(BM_OverlapSphere, engine, Path::Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OverlapSphere, bullet, Path::Bullet)->Unit(benchmark::kMicrosecond);

// The step itself with the 30 zombies walking (kinematic bodies moved each frame): the baseline
// the queries add to.
void BM_StepWithWalkingZombies(benchmark::State& state) {
    Stage stage;
    std::vector<GameObject*> zombies;
    // Ground and props carry the WALL tag, so this search leaves the zombies and their heads. The
    // name test drops the heads, which follow as children and would otherwise move twice.
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Untagged")) {
        if (object->name() == "Zombie") {
            zombies.push_back(object);
        }
    }
    for (auto _ : state) {
        for (GameObject* zombie : zombies) {
            // At 60 frames a second this is a walk of 1.2 units a second towards the camera post's
            // end of the stage.
            zombie->transform().Translate({0, 0, -0.02f}, Space::World);
        }
        stage.context.RunFrame(1.0f / 60);
    }
}
BENCHMARK(BM_StepWithWalkingZombies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Cost of the animation phase for a crowd of enemies shaped like the game's: an animator with
// integer request parameters, any-state transitions, a speed parameter, a state script on every
// state and, optionally, a keyframed pose over a 15-bone body; plus one weapon clip player.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/AnimatorNames.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

// Measures one animation step for a crowd of animators that share a controller, each on its own
// body of bones. The benchmark builds the controller, bodies and weapon before the timed loop.
// Each timed frame then sets a few request parameters and runs the animation system once. A
// request matches an any-state transition, and the behaviour on the states sets the parameter back
// to 0. The same frame length drives the system and the behaviours' own clocks.
constexpr int kBones = 15;
constexpr float kFrame = 1.0f / 60.0f;

// Clips and bodies both take their bone names from here, so a clip's keys name bones that the body
// has.
std::string BoneName(int i) {
    return "Bip01_Bone_" + std::to_string(i);
}

// Clears its request parameter on update, the way the enemy's state script does.
class ClearRequest : public StateMachineBehaviour {
public:
    explicit ClearRequest(int parameter) : parameter(parameter) {}
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        // Left at its value, the parameter would go on meeting the Equals condition of its
        // any-state transition in later frames.
        animator.SetInteger(parameter, 0);
        playingTime += kFrame;
        if (playingTime >= info.length) {
            playingTime = 0;
        }
    }
    int parameter;
    float playingTime = 0;
};

std::shared_ptr<AnimationClip> Clip(float length, float phase) {
    auto clip = std::make_shared<AnimationClip>(length);
    for (int bone = 0; bone < kBones; ++bone) {
        for (int key = 0; key <= 4; ++key) {
            const float t = length * key / 4;
            clip->AddKey(BoneName(bone), t, Vector3{0, 0.1f * key, 0},
                         Quaternion::Euler(10.0f * key + phase, 5.0f * bone, 0));
        }
    }
    return clip;
}

std::shared_ptr<const AnimatorController> EnemyController(bool withPoses) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter(
        AnimatorControllerParameter{AnimatorNames::Ani_Speed, AnimatorControllerParameterType::Float, 1.0f});
    const char* requests[] = {AnimatorNames::Idel_Index, AnimatorNames::Move_Index, AnimatorNames::Atk_Index,
                              AnimatorNames::Damage_Index};
    for (const char* request : requests) {
        controller->AddParameter(request, AnimatorControllerParameterType::Int);
    }
    int phase = 0;
    for (const char* request : requests) {
        const int id = Animator::StringToHash(request);
        for (int variant = 1; variant <= 3; ++variant) {
            AnimatorState state;
            state.name = std::string(request) + "_" + std::to_string(variant);
            state.length = 0.8f + 0.1f * variant;
            state.loop = variant == 1;
            state.speedParameter = AnimatorNames::Ani_Speed;
            // A factory rather than an object: each call makes a new ClearRequest with a
            // playingTime of its own. The id is captured by value because the call comes after
            // this loop round.
            state.behaviours.push_back([id] { return std::make_unique<ClearRequest>(id); });
            if (withPoses) {
                state.motion = Clip(state.length, 7.0f * ++phase);
            }
            controller->AddState(state);
            AnimatorStateTransition toState;
            toState.destination = state.name;
            // Variant 2 is entered when its request parameter equals 2. Variants count from 1,
            // which leaves 0 free to mean no request.
            toState.conditions = {{AnimatorConditionMode::Equals, request, static_cast<float>(variant)}};
            controller->AddAnyStateTransition(toState);
        }
    }
    return controller;
}

void AddBody(GameObject& root) {
    Transform* parent = &root.transform();
    for (int bone = 0; bone < kBones; ++bone) {
        // A chain for the spine, then limbs hanging off it, as a humanoid rig nests.
        GameObject* object = GameObject::Create(BoneName(bone), parent);
        // Bones 0 to 4 each become the parent of the next. After that the parent stays at bone 4,
        // so bones 5 to 14 are siblings under it.
        if (bone < 5) {
            parent = &object->transform();
        }
    }
}

void AnimationPhase(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const bool withPoses = state.range(1) != 0;
    Context context;
    auto controller = EnemyController(withPoses);
    std::vector<Animator*> animators;
    for (int i = 0; i < enemies; ++i) {
        GameObject* enemy = GameObject::Create(std::to_string(i));
        AddBody(*enemy);
        animators.push_back(enemy->AddComponent<Animator>(controller));
    }
    GameObject* weapon = GameObject::Create("1001");
    AddBody(*weapon);
    auto* player = weapon->AddComponent<ClipPlayer>();
    player->AddClip("Fire", withPoses ? Clip(0.3f, 0) : nullptr, true);
    player->Play("Fire");
    AnimationSystem& system = context.System<AnimationSystem>();
    // Hashed once before the loop, so the timed part does not pay for hashing names.
    const int requestIds[] = {Animator::StringToHash(AnimatorNames::Move_Index),
                              Animator::StringToHash(AnimatorNames::Atk_Index),
                              Animator::StringToHash(AnimatorNames::Idel_Index)};
    int frame = 0;
    for (auto _ : state) {
        // Every enemy asks for a new animation about twice a second, spread over the frames.
        for (int i = frame % 30; i < enemies; i += 30) {
            // In frame 31 enemy 1 gets (1 + 1) % 3 = 2, the Idel_Index request, with value 2.
            // Thirty frames later the sum is 3 and it gets Move_Index, so its request changes
            // every round while its variant stays the same.
            animators[i]->SetInteger(requestIds[(frame / 30 + i) % 3], 1 + i % 3);
        }
        system.Animate(kFrame);
        ++frame;
    }
    // The rate counts enemies times iterations per second, and inverting it gives time per enemy
    // and frame: 100 microseconds for 200 enemies shows as 0.5. The weapon's share is included.
    state.counters["per_enemy"] =
        benchmark::Counter(static_cast<double>(enemies),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// Each pair is the enemy count and whether poses are on. The first two cases differ only in poses,
// the last two only in crowd size.
BENCHMARK(AnimationPhase)->Args({50, 0})->Args({50, 1})->Args({200, 1})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

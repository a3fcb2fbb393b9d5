// Watches the engine demonstration: agents reaching their goals, bodies coming to rest, the ragdoll.
#include "content/demo/DemoDirector.h"

#include <cstdio>

#include "content/demo/DemoLook.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Vector3;

// Below this speed (units per second) a body counts as resting even before physics puts it to sleep.
constexpr float kRestingSpeed = 0.05f;
// Counted from Start, so the figure is seen standing before the blast.
constexpr float kRagdollReleaseSeconds = 1.5f;

// Both speeds must be low: a ball spinning on the spot is not at rest. The angular speed is held
// to the same number as the linear one.
bool Resting(const engine::Rigidbody& body) {
    return body.IsSleeping() || (body.velocity().magnitude() < kRestingSpeed &&
                                 body.angularVelocity().magnitude() < kRestingSpeed);
}

}  // namespace

// Each goal is the start point mirrored through the origin at the same height: an agent at (-14,
// 0, -9.5) is sent to (14, 0, 9.5). The agents list has to be filled before this runs, since goals
// are given out only here.
void DemoDirector::Start() {
    for (const auto& ref : agents) {
        if (engine::NavMeshAgent* agent = ref.Get()) {
            const Vector3 from = agent->transform().position();
            agent->SetDestination({-from.x, from.y, -from.z});
        }
    }
    StartCoroutine(ReleaseRagdollLater());
    StartCoroutine(ReportEverySecond());
}

// The list's size serves as the next number, and nothing in this class removes entries, so names
// do not repeat. Even numbers are boxes and odd ones balls: Body_0 is a box, Body_1 a ball.
void DemoDirector::DropBody() {
    const int number = static_cast<int>(bodies.size());
    const bool box = number % 2 == 0;
    engine::GameObject* body = engine::GameObject::Create("Body_" + std::to_string(number));
    body->transform().SetPosition({engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(4.0f, 10.0f),
                                   engine::Random::Range(-4.0f, 4.0f)});
    body->transform().SetEulerAngles(
        {engine::Random::Range(0.0f, 90.0f), engine::Random::Range(0.0f, 90.0f), 0});
    if (box) {
        body->AddComponent<engine::MeshFilter>(BoxMesh({0.8f, 0.8f, 0.8f}, {0.85f, 0.45f, 0.15f, 1}));
        body->AddComponent<engine::BoxCollider>(engine::Vector3{0.8f, 0.8f, 0.8f});
    } else {
        body->AddComponent<engine::MeshFilter>(BallMesh(0.4f, {0.70f, 0.72f, 0.78f, 1}));
        body->AddComponent<engine::SphereCollider>(0.4f);
    }
    AddLook(*body, true);
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(box ? 2.0f : 1.0f);
    // Joining the list is what makes the body count in the status line and gives the next drop its
    // number.
    bodies.emplace_back(rigidbody);
    if (auto* label = dropCountText.Get()) {
        label->text = std::to_string(bodies.size()) + " bodies";
    }
}

void DemoDirector::Update() {
    if (auto* label = statusText.Get()) {
        label->text = Status();
    }
}

// A last report at teardown. Objects already destroyed by then are simply not counted as arrived
// or resting, and the ragdoll reads as gone.
void DemoDirector::OnDestroy() {
    engine::Log::Info("Engine_Demo: after " + std::to_string(engine::Time::time()) + " s: " + Status());
}

engine::Coroutine DemoDirector::ReleaseRagdollLater() {
    co_await engine::Wait(kRagdollReleaseSeconds);
    // Looked up after the wait, not before, because the doll may have been destroyed in the
    // meantime.
    if (auto* doll = ragdoll.Get()) {
        // Knocked backwards and up, as by a blast at its feet in front of it.
        const engine::Vector3 at = doll->transform().position();
        // The release comes before the push, so that the impulse meets bones already handed to
        // physics. For a doll at (8, 1, 9) the blast is centred at (8, 0.2, 8).
        doll->Release();
        doll->AddExplosionForce(25.0f, at + engine::Vector3{0, -0.8f, -1.0f}, 4.0f, 0.5f,
                                engine::ForceMode::Impulse);
    }
}

engine::Coroutine DemoDirector::ReportEverySecond() {
    for (;;) {
        co_await engine::Wait(1.0f);
        // Adding a half before the cast rounds to the nearest second, so a wait that ends at 2.98
        // s is reported as 3, not 2.
        engine::Log::Info("Engine_Demo: t=" + std::to_string(static_cast<int>(engine::Time::time() + 0.5f)) +
                          " s: " + Status());
    }
}

int DemoDirector::ArrivedAgents() const {
    int arrived = 0;
    for (const auto& ref : agents) {
        const engine::NavMeshAgent* agent = ref.Get();
        // The remaining distance says something about the goal only once a path has been found,
        // hence the two tests before it. The 0.05 is slack for agents that halt just short: with a
        // stopping distance of 0.3, anything within 0.35 counts.
        if (agent != nullptr && !agent->pathPending() && agent->hasPath() &&
            agent->remainingDistance() <= agent->stoppingDistance + 0.05f) {
            ++arrived;
        }
    }
    return arrived;
}

// A destroyed body is skipped here but stays in the list, so the total in the status line still
// includes it.
int DemoDirector::RestingBodies() const {
    int resting = 0;
    for (const auto& ref : bodies) {
        if (const engine::Rigidbody* body = ref.Get(); body != nullptr && Resting(*body)) {
            ++resting;
        }
    }
    return resting;
}

std::string DemoDirector::RagdollState() const {
    const engine::Ragdoll* doll = ragdoll.Get();
    if (doll == nullptr) {
        return "gone";
    }
    if (!doll->released()) {
        return "standing";
    }
    // One moving bone is enough to keep the whole figure falling.
    for (const engine::Rigidbody* bone : doll->bodies()) {
        if (!Resting(*bone)) {
            return "falling";
        }
    }
    return "resting";
}

std::string DemoDirector::Status() const {
    return "agents " + std::to_string(ArrivedAgents()) + "/" + std::to_string(agents.size()) +
           " arrived | bodies " + std::to_string(RestingBodies()) + "/" + std::to_string(bodies.size()) +
           " resting | ragdoll " + RagdollState();
}

}  // namespace content

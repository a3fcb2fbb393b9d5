// The engine's whole state for one run, and the frame.
#include "engine/core/Context.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {
Context* current = nullptr;
}  // namespace

Context::Context() : previous(current) {
    current = this;
}

Context::~Context() {
    Context* outer = previous;
    current = this;
    scenes.DestroyAllScenes();
    frameOrder.clear();
    systems.clear();
    systemsBySlot.clear();
    current = outer;
}

void Context::InsertInFrameOrder(FrameSystem& system) {
    const auto at =
        std::upper_bound(frameOrder.begin(), frameOrder.end(), system.place(),
                         [](FramePlace place, const FrameSystem* other) { return place < other->place(); });
    const auto position = static_cast<size_t>(at - frameOrder.begin());
    frameOrder.insert(at, &system);
    // A module placed before the one being called joins from the next phase.
    if (phasePosition != kNotInPhase && position <= phasePosition) {
        ++phasePosition;
    }
}

size_t Context::NextSystemSlot() {
    static size_t next = 0;
    return next++;
}

Context& Context::Current() {
    assert(current != nullptr && "no engine context");
    return *current;
}

bool Context::HasCurrent() {
    return current != nullptr;
}

// The frame order. Game code relies on it; docs/frame.md lists the same phases.
void Context::RunFrame(float realSeconds) {
    if (phaseTimer != nullptr) {
        phaseTimer->BeginFrame();
    }
    time.BeginFrame(realSeconds);
    // 1. Input, then the platform callbacks queued since the last frame.
    ForEachSystem(FramePhase::Input, [](FrameSystem& system) { system.PollInput(); });
    callbacks.RunPending();
    EndPhase(FramePhase::Callbacks);
    // 2. Scene loading: advance the background load, activate it when allowed.
    if (Scene* activated = scenes.Advance()) {
        ForEachSystem(FramePhase::SceneLoad,
                      [&](FrameSystem& system) { system.OnSceneActivated(*activated); });
    }
    EndPhase(FramePhase::SceneLoad);
    // 3. Awake/OnEnable for objects still asleep, Start for behaviours that have not started.
    Lifecycle::WakePending();
    StartBehaviours();
    EndPhase(FramePhase::WakeAndStart);
    // 4. Physics in fixed substeps of scaled time, then trigger and collision callbacks.
    ForEachSystem(FramePhase::Simulate, [&](FrameSystem& system) { system.Simulate(time.deltaTime); });
    // 5. Update, in creation order.
    UpdateBehaviours();
    EndPhase(FramePhase::Update);
    // 6. Coroutines whose wait is over.
    coroutines.ResumeDue(objects, time.frameCount, time.time, time.unscaledTime);
    EndPhase(FramePhase::Coroutines);
    // 7. Animation state machines and their state behaviours.
    ForEachSystem(FramePhase::Animate, [&](FrameSystem& system) { system.Animate(time.deltaTime); });
    // 8. LateUpdate: camera follow, hit-point bars, ragdoll forces.
    LateUpdateBehaviours();
    EndPhase(FramePhase::LateUpdate);
    // 9. Deferred destroys.
    RunDueDestroys();
    EndPhase(FramePhase::Destroys);
    // 10. Render and mix audio.
    ForEachSystem(FramePhase::Render, [](FrameSystem& system) { system.Render(); });
    if (phaseTimer != nullptr) {
        phaseTimer->EndFrame();
    }
}

void Context::StartBehaviours() {
    // By index: Start may create objects whose behaviours join the list and start this frame too.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour != nullptr && !behaviour->started && behaviour->awoken &&
            behaviour->isActiveAndEnabled()) {
            behaviour->started = true;
            behaviour->Start();
        }
    }
}

void Context::UpdateBehaviours() {
    // Behaviours made during Update wait for the next frame's Start.
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour != nullptr && behaviour->started && behaviour->isActiveAndEnabled()) {
            behaviour->Update();
        }
    }
}

void Context::LateUpdateBehaviours() {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour != nullptr && behaviour->started && behaviour->isActiveAndEnabled()) {
            behaviour->LateUpdate();
        }
    }
}

void Context::RunDueDestroys() {
    // Due entries are taken out before any is carried out: OnDestroy may queue more.
    std::vector<ObjectId> due;
    auto split =
        std::stable_partition(destroyQueue.begin(), destroyQueue.end(),
                              [&](const PendingDestroy& entry) { return entry.dueTime > time.time; });
    for (auto it = split; it != destroyQueue.end(); ++it) {
        due.push_back(it->target);
    }
    destroyQueue.erase(split, destroyQueue.end());
    // Every object due now reads as being destroyed before the first OnDisable of the sweep runs.
    for (ObjectId id : due) {
        if (auto* object = dynamic_cast<GameObject*>(objects.Resolve(id))) {
            Lifecycle::MarkBeingDestroyed(*object);
        }
    }
    for (ObjectId id : due) {
        Object* target = objects.Resolve(id);
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            Lifecycle::DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            Lifecycle::DestroyComponentNow(*component);
        }
    }
    std::erase(behaviours, nullptr);
}

}  // namespace engine

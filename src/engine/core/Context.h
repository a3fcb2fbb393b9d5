// The engine's whole state for one run: objects, scenes, time, randomness, resources and modules.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/FramePhaseTimer.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

// Accessors such as Time, Random, GameObject::Find and SceneManager read the current context.
// Making a context makes it current; destroying it restores the one before. Every test starts
// from a fresh context.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    static Context& Current();
    static bool HasCurrent();

    // One frame, in the documented phase order. realSeconds is the wall time since the last frame.
    void RunFrame(float realSeconds);

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& raw = *system;
        const size_t slot = SystemSlot<T>();
        if (slot >= systemsBySlot.size()) {
            systemsBySlot.resize(slot + 1, nullptr);
        }
        if (systemsBySlot[slot] == nullptr) {
            systemsBySlot[slot] = &raw;
        }
        InsertInFrameOrder(raw);
        systems.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* FindSystem() const {
        const size_t slot = SystemSlot<T>();
        return slot < systemsBySlot.size() ? static_cast<T*>(systemsBySlot[slot]) : nullptr;
    }
    // The module of type T, made on first use.
    template <class T>
    T& System() {
        if (T* found = FindSystem<T>()) {
            return *found;
        }
        return AddSystem<T>();
    }

    // Declared first so it outlives everything that registers in it.
    ObjectRegistry objects;
    TimeState time;
    RandomGenerator random;
    Resources resources;
    MainThreadQueue callbacks;
    CoroutineScheduler coroutines;
    SceneManager scenes;

    // Behaviours in creation order; destroyed entries are null until the end-of-frame sweep.
    std::vector<Behaviour*> behaviours;
    struct PendingDestroy {
        ObjectId target;
        double dueTime;
    };
    std::vector<PendingDestroy> destroyQueue;
    // Objects built inside a scene factory or a template, waiting to be woken as a whole.
    std::vector<ObjectId> pendingAwake;
    int constructionDepth = 0;
    // Sent to the background, as the window layer last reported (Application).
    bool applicationPaused = false;
    // Set by a run that asks where its frames' time goes; not owned.
    FramePhaseTimer* phaseTimer = nullptr;

private:
    // By index: a callback may make a module on first use (System<T>()); the new module takes part
    // from the phase it was made in when its place comes after the module being called.
    template <class F>
    void ForEachSystem(FramePhase phase, F&& call) {
        for (phasePosition = 0; phasePosition < frameOrder.size(); ++phasePosition) {
            FrameSystem& system = *frameOrder[phasePosition];
            call(system);
            if (phaseTimer != nullptr) {
                phaseTimer->EndModule(phase, system.place());
            }
        }
        phasePosition = kNotInPhase;
    }
    void EndPhase(FramePhase phase) {
        if (phaseTimer != nullptr) {
            phaseTimer->EndPhase(phase);
        }
    }
    void InsertInFrameOrder(FrameSystem& system);
    void StartBehaviours();
    void UpdateBehaviours();
    void LateUpdateBehaviours();
    void RunDueDestroys();

    // A small number per module type, the same in every context, so that finding a module is an
    // index rather than a comparison of type names, which the modules' accessors do every frame.
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }

    std::vector<std::unique_ptr<FrameSystem>> systems;  // in the order they were made
    std::vector<FrameSystem*> systemsBySlot;
    std::vector<FrameSystem*> frameOrder;  // by place, then in the order they were made
    static constexpr size_t kNotInPhase = static_cast<size_t>(-1);
    size_t phasePosition = kNotInPhase;
    Context* previous = nullptr;
};

}  // namespace engine

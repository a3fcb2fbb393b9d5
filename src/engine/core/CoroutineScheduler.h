// Owns the running sequences and resumes them once a frame, after Update.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class ObjectRegistry;

class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    // Runs the sequence up to its first wait. Returns a null handle when it finished at once.
    CoroutineHandle Start(ObjectId owner, Coroutine routine);
    void Stop(CoroutineHandle handle);
    void StopAll(ObjectId owner);

    // The frame's coroutine phase: resumes every sequence whose wait is over, in start order.
    // Sequences of destroyed owners are dropped; sequences started during the phase wait for the
    // next frame.
    void ResumeDue(const ObjectRegistry& objects, int frame, double time, double unscaledTime);

    int RunningCount() const;
    int CountFor(ObjectId owner) const;

private:
    void Resume(RoutineState& routine);
    void Sweep();

    std::vector<std::unique_ptr<RoutineState>> routines;
    uint64_t nextId = 1;
    bool resuming = false;
};

}  // namespace engine

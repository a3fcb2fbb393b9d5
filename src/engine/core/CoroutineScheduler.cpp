// Owns the running sequences and resumes them once a frame, after Update.
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/ObjectRegistry.h"

namespace engine {

// Keeps one heap-allocated state per sequence and drives it through its coroutine handle. Start
// runs a sequence to its first wait, the awaiters record in its state what it waits for, and
// ResumeDue tests that once a frame. Stopping only sets a flag; frames are destroyed in Sweep, or
// here at the end, so a sequence can stop itself without freeing the frame it is running on. A
// nested coroutine awaited as a temporary lives in its parent's frame and goes with the root.
CoroutineScheduler::~CoroutineScheduler() {
    for (auto& routine : routines) {
        routine->root.destroy();
    }
}

CoroutineHandle CoroutineScheduler::Start(ObjectId owner, Coroutine coroutine) {
    Coroutine::Handle root = coroutine.Release();
    auto routine = std::make_unique<RoutineState>();
    routine->id = nextId++;
    routine->owner = owner;
    routine->root = root;
    routine->current = root;
    // The awaiters find the state through the promise, so this link must exist before the first
    // Resume.
    root.promise().routine = routine.get();
    RoutineState& state = *routine;
    routines.push_back(std::move(routine));
    Resume(state);
    if (state.root.done() || state.cancelled) {
        // Inside the coroutine phase the list is being walked; the phase sweeps at its end.
        if (!resuming) {
            Sweep();
        }
        return {};
    }
    return {state.id};
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    for (auto& routine : routines) {
        if (routine->id == handle.id) {
            routine->cancelled = true;
        }
    }
}

void CoroutineScheduler::StopAll(ObjectId owner) {
    for (auto& routine : routines) {
        if (routine->owner == owner) {
            routine->cancelled = true;
        }
    }
}

void CoroutineScheduler::Resume(RoutineState& routine) {
    // The old wait is cleared before resuming because the sequence records its next wait during
    // resume(); clearing afterwards would erase it.
    routine.wait = RoutineState::WaitKind::None;
    routine.until = nullptr;
    // While this is set, Sweep leaves the frame alone, even when the sequence starts another one
    // that finishes at once and triggers a sweep.
    routine.running = true;
    routine.current.resume();
    routine.running = false;
}

void CoroutineScheduler::ResumeDue(const ObjectRegistry& objects, int frame, double time,
                                   double unscaledTime) {
    // Index loop: a resumed sequence may start others, which append to the list.
    const size_t count = routines.size();
    resuming = true;
    for (size_t i = 0; i < count; ++i) {
        // The reference survives growth of the list, since the vector holds pointers and the
        // states themselves do not move.
        RoutineState& routine = *routines[i];
        if (routine.cancelled || routine.root.done()) {
            continue;
        }
        if (objects.Resolve(routine.owner) == nullptr) {
            routine.cancelled = true;
            continue;
        }
        // Wait(0.5) at frame 10 and time 2.0 sets wakeFrame 11 and wakeTime 2.499999. Frame 10 is
        // refused here whatever the clock says; from frame 11 on, the time test decides.
        if (frame < routine.wakeFrame) {
            continue;
        }
        bool due = false;
        switch (routine.wait) {
            case RoutineState::WaitKind::None:
            case RoutineState::WaitKind::NextFrame:
                due = true;
                break;
            case RoutineState::WaitKind::Seconds:
                due = time >= routine.wakeTime;
                break;
            case RoutineState::WaitKind::RealSeconds:
                due = unscaledTime >= routine.wakeTime;
                break;
            case RoutineState::WaitKind::Until:
                due = routine.until && routine.until();
                break;
        }
        if (due) {
            Resume(routine);
        }
    }
    resuming = false;
    Sweep();
}

void CoroutineScheduler::Sweep() {
    auto finished = [](const std::unique_ptr<RoutineState>& routine) {
        return !routine->running && (routine->cancelled || routine->root.done());
    };
    // Destroying a frame runs the destructors of its locals, which may stop other sequences; mark
    // everything first, then destroy, then erase.
    std::vector<std::unique_ptr<RoutineState>> dead;
    // The stable partition keeps the survivors in start order, which is the order ResumeDue
    // resumes them in.
    auto split = std::stable_partition(routines.begin(), routines.end(),
                                       [&](const auto& routine) { return !finished(routine); });
    std::move(split, routines.end(), std::back_inserter(dead));
    // The dead entries leave the list before their frames are destroyed, so a local's destructor
    // that calls Stop or StopAll walks a consistent list.
    routines.erase(split, routines.end());
    for (auto& routine : dead) {
        routine->root.destroy();
    }
}

// Cancelled sequences still waiting for a sweep are not counted.
int CoroutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(),
                                          [](const auto& r) { return !r->cancelled && !r->root.done(); }));
}

int CoroutineScheduler::CountFor(ObjectId owner) const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(), [&](const auto& r) {
        return r->owner == owner && !r->cancelled && !r->root.done();
    }));
}

}  // namespace engine

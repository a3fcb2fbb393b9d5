// Timed sequences as C++20 coroutines: nesting and the wait awaiters.
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.routine->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
    RoutineState* routine = parent.promise().routine;
    handle.promise().routine = routine;
    handle.promise().continuation = parent;
    routine->current = handle;
    return handle;
}

namespace {

RoutineState& Suspending(Coroutine::Handle h, RoutineState::WaitKind kind) {
    RoutineState& routine = *h.promise().routine;
    routine.wait = kind;
    routine.wakeFrame = Time::frameCount() + 1;
    return routine;
}

// Waits that end exactly on a frame boundary must not slip a frame through float rounding:
// thirty frames of 1/60 s are half a second.
constexpr double kWaitTolerance = 1e-6;

}  // namespace

void Wait::await_suspend(Coroutine::Handle h) const {
    Suspending(h, RoutineState::WaitKind::Seconds).wakeTime = Time::timeAsDouble() + seconds - kWaitTolerance;
}

void WaitRealtime::await_suspend(Coroutine::Handle h) const {
    Suspending(h, RoutineState::WaitKind::RealSeconds).wakeTime =
        Time::unscaledTimeAsDouble() + seconds - kWaitTolerance;
}

void NextFrame::await_suspend(Coroutine::Handle h) const {
    Suspending(h, RoutineState::WaitKind::NextFrame);
}

void WaitUntil::await_suspend(Coroutine::Handle h) {
    Suspending(h, RoutineState::WaitKind::Until).until = std::move(predicate);
}

}  // namespace engine

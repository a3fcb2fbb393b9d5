// Timed sequences as C++20 coroutines: the task type and what it can wait for.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

struct CoroutineHandle {
    uint64_t id = 0;
};

// What a running sequence waits for before the scheduler resumes it.
struct RoutineState {
    enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until };

    uint64_t id = 0;
    ObjectId owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;  // innermost nested sequence, the one to resume
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    int wakeFrame = 0;
    std::function<bool()> until;
    bool running = false;
    bool cancelled = false;
};

// The return type of a coroutine function. Start one with Behaviour::StartCoroutine, or co_await
// it from another coroutine to run it as a nested step of the same sequence.
class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* routine = nullptr;
        std::coroutine_handle<> continuation;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Coroutine(Coroutine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine() {
        if (handle) {
            handle.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    explicit Coroutine(Handle h) : handle(h) {}
    Handle handle;
};

// co_await Wait(s): resume once s seconds of scaled game time have passed (never in the same frame).
// The constructors are spelled out because clang 14 lacks parenthesised aggregate initialisation.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): the same in unscaled time, for sequences that run while paused.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's coroutine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume in the first later frame in which pred() is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine

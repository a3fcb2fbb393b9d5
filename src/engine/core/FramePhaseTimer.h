// Where a frame's time goes: wall time per phase of Context::RunFrame, split by module where
// modules run, summed over the frames it was attached for.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

enum class FramePhase {
    Input,
    Callbacks,
    SceneLoad,
    WakeAndStart,
    Simulate,
    Update,
    Coroutines,
    Animate,
    LateUpdate,
    Destroys,
    Render,
};

// Attached to a context only when a run asks for it (Context::phaseTimer); the frame then reads
// the clock once per phase and once per module call, otherwise it tests one pointer per mark.
class FramePhaseTimer {
public:
    // secondsNow reads a monotonic clock in seconds; the engine has no clock of its own.
    explicit FramePhaseTimer(std::function<double()> secondsNow);

    void BeginFrame();
    // The time since the last mark, spent in phase itself or in one module's hook of it.
    void EndPhase(FramePhase phase);
    void EndModule(FramePhase phase, FramePlace place);
    void EndFrame();

    struct Row {
        std::string name;  // "simulate: physics"
        double secondsPerFrame;
    };
    // In frame order; rows that never took time are left out.
    std::vector<Row> Rows() const;
    int frames() const { return frameCount; }
    double secondsPerFrame() const;
    // The rows as a text table: microseconds a frame and share of the frame.
    std::string Table() const;

private:
    static constexpr size_t kPhases = static_cast<size_t>(FramePhase::Render) + 1;
    // Column 0 is the phase's own time, column 1 + place a module's.
    static constexpr size_t kColumns = static_cast<size_t>(FramePlace::Game) + 2;

    void Charge(size_t phase, size_t column);

    std::function<double()> now;
    std::array<std::array<double, kColumns>, kPhases> seconds{};
    double lastMark = 0;
    double frameStart = 0;
    double frameSeconds = 0;
    int frameCount = 0;
};

}  // namespace engine

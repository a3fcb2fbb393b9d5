// Where a frame's time goes, by phase and module.
#include "engine/core/FramePhaseTimer.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Splits a frame's wall time into back-to-back slices: each mark charges the time since the one
// before to a cell of a phase-by-column table, then starts the next slice. BeginFrame has to come
// first, as it sets the opening mark. EndFrame measures the whole frame on its own from that same
// start, and the reports divide both sums by the number of finished frames.
constexpr const char* kPhaseNames[] = {
    "input",      "callbacks", "scene load",  "wake and start", "simulate", "update",
    "coroutines", "animate",   "late update", "destroys",       "render",
};
// Looked up by FramePlace value, so the order here must match that enum.
constexpr const char* kPlaceNames[] = {
    "input", "events", "navigation", "physics", "renderer", "animation", "canvases", "audio", "game",
};

}  // namespace

FramePhaseTimer::FramePhaseTimer(std::function<double()> secondsNow) : now(std::move(secondsNow)) {}

void FramePhaseTimer::BeginFrame() {
    lastMark = now();
    frameStart = lastMark;
}

// One clock reading both closes this slice and opens the next, so no time is lost between two
// marks.
void FramePhaseTimer::Charge(size_t phase, size_t column) {
    const double mark = now();
    seconds[phase][column] += mark - lastMark;
    lastMark = mark;
}

void FramePhaseTimer::EndPhase(FramePhase phase) {
    Charge(static_cast<size_t>(phase), 0);
}

void FramePhaseTimer::EndModule(FramePhase phase, FramePlace place) {
    // Column 0 belongs to the phase itself, so places shift up by one: Physics, value 3, is
    // charged to column 4.
    Charge(static_cast<size_t>(phase), static_cast<size_t>(place) + 1);
}

void FramePhaseTimer::EndFrame() {
    frameSeconds += now() - frameStart;
    ++frameCount;
}

double FramePhaseTimer::secondsPerFrame() const {
    return frameCount > 0 ? frameSeconds / frameCount : 0;
}

std::vector<FramePhaseTimer::Row> FramePhaseTimer::Rows() const {
    std::vector<Row> rows;
    // Returning early also keeps the division below away from a zero frame count.
    if (frameCount == 0) {
        return rows;
    }
    for (size_t phase = 0; phase < kPhases; ++phase) {
        for (size_t column = 0; column < kColumns; ++column) {
            if (seconds[phase][column] <= 0) {
                continue;
            }
            std::string name = kPhaseNames[phase];
            if (column > 0) {
                name += std::string(": ") + kPlaceNames[column - 1];
            }
            rows.push_back({std::move(name), seconds[phase][column] / frameCount});
        }
    }
    return rows;
}

std::string FramePhaseTimer::Table() const {
    const double frame = secondsPerFrame();
    std::string table = "phase | us a frame | share\n";
    char line[128];
    for (const Row& row : Rows()) {
        const double micros = row.secondsPerFrame * 1e6;
        // Module hooks a module does not use cost a call each; they would only lengthen the table.
        if (micros < 0.05) {
            continue;
        }
        std::snprintf(line, sizeof line, "%s | %.2f | %.1f %%\n", row.name.c_str(), micros,
                      frame > 0 ? 100 * row.secondsPerFrame / frame : 0.0);
        table += line;
    }
    std::snprintf(line, sizeof line, "whole frame | %.2f | %d frames\n", frame * 1e6, frameCount);
    table += line;
    return table;
}

}  // namespace engine

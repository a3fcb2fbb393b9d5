// Where a benchmark's frames spend their time, when HR_PHASE_TIMES is set in the environment: a
// phase timer rides on the context for this object's life and its table goes to stderr at the end.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/FramePhaseTimer.h"
#include "platform/clock/MonotonicClock.h"

namespace testsupport {

class PhaseTimes {
public:
    PhaseTimes(engine::Context& context, std::string title) : context(context), title(std::move(title)) {
        if (std::getenv("HR_PHASE_TIMES") != nullptr) {
            timer = std::make_unique<engine::FramePhaseTimer>(&platform::MonotonicClock::Seconds);
            context.phaseTimer = timer.get();
        }
    }
    PhaseTimes(const PhaseTimes&) = delete;
    PhaseTimes& operator=(const PhaseTimes&) = delete;
    ~PhaseTimes() {
        if (timer) {
            context.phaseTimer = nullptr;
            std::fprintf(stderr, "\n%s\n%s", title.c_str(), timer->Table().c_str());
        }
    }

private:
    engine::Context& context;
    std::string title;
    std::unique_ptr<engine::FramePhaseTimer> timer;
};

}  // namespace testsupport

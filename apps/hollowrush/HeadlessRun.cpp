// A run without a window or input: --frames frames at the fixed step, 600 without --frames.
#include "HeadlessRun.h"

#include <cstdio>

namespace {

// Without --frames a headless run lasts this long: the demo of a machine with no display.
constexpr int kHeadlessDemoFrames = 600;

}  // namespace

int RunHeadless(GameRun& run) {
    const RunOptions& options = run.options();
    run.UseFixedStep();
    const int frames = options.frames > 0 ? options.frames : kHeadlessDemoFrames;
    for (int i = 0; i < frames && !run.device().QuitRequested(); ++i) {
        run.frame()();
    }
    // A run that wanted a window got none (--headless with --screenshot is refused up front).
    if (!options.screenshotPath.empty()) {
        std::fprintf(stderr, "hollowrush: no screenshot: a headless run draws no pixels\n");
        return 1;
    }
    return 0;
}

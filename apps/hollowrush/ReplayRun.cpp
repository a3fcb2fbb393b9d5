// A replay of a recording: its events go in before each frame, and its hashes are checked.
#include "ReplayRun.h"

#include "automation/ReplayPlayer.h"

#include <cstdio>

int RunReplay(GameRun& run) {
    run.UseFixedStep();
    automation::ReplayPlayer player(*run.replay(), run.hasher());
    if (const auto divergence = player.RunToEnd(run.frame())) {
        std::fprintf(stderr, "hollowrush: %s\n", divergence->Line().c_str());
        return 1;
    }
    return 0;
}

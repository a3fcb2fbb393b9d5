// What a replay needs to start a run exactly as the recorded one started.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/PreferenceEntry.h"

namespace automation {

struct ReplayHeader {
    static constexpr int kDefaultHashEvery = 60;

    std::uint64_t seed = 1;
    // Seconds per frame; a replay is always a fixed-step run.
    float fixedDt = 1.0f / 60.0f;
    std::string scene;
    int hashEvery = kDefaultHashEvery;
    // The wall clock the run saw at its first frame (100 ns ticks since 0001-01-01 UTC, and the
    // local offset); the clock then advances by fixedDt a frame, in the recording and the replay.
    std::int64_t clockUtcTicks = 0;
    int clockUtcOffsetMinutes = 0;
    // The store as the run found it, before the game's start-up loads wrote to it.
    std::vector<platform::PreferenceEntry> prefs;
    // The options the run was started with that decide which game it plays (the app's own names
    // and values, such as a mode and a stage), for the replay to start it the same way.
    std::vector<std::pair<std::string, std::string>> start;
};

}  // namespace automation

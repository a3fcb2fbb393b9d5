// A test that runs the game as the app starts it: every scene and template, and a player past the
// in-game tutorial, as the main menu lets one into a stage.
#pragma once

#include "common/SoundManagerHooks.h"
#include "content/ContentRegistry.h"
#include "support/GameTestSession.h"

#include <cstdint>
#include <memory>

namespace testsupport {

inline std::unique_ptr<engine::Context> StartWholeGame(GameServices services, float step, uint64_t seed) {
    InstallSoundManagerHooks(services);
    auto context = StartGame(services, step, seed, content::RegisterAll);
    for (int& done : Link_Script::i().Tutorial_Check) {
        done = 1;
    }
    return context;
}

}  // namespace testsupport

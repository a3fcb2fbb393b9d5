// A test that runs the game as the app starts it: every scene and template, and by default a player
// past the in-game tutorial, as the main menu lets one into a stage.
#pragma once

#include "common/SoundManagerHooks.h"
#include "content/ContentRegistry.h"
#include "support/GameTestSession.h"

#include <cstdint>
#include <memory>

namespace testsupport {

// Whether the profile has done the tutorial pages or is a new player's.
enum class Tutorial { Done, NotStarted };

inline std::unique_ptr<engine::Context> StartWholeGame(GameServices services, float step, uint64_t seed,
                                                       Tutorial tutorial = Tutorial::Done) {
    InstallSoundManagerHooks(services);
    auto context = StartGame(services, step, seed, content::RegisterAll);
    if (tutorial == Tutorial::Done) {
        for (int& done : Link_Script::i().Tutorial_Check) {
            done = 1;
        }
    }
    return context;
}

}  // namespace testsupport

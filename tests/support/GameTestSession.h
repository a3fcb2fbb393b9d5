// The start and end of a test that runs the game: the packed tables, a fresh engine, the manager.
#pragma once

#include "common/ALLDATA.h"
#include "common/GameServices.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/BuildPaths.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace testsupport {

inline GameServices ServicesOver(platform::PreferenceStore& store, const platform::Clock& clock,
                                 platform::Device& device) {
    GameServices services;
    services.prefs = &store;
    services.clock = &clock;
    services.device = &device;
    return services;
}

// Loads the tables the build packed (AssetsDir()), makes a fresh engine at a fixed step and seed
// with its asset root there, and installs the game manager over services with the start-up
// record loads done. Content registered before the manager starts is there for those loads, as in
// the app (the sound manager they make comes from its template).
inline std::unique_ptr<engine::Context> StartGame(const GameServices& services, float step, uint64_t seed,
                                                  const std::function<void()>& registerContent = {}) {
    ALLDATA::Clear();
    ALLDATA::SetResourceReader({});
    ALLDATA::SetAssetRoot(testsupport::AssetsDir());
    ALLDATA::Load_All();
    INVENTORY_Script::Clear();
    auto context = std::make_unique<engine::Context>();
    context->time.fixedFrameTime = step;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    engine::Random::InitState(seed);
    if (registerContent) {
        registerContent();
    }
    Link_Script::Install(services);
    Link_Script::i().Start_Up_Data_Load();
    return context;
}

// Undoes StartGame, so the next test starts from nothing: time scale, manager, engine, cards, tables.
inline void EndGame(std::unique_ptr<engine::Context>& context) {
    engine::Time::SetTimeScale(1);
    Link_Script::Reset();
    context.reset();
    INVENTORY_Script::Clear();
    ALLDATA::Clear();
    ALLDATA::SetAssetRoot("assets");
}

}  // namespace testsupport

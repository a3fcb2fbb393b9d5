// Holds the run's game-services provider in the engine context.
#include "platform/gameservices/GameServicesSystem.h"

#include "engine/core/Context.h"

#include <cassert>

namespace platform {

// Install moves the provider into the current context's GameServicesSystem, which owns it. The
// returned reference is good until another Install replaces that provider. Find answers null
// without a current context, without the system or before a provider is installed.
GameServicesProvider& GameServicesSystem::Install(std::unique_ptr<GameServicesProvider> provider) {
    assert(provider && "installing no game-services provider");
    GameServicesSystem& system = engine::Context::Current().System<GameServicesSystem>();
    system.provider = std::move(provider);
    return *system.provider;
}

GameServicesProvider* GameServicesSystem::Find() {
    if (!engine::Context::HasCurrent()) {
        return nullptr;
    }
    GameServicesSystem* system = engine::Context::Current().FindSystem<GameServicesSystem>();
    return system != nullptr ? system->provider.get() : nullptr;
}

}  // namespace platform

// Holds the run's ad manager in the engine context and advances it at the start of every frame.
#include "platform/ads/AdManagerSystem.h"

#include "engine/core/Context.h"
#include "engine/core/Time.h"

#include <cassert>

namespace platform {

AdManager& AdManagerSystem::Install(std::unique_ptr<AdManager> manager) {
    assert(manager && "installing no ad manager");
    AdManagerSystem& system = engine::Context::Current().System<AdManagerSystem>();
    system.manager = std::move(manager);
    return *system.manager;
}

AdManager* AdManagerSystem::Find() {
    if (!engine::Context::HasCurrent()) {
        return nullptr;
    }
    AdManagerSystem* system = engine::Context::Current().FindSystem<AdManagerSystem>();
    return system != nullptr ? system->manager.get() : nullptr;
}

void AdManagerSystem::PollInput() {
    if (manager) {
        manager->Advance(engine::Time::unscaledDeltaTime());
    }
}

}  // namespace platform

// Holds the run's game-services provider in the engine context.
#pragma once

#include "engine/core/FrameSystem.h"
#include "platform/gameservices/GameServicesProvider.h"

#include <memory>

namespace platform {

class GameServicesSystem : public engine::FrameSystem {
public:
    // Replaces the current context's provider; returns the installed one.
    static GameServicesProvider& Install(std::unique_ptr<GameServicesProvider> provider);
    // The current context's provider, or null when none was installed.
    static GameServicesProvider* Find();

private:
    std::unique_ptr<GameServicesProvider> provider;
};

}  // namespace platform

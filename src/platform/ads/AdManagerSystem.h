// Holds the run's ad manager in the engine context and advances it at the start of every frame.
#pragma once

#include "engine/core/FrameSystem.h"
#include "platform/ads/AdManager.h"

#include <memory>

namespace platform {

// The manager belongs to the context like every module, so each test starts without one and the
// ad wrapper finds it without a global.
class AdManagerSystem : public engine::FrameSystem {
public:
    // Replaces the current context's manager; returns the installed one.
    static AdManager& Install(std::unique_ptr<AdManager> manager);
    // The current context's manager, or null when none was installed.
    static AdManager* Find();

    // Input phase: events the manager produces now reach the listener in this frame's callbacks.
    void PollInput() override;

private:
    std::unique_ptr<AdManager> manager;
};

}  // namespace platform

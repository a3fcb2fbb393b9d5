// Holds the run's consent SDK in the engine context.
#pragma once

#include "engine/core/FrameSystem.h"
#include "platform/consent/ConsentSdk.h"

#include <memory>

namespace platform {

// Like the ad manager, the SDK belongs to the context, so every test starts without one.
class ConsentSdkSystem : public engine::FrameSystem {
public:
    // Replaces the current context's SDK; returns the installed one.
    static ConsentSdk& Install(std::unique_ptr<ConsentSdk> sdk);
    // The current context's SDK, or null when none was installed.
    static ConsentSdk* Find();

private:
    std::unique_ptr<ConsentSdk> sdk;
};

}  // namespace platform

// Holds the run's consent SDK in the engine context.
#include "platform/consent/ConsentSdkSystem.h"

#include "engine/core/Context.h"

#include <cassert>

namespace platform {

// Keeps one owned SDK per engine context: Install destroys the one held before, so references to
// it end there, and Find reports a missing context or SDK as null.
ConsentSdk& ConsentSdkSystem::Install(std::unique_ptr<ConsentSdk> sdk) {
    assert(sdk && "installing no consent SDK");
    ConsentSdkSystem& system = engine::Context::Current().System<ConsentSdkSystem>();
    system.sdk = std::move(sdk);
    return *system.sdk;
}

ConsentSdk* ConsentSdkSystem::Find() {
    if (!engine::Context::HasCurrent()) {
        return nullptr;
    }
    ConsentSdkSystem* system = engine::Context::Current().FindSystem<ConsentSdkSystem>();
    // The system can exist while its pointer is still empty.
    return system != nullptr ? system->sdk.get() : nullptr;
}

}  // namespace platform

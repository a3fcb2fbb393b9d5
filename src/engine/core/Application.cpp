// The application's place on the device: in front, or sent to the background.
#include "engine/core/Application.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"

namespace engine {

void Application::NotifyPause(bool paused) {
    Context& context = Context::Current();
    if (context.applicationPaused == paused) {
        return;
    }
    context.applicationPaused = paused;
    // Delivered with the frame's platform callbacks, never from inside the window layer's poll.
    context.callbacks.Post([paused] {
        Context& current = Context::Current();
        // Behaviours made by a handler hear the next change, not this one.
        const size_t count = current.behaviours.size();
        for (size_t i = 0; i < count; ++i) {
            Behaviour* behaviour = current.behaviours[i];
            if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
                behaviour->OnApplicationPause(paused);
            }
        }
    });
}

bool Application::isPaused() {
    return Context::Current().applicationPaused;
}

}  // namespace engine

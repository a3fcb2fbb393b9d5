// An engine module that takes part in the frame: input, physics, animation, rendering, audio.
#pragma once

namespace engine {

class Scene;

// Modules plug into the frame through these hooks; Context::RunFrame calls them at their phase.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    virtual void PollInput() {}
    virtual void Simulate(float deltaTime) {}
    virtual void Animate(float deltaTime) {}
    virtual void Render() {}
    virtual void OnSceneActivated(Scene& scene) {}
};

}  // namespace engine

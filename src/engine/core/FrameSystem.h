// An engine module that takes part in the frame: input, physics, animation, rendering, audio.
#pragma once

namespace engine {

class Scene;

// Where a module runs within each phase of the frame, whatever order the game first used the
// modules in. The order matters where two modules share a phase:
enum class FramePlace {
    Input,       // poll: this frame's touches, keys, pads and back key, read first
    Events,      // poll: the UI event system turns them into presses and drags
    Navigation,  // simulate: the crowd moves its agents before the physics step sees them
    Physics,     // simulate: fixed substeps, then trigger and contact callbacks
    Renderer,    // animate: particles and lines age before the animators pose the models;
                 // render: the 3D cameras, then the overlays drawn over them
    Animation,   // animate: animator state machines and their state behaviours
    Canvases,    // render: the canvases are laid out for drawing and the next frame's hit tests
    Audio,       // render: the frame's sounds are mixed last
    Game,        // the game layer's modules and any without a hook, in the order they were made
};

// Modules plug into the frame through these hooks; Context::RunFrame calls them at their phase, in
// the order of their places.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    virtual FramePlace place() const { return FramePlace::Game; }

    virtual void PollInput() {}
    virtual void Simulate(float deltaTime) {}
    virtual void Animate(float deltaTime) {}
    virtual void Render() {}
    virtual void OnSceneActivated(Scene& scene) {}
};

}  // namespace engine

// The render phase: gathers cameras, meshes, shadows, lines and particles into a frame's queue and
// hands it to the backend, the GPU's when a window is attached and the null one otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderBackend;
class RenderOverlay;
class ShadowCaster;
class Window;

class Renderer final : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Renderer; }

    Renderer();
    ~Renderer() override;

    // Ages particles and fading lines in scaled game time. It runs in the animation phase, after
    // Update and the coroutines, so a burst emitted there moves from its first frame.
    void Animate(float deltaTime) override;
    void Render() override;

    // Draws into the window's GL context from the next frame on; null goes back to the null
    // backend and frees every GPU object, which must happen while the window still exists.
    void AttachWindow(Window* window);
    bool hasWindow() const { return attachedWindow != nullptr; }
    RenderBackend& backend() const { return *activeBackend; }

    // Writes the frame drawn last as a PNG; call it after the frame's render phase and before the
    // window presents it. False with a reason in error (headless, unwritable path).
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

    // Overlays are not owned; one must be removed before it is destroyed.
    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);

    // The null backend draws nothing, so headless frames queue nothing unless a test asks to look
    // at what would be drawn.
    void QueueHeadlessFrames(bool queue) { queueHeadlessFrames = queue; }

    RenderSettings settings;
    const RenderStats& stats() const { return lastStats; }
    // The queue of the last frame, as the backend got it.
    const RenderFrame& lastFrame() const { return frame; }

    // Registration from the components' OnEnable and OnDisable; a disabled or destroyed component
    // is never left behind in a list.
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(MeshRenderer* renderer);
    void Unregister(MeshRenderer* renderer);
    void Register(ShadowCaster* caster);
    void Unregister(ShadowCaster* caster);
    void Register(Light* light);
    void Unregister(Light* light);
    void Register(LineRenderer* line);
    void Unregister(LineRenderer* line);
    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);

private:
    void BuildFrame();
    void BuildPass(const Camera& camera, CameraPass& pass) const;
    void AddBillboards(const Camera& camera, CameraPass& pass) const;

    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ShadowCaster*> shadowCasters;
    std::vector<Light*> lights;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<RenderOverlay*> overlays;

    std::unique_ptr<RenderBackend> nullBackend;
    std::unique_ptr<RenderBackend> glBackend;
    RenderBackend* activeBackend = nullptr;
    Window* attachedWindow = nullptr;

    RenderFrame frame;
    RenderStats lastStats;
    int framesRendered = 0;
    bool queueHeadlessFrames = false;
};

}  // namespace engine

// A pass drawn after every camera, over the finished 3D image: where the UI canvases go.
#pragma once

namespace engine {

class RenderBackend;

// Overlays run in the order they were added, after the last camera, on whatever backend is in use;
// an overlay that needs the GPU does nothing on a NullRenderBackend.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(RenderBackend& backend, int width, int height) = 0;
    // Called before the renderer lets go of the GPU backend (a window detached), while its context
    // is still current: an overlay frees its own GL objects here.
    virtual void ReleaseGpuResources() {}
};

}  // namespace engine

// Hands the rig's lens values to the render camera on the same object, once a frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CameraLens;

namespace engine {
class Camera;
}

namespace content {

// The zoom writes the rig's fields of view on CameraLens (the game's side of the seam); the
// render camera reads its own. Copying after the frame's updates means the frame that zooms also
// draws zoomed, and a lens or camera removed later is simply no longer followed.
class CameraLensDriver : public engine::Behaviour {
public:
    engine::Ref<CameraLens> lens;
    engine::Ref<engine::Camera> camera;

    // Copies now; the rig calls it once at creation so the first frame is drawn right.
    void Apply() const;

protected:
    void LateUpdate() override;
};

}  // namespace content

// Hands the rig's lens values to the render camera on the same object, once a frame.
#include "content/hud/CameraLensDriver.h"

#include "engine/render/Camera.h"
#include "gameplay/CameraLens.h"

namespace content {

void CameraLensDriver::Apply() const {
    CameraLens* from = lens.Get();
    engine::Camera* to = camera.Get();
    if (from != nullptr && to != nullptr) {
        to->fieldOfView = from->fieldOfView;
    }
}

void CameraLensDriver::LateUpdate() {
    Apply();
}

}  // namespace content

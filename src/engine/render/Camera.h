// A view into the scene: field of view, clip planes, draw order, layers it sees and what it clears.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr int kEverything = ~0;

    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw from the lowest depth up; equal depths keep the order the cameras were enabled in.
    float depth = 0;
    // Bit n set: objects on layer n are drawn.
    int cullingMask = kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on) { isEnabled = on; }
    bool isActiveAndEnabled() const override { return isEnabled && Component::isActiveAndEnabled(); }

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;
    // x and y from 0 at the lower-left to 1 at the upper-right of the view, z the distance in front
    // of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 world, float aspect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isEnabled = true;
};

}  // namespace engine

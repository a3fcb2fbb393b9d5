// A view into the scene: field of view, clip planes, draw order, layers it sees and what it clears.
#include "engine/render/Camera.h"

#include "engine/core/Context.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::View(transform().position(), transform().rotation());
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    // A degenerate lens (zero field of view, far before near) would give a singular matrix and
    // nothing on screen; clamp to the nearest usable one instead.
    const float fov = Mathf::Clamp(fieldOfView, 1.0f, 179.0f);
    const float zNear = Mathf::Max(nearClipPlane, 0.001f);
    const float zFar = Mathf::Max(farClipPlane, zNear + 0.01f);
    return Matrix4x4::Perspective(fov, aspect > 0 ? aspect : 1.0f, zNear, zFar);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world, float aspect) const {
    const Vector4 clip =
        ProjectionMatrix(aspect) * (worldToCameraMatrix() * Vector4{world.x, world.y, world.z, 1});
    if (Mathf::Abs(clip.w) < 1e-6f) {
        return {0.5f, 0.5f, 0};
    }
    return {(clip.x / clip.w) * 0.5f + 0.5f, (clip.y / clip.w) * 0.5f + 0.5f, clip.w};
}

void Camera::OnEnable() {
    Context::Current().System<Renderer>().Register(this);
}

void Camera::OnDisable() {
    if (Renderer* renderer = Context::Current().FindSystem<Renderer>()) {
        renderer->Unregister(this);
    }
}

}  // namespace engine

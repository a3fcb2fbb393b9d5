// A ray from a camera through a screen point, and the way back from a world point to the screen.
#include "gameplay/ScreenRay.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

struct Lens {
    float width;
    float height;
    float tanHalfY;
    float tanHalfX;
};

// A screen of less than a pixel (a test that never sized it) counts as one pixel.
Lens Lens_Of(float fieldOfView) {
    const float width = std::max(1.0f, static_cast<float>(engine::Screen::width()));
    const float height = std::max(1.0f, static_cast<float>(engine::Screen::height()));
    const float fov = engine::Mathf::Clamp(fieldOfView, 1.0f, 179.0f);
    const float tanHalfY = std::tan(fov * 0.5f * engine::Mathf::Deg2Rad);
    return {width, height, tanHalfY, tanHalfY * width / height};
}

}  // namespace

ScreenRay ScreenRay::FromScreenPoint(const engine::Transform& camera, float fieldOfView,
                                     engine::Vector2 screenPoint) {
    const Lens lens = Lens_Of(fieldOfView);
    const float x = (screenPoint.x / lens.width * 2 - 1) * lens.tanHalfX;
    const float y = (screenPoint.y / lens.height * 2 - 1) * lens.tanHalfY;
    const engine::Vector3 local{x, y, 1};
    return {camera.position(), (camera.rotation() * local).normalized()};
}

engine::Vector2 ScreenRay::WorldToScreenPoint(const engine::Transform& camera, float fieldOfView,
                                              engine::Vector3 world) {
    const Lens lens = Lens_Of(fieldOfView);
    const engine::Vector3 local =
        engine::Quaternion::Inverse(camera.rotation()) * (world - camera.position());
    if (local.z <= 1e-6f) {
        return {lens.width * 0.5f, lens.height * 0.5f};
    }
    const float x = local.x / (local.z * lens.tanHalfX);
    const float y = local.y / (local.z * lens.tanHalfY);
    return {(x * 0.5f + 0.5f) * lens.width, (y * 0.5f + 0.5f) * lens.height};
}

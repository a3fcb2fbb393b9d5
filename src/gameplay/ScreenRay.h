// A ray from a camera through a screen point, and the way back from a world point to the screen.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The play camera is a lens on a rig object (there is no render camera on it yet), so the stage
// casts its rays from the camera object's transform and field of view. Screen points are pixels
// with the origin at the lower-left corner; the camera looks along its forward axis.
struct ScreenRay {
    engine::Vector3 origin;
    // Unit length.
    engine::Vector3 direction;

    static ScreenRay FromScreenPoint(const engine::Transform& camera, float fieldOfView,
                                     engine::Vector2 screenPoint);
    // The pixel the world point is drawn at; a point on or behind the camera's plane gives the
    // screen centre, as it is drawn nowhere.
    static engine::Vector2 WorldToScreenPoint(const engine::Transform& camera, float fieldOfView,
                                              engine::Vector3 world);
};

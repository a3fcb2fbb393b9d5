// The lens values of one rig camera (field of view, motion blur) until the renderer has a camera.
#pragma once

#include "engine/core/Component.h"

// Sits on the rig objects "Play_Camera" and "Weapon_Camera". It holds values only: the zoom writes
// the field of view here and a render camera, once there is one, reads it from here.
class CameraLens : public engine::Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    // The rig switches it off at creation; kept so a renderer effect has a switch to read.
    bool motionBlur = true;
};

// The lens values of one rig camera (field of view, motion blur), the game's side of the render camera.
#pragma once

#include "engine/core/Component.h"

// Sits on the rig objects "Play_Camera" and "Weapon_Camera". It holds values only: the zoom writes
// the field of view here and content::CameraLensDriver copies it to the render camera.
class CameraLens : public engine::Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    // The rig switches it off at creation; kept so a renderer effect has a switch to read.
    bool motionBlur = true;
};

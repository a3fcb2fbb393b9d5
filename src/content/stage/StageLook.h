// The light and air of a stage: sky, fog, sun and ambient colours the renderer draws it with.
#pragma once

#include "engine/math/Color.h"

namespace content {

// Distances in scene units from the camera; angles in degrees. Each map sets its own dusk mood.
struct StageLook {
    engine::Color sky{0.20f, 0.18f, 0.26f, 1};
    engine::Color fog{0.30f, 0.27f, 0.32f, 1};
    float fogStart = 15.0f;
    float fogEnd = 70.0f;
    engine::Color sun{1.0f, 0.62f, 0.38f, 1};
    // Height of the sun over the horizon and the compass direction it shines from (0 is +z).
    float sunPitch = 12.0f;
    float sunYaw = 250.0f;
    engine::Color ambient{0.22f, 0.24f, 0.32f, 1};
};

}  // namespace content

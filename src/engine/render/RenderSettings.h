// Scene-wide look: ambient light, fog, the sky gradient and the plane shadows fall on.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/FogMode.h"

namespace engine {

// The defaults are the game's dusk: a warm horizon under a cold blue-violet zenith, blue-grey fog
// that matches the horizon so distant objects melt into the sky.
struct RenderSettings {
    Color ambientLight = {0.30f, 0.32f, 0.42f, 1};

    bool fog = true;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor = {0.42f, 0.36f, 0.42f, 1};
    float fogDensity = 0.025f;
    float fogStartDistance = 10;
    float fogEndDistance = 80;

    Color skyZenithColor = {0.10f, 0.11f, 0.24f, 1};
    Color skyHorizonColor = {0.78f, 0.45f, 0.32f, 1};
    Color skyGroundColor = {0.16f, 0.14f, 0.17f, 1};
    // Used when no Light is enabled: the way the light travels, and its colour.
    Vector3 defaultSunDirection = {0.55f, -0.30f, 0.78f};
    Color defaultSunColor = {1.0f, 0.72f, 0.50f, 1};

    // Shadows are flattened onto this height.
    float shadowPlaneHeight = 0;
    Color shadowColor = {0.05f, 0.04f, 0.08f, 0.55f};

    // The settings of the current engine context's renderer; a new context starts with the defaults.
    static RenderSettings& Get();
};

}  // namespace engine

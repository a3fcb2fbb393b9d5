// Turns a stage's look into the renderer's scene settings and the sun that lights the stage.
#pragma once

#include "content/stage/StageLook.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class GameObject;
}

namespace content {

// The way the sunlight travels, unit length, for a sun standing sunPitch degrees over the horizon
// in the compass direction sunYaw (0 is +z, 90 is +x).
engine::Vector3 StageSunDirection(const StageLook& look);

// Every field of the settings, so nothing of the previous scene's look survives: fog and sky from
// the look, shadows on the ground at groundHeight.
engine::RenderSettings StageRenderSettings(const StageLook& look, float groundHeight);

// Writes the settings into the current renderer and makes "Stage_Sun", the light of the scene
// being built, under parent. Returns the sun.
engine::GameObject* ApplyStageLook(const StageLook& look, float groundHeight, engine::GameObject* parent);

}  // namespace content

// Turns a stage's look into the renderer's scene settings and the sun that lights the stage.
#include "content/stage/StageLighting.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"

namespace content {
namespace {

using engine::Color;

// How much of the sun's colour warms the band of sky just over the horizon, and how dark the sky
// below the horizon line is against the fog (it shows only past the edge of a roof).
constexpr float kHorizonWarmth = 0.45f;
constexpr float kBelowHorizon = 0.55f;
// The layouts give the sun's colour; a little over one keeps the lit faces bright against the
// strong dusk ambient without washing out the lanes.
constexpr float kSunIntensity = 1.1f;
// The layouts give the colour of the sky light; this is how strongly it fills the shade. The dusk
// sun is only a few degrees up, so the ground and every roof and top face live on ambient light.
constexpr float kAmbientStrength = 2.4f;

Color Opaque(Color c) {
    c.a = 1;
    return c;
}

}  // namespace

engine::Vector3 StageSunDirection(const StageLook& look) {
    const float pitch = look.sunPitch * engine::Mathf::Deg2Rad;
    const float yaw = look.sunYaw * engine::Mathf::Deg2Rad;
    const engine::Vector3 towardsSun{std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                                     std::cos(pitch) * std::cos(yaw)};
    return (-towardsSun).normalized();
}

engine::RenderSettings StageRenderSettings(const StageLook& look, float groundHeight) {
    engine::RenderSettings settings;
    settings.ambientLight = Opaque(look.ambient * kAmbientStrength);
    // Linear, so the layout's distances mean what they say: clear up to fogStart, then the lanes
    // fade out into the horizon colour by fogEnd.
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = Opaque(look.fog);
    settings.fogStartDistance = look.fogStart;
    settings.fogEndDistance = look.fogEnd;
    settings.skyZenithColor = Opaque(look.sky);
    settings.skyHorizonColor = Opaque(Color::Lerp(look.fog, look.sun, kHorizonWarmth));
    settings.skyGroundColor = Opaque(look.fog * kBelowHorizon);
    settings.defaultSunDirection = StageSunDirection(look);
    settings.defaultSunColor = Opaque(look.sun);
    settings.shadowPlaneHeight = groundHeight;
    return settings;
}

engine::GameObject* ApplyStageLook(const StageLook& look, float groundHeight, engine::GameObject* parent) {
    engine::RenderSettings::Get() = StageRenderSettings(look, groundHeight);
    engine::GameObject* sun =
        engine::GameObject::Create("Stage_Sun", parent != nullptr ? &parent->transform() : nullptr);
    sun->transform().SetRotation(engine::Quaternion::LookRotation(StageSunDirection(look)));
    auto* light = sun->AddComponent<engine::Light>();
    light->color = Opaque(look.sun);
    light->intensity = kSunIntensity;
    return sun;
}

}  // namespace content

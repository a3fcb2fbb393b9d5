// Every game scene is drawn: two cameras, the stage's own sky, fog and sun, a material on every
// mesh, and shadows under what stands in the lanes.
#include "LookFixture.h"

#include <cmath>

#include "common/GameLayers.h"
#include "content/stage/StageLayout.h"
#include "content/stage/StageLighting.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowCaster.h"
#include "gameplay/GameplayNames.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(StageLightingTest, TheSunShinesFromItsCompassDirectionAndHeight) {
    struct Case {
        float pitch, yaw;
        Vector3 travels;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {0, 0, {0, 0, -1}},     // on the horizon ahead (+z): the light comes towards the post
        {0, 90, {-1, 0, 0}},    // from +x
        {0, 180, {0, 0, 1}},    // from behind
        {45, 270, {s, -s, 0}},  // from -x, half way up
        {90, 123, {0, -1, 0}},  // overhead, whatever the compass says
    };
    for (const Case& c : cases) {
        content::StageLook look;
        look.sunPitch = c.pitch;
        look.sunYaw = c.yaw;
        ExpectNear(content::StageSunDirection(look), c.travels,
                   "pitch " + std::to_string(c.pitch) + " yaw " + std::to_string(c.yaw));
    }
}

TEST(StageLightingTest, SettingsComeFromTheLookAndReplaceThePreviousScenes) {
    content::StageLook look;
    look.sky = {0.1f, 0.2f, 0.3f, 1};
    look.fog = {0.4f, 0.3f, 0.2f, 0.5f};
    look.fogStart = 12;
    look.fogEnd = 60;
    look.sun = {1, 0.5f, 0.25f, 1};

    engine::RenderSettings previous;
    previous.fog = false;
    previous.shadowPlaneHeight = -3;
    const engine::RenderSettings settings = content::StageRenderSettings(look, 14);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogMode, engine::FogMode::Linear);
    EXPECT_EQ(settings.fogStartDistance, 12);
    EXPECT_EQ(settings.fogEndDistance, 60);
    // The fog is what distant geometry fades to, so it must be opaque whatever the file says.
    EXPECT_EQ(settings.fogColor, (engine::Color{0.4f, 0.3f, 0.2f, 1}));
    EXPECT_EQ(settings.skyZenithColor, look.sky);
    // The band over the horizon lies between the fog and the sun, warmer than the fog.
    EXPECT_GT(settings.skyHorizonColor.r, look.fog.r);
    EXPECT_LT(settings.skyHorizonColor.r, look.sun.r);
    EXPECT_FLOAT_EQ(settings.shadowPlaneHeight, 14);
    ExpectNear(settings.defaultSunDirection, content::StageSunDirection(look), "default sun");
}

class StageSceneLookTest : public LookFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(StageSceneLookTest, DrawsThroughThePlayCameraAndTheWeaponCameraOverIt) {
    LoadGameScene(GetParam());
    engine::GameObject* play = engine::GameObject::Find(GameplayNames::Play_Camera);
    engine::GameObject* weapon = engine::GameObject::Find(GameplayNames::Weapon_Camera);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(weapon, nullptr);
    auto* playCamera = play->GetComponent<engine::Camera>();
    auto* weaponCamera = weapon->GetComponent<engine::Camera>();
    ASSERT_NE(playCamera, nullptr);
    ASSERT_NE(weaponCamera, nullptr);

    EXPECT_EQ(playCamera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(weaponCamera->clearFlags, engine::CameraClearFlags::Depth);
    for (int layer = 0; layer < 32; ++layer) {
        const bool weaponLayer = layer == GameLayers::First_Person_Weapon;
        EXPECT_EQ(playCamera->SeesLayer(layer), !weaponLayer) << "layer " << layer;
        EXPECT_EQ(weaponCamera->SeesLayer(layer), weaponLayer) << "layer " << layer;
    }

    // The frame the renderer built: the world first, then the gun in hand over it.
    const engine::RenderFrame& frame = context->System<engine::Renderer>().lastFrame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].cameraName, "Play_Camera");
    EXPECT_EQ(frame.passes[1].cameraName, "Weapon_Camera");
    EXPECT_GT(frame.passes[0].opaque.size(), 20u);
    EXPECT_GT(frame.passes[0].shadowCasters.size(), 4u);
    EXPECT_FALSE(frame.passes[1].opaque.empty()) << "no weapon in hand is drawn";
}

TEST_P(StageSceneLookTest, TheLayoutsLookIsTheScenesLight) {
    LoadGameScene(GetParam());
    std::string error;
    const auto layout = content::StageLayout::Load(GetParam(), error);
    ASSERT_TRUE(layout) << error;

    const engine::RenderSettings& settings = engine::RenderSettings::Get();
    const engine::RenderSettings expected =
        content::StageRenderSettings(layout->look, layout->groundHeight());
    EXPECT_EQ(settings.fogColor, expected.fogColor);
    EXPECT_EQ(settings.skyZenithColor, expected.skyZenithColor);
    EXPECT_EQ(settings.fogEndDistance, layout->look.fogEnd);
    // On the rooftop the shadows lie on the roof, 14 units up, not in the street below.
    EXPECT_FLOAT_EQ(settings.shadowPlaneHeight, layout->groundHeight());

    int suns = 0;
    for (engine::GameObject* object : AllObjects()) {
        for (engine::Light* light : object->GetComponents<engine::Light>()) {
            suns += light->isActiveAndEnabled() ? 1 : 0;
            ExpectNear(light->direction(), content::StageSunDirection(layout->look), object->name());
        }
    }
    EXPECT_EQ(suns, 1);
    const engine::RenderFrame& frame = context->System<engine::Renderer>().lastFrame();
    ExpectNear(frame.sunDirection, content::StageSunDirection(layout->look), "frame sun");
}

TEST_P(StageSceneLookTest, EveryMeshIsDrawnAndWhatStandsInTheLanesCastsAShadow) {
    LoadGameScene(GetParam());
    std::string error;
    const auto layout = content::StageLayout::Load(GetParam(), error);
    ASSERT_TRUE(layout) << error;

    int meshes = 0;
    for (engine::GameObject* object : AllObjects()) {
        if (object->GetComponent<engine::MeshFilter>() == nullptr) {
            continue;
        }
        ++meshes;
        EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr)
            << object->name() << " is never drawn";
        // Only the gun in hand (and the case it throws out) is for the weapon camera.
        EXPECT_EQ(object->layer() == GameLayers::First_Person_Weapon, Under(*object, "Weapon_SET"))
            << object->name();
    }
    EXPECT_GT(meshes, 50);

    // Named, not found: the set-up hides all barrels but one, and Find sees active objects only.
    auto castsShadow = [this](std::string_view name) {
        engine::GameObject* object = Named(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr && object->GetComponent<engine::ShadowCaster>() != nullptr;
    };
    for (const auto& box : layout->boxes) {
        const bool stands = box.kind == content::StageLayout::BoxKind::Prop ||
                            box.kind == content::StageLayout::BoxKind::Cover;
        EXPECT_EQ(castsShadow(box.name), stands) << box.name;
    }
    for (const auto& barrel : layout->barrels) {
        EXPECT_TRUE(castsShadow(barrel.name)) << barrel.name;
    }
    EXPECT_FALSE(castsShadow("Stage_Ground"));
}

INSTANTIATE_TEST_SUITE_P(GameScenes, StageSceneLookTest,
                         ::testing::Values("1_1", "1_2", "1_3", "1_4", "Survival", "BONUS", "BONUS_2",
                                           "Trial"));

}  // namespace

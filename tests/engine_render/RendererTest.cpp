// What the renderer queues on the null backend: cameras by depth, layers, disabled and gone objects.
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Light.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/ShadowCaster.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests what the renderer collects in a frame, without a window: which cameras get a pass and in
// what order, and which meshes, shadows and light go with them. Scenes are built with the
// fixture's helpers and nothing is queued until Frames runs, so changes made between two runs show
// only in the later one. Names are compared in sequence, which makes queue order part of what is
// tested. The layer number here keeps one object to a single camera through the mask bits.
constexpr int kWeaponLayer = 8;

TEST_F(RenderFixture, EachCameraDrawsOnlyTheLayersInItsMask) {
    Drawn("Zombie", {0, 0, 5}, 0);
    Drawn("Barrel", {1, 0, 5}, 3);
    Drawn("Rifle", {0, 0, 1}, kWeaponLayer);
    // Clears bit 8 only, so this camera sees the other layers and the next one sees nothing but
    // the rifle.
    MakeCamera("Play_Camera", 0, Camera::kEverything & ~(1 << kWeaponLayer));
    Camera* weapon = MakeCamera("Weapon_Camera", 1, 1 << kWeaponLayer);
    weapon->clearFlags = CameraClearFlags::Depth;
    Frames(1);

    const auto& passes = renderer.lastFrame().passes;
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_THAT(Names(passes[0].opaque), ElementsAre("Zombie", "Barrel"));
    EXPECT_THAT(Names(passes[1].opaque), ElementsAre("Rifle"));
    EXPECT_EQ(passes[1].clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(renderer.stats().cameras, 2);
    // Summed over the passes: 2 in the first and 1 in the second.
    EXPECT_EQ(renderer.stats().objects, 3);
}

TEST_F(RenderFixture, LayersOutsideTheMaskRangeAreNeverDrawn) {
    // A layer past the mask's 32 bits must not wrap round onto a low layer.
    Drawn("Odd", {0, 0, 5}, 40);
    // Wrapped to 32 bits, 40 would land on bit 8 and -1 on bit 31. The camera's mask is left at
    // everything, so either would be drawn if it wrapped.
    Drawn("Negative", {0, 0, 5}, -1);
    MakeCamera("Cam");
    Frames(1);
    EXPECT_EQ(renderer.stats().objects, 0);
}

TEST_F(RenderFixture, CamerasDrawFromLowestDepthAndKeepEnableOrderOnTies) {
    MakeCamera("Front", 2);
    MakeCamera("Back", -1);
    Camera* middle = MakeCamera("Middle_A", 0);
    MakeCamera("Middle_B", 0);
    // With the lowest depth it would come first if disabled cameras were not left out.
    MakeCamera("Off", -5)->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(PassNames(), ElementsAre("Back", "Middle_A", "Middle_B", "Front"));

    // Re-enabling a camera moves it behind its equals, as its registration is new.
    middle->gameObject().SetActive(false);
    middle->gameObject().SetActive(true);
    Frames(1);
    EXPECT_THAT(PassNames(), ElementsAre("Back", "Middle_B", "Middle_A", "Front"));
}

TEST_F(RenderFixture, DisabledInactiveMeshlessAndDestroyedObjectsAreNotDrawn) {
    MakeCamera("Cam");
    Drawn("Shown");
    Drawn("Disabled")->GetComponent<MeshRenderer>()->SetEnabled(false);
    Drawn("Inactive")->SetActive(false);
    GameObject* parent = GameObject::Create("Parent");
    // The child stays active itself; only its parent is switched off, which must hide it as well.
    GameObject* child = Drawn("Child_Of_Inactive");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    Drawn("No_Mesh")->GetComponent<MeshFilter>()->sharedMesh = nullptr;
    // A mesh without triangles is treated like no mesh at all.
    Drawn("Empty_Mesh")->GetComponent<MeshFilter>()->sharedMesh = std::make_shared<Mesh>();
    GameObject* doomed = Drawn("Destroyed");
    Frames(1);
    EXPECT_THAT(Names(renderer.lastFrame().passes[0].opaque), ElementsAre("Shown", "Destroyed"));

    Destroy(doomed);
    Frames(1);
    EXPECT_THAT(Names(renderer.lastFrame().passes[0].opaque), ElementsAre("Shown"));
    // Bringing the parent back is enough for the child to be drawn, with no call on the child.
    parent->SetActive(true);
    Frames(1);
    EXPECT_THAT(Names(renderer.lastFrame().passes[0].opaque), ElementsAre("Shown", "Child_Of_Inactive"));
}

TEST_F(RenderFixture, NoCameraDrawsNothingAndAnObjectSeenTwiceCountsTwice) {
    Drawn("Crate");
    Frames(1);
    EXPECT_EQ(renderer.stats().cameras, 0);
    EXPECT_EQ(renderer.stats().objects, 0);
    MakeCamera("A");
    MakeCamera("B");
    Frames(1);
    // One crate in two passes. The object count covers the last frame only, while the frame count
    // keeps running and includes the frame without a camera.
    EXPECT_EQ(renderer.stats().objects, 2);
    EXPECT_EQ(renderer.stats().frames, 2);
}

TEST_F(RenderFixture, TranslucentMeshesGoAfterOpaqueOnesFarthestFirst) {
    MakeCamera("Cam");  // at the origin
    // An alpha below 1 moves a mesh to the transparent list. The three are created near, far,
    // middle, so neither creation order nor its reverse gives the expected result.
    Drawn("Near_Glass", {0, 0, 2})->GetComponent<MeshRenderer>()->material.color.a = 0.5f;
    Drawn("Far_Glass", {0, 0, 9})->GetComponent<MeshRenderer>()->material.color.a = 0.5f;
    Drawn("Mid_Glass", {0, 0, 5})->GetComponent<MeshRenderer>()->material.color.a = 0.5f;
    Drawn("Wall", {0, 0, 7});
    Frames(1);
    const CameraPass& pass = renderer.lastFrame().passes[0];
    EXPECT_THAT(Names(pass.opaque), ElementsAre("Wall"));
    EXPECT_THAT(Names(pass.transparent), ElementsAre("Far_Glass", "Mid_Glass", "Near_Glass"));
    // Both lists count: 1 opaque and 3 transparent.
    EXPECT_EQ(renderer.stats().objects, 4);
}

TEST_F(RenderFixture, ShadowsComeFromEnabledCastersThatAreDrawn) {
    MakeCamera("Cam");
    Drawn("Caster")->AddComponent<ShadowCaster>();
    Drawn("Plain");
    // GetComponent on the caster finds the renderer on the same object; switching that off removes
    // body and shadow together.
    Drawn("Hidden_Caster")->AddComponent<ShadowCaster>()->GetComponent<MeshRenderer>()->SetEnabled(false);
    // The mesh is still drawn here, only without a shadow.
    Drawn("Switched_Off")->AddComponent<ShadowCaster>()->SetEnabled(false);
    // A caster without a renderer has no visible body to cast from.
    GameObject* bare = GameObject::Create("No_Renderer");
    bare->AddComponent<MeshFilter>(Triangle());
    bare->AddComponent<ShadowCaster>();
    Frames(1);
    EXPECT_THAT(Names(renderer.lastFrame().passes[0].shadowCasters), ElementsAre("Caster"));
    EXPECT_EQ(renderer.stats().shadows, 1);
}

TEST_F(RenderFixture, TheFirstEnabledLightIsTheSunAndWithoutOneTheDefaultShines) {
    MakeCamera("Cam");
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(renderer.lastFrame().sunDirection,
                                  renderer.settings.defaultSunDirection.normalized()),
                0, 1e-5);

    GameObject* off = GameObject::Create("Off_Sun");
    // Created before the real sun, so picking the first light without checking that it is enabled
    // would fail.
    off->AddComponent<Light>()->SetEnabled(false);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::LookRotation(Vector3::down()));
    auto* light = sun->AddComponent<Light>();
    light->color = {1, 0.5f, 0.25f, 1};
    light->intensity = 2;
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(renderer.lastFrame().sunDirection, Vector3::down()), 0, 1e-5);
    // Intensity multiplies all four components, alpha included: 1, 0.5, 0.25, 1 times 2 gives 2,
    // 1, 0.5, 2.
    EXPECT_EQ(renderer.lastFrame().sunColor, (Color{2, 1, 0.5f, 2}));
}

TEST_F(RenderFixture, PassMatricesPutWhatTheCameraFacesInsideTheView) {
    Camera* camera = MakeCamera("Cam");
    camera->transform().SetPosition({3, 2, -4});
    camera->transform().LookAt({3, 2, 10});
    Frames(1);
    const CameraPass& pass = renderer.lastFrame().passes[0];
    // The point is 0.5 to the right of the camera, 0.2 above it and 10 ahead. View is applied
    // first, then projection; dividing by w gives coordinates with the screen centre at 0.
    const Vector4 clip = pass.projection * (pass.view * Vector4{3.5f, 2.2f, 6, 1});
    EXPECT_GT(clip.w, 0);
    EXPECT_GT(clip.x / clip.w, 0);  // right of the centre
    EXPECT_GT(clip.y / clip.w, 0);  // above it
    EXPECT_LT(std::abs(clip.z / clip.w), 1.0f);

    const Vector3 viewport = camera->WorldToViewportPoint({3, 2, 6}, 16.0f / 9);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-4);
    // The z of a viewport point is the distance ahead in world units: from -4 to 6 is 10. The
    // point at -9 lies 5 behind, hence a negative value.
    EXPECT_NEAR(viewport.z, 10, 1e-3);
    EXPECT_LT(camera->WorldToViewportPoint({3, 2, -9}, 16.0f / 9).z, 0);  // behind
}

TEST_F(RenderFixture, HeadlessScreenshotsFailWithAReason) {
    MakeCamera("Cam");
    Frames(1);
    std::string error;
    EXPECT_FALSE(renderer.hasWindow());
    EXPECT_FALSE(renderer.SaveScreenshot(::testing::TempDir() + "never.png", &error));
    EXPECT_THAT(error, ::testing::HasSubstr("headless"));
}

TEST_F(RenderFixture, OverlaysRunAfterTheCamerasUntilRemoved) {
    struct CountingOverlay : RenderOverlay {
        int calls = 0;
        int lastWidth = 0;
        void DrawOverlay(RenderBackend& backend, int width, int height) override {
            ++calls;
            lastWidth = width;
        }
    } overlay;
    renderer.AddOverlay(&overlay);
    // Adding the same overlay again has no effect: two frames give 2 calls, not 4.
    renderer.AddOverlay(&overlay);
    Frames(2);
    EXPECT_EQ(overlay.calls, 2);
    EXPECT_EQ(overlay.lastWidth, 1280);
    // The overlay is a local registered by address, so it must be removed before it goes out of
    // scope if frames are still to run.
    renderer.RemoveOverlay(&overlay);
    Frames(1);
    EXPECT_EQ(overlay.calls, 2);
}

TEST(RenderSettingsTest, EachContextStartsFromTheDuskDefaults) {
    {
        Context context;
        // Get returns the settings of the current context's renderer, not a copy, so the change is
        // visible through the renderer below.
        RenderSettings::Get().fogDensity = 0.5f;
        EXPECT_EQ(context.System<Renderer>().settings.fogDensity, 0.5f);
    }
    // Made after the first context has ended; the 0.5 written there must not carry over.
    Context fresh;
    EXPECT_EQ(RenderSettings::Get().fogDensity, RenderSettings{}.fogDensity);
}

}  // namespace
}  // namespace engine::testing

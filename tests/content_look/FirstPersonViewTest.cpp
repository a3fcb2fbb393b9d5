// The weapon in hand: drawn by the weapon camera alone, in the lower right of the view, and the
// zoom reaches the render cameras.
#include "LookFixture.h"

#include "common/GameLayers.h"
#include "content/weapons/WeaponLook.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowCaster.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

namespace {

using engine::Vector3;

// Checks the weapon in hand in two set-ups. FirstPersonViewTest builds a bare camera set, hangs
// each model under the weapon camera's object, then tests either where the model projects in the
// view or which layer and components its parts carry. ZoomViewTest loads a whole stage, presses
// the zoom and compares both render cameras with the rig's values after each frame. The base
// set-up must run first, since it starts the engine and registers the templates.
constexpr float kWide = 16.0f / 9.0f;

class FirstPersonViewTest : public LookFixture {
protected:
    // A bare rig, so each model is seen exactly at the hold the weapon table gives it.
    void SetUp() override {
        LookFixture::SetUp();
        engine::GameObject* set = content::BuildCameraSet();
        holder = &set->transform().Find("Play_Camera_OJ/Weapon_Camera")->gameObject();
        camera = holder->GetComponent<engine::Camera>();
        // A fatal failure during set-up makes GoogleTest skip the test body, so the tests can use
        // camera without checking it again.
        ASSERT_NE(camera, nullptr);
    }

    // Where the centre of the model's largest drawn part lands in the weapon camera's view.
    Vector3 ViewOf(engine::GameObject& model) const {
        // Parts are ranked by the volume of their local bounding box: 2 x 1 x 3 gives 6 and beats
        // 1 x 1 x 4. The part's own scale is not counted.
        float largest = 0;
        Vector3 centre;
        std::vector<engine::GameObject*> parts;
        Collect(model, parts);
        for (engine::GameObject* part : parts) {
            auto* filter = part->GetComponent<engine::MeshFilter>();
            if (filter == nullptr || !filter->sharedMesh) {
                continue;
            }
            // Starting from a real vertex, not from zero, keeps the box tight when a mesh lies
            // away from its origin. The mesh must have at least one vertex.
            Vector3 lo = filter->sharedMesh->vertices.front();
            Vector3 hi = lo;
            for (Vector3 v : filter->sharedMesh->vertices) {
                lo = Vector3::Min(lo, v);
                hi = Vector3::Max(hi, v);
            }
            const Vector3 size = hi - lo;
            // Being strict, this keeps the first of two equal parts and never picks a perfectly
            // flat one, whose volume is 0.
            if (size.x * size.y * size.z > largest) {
                largest = size.x * size.y * size.z;
                // The box is in the part's own space, while the camera projects a world point, so
                // the middle is transformed first.
                centre = part->transform().TransformPoint((lo + hi) * 0.5f);
            }
        }
        return camera->WorldToViewportPoint(centre, kWide);
    }

    engine::GameObject* holder = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(FirstPersonViewTest, EveryGunHeldAtItsNormalPlaceShowsInTheLowerRight) {
    for (const content::WeaponLook& look : content::WeaponLooks()) {
        if (look.body == content::WeaponLook::Body::HandGrenade) {
            continue;  // shown only while it is thrown, from its own point low on the right
        }
        SCOPED_TRACE(look.key);
        engine::GameObject* model = content::BuildWeaponModel(look.key, &holder->transform());
        ASSERT_NE(model, nullptr);
        const auto record = ALLDATA::WEAPON_DATA.find(look.key);
        ASSERT_NE(record, ALLDATA::WEAPON_DATA.end());
        // The table's position is an offset from the weapon camera's object, which is why the
        // model is its child and the local position is set.
        model->transform().SetLocalPosition(record->second.Normal_Position);

        const Vector3 view = ViewOf(*model);
        // Viewport x and y run from 0 to 1 with y upward, so the lower right is x above 0.5 and y
        // below 0.5; z is the depth, held between the clip planes.
        EXPECT_GT(view.x, 0.5f);
        EXPECT_LT(view.x, 1.0f);
        EXPECT_GT(view.y, 0.0f);
        EXPECT_LT(view.y, 0.5f);
        EXPECT_GT(view.z, camera->nearClipPlane);
        EXPECT_LT(view.z, camera->farClipPlane);

        // Zoomed, the gun comes to the middle of the view, under the line of sight.
        model->transform().SetLocalPosition(record->second.ZoomIn_Position);
        const Vector3 zoomed = ViewOf(*model);
        // Allows x from 0.35 to 0.65, as guns differ in shape and the largest part need not be
        // centred.
        EXPECT_NEAR(zoomed.x, 0.5f, 0.15f);
        EXPECT_LT(zoomed.y, 0.5f);
        EXPECT_GT(zoomed.y, 0.0f);
        engine::Destroy(model);
        Frames(1);
    }
}

TEST_F(FirstPersonViewTest, WeaponPartsAreForTheWeaponCameraAndCastNoShadow) {
    for (const int key : content::WeaponModelKeys()) {
        SCOPED_TRACE(key);
        engine::GameObject* model = content::BuildWeaponModel(key, &holder->transform());
        ASSERT_NE(model, nullptr);
        std::vector<engine::GameObject*> parts;
        Collect(*model, parts);
        int drawn = 0;
        for (engine::GameObject* part : parts) {
            // The layer belongs to each object and not to the model as a whole, so parts without a
            // mesh are checked too.
            EXPECT_EQ(part->layer(), GameLayers::First_Person_Weapon) << part->name();
            EXPECT_EQ(part->GetComponent<engine::ShadowCaster>(), nullptr) << part->name();
            auto* filter = part->GetComponent<engine::MeshFilter>();
            if (filter == nullptr) {
                continue;
            }
            auto* renderer = part->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << part->name();
            ++drawn;
            // See-through parts are so by their material; the vertex colours stay opaque, or the
            // opacity would count twice.
            for (const engine::Color& colour : filter->sharedMesh->colors) {
                ASSERT_EQ(colour.a, 1.0f) << part->name();
            }
        }
        // Without a minimum, a model that lost its meshes would pass, because the loop skips parts
        // that have none.
        EXPECT_GE(drawn, 3);
        engine::Destroy(model);
    }
    // The shell is instantiated without a parent here, so the layer it shows must come from its
    // own template.
    engine::GameObject* shell = engine::Resources::Instantiate(content::kRevolverShellTemplate);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->layer(), GameLayers::First_Person_Weapon);
    EXPECT_NE(shell->GetComponent<engine::MeshRenderer>(), nullptr);
}

class ZoomViewTest : public LookFixture {};

TEST_F(ZoomViewTest, TheZoomNarrowsBothRenderCamerasFrameByFrame) {
    LoadGameScene("1_1");
    engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
    ASSERT_NE(holder, nullptr);
    auto* game = holder->GetComponent<GAMEPLAY_Script>();
    auto* rig = engine::GameObject::Find(GameplayNames::Camera_SET)->GetComponent<GAMECAMERA_Script>();
    auto* play = engine::GameObject::Find(GameplayNames::Play_Camera)->GetComponent<engine::Camera>();
    auto* weapon = engine::GameObject::Find(GameplayNames::Weapon_Camera)->GetComponent<engine::Camera>();
    ASSERT_TRUE(game != nullptr && rig != nullptr && play != nullptr && weapon != nullptr);
    // Copied before the zoom starts, as the field itself changes during the loop.
    const float normal = play->fieldOfView;

    game->ZoomIn_Button_Event();
    // Sixty steps of 1/60 make one second. Comparing on each frame catches a camera that lags the
    // rig or only matches it at the end.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_FLOAT_EQ(play->fieldOfView, rig->Play_Camera_FOV()) << "frame " << frame;
        ASSERT_FLOAT_EQ(weapon->fieldOfView, rig->Weapon_Camera_FOV()) << "frame " << frame;
    }
    EXPECT_LT(play->fieldOfView, normal - 5);
    // The projection drawn is the narrowed one.
    const engine::RenderFrame& frame = context->System<engine::Renderer>().lastFrame();
    ASSERT_FALSE(frame.passes.empty());
    // Element (1, 1) of a perspective matrix depends on the vertical field of view and not on the
    // aspect, so an aspect of 1 will do. It grows as the view narrows: about 1.73 at 60 degrees,
    // 2.14 at 50.
    EXPECT_FLOAT_EQ(frame.passes[0].projection(1, 1), play->ProjectionMatrix(1)(1, 1));
}

}  // namespace

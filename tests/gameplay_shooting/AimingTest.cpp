// Touch aiming: which finger aims, drags mapped to rig angles within their limits, the aim colour.
#include "ShootingFixture.h"

#include "engine/input/Input.h"

#include <cmath>

namespace {

using Kind = engine::PointerEvent::Kind;

float Wrapped(float angle) {
    return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
}

}  // namespace

class AimingTest : public ShootingFixture {
protected:
    engine::Transform& Aimed() { return rig->Play_Camera_Rotation_OJ->transform(); }

    void Touch(Kind kind, int finger, float x, float y) {
        engine::Input::InjectTouch(kind, finger, {x, y});
        Frames(1);
        controller->Screen_Touch_Operation();
    }
};

// One drag from (100, 300) to each end point, from a rig at rest, with the default limits.
TEST_F(AimingTest, DragMapsToPitchAndYawWithinTheLimits) {
    struct Case {
        const char* what;
        float control, zoomControl;
        bool zoomed;
        float x, y;
        float pitch, yaw;
    };
    const Case cases[] = {
        {"up a little", 0.5f, 0.5f, false, 100, 200, 5, 0},
        {"down a little", 0.5f, 0.5f, false, 100, 400, 355, 0},
        {"right a little", 0.5f, 0.5f, false, 400, 300, 0, 15},
        {"left a little", 0.5f, 0.5f, false, 0, 300, 0, 355},
        {"pitch into the band from above", 0.5f, 0.5f, false, 100, -500, 35, 0},
        {"pitch into the band from below", 0.5f, 0.5f, false, 100, 1000, 325, 0},
        {"yaw past the right limit", 0.5f, 0.5f, false, 1100, 300, 0, 45},
        {"yaw past the left limit", 0.5f, 0.5f, false, -900, 300, 0, 315},
        {"zoomed in uses the zoom sensitivity", 0.5f, 0.4f, true, 100, 200, 6, 0},
        {"zoom sensitivity only while zoomed in", 0.5f, 0.4f, false, 100, 200, 5, 0},
        {"sensitivity 0 still turns", 0, 0.5f, false, 100, 200, 1, 0},
        {"a negative sensitivity turns the same way", -1, 0.5f, false, 400, 300, 0, 3},
    };
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 30, 100);
    Hold(13000);
    for (const Case& c : cases) {
        Game().Option_Control = c.control;
        Game().Option_Zoom_Control = c.zoomControl;
        rifle->Zoom_State = c.zoomed ? ZOOM::ZOOM_IN : ZOOM::ZOOM_OUT;
        Aimed().SetLocalEulerAngles({0, 0, 0});
        controller->Touch_Init();
        controller->GameCamera_Angle_MAX_Y = 0;
        controller->GameCamera_Rotation_Operation(100, 300);
        controller->GameCamera_Rotation_Operation(c.x, c.y);
        EXPECT_NEAR(controller->GameCamera_Angle_MAX_X, c.pitch, 1e-3f) << c.what;
        EXPECT_NEAR(controller->GameCamera_Angle_MAX_Y, c.yaw, 1e-3f) << c.what;
        const engine::Vector3 angles = Aimed().localEulerAngles();
        EXPECT_NEAR(Wrapped(angles.x + 0.0005f), c.pitch, 0.01f) << c.what;
        EXPECT_NEAR(Wrapped(angles.y + 0.0005f), c.yaw, 0.01f) << c.what;
    }
}

// A view at a limit stays there while the drag pushes on, and comes back as soon as it turns.
TEST_F(AimingTest, AViewHeldAtALimitDoesNotJumpAcrossTheBand) {
    BuildScene();
    Give(13000, 30, 100);
    Hold(13000);
    Game().Option_Control = 0.5f;  // 0.05 degrees per pixel
    controller->GameCamera_Rotation_Operation(100, 300);
    const struct {
        float y;
        float pitch;
    } drag[] = {{1000, 325}, {1100, 325}, {1400, 325}, {980, 326}, {960, 327}, {500, 350}};
    for (const auto& point : drag) {
        controller->GameCamera_Rotation_Operation(100, point.y);
        EXPECT_NEAR(controller->GameCamera_Angle_MAX_X, point.pitch, 1e-3f) << "y " << point.y;
    }

    // With no yaw allowance the yaw stays between 315 and 45 through 0, on both sides.
    const struct {
        float x;
        float yaw;
    } turn[] = {{800, 35}, {1100, 45},  {1300, 45},  {900, 40},
                {100, 0},  {-600, 325}, {-900, 315}, {-1200, 315}};
    for (const auto& point : turn) {
        controller->GameCamera_Rotation_Operation(point.x, 300);
        EXPECT_NEAR(controller->GameCamera_Angle_MAX_Y, point.yaw, 1e-3f) << "x " << point.x;
    }
}

TEST_F(AimingTest, OnlyAFingerThatBeganOnTheLeftHalfAims) {
    BuildScene();
    Give(13000, 30, 100);
    Hold(13000);
    Game().Option_Control = 0.5f;

    // Begun on the right half: it never aims, also once it has crossed to the left.
    Touch(Kind::Down, 3, 900, 300);
    Touch(Kind::Move, 3, 300, 300);
    Touch(Kind::Move, 3, 100, 100);
    EXPECT_FALSE(controller->Touch_State);
    EXPECT_NEAR(controller->GameCamera_Angle_MAX_Y, 0, 1e-4f);

    // A second finger on the left aims, measured from where it went down.
    Touch(Kind::Down, 4, 200, 300);
    EXPECT_TRUE(controller->Touch_State);
    EXPECT_EQ(controller->Touch_fingerId, 4);
    Touch(Kind::Move, 4, 400, 300);
    EXPECT_NEAR(controller->GameCamera_Angle_MAX_Y, 10, 1e-3f);
    // The right-half finger moving meanwhile changes nothing.
    Touch(Kind::Move, 3, 600, 600);
    EXPECT_NEAR(controller->GameCamera_Angle_MAX_Y, 10, 1e-3f);

    // Lifting the aiming finger releases it; the view stays where it was turned.
    Touch(Kind::Up, 4, 400, 300);
    EXPECT_FALSE(controller->Touch_State);
    EXPECT_EQ(controller->Touch_fingerId, -1);
    EXPECT_FALSE(controller->GameCamera_Rotation_First_Check);
    EXPECT_NEAR(Wrapped(Aimed().localEulerAngles().y), 10, 0.01f);

    // A new drag starts from the turned view.
    Touch(Kind::Down, 5, 300, 300);
    Touch(Kind::Move, 5, 500, 300);
    EXPECT_NEAR(controller->GameCamera_Angle_MAX_Y, 20, 0.01f);
}

TEST_F(AimingTest, ACancelledAimingFingerIsReleased) {
    BuildScene();
    Give(13000, 30, 100);
    Hold(13000);
    Touch(Kind::Down, 2, 100, 300);
    ASSERT_TRUE(controller->Touch_State);
    Touch(Kind::Cancel, 2, 100, 300);
    EXPECT_FALSE(controller->Touch_State);
    EXPECT_EQ(controller->Touch_fingerId, -1);
    // Another finger can take over at once.
    Touch(Kind::Down, 6, 120, 300);
    EXPECT_EQ(controller->Touch_fingerId, 6);
}

TEST_F(AimingTest, AimMarksTurnRedOnALiveZombieAndWhiteOnAnythingElse) {
    BuildScene();
    Give(13000, 30, 100);
    Hold(13000);
    engine::GameObject* spot = aimSpot;
    auto* image = spot->AddComponent<engine::Image>();
    hud->Aim_Spot_Color = image;
    auto colour = [&] { return image->color; };

    ZOMBIE_Script* zombie = Zombie(10, 100);
    controller->Targeting_Operation();
    EXPECT_EQ(colour(), (engine::Color{1, 0, 0, 1}));

    zombie->Zombie_NOW_HP = 0;
    controller->Targeting_Operation();
    EXPECT_EQ(colour(), engine::Color::white());

    // Aimed at nothing the colour stays as it was.
    zombie->Zombie_NOW_HP = 100;
    controller->Targeting_Operation();
    ASSERT_EQ(colour(), (engine::Color{1, 0, 0, 1}));
    aimSpot->transform().SetPosition({10, 700, 0});
    controller->Targeting_Operation();
    EXPECT_EQ(colour(), (engine::Color{1, 0, 0, 1}));

    // A wall in front of the zombie turns them white.
    aimSpot->transform().SetPosition({kCentreX, kCentreY, 0});
    Box("Wall", {0, 0, 5}, {4, 4, 0.2f}, "WALL");
    controller->Targeting_Operation();
    EXPECT_EQ(colour(), engine::Color::white());
}

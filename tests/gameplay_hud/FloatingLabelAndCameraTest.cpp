// Damage numbers rising, fading and going away; the camera rig's shake, follow and fields of view.
#include "gameplay/DAMAGE_NUM_Script.h"

#include "HudFixture.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "gameplay/GameplayNames.h"

#include <cmath>

namespace {

// Checks two things that move with the frames: the damage number rising over the HUD and the
// camera rig in the scene. A number is created from its template under the panel's canvas and
// initialised with a screen point. It then rises, fades and removes itself without further calls.
// The rig keeps two transforms apart: aiming turns the rotation object at once, and the play
// camera closes the gap frame by frame while the game is in play. The camera tests therefore set
// the controller's state first, then aim or shake, and measure the angle between the two.
class DamageNumberTest : public HudFixture {
protected:
    DAMAGE_NUM_Script* Make(engine::Vector2 screen, int number, bool critical) {
        engine::GameObject* made =
            engine::Resources::Instantiate(content::kDamageNumTemplate, panel->Canvas_Transform.Get());
        auto* script = made->GetComponent<DAMAGE_NUM_Script>();
        script->Damage_Num_Init(screen, number, critical);
        return script;
    }
};

TEST_F(DamageNumberTest, CriticalNumberIsRedRisesAndFadesOutInTwoThirdsOfASecond) {
    DAMAGE_NUM_Script* number = Make({640, 360}, 250, true);
    EXPECT_EQ(number->Damage_Num->text, "250");
    EXPECT_EQ(number->Damage_Num->color, (engine::Color{1, 0, 0, 1}));
    const engine::Vector3 start = number->transform().position();
    // The label starts ten above the given point, 360 + 10 = 370, and its target lies 200 higher
    // at 570. Sideways it may start up to 20 away from 640.
    EXPECT_FLOAT_EQ(start.y, 370);
    EXPECT_GE(start.x, 620);
    EXPECT_LE(start.x, 660);
    EXPECT_FLOAT_EQ(number->Target_Pos.y, 570);

    float lastY = start.y;
    float lastAlpha = 1;
    // After 39 frames the alpha is 1 - 39 x 1.5/60 = 0.025, so strict bounds hold in every pass:
    // still visible, still rising and still below the target.
    for (int i = 0; i < 39; ++i) {
        Frame();
        const float y = number->transform().position().y;
        EXPECT_GT(y, lastY);
        EXPECT_LT(y, 570);
        EXPECT_LT(number->Color_Alpha, lastAlpha);
        EXPECT_GT(number->Color_Alpha, 0);
        lastY = y;
        lastAlpha = number->Color_Alpha;
    }
    // Forty frames of 1/60 s take 1.5 x 2/3 = 1 off the alpha.
    Frame();
    EXPECT_NEAR(number->Color_Alpha, 0, 1e-5f);
    // Repeated subtraction may leave a tiny remainder after frame forty. One more frame would take
    // the alpha below zero, so the exact 0 here shows that it is clamped.
    Frame();
    EXPECT_EQ(number->Color_Alpha, 0);
    EXPECT_EQ(number->Damage_Num->color.g, 0);
    // The random sideways offset is chosen once at the start, and after that the label moves
    // straight up.
    EXPECT_NEAR(number->transform().position().x, start.x, 1e-3f);
}

TEST_F(DamageNumberTest, NormalNumberIsWhiteAndTheObjectIsRemovedAfterItsLife) {
    DAMAGE_NUM_Script* number = Make({200, 100}, 12, false);
    EXPECT_EQ(number->Damage_Num->color, engine::Color::white());
    engine::Ref<engine::GameObject> label = &number->gameObject();
    // Together with the five frames below, about 0.08 s, this brackets a life of 1.5 seconds. The
    // object outlives its fade and is invisible for the remainder.
    driver->WaitSeconds(1.45f);
    ASSERT_TRUE(label);
    Frames(5);
    EXPECT_FALSE(label);
}

TEST_F(DamageNumberTest, HorizontalOffsetSpreadsWithinTwentyEitherWay) {
    float lowest = 1e9f, highest = -1e9f;
    // Two hundred samples make the last two checks dependable. If the offsets are spread evenly,
    // one in eight falls below -15, and the chance that none of them does is negligible.
    for (int i = 0; i < 200; ++i) {
        const float x = Make({640, 360}, 1, false)->transform().position().x - 640;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_GE(lowest, -20);
    EXPECT_LE(highest, 20);
    // Both sides are used: not a fixed offset.
    EXPECT_LT(lowest, -15);
    EXPECT_GT(highest, 15);
}

TEST_F(DamageNumberTest, ScreenPointsAreConvertedToCanvasUnits) {
    // A 2560x1440 screen has two pixels per canvas unit.
    engine::Screen::SetResolution(2560, 1440);
    // Lets the canvas take up the new resolution before the label converts its point.
    Frame();
    DAMAGE_NUM_Script* number = Make({1280, 720}, 5, false);
    // The offset of ten is added in screen pixels before the division, giving 365. Adding it in
    // canvas units would give 370.
    EXPECT_FLOAT_EQ(number->transform().position().y, (720 + 10) / 2.0f);
}

class CameraRigTest : public HudFixture {
protected:
    engine::Transform& View() { return rig->Play_Camera_OJ->transform(); }
    engine::Transform& Aimed() { return rig->Play_Camera_Rotation_OJ->transform(); }
    // The angle in degrees by which the camera still lags behind the direction aimed at.
    float Gap() { return engine::Quaternion::Angle(View().rotation(), Aimed().rotation()); }
};

TEST_F(CameraRigTest, CameraClosesSixTenthsOfTheGapToTheRigEachFrameInPlay) {
    controller->GamePlay_State = State::GAME_PLAY;
    rig->Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion::Euler(0, 30, 0));
    // Aiming by itself leaves the camera where it was, so the full 30 degrees are still open until
    // a frame runs.
    EXPECT_NEAR(Gap(), 30, 1e-3f);
    Frame();
    // Each frame leaves 0.4 of the gap: 30 becomes 12, then 4.8.
    EXPECT_NEAR(Gap(), 12, 1e-2f);
    Frame();
    EXPECT_NEAR(Gap(), 4.8f, 1e-2f);
    Frames(20);
    EXPECT_NEAR(Gap(), 0, 1e-2f);
}

TEST_F(CameraRigTest, CameraHoldsStillOutsidePlayAndCatchesUpAfterResume) {
    for (State held : {State::GAME_PAUSE, State::GAME_OVER, State::GAME_RESULT_INIT, State::GAME_RESULT}) {
        controller->GamePlay_State = State::GAME_PLAY;
        Frames(20);
        // The view is turned just before the game stops.
        rig->Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion::Euler(10, -20, 0));
        // Started before the state changes, so there is both an open gap and a pending shake that
        // could move the camera during the hold.
        rig->Camera_Shake_Time(0.5f, 2);
        controller->GamePlay_State = held;
        const engine::Quaternion before = View().rotation();
        Frames(10);
        EXPECT_NEAR(engine::Quaternion::Angle(View().rotation(), before), 0, 1e-4f) << static_cast<int>(held);
        // The shake's clock stands still as well, so a pause does not use up the shake.
        EXPECT_FLOAT_EQ(rig->Shake_Time, 0.5f);
        // Drops the pending shake, which would otherwise disturb the camera while the catch-up is
        // measured.
        rig->Shake_Time = 0;
        controller->GamePlay_State = State::GAME_PLAY;
        Frames(20);
        EXPECT_NEAR(Gap(), 0, 1e-2f);
        // Turns the rig back to its rest direction, and the frames at the top of the next pass
        // bring the camera along.
        rig->Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion::identity());
    }
}

TEST_F(CameraRigTest, ShakeIsBoundedCountsDownAndLeavesTheCameraOnTheRig) {
    controller->GamePlay_State = State::GAME_PLAY;
    // 0.3 s is 18 frames of 1/60 s, the length of the loop below.
    rig->Camera_Shake_Time(0.3f, 3);
    float lastTime = rig->Shake_Time;
    bool moved = false;
    for (int i = 0; i < 18; ++i) {
        Frame();
        EXPECT_LT(rig->Shake_Time, lastTime);
        lastTime = rig->Shake_Time;
        // Euler angles may come back as 359 instead of -1, so the helper below folds them to the
        // nearest multiple of 360 before taking the size: 359 counts as 1.
        const engine::Vector3 angles = View().localEulerAngles();
        // Each frame offsets pitch and yaw by at most 3 degrees, then the follow pulls back 60%; the
        // roll only picks up the few hundredths of a degree that combining pitch and yaw gives.
        const auto off = [](float degrees) { return std::fabs(std::remainder(degrees, 360.0f)); };
        EXPECT_LE(off(angles.x), 3.0f);
        EXPECT_LE(off(angles.y), 3.0f);
        EXPECT_NEAR(off(angles.z), 0, 0.05f);
        // One frame may happen to draw an offset near zero, so it is enough that the camera
        // visibly left the rig at least once.
        moved = moved || Gap() > 0.05f;
    }
    EXPECT_TRUE(moved);
    // Two spare frames absorb rounding in the countdown, which must then stop at exactly zero.
    Frames(2);
    EXPECT_EQ(rig->Shake_Time, 0);
    Frames(20);
    EXPECT_NEAR(Gap(), 0, 1e-2f);
}

TEST_F(CameraRigTest, TheStagePostPointIsEquippedInPlace) {
    engine::GameObject* post = engine::GameObject::Create("Post_Point");
    post->transform().SetPosition({3, 1.6f, -2});
    post->transform().SetRotation(engine::Quaternion::Euler(10, 90, 0));
    // The post is turned away from the world axes on purpose. A rig that ignored its position or
    // rotation would fail the checks below.
    GAMECAMERA_Script* equipped = content::BuildCameraRig(*post);
    EXPECT_EQ(&equipped->gameObject(), post);
    engine::Transform& view = equipped->Play_Camera_OJ->transform();
    EXPECT_NEAR((view.position() - post->transform().position()).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(view.rotation(), post->transform().rotation()), 0, 1e-3f);
    // Aiming turns the rig relative to the post's rest direction.
    equipped->Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion::Euler(0, 15, 0));
    // Measured against the post's own rotation: a yaw of 15 gives a difference of 15 degrees,
    // whereas an absolute rotation would be far from it.
    EXPECT_NEAR(engine::Quaternion::Angle(equipped->Play_Camera_Rotation_OJ->transform().rotation(),
                                          post->transform().rotation()),
                15, 1e-2f);
}

TEST_F(CameraRigTest, FieldsOfViewLiveOnTheTwoCamerasAndBlurIsSwitchedOff) {
    rig->Play_Camera_FOV(42);
    rig->Weapon_Camera_FOV(35);
    // Read from the camera components themselves, so the setters must reach the real cameras and
    // not just a value kept in the rig. The overloads without an argument are checked afterwards.
    EXPECT_EQ(
        automation::Driver::Find(GameplayNames::Play_Camera)->GetComponent<engine::Camera>()->fieldOfView,
        42);
    EXPECT_EQ(
        automation::Driver::Find(GameplayNames::Weapon_Camera)->GetComponent<engine::Camera>()->fieldOfView,
        35);
    EXPECT_EQ(rig->Play_Camera_FOV(), 42);
    EXPECT_EQ(rig->Weapon_Camera_FOV(), 35);
    EXPECT_FALSE(rig->Motion_Blur);
    // The rig and the controller refer to each other, and both directions of the link must be set.
    EXPECT_EQ(rig->GamePlay_Script.Get(), controller);
    EXPECT_EQ(controller->GameCamera_Script.Get(), rig);
}

}  // namespace

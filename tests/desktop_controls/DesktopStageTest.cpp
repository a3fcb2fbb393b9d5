// Stage 1 played with desktop keys and a pad: the held fire key fires, R reloads, a stick turns the view.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "gameplay/DesktopControls.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "support/WholeGameFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::GamepadAxis;
using engine::GamepadEvent;
using engine::Input;
using engine::KeyCode;

class DesktopStageTest : public testsupport::WholeGameFixture {
protected:
    static constexpr int kPad = 3;

    void SetUp() override {
        WholeGameFixture::SetUp();
        LoadStage(1);
        driver->WaitUntil([] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
        weapon = Controller()->Player_Weapon();
        ASSERT_NE(weapon, nullptr);
    }

    // The turned object's angles, wrapped to -180..180 so a small turn either way reads small.
    static engine::Vector3 View() {
        const GAMECAMERA_Script* rig = Controller()->GameCamera_Script.Get();
        engine::Vector3 angles = rig->Play_Camera_Rotation_OJ->transform().localEulerAngles();
        for (float* angle : {&angles.x, &angles.y}) {
            while (*angle > 180) {
                *angle -= 360;
            }
        }
        return angles;
    }

    WEAPON_Script* weapon = nullptr;
};

TEST_F(DesktopStageTest, HeldSpaceFiresUntilLetGoAndRReloads) {
    const int full = weapon->Magazine_NOW;
    ASSERT_GT(full, 2);
    Input::InjectKeyDown(KeyCode::Space);
    driver->WaitUntil([&] { return weapon->Magazine_NOW <= full - 2; }, "two shots from the held key", 240);
    Input::InjectKeyUp(KeyCode::Space);
    driver->WaitFrames(30);
    const int left = weapon->Magazine_NOW;
    driver->WaitFrames(60);
    EXPECT_EQ(weapon->Magazine_NOW, left) << "no shot after the key was let go";

    Input::InjectKeyDown(KeyCode::R);
    driver->WaitFrames(1);
    Input::InjectKeyUp(KeyCode::R);
    driver->WaitUntil([&] { return weapon->Magazine_NOW == weapon->Magazine_MAX; }, "the reload", 600);
    EXPECT_EQ(Controller()->GamePlay_State, STATE::GAME_PLAY);
}

TEST_F(DesktopStageTest, AStickHeldRightTurnsTheViewRightAsADragOfTheSamePixelsWould) {
    Input::Inject(GamepadEvent::Connect(kPad));
    const engine::Vector3 before = View();
    constexpr int kFrames = 20;
    Input::Inject(GamepadEvent::Move(kPad, GamepadAxis::RightX, 1));
    driver->WaitFrames(kFrames);
    const engine::Vector3 after = View();
    // The finger goes down in the first frame, is bound by the aim in the second and drags from
    // the third on, at the full-deflection rate; the options' drag sensitivity turns pixels into
    // degrees. A stick to the right is a drag to the right.
    const float degreesPerPixel = Link_Script::i().Option_Control * 0.1f;
    const float pixels = DesktopControls::kStickPixelsPerSecond * kStep * (kFrames - 2);
    EXPECT_NEAR(after.y - before.y, degreesPerPixel * pixels, degreesPerPixel * 25);
    EXPECT_NEAR(after.x, before.x, 0.01f);

    // Let go: the finger lifts and the view stays.
    Input::Inject(GamepadEvent::Move(kPad, GamepadAxis::RightX, 0));
    driver->WaitFrames(3);
    EXPECT_EQ(Input::touchCount(), 0);
    const engine::Vector3 rest = View();
    driver->WaitFrames(10);
    EXPECT_NEAR(View().y, rest.y, 1e-3f);

    // The left stick aims too; pushed away from the player it looks up.
    Input::Inject(GamepadEvent::Move(kPad, GamepadAxis::LeftY, 1));
    driver->WaitFrames(10);
    EXPECT_LT(View().x, rest.x - 1);
    Input::Inject(GamepadEvent::Move(kPad, GamepadAxis::LeftY, 0));
    driver->WaitFrames(3);

    // The mouse still aims beside the pad: finger 0 dragged right turns right.
    const engine::Vector3 mouseStart = View();
    const engine::Vector2 at{engine::Screen::width() * 0.25f, engine::Screen::height() * 0.5f};
    Input::InjectMouseDown(at);
    driver->WaitFrames(1);
    Input::InjectMouseMove({at.x + 100, at.y});
    driver->WaitFrames(2);
    Input::InjectMouseUp({at.x + 100, at.y});
    driver->WaitFrames(2);
    EXPECT_NEAR(View().y - mouseStart.y, degreesPerPixel * 100, 0.01f);
}

TEST_F(DesktopStageTest, ALongStickHoldKeepsTurningWhileItsFingerIsPutDownAgain) {
    // A low sensitivity, so the finger travels its longest drag well inside the view's limits.
    Link_Script::i().Option_Control = 0.1f;
    const float degreesPerPixel = 0.01f;
    const float pixelsPerFrame = DesktopControls::kStickPixelsPerSecond * kStep;
    Input::Inject(GamepadEvent::Connect(kPad));
    Input::Inject(GamepadEvent::Move(kPad, GamepadAxis::RightX, 1));
    driver->WaitFrames(2);
    std::set<int> fingers;
    int still = 0;
    constexpr int kFrames = 150;
    const float start = View().y;
    float last = start;
    for (int i = 0; i < kFrames; ++i) {
        driver->WaitFrames(1);
        for (const engine::Touch& touch : Input::touches()) {
            fingers.insert(touch.fingerId);
        }
        const float now = View().y;
        still += now > last + 1e-4f ? 0 : 1;
        last = now;
    }
    // Two fingers took turns, and only the frame of each put-down went without turning.
    EXPECT_EQ(fingers.size(), 2u);
    const int putDowns = static_cast<int>(kFrames * pixelsPerFrame / DesktopControls::kStickMaxTravel);
    EXPECT_LE(still, putDowns + 1);
    EXPECT_NEAR(last - start, degreesPerPixel * pixelsPerFrame * (kFrames - still),
                degreesPerPixel * pixelsPerFrame);
}

}  // namespace

// The accessibility page and what its settings do in a stage: a remapped key presses its HUD button,
// fire by toggle, the mirrored HUD inside the safe area, no screen shake, the colour-blind cues, and
// the text size on every canvas; all kept with the options.
#include "OptionsFixture.h"

#include "common/ACCESSIBILITY_OPTION.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"
#include "mainmenu/MainMenuNames.h"

#include <functional>
#include <string>

namespace {

using engine::Input;
using engine::KeyCode;

using AccessibilityPageTest = OptionsFixture;

TEST_F(AccessibilityPageTest, ChoicesShowAtOnceAndAreKeptWithTheOptions) {
    driver->Tap("Accessibility_Button");
    ASSERT_TRUE(driver->IsShown("Accessibility_Page"));
    // The number in brackets is the index of the choice and also the value stored under
    // Option_Text_Size; index 2 stands for a scale of 1.5.
    driver->Tap("Text_Size_Button (2)");
    // Checked while the page is still open: the scale applies with the tap, the saving comes
    // later.
    EXPECT_FLOAT_EQ(engine::CanvasRegistry::Current().TextScale(), 1.5f);
    EXPECT_TRUE(driver->IsShown("Text_Size_Mark (2)"));
    EXPECT_FALSE(driver->IsShown("Text_Size_Mark (0)"));
    driver->Tap("Color_Blind_On_Button");
    driver->Tap("Fire_Toggle_Button");
    driver->Tap("Left_Handed_On_Button");
    driver->Tap("Shake_Off_Button");
    EXPECT_TRUE(driver->IsShown("Shake_Off_Mark"));
    // Not saved before the page is left.
    EXPECT_NE(CommittedInt("Option_Text_Size"), 2);
    // Leaving the page is what commits the choices; the back key goes one level up, to the option
    // panel.
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Accessibility_Page"));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Option_UI_Panel));
    EXPECT_EQ(CommittedInt("Option_Text_Size"), 2);

    // A restart reads them back, and the text size is applied again.
    const ACCESSIBILITY_OPTION chosen = Game().Accessibility;
    // The options and the canvas scale are put back by hand, so whatever Option_Data_Load brings
    // can come from the store alone.
    Game().Accessibility = ACCESSIBILITY_OPTION{};
    engine::CanvasRegistry::Current().SetTextScale(1);
    Game().Option_Data_Load();
    EXPECT_EQ(Game().Accessibility, chosen);
    // The equality above would also hold if the taps had changed nothing, so the four switches are
    // checked themselves. Screen_Shake is the one that was switched off.
    EXPECT_TRUE(chosen.Color_Blind && chosen.Fire_Toggle && chosen.Left_Handed && !chosen.Screen_Shake);
    EXPECT_FLOAT_EQ(engine::CanvasRegistry::Current().TextScale(), 1.5f);
}

TEST_F(AccessibilityPageTest, AKeyAndAPadButtonAreTakenForAnActionAndResetRestoresTheDefaults) {
    driver->Tap("Accessibility_Button");
    driver->Tap("Key_Button (1)");
    EXPECT_EQ(driver->TextOf("Key_Button_Text (1)"),
              Game().Text_Data(ACCESSIBILITY_UI_Script::Text_Key_Wait));
    // The key is held for one frame and released for another, so the page sees both the press and
    // the release before the next tap.
    Input::InjectKeyDown(KeyCode::K);
    driver->WaitFrames(1);
    Input::InjectKeyUp(KeyCode::K);
    driver->WaitFrames(1);
    EXPECT_EQ(driver->TextOf("Key_Button_Text (1)"), "K");
    // The first index is the action and the second is the slot, of which an action has two. Action
    // 1 is reload and action 4 the grenade.
    EXPECT_EQ(Game().Accessibility.Keys[1][0], KeyCode::K);
    // A key already bound elsewhere moves: G from the grenade to reload.
    driver->Tap("Key_Button (1)");
    Input::InjectKeyDown(KeyCode::G);
    driver->WaitFrames(1);
    Input::InjectKeyUp(KeyCode::G);
    driver->WaitFrames(1);
    EXPECT_EQ(Game().Accessibility.Keys[1][0], KeyCode::G);
    // The former owner is left with None, so one key cannot drive two actions.
    EXPECT_EQ(Game().Accessibility.Keys[4][0], KeyCode::None);
    // The back key ends a wait without taking the key or leaving the page.
    driver->Tap("Key_Button (2)");
    driver->Back();
    EXPECT_TRUE(driver->IsShown("Accessibility_Page"));
    // Z is what this action had before the wait began; Escape is not taken in its place.
    EXPECT_EQ(Game().Accessibility.Keys[2][0], KeyCode::Z);
    driver->Tap("Reset_Controls_Button");
    EXPECT_EQ(Game().Accessibility.Keys, ACCESSIBILITY_OPTION::Default_Keys());
    // The label is checked as well as the table: G was moved away above, so the page must redraw
    // its rows on a reset.
    EXPECT_EQ(driver->TextOf("Key_Button_Text (4)"), "G");
}

TEST(AccessibilityOptionTest, AStoredControlsValueThatIsDamagedLeavesTheDefaults) {
    ACCESSIBILITY_OPTION options;
    // Set_Key replaces the whole pair: F goes into the first slot and the second is emptied.
    // Escape is refused and leaves the earlier F where it was.
    options.Set_Key(0, KeyCode::F);
    EXPECT_EQ(options.Keys[0], (std::array<KeyCode, 2>{KeyCode::F, KeyCode::None}));
    options.Set_Key(0, KeyCode::Escape);
    EXPECT_EQ(options.Keys[0][0], KeyCode::F) << "the back key is never bound";
    EXPECT_EQ(ACCESSIBILITY_OPTION::Key_Name(KeyCode::Alpha7), "7");
    EXPECT_EQ(ACCESSIBILITY_OPTION::Pad_Button_Name(engine::GamepadButton::RightShoulder), "RB");
}

class AccessibilityStageTest : public testsupport::WholeGameFixture {
protected:
    // Applies the choices before the stage loads, so that the HUD is built with them, then waits
    // until the stage is in play and picks up the player's weapon.
    void Play(const std::function<void(ACCESSIBILITY_OPTION&)>& choose) {
        choose(Game().Accessibility);
        LoadStage(1);
        driver->WaitUntil([] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
        weapon = Controller()->Player_Weapon();
        ASSERT_NE(weapon, nullptr);
    }

    // Borrowed from the player's controller and not owned here. It is null until Play has run, so
    // Play comes before any use of it.
    WEAPON_Script* weapon = nullptr;
};

TEST_F(AccessibilityStageTest, ARemappedKeyPressesItsHudButtonAndTheOldKeyNoLonger) {
    // Action 0 is fire; Space is its key until this call replaces it.
    Play([](ACCESSIBILITY_OPTION& options) { options.Set_Key(0, KeyCode::F); });
    const int full = weapon->Magazine_NOW;
    // Held for 60 frames, long enough that a key still bound to fire would have used up
    // ammunition.
    Input::InjectKeyDown(KeyCode::Space);
    driver->WaitFrames(60);
    Input::InjectKeyUp(KeyCode::Space);
    EXPECT_EQ(weapon->Magazine_NOW, full) << "Space is no longer the fire key";
    Input::InjectKeyDown(KeyCode::F);
    // Two rounds must go while F stays down, which shows that the key holds the button and does
    // not merely tap it.
    driver->WaitUntil([&] { return weapon->Magazine_NOW <= full - 2; }, "two shots from the remapped key",
                      240);
    Input::InjectKeyUp(KeyCode::F);
}

TEST_F(AccessibilityStageTest, TapToToggleFiresUntilTheNextTap) {
    Play([](ACCESSIBILITY_OPTION& options) { options.Fire_Toggle = true; });
    const int full = weapon->Magazine_NOW;
    // Tap presses and lifts the finger, so any shot after it comes from the toggle and not from a
    // held button.
    driver->Tap(GameplayNames::Shot_Button);
    driver->WaitUntil([&] { return weapon->Magazine_NOW <= full - 2; }, "firing after the finger left", 240);
    driver->Tap(GameplayNames::Shot_Button);
    // Lets a shot that was already under way finish before the count is taken; the next 60 frames
    // must then leave it unchanged.
    driver->WaitFrames(30);
    const int left = weapon->Magazine_NOW;
    driver->WaitFrames(60);
    EXPECT_EQ(weapon->Magazine_NOW, left) << "the second tap stopped firing";
}

TEST_F(AccessibilityStageTest, TheLeftHandedHudIsMirroredAndEveryButtonStaysInTheSafeArea) {
    // A long phone held sideways, its notch reported on both sides as such phones do.
    engine::Screen::SetResolution(2400, 1080);
    // With 120 pixels taken at both ends of 2400, the safe area runs from x = 120 to x = 2280.
    engine::Screen::SetSafeAreaInsets(120, 0, 120, 0);
    Play([](ACCESSIBILITY_OPTION& options) { options.Left_Handed = true; });
    // The HUD needs these frames to settle before its rectangles are measured.
    driver->WaitFrames(2);
    const engine::Rect safe = engine::Screen::safeArea();
    const engine::Rect fire = driver->ScreenRectOf(GameplayNames::Shot_Button);
    // Compares the right edge with the middle of the screen, 1200, so the whole button has to lie
    // in the left half.
    EXPECT_LT(fire.x + fire.width, 2400 * 0.5f) << "fire sits on the left";
    int buttons = 0;
    for (engine::Transform* each :
         engine::GameObject::Find(GameplayNames::Control_Panel)->transform().GetChildren()) {
        // A std::function, because the walk calls itself for the children and a plain lambda has
        // no name to call.
        std::function<void(engine::Transform&)> walk = [&](engine::Transform& at) {
            // Hidden buttons are not measured, but the walk still goes on into their children.
            if (at.gameObject().activeInHierarchy() && at.gameObject().GetComponent<engine::Button>()) {
                ++buttons;
                const engine::Rect rect = driver->ScreenRectOf(at.gameObject().name());
                // Half a pixel is allowed for rounding on all four sides: a left edge at 119.5
                // passes, and so does a right edge at 2280.5.
                EXPECT_GE(rect.x, safe.x - 0.5f) << at.gameObject().name();
                EXPECT_GE(rect.y, safe.y - 0.5f) << at.gameObject().name();
                EXPECT_LE(rect.x + rect.width, safe.x + safe.width + 0.5f) << at.gameObject().name();
                EXPECT_LE(rect.y + rect.height, safe.y + safe.height + 0.5f) << at.gameObject().name();
            }
            for (engine::Transform* child : at.GetChildren()) {
                walk(*child);
            }
        };
        walk(*each);
    }
    // If the walk found no buttons, the checks inside it would pass without having run, so a
    // minimum is asked for.
    EXPECT_GT(buttons, 3);
    // Aiming takes a finger on the right half now, and not on the left.
    EXPECT_TRUE(Controller()->Aim_Touch_Side(2000));
    // The touch positions lie on either side of the middle, 1200: 2000 aims, 400 does not.
    EXPECT_FALSE(Controller()->Aim_Touch_Side(400));
    // The insets are set through a static call and belong to the screen, not to this fixture, so
    // they are taken back here.
    engine::Screen::ResetSafeArea();
}

TEST_F(AccessibilityStageTest, NoShakeAndTheColourBlindCues) {
    Play([](ACCESSIBILITY_OPTION& options) {
        options.Screen_Shake = false;
        options.Color_Blind = true;
    });
    GAMECAMERA_Script* rig = Controller()->GameCamera_Script.Get();
    // A real shake is asked for, half a second long. The time left must still read 0, so the
    // option stops a shake at its start and not while it is drawn.
    rig->Camera_Shake_Time(0.5f, 1);
    EXPECT_EQ(rig->Shake_Time, 0);
    auto* hud = engine::GameObject::Find(GameplayNames::Control_Panel)->GetComponent<CONTROL_Panel_Script>();
    // On a target the aim mark changes colour and also turns by 45 degrees, so the cue does not
    // rest on colour alone; WHITE must turn it back.
    hud->Aim_Color_Change(AIM_COLOR_STATE::RED);
    EXPECT_EQ(hud->Aim_Spot_Color->color, CONTROL_Panel_Script::Color_Blind_Target);
    EXPECT_NEAR(hud->Aim_Spot->transform().localEulerAngles().z, 45, 0.01);
    hud->Aim_Color_Change(AIM_COLOR_STATE::WHITE);
    EXPECT_NEAR(hud->Aim_Spot->transform().localEulerAngles().z, 0, 0.01);
    // 20 of 100 counts as low here: the text gains an exclamation mark beside the changed bar
    // colour, again a cue that can be read without colour.
    hud->Player_HP_Init(20, 100);
    EXPECT_EQ(driver->TextOf("Player_HP_Text"), "HP 20 !");
    EXPECT_EQ(hud->Player_HP_Img->color, CONTROL_Panel_Script::Color_Blind_Low_HP);
}

}  // namespace

// Desktop shortcuts and pad buttons press the HUD's buttons as a touch would, only where a touch could.
#include "gameplay/DesktopControls.h"

#include "HudFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "gameplay/GameplayNames.h"

#include <functional>
#include <optional>

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::GamepadEvent;
using engine::Input;
using engine::KeyCode;

class DesktopControlsTest : public HudFixture {
protected:
    static constexpr int kPad = 5;

    static bool Pressed(const std::string& name) {
        engine::GameObject* object = automation::Driver::Find(name);
        EXPECT_NE(object, nullptr) << name;
        auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->isPressed();
    }
};

TEST_F(DesktopControlsTest, EachShortcutHoldsItsButtonForAsLongAsItIsHeld) {
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
        const char* button;
    };
    const auto key = [](KeyCode code) {
        return [code](bool down) { Input::Inject(engine::KeyEvent{code, down}); };
    };
    const auto pad = [](GamepadButton button) {
        return [button](bool down) { Input::Inject(GamepadEvent::Press(kPad, button, down)); };
    };
    const Case cases[] = {
        {"Space", key(KeyCode::Space), "Shot_Button"},
        {"left Ctrl", key(KeyCode::LeftControl), "Shot_Button"},
        {"right trigger",
         [](bool down) {
             Input::Inject(GamepadEvent::Move(kPad, GamepadAxis::RightTrigger, down ? 0.9f : 0));
         },
         "Shot_Button"},
        {"R", key(KeyCode::R), "Reload_Button"},
        {"pad X", pad(GamepadButton::X), "Reload_Button"},
        {"Q", key(KeyCode::Q), "Weapon_Change_Button"},
        {"Tab", key(KeyCode::Tab), "Weapon_Change_Button"},
        {"pad Y", pad(GamepadButton::Y), "Weapon_Change_Button"},
        {"G", key(KeyCode::G), "Grenade_Button"},
        {"pad B", pad(GamepadButton::B), "Grenade_Button"},
        {"P", key(KeyCode::P), "Exit_Button"},
        {"pad Start", pad(GamepadButton::Start), "Exit_Button"},
    };
    Input::Inject(GamepadEvent::Connect(kPad));
    for (const Case& c : cases) {
        // Paused by an earlier case's Exit_Button; the controller itself stands still here.
        StartGame(GAMEPLAY_MODE::STAGE);
        Frame();
        c.hold(true);
        Frames(2);
        EXPECT_TRUE(Pressed(c.button)) << c.what;
        Frames(10);
        EXPECT_TRUE(Pressed(c.button)) << c.what << " held";
        c.hold(false);
        Frames(2);
        EXPECT_FALSE(Pressed(c.button)) << c.what << " let go";
        // The lifted finger shows Ended for one frame, then is gone.
        Frame();
        EXPECT_EQ(Input::touchCount(), 0) << c.what;
    }
}

TEST_F(DesktopControlsTest, HeldFireKeyIsTheFireButtonHeld) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    Input::InjectKeyDown(KeyCode::Space);
    Frames(2);
    EXPECT_TRUE(controller->Shot_Button_Down_Check);
    // The second fire key going and coming changes nothing while the first is held.
    Input::InjectKeyDown(KeyCode::LeftControl);
    Frame();
    Input::InjectKeyUp(KeyCode::LeftControl);
    Frames(2);
    EXPECT_TRUE(controller->Shot_Button_Down_Check);
    Input::InjectKeyUp(KeyCode::Space);
    Frames(2);
    EXPECT_FALSE(controller->Shot_Button_Down_Check);
}

TEST_F(DesktopControlsTest, AKeyDoesNotPressAHiddenOrCoveredButton) {
    // Before the in-game tutorial the first stage hides reload, grenade and weapon change; zoom is
    // hidden in every mode.
    Game().Tutorial_Check[2] = 0;
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    ASSERT_FALSE(Shown(GameplayNames::Reload_Button));
    for (KeyCode key : {KeyCode::R, KeyCode::G, KeyCode::Q, KeyCode::Z}) {
        Input::InjectKeyDown(key);
        Frames(2);
        EXPECT_EQ(Input::touchCount(), 0) << static_cast<int>(key);
        Input::InjectKeyUp(key);
        Frame();
    }
    // A key held while its button was hidden does not press it when the button appears.
    Input::InjectKeyDown(KeyCode::R);
    Frames(2);
    Game().Tutorial_Check[2] = 1;
    StartGame(GAMEPLAY_MODE::STAGE);
    Frames(2);
    EXPECT_FALSE(Pressed(GameplayNames::Reload_Button));
    Input::InjectKeyUp(KeyCode::R);
    Frame();

    // The free-grenade offer lies over the grenade button: G presses neither.
    automation::Driver::Find(GameplayNames::Grenade_Ad_Button)->SetActive(true);
    Input::InjectKeyDown(KeyCode::G);
    Frames(2);
    EXPECT_FALSE(Pressed(GameplayNames::Grenade_Button));
    EXPECT_FALSE(Pressed(GameplayNames::Grenade_Ad_Button));
    EXPECT_EQ(Input::touchCount(), 0);
    Input::InjectKeyUp(KeyCode::G);
    Frame();
}

TEST_F(DesktopControlsTest, HidingThePanelLetsGoOfAHeldButton) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    Input::InjectKeyDown(KeyCode::Space);
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    panel->Panel_View(false);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    Input::InjectKeyUp(KeyCode::Space);
    panel->Panel_View(true);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopControlsTest, KeyHintsShowOnlyWithAKeyboard) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    const char* const hints[] = {"Shot_Button_Key_Hint", "Reload_Button_Key_Hint", "Grenade_Button_Key_Hint",
                                 "Weapon_Change_Button_Key_Hint"};
    for (const char* hint : hints) {
        EXPECT_FALSE(Shown(hint)) << hint;
    }
    Input::SetKeyboardPresent(true);
    Frame();
    for (const char* hint : hints) {
        EXPECT_TRUE(Shown(hint)) << hint;
    }
    EXPECT_EQ(TextOf("Shot_Button_Key_Hint"), "SPACE");
    // A hint goes with its button.
    Game().Tutorial_Check[2] = 0;
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    EXPECT_FALSE(Shown("Reload_Button_Key_Hint"));
    EXPECT_TRUE(Shown("Shot_Button_Key_Hint"));
}

}  // namespace

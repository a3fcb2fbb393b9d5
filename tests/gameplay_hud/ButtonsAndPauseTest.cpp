// HUD and pause-panel buttons pressed as a player would: through the button relay and the back key.
#include "gameplay/GAME_OPTION_Script.h"

#include "HudFixture.h"
#include "engine/input/Input.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"
#include "gameplay/WEAPON_Script.h"

#include <vector>

namespace {

// Presses HUD and pause-panel controls through the driver and reads the result from the
// controller's state, the settings in Game() and which objects are shown. The HUD tests start the
// game in play, while the pause tests open the panel through Pause(), which sets the paused state
// first. Two tests enable the controller, and there a pause request goes on to GAME_PAUSE by
// itself; elsewhere the state is checked as the button or key left it. Some tests call a button
// event directly, to test the handler's own conditions apart from the button.
class HudButtonsTest : public HudFixture {};

TEST_F(HudButtonsTest, FireButtonIsHeldFromPressToRelease) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    driver->Press(GameplayNames::Shot_Button);
    EXPECT_TRUE(controller->Shot_Button_Down_Check);
    // No input arrives in these frames, so the flag has to last until the release and not just for
    // the frame of the press.
    driver->WaitFrames(3);
    EXPECT_TRUE(controller->Shot_Button_Down_Check);
    driver->Release(GameplayNames::Shot_Button);
    EXPECT_FALSE(controller->Shot_Button_Down_Check);
}

TEST_F(HudButtonsTest, ExitButtonAndBackKeyPauseOnlyInPlay) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    driver->Tap("Exit_Button");
    EXPECT_EQ(controller->GamePlay_State, State::GAME_PAUSE_INIT);

    // Put back by hand, so the back key starts from the same state as the button did.
    controller->GamePlay_State = State::GAME_PLAY;
    driver->Back();
    EXPECT_EQ(controller->GamePlay_State, State::GAME_PAUSE_INIT);

    // The HUD reads the back key only in play and in the result countdown.
    controller->GamePlay_State = State::GAME_OVER;
    driver->Back();
    EXPECT_EQ(controller->GamePlay_State, State::GAME_OVER);
}

// The back key and the pause shortcut pause and resume as often as the player likes; P is a
// toggle, and a tap shorter than a frame still counts.
TEST_F(HudButtonsTest, BackKeyAndPauseShortcutPauseAndResumeEveryTime) {
    StartGame(GAMEPLAY_MODE::STAGE);
    // The enabled controller is needed to carry GAME_PAUSE_INIT on to GAME_PAUSE and to show the
    // panel; the key alone only asks for the pause.
    controller->SetEnabled(true);
    Frame();
    // Repeated so that anything left over from one pause and resume would upset the next round.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        driver->Back();
        Frame();
        ASSERT_EQ(controller->GamePlay_State, State::GAME_PAUSE);
        ASSERT_TRUE(Shown(GameplayNames::GameOption_Panel));
        driver->Back();
        Frame();
        ASSERT_EQ(controller->GamePlay_State, State::GAME_PLAY);
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        engine::Input::InjectKeyDown(engine::KeyCode::P);
        // The state is checked only after the release: a shortcut that toggled on both press and
        // release would be back in GAME_PLAY by then.
        Frames(2);
        engine::Input::InjectKeyUp(engine::KeyCode::P);
        Frames(2);
        ASSERT_EQ(controller->GamePlay_State, State::GAME_PAUSE);
        // Down and up inside one frame: the shortcut's finger still goes down and comes up.
        engine::Input::InjectKeyDown(engine::KeyCode::P);
        engine::Input::InjectKeyUp(engine::KeyCode::P);
        Frames(3);
        ASSERT_EQ(controller->GamePlay_State, State::GAME_PLAY);
    }
}

TEST_F(HudButtonsTest, MagazineTextFollowsTheWeaponInHand) {
    engine::GameObject* model = engine::GameObject::Create("13000");
    auto* weapon = model->AddComponent<WEAPON_Script>();
    weapon->Magazine_NOW = 12;
    weapon->Totoal_Bullet = 90;
    // Stored under the same index as Player_Gun_Index, which is how the weapon in hand is found
    // for the text.
    controller->Weapon_Script[13000] = weapon;
    controller->Player_Gun_Index = 13000;
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    EXPECT_EQ(TextOf(GameplayNames::Player_Magazine_Info_Text), "12/90");
    // Changed on the weapon itself with no event sent, so the text must be read from the weapon
    // again within one frame.
    weapon->Magazine_NOW = 11;
    Frame();
    EXPECT_EQ(TextOf(GameplayNames::Player_Magazine_Info_Text), "11/90");
}

TEST_F(HudButtonsTest, WeaponChangeSwapsSlotsOrOpensTheSurvivalChooser) {
    Game().User_Weapon_Slot_1_Index = 13000;
    Game().User_Weapon_Slot_2_Index = 10000;
    // The gun in hand matches slot 1, so the first tap goes to slot 2 and the second comes back:
    // 13000, 10000, 13000.
    controller->Player_Gun_Index = 13000;
    StartGame(GAMEPLAY_MODE::STAGE);
    Frame();
    driver->Tap(GameplayNames::Weapon_Change_Button);
    EXPECT_EQ(controller->Player_Gun_Index, 10000);
    EXPECT_EQ(TextOf(GameplayNames::Player_Weapon_Name_Text), ALLDATA::WEAPON_DATA.at(10000).Weapon_Name);
    driver->Tap(GameplayNames::Weapon_Change_Button);
    EXPECT_EQ(controller->Player_Gun_Index, 13000);

    // In survival the button opens the chooser, and an entry takes its weapon.
    SERVIVAL_WEAPON_UI_Script* entry = panel->Survival_Weapon_UI_Script[2].Get();
    // The entry's own Index keys the inventory record, the controller's weapon map and the
    // expected gun, so the test holds whichever weapon sits in this place of the chooser.
    INVENTORY_Script::Weapon_Dictionary_Add(entry->Index).Lock_State = 2;
    // Named apart from the chooser entry, which the tap finds by the weapon index.
    engine::GameObject* model = engine::GameObject::Create("Model_" + std::to_string(entry->Index));
    auto* weapon = model->AddComponent<WEAPON_Script>();
    weapon->Totoal_Bullet = 40;
    controller->Weapon_Script[entry->Index] = weapon;
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    driver->Tap(GameplayNames::Weapon_Change_Button);
    EXPECT_TRUE(Shown(GameplayNames::Survival_Weapon_UI_OJ));
    // The press alone takes it, and the chooser closes under the finger.
    driver->Press(entry->gameObject().name());
    EXPECT_EQ(controller->Player_Gun_Index, entry->Index);
    EXPECT_FALSE(Shown(GameplayNames::Survival_Weapon_UI_OJ));
}

TEST_F(HudButtonsTest, AnEntryOfTheSurvivalChooserClosesIt) {
    INVENTORY_Script::Weapon_Dictionary_Add(panel->Survival_Weapon_UI_Script[0]->Index).Lock_State = 2;
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    // Opened directly instead of through the change button, so only the entry's press is being
    // tested.
    panel->Survival_Weapon_UI_View(true);
    Frame();
    driver->Press(panel->Survival_Weapon_UI_Script[0]->gameObject().name());
    EXPECT_FALSE(Shown(GameplayNames::Survival_Weapon_UI_OJ));
    // Names that are not weapon indices are not entries.
    panel->Survival_Weapon_UI_View(true);
    panel->Button_Down_Event("Survival_Weapon_Title");
    // Starts with a valid index: a parse that stopped at the first non-digit would read 13000 and
    // close the chooser, so the whole name has to be a number.
    panel->Button_Down_Event("13000x");
    EXPECT_TRUE(Shown(GameplayNames::Survival_Weapon_UI_OJ));
}

class PausePanelTest : public HudFixture {
protected:
    // Opens the panel under the mode held in Game(), so a test must set its mode and options
    // before calling this. The null check is an EXPECT because gtest's fatal assertions cannot be
    // used in a function that returns a value.
    GAME_OPTION_Script* Pause() {
        StartGame(Game().GamePlay_Mode, State::GAME_PAUSE);
        controller->Game_Option_UI_View(true);
        Frame();
        GAME_OPTION_Script* options = controller->Game_Option_Script.Get();
        EXPECT_NE(options, nullptr);
        return options;
    }
};

TEST_F(PausePanelTest, OpensWithTheOptionsAndTheExitWordingOfTheMode) {
    // Three different values, so a slider wired to the wrong option would show up.
    Game().Option_Sound = 0.3f;
    Game().Option_Control = 0.6f;
    Game().Option_Zoom_Control = 0.9f;
    Game().Option_Vibration = 1;
    GAME_OPTION_Script* options = Pause();
    EXPECT_FLOAT_EQ(options->Sound_Slider->value(), 0.3f);
    EXPECT_FLOAT_EQ(options->Control_Slider->value(), 0.6f);
    EXPECT_FLOAT_EQ(options->Zoom_Control_Slider->value(), 0.9f);
    // The option is stored inverted: 1 is vibration off and 0 is on, so the OFF image is the one
    // shown here.
    EXPECT_FALSE(Shown("Vibration_ON_Select_Img"));
    EXPECT_TRUE(Shown("Vibration_OFF_Select_Img"));
    EXPECT_EQ(driver->TextOf("Exit_Button_Text"), Game().Text_Data(69));

    Game().GamePlay_Mode = GAMEPLAY_MODE::TRIAL;
    // The mode changed while the panel was open, so the wording has to be set up again.
    options->Option_UI_Init();
    EXPECT_EQ(driver->TextOf("Exit_Button_Text"), Game().Text_Data(67));
    // If the two texts were equal, the checks above could not tell the modes apart.
    EXPECT_NE(Game().Text_Data(67), Game().Text_Data(69));
}

TEST_F(PausePanelTest, ReturnSavesTheSlidersHidesThePanelAndResumes) {
    // The first load of a fresh store writes the option record, so a later load reads it back.
    Game().Option_Data_Load();
    GAME_OPTION_Script* options = Pause();
    options->Sound_Slider->SetValue(0.25f);
    options->Control_Slider->SetValue(0.75f);
    options->Zoom_Control_Slider->SetValue(0.1f);
    driver->Tap("btn_return");
    EXPECT_FALSE(Shown(GameplayNames::GameOption_Panel));
    EXPECT_EQ(controller->GamePlay_State, State::GAME_PLAY);
    EXPECT_FLOAT_EQ(Game().Option_Sound, 0.25f);
    EXPECT_FLOAT_EQ(Game().Option_Control, 0.75f);
    EXPECT_FLOAT_EQ(Game().Option_Zoom_Control, 0.1f);
    // Written through to the store, as Option_Data_Save does.
    Game().Option_Sound = 0;
    // Memory holds 0 at this point, so 0.25 after the load can only have come from the store.
    Game().Option_Data_Load();
    EXPECT_FLOAT_EQ(Game().Option_Sound, 0.25f);
}

TEST_F(PausePanelTest, BackKeyResumesLikeReturn) {
    Pause();
    driver->Back();
    EXPECT_FALSE(Shown(GameplayNames::GameOption_Panel));
    EXPECT_EQ(controller->GamePlay_State, State::GAME_PLAY);
}

TEST_F(PausePanelTest, ExitLeavesForTheMenuOrTheWeaponPanelInTrial) {
    struct Case {
        GAMEPLAY_MODE mode;
        int path;
    };
    // Both modes leave through the same state; only the path differs, 0 for the stage and 4 for
    // the trial.
    for (const Case c : {Case{GAMEPLAY_MODE::STAGE, 0}, Case{GAMEPLAY_MODE::TRIAL, 4}}) {
        Game().GamePlay_Mode = c.mode;
        // Differs from both expected paths, so a handler that wrote nothing would be caught.
        Game().Stage_Mode_End_Path = 2;
        Pause();
        driver->Tap("btn_exit");
        EXPECT_EQ(Game().Stage_Mode_End_Path, c.path);
        EXPECT_EQ(controller->GamePlay_State, State::MAINMENU_MOVE_INIT);
        EXPECT_FALSE(Shown(GameplayNames::GameOption_Panel));
    }
}

TEST_F(PausePanelTest, ExitOutsideThePauseWritesThePathButDoesNotLeave) {
    GAME_OPTION_Script* options = Pause();
    // Moved on after the panel opened, so the exit event arrives outside the pause. The path is
    // written whatever the state, but the move to the menu depends on it.
    controller->GamePlay_State = State::GAME_OVER;
    options->Button_Up_Event("btn_exit");
    EXPECT_EQ(Game().Stage_Mode_End_Path, 0);
    EXPECT_EQ(controller->GamePlay_State, State::GAME_OVER);
}

TEST_F(PausePanelTest, VibrationSwitchConfirmsTurningOnWithAShortBuzz) {
    // Starts switched on, so the Off tap is a real change, and one that must not buzz.
    Game().Option_Vibration = 0;
    Pause();
    driver->Tap("Vibration_Off_Button");
    EXPECT_EQ(Game().Option_Vibration, 1);
    EXPECT_FALSE(Shown("Vibration_ON_Select_Img"));
    EXPECT_TRUE(Shown("Vibration_OFF_Select_Img"));
    EXPECT_TRUE(device.Vibrations().empty());

    driver->Tap("Vibration_On_Button");
    EXPECT_EQ(Game().Option_Vibration, 0);
    EXPECT_TRUE(Shown("Vibration_ON_Select_Img"));
    // Comparing the whole list proves there was exactly one buzz, with the value 200, and none
    // from the Off tap.
    EXPECT_EQ(device.Vibrations(), (std::vector<int>{200}));
    // Already on: no second buzz.
    driver->Tap("Vibration_On_Button");
    EXPECT_EQ(device.Vibrations().size(), 1u);
}

TEST_F(PausePanelTest, VibrationSwitchIgnoredWhileItsRowIsHidden) {
    GAME_OPTION_Script* options = Pause();
    options->Vibration_OJ->SetActive(false);
    // Called directly, past the button, so the handler itself must notice the hidden row. An
    // accepted press would have changed the option from 0 to 1.
    options->Button_Up_Event("Vibration_Off_Button");
    EXPECT_EQ(Game().Option_Vibration, 0);
}

TEST_F(PausePanelTest, PauseAndResumeWithTheRunningController) {
    StartGame(GAMEPLAY_MODE::STAGE);
    controller->SetEnabled(true);
    Frame();
    driver->Tap("Exit_Button");
    // The pause is completed by the running controller in its own frames, so the test waits for
    // the state and then for the panel.
    driver->WaitState("game", "GAME_PAUSE", 5);
    driver->WaitShown(GameplayNames::GameOption_Panel, 5);
    // The view turned just before the pause is held until play goes on.
    rig->Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion::Euler(0, 20, 0));
    Frames(5);
    // The rotation object takes the 20 degree turn at once while the play camera stays behind.
    // Over five paused frames the gap must not close; 19.9 leaves room for float error.
    EXPECT_GT(engine::Quaternion::Angle(rig->Play_Camera_OJ->transform().rotation(),
                                        rig->Play_Camera_Rotation_OJ->transform().rotation()),
              19.9f);
    driver->Tap("btn_return");
    EXPECT_EQ(driver->State("game"), "GAME_PLAY");
    EXPECT_FALSE(Shown(GameplayNames::GameOption_Panel));
    // With play resumed, the camera has these frames to catch up to within 0.01 degrees of the
    // held turn.
    Frames(20);
    EXPECT_NEAR(engine::Quaternion::Angle(rig->Play_Camera_OJ->transform().rotation(),
                                          rig->Play_Camera_Rotation_OJ->transform().rotation()),
                0, 1e-2f);
}

TEST_F(PausePanelTest, PanelCoversTheHudSoItsButtonsCannotBePressed) {
    Pause();
    // The fire button lies under the dimmer.
    engine::GameObject* shot = automation::Driver::Find(GameplayNames::Shot_Button);
    // The cast relies on a HUD button's transform being a RectTransform, which is what provides
    // canvasRect.
    const auto* rect = static_cast<engine::RectTransform*>(&shot->transform());
    const engine::Rect area = rect->canvasRect();
    // Sent as a pointer press at the button's centre instead of by name, so what lies on top at
    // that point decides who receives it.
    engine::Input::InjectMouseDown({area.x + area.width / 2, area.y + area.height / 2});
    Frame();
    EXPECT_FALSE(controller->Shot_Button_Down_Check);
}

}  // namespace

// The pause panel: option sliders and vibration marks, resume, and leaving the game.
#include "gameplay/GAME_OPTION_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

// Carries the options through a round trip: Option_UI_Init copies Link_Script's values into the
// sliders, the player moves them, and Option_Save_And_Hide copies them back, saves and hides the
// panel. Button_Up_Event picks the action by button name, and Update sends the Escape key down the
// same route as btn_return, so both resume alike. Vibration is the exception: a press changes
// Link_Script at once, and only the save waits until the player leaves.
GAME_OPTION_Script::GAME_OPTION_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void GAME_OPTION_Script::Awake() {
    if (!GamePlay_Script) {
        if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
            GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
        }
    }
}

void GAME_OPTION_Script::OnEnable() {
    Shown_Frame = engine::Time::frameCount();
}

void GAME_OPTION_Script::Update() {
    // The back press that opened the panel is read by the HUD earlier in the same frame; taken
    // here as well it would close the panel again at once.
    if (engine::Time::frameCount() == Shown_Frame) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Button_Up_Event("btn_return");
    }
}

void GAME_OPTION_Script::Option_UI_Init() {
    Link_Script& game = Link_Script::i();
    const std::pair<engine::Ref<engine::Slider>, float> sliders[] = {
        {Sound_Slider, game.Option_Sound},
        {Control_Slider, game.Option_Control},
        {Zoom_Control_Slider, game.Option_Zoom_Control},
    };
    for (const auto& [slider, value] : sliders) {
        if (slider) {
            // Loading a stored value is not a player's change, so the slider is set without
            // raising its change notification.
            slider->SetValueWithoutNotify(value);
        }
    }
    if (Exit_Button_Text) {
        Exit_Button_Text->text =
            game.Text_Data(game.GamePlay_Mode == GAMEPLAY_MODE::TRIAL ? Exit_Text_Trial : Exit_Text_Game);
    }
    if (Vibration_OJ) {
        Vibration_OJ->SetActive(true);
    }
    Vibration_UI_Init();
}

void GAME_OPTION_Script::Vibration_UI_Init() {
    // The option counts backwards: 0 is on, and any other value lights the OFF mark.
    const bool on = Link_Script::i().Option_Vibration == 0;
    if (Vibration_ON_Select_Img) {
        Vibration_ON_Select_Img->gameObject().SetActive(on);
    }
    if (Vibration_OFF_Select_Img) {
        Vibration_OFF_Select_Img->gameObject().SetActive(!on);
    }
}

void GAME_OPTION_Script::Option_Save_And_Hide() {
    Link_Script& game = Link_Script::i();
    // A slider missing from the layout leaves its stored option untouched.
    if (Sound_Slider) {
        game.Option_Sound = Sound_Slider->value();
    }
    if (Control_Slider) {
        game.Option_Control = Control_Slider->value();
    }
    if (Zoom_Control_Slider) {
        game.Option_Zoom_Control = Zoom_Control_Slider->value();
    }
    game.Option_Data_Save();
    gameObject().SetActive(false);
}

void GAME_OPTION_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    Link_Script& game = Link_Script::i();
    const bool vibrationShown = Vibration_OJ && Vibration_OJ->activeSelf();
    if (Button_OJ_Name == "Vibration_On_Button") {
        if (!vibrationShown) {
            return;
        }
        // The confirming buzz comes only on a change from off to on; pressing On again just
        // redraws the marks. The option is set first, so it already reads on when the buzz starts.
        if (game.Option_Vibration != 0) {
            game.Option_Vibration = 0;
            game.Vibration_Start(Vibration_Confirm_Time);
        }
        Vibration_UI_Init();
    } else if (Button_OJ_Name == "Vibration_Off_Button") {
        if (!vibrationShown) {
            return;
        }
        game.Option_Vibration = 1;
        Vibration_UI_Init();
    } else if (Button_OJ_Name == "btn_return") {
        Option_Save_And_Hide();
        if (GamePlay_Script) {
            GamePlay_Script->PlayBack_Button_Event();
        }
    } else if (Button_OJ_Name == "btn_exit") {
        Option_Save_And_Hide();
        game.Stage_Mode_End_Path = game.GamePlay_Mode == GAMEPLAY_MODE::TRIAL ? 4 : 0;
        GAMEPLAY_Script* controller = GamePlay_Script.Get();
        // Only a paused game may start the move to the main menu, and the bullets are saved before
        // the state changes. In any other state the press still saves the options, hides the panel
        // and sets the path.
        if (controller && controller->GamePlay_State == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PAUSE) {
            controller->Weapon_Bullet_Save();
            controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::MAINMENU_MOVE_INIT;
        }
    }
}

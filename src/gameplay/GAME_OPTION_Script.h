// The pause panel: sound, aim and zoom sensitivity, vibration, resume and leave.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

// Declares the pause panel's component, whose references may each stay unset, since the code
// checks them before use.
class GAMEPLAY_Script;

class GAME_OPTION_Script : public engine::Behaviour {
public:
    GAME_OPTION_Script();

    engine::Ref<GAMEPLAY_Script> GamePlay_Script;
    engine::Ref<engine::Slider> Sound_Slider;
    engine::Ref<engine::Slider> Control_Slider;
    engine::Ref<engine::Slider> Zoom_Control_Slider;
    // While this is unset or inactive, both vibration buttons are ignored.
    engine::Ref<engine::GameObject> Vibration_OJ;
    engine::Ref<engine::Image> Vibration_ON_Select_Img;
    engine::Ref<engine::Image> Vibration_OFF_Select_Img;
    // Optional: a layout without it shows no exit wording.
    engine::Ref<engine::Text> Exit_Button_Text;

    static constexpr int Exit_Text_Trial = 67;
    static constexpr int Exit_Text_Game = 69;
    static constexpr float Vibration_Confirm_Time = 0.2f;

    // Must run before the player can leave the panel: leaving writes the slider positions back, so
    // sliders that were never loaded would overwrite the stored options. Nothing in this class
    // calls it.
    void Option_UI_Init();
    void Vibration_UI_Init();
    void Button_Up_Event(const std::string& Button_OJ_Name);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Option_Save_And_Hide();
    int Shown_Frame = -1;
};

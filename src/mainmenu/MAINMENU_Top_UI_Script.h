// The main menu's top bar: level, experience, and coins and gold counting up to the profile's values.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

class MAINMENU_Script;

class MAINMENU_Top_UI_Script : public engine::Behaviour {
public:
    // How long a change of coins or gold counts up, in seconds.
    static constexpr float Num_Ani_Duration = 0.5f;

    MAINMENU_Top_UI_Script();

    engine::Ref<::MAINMENU_Script> MainMenu_Script;
    // Set by the layout.
    engine::Ref<engine::Text> Coin_Text, Gold_Text, Level_Text, EXP_Text;

    float Num_Ani_Time = 0;
    int Coin_UI_Num = 0;
    int Gold_UI_Num = 0;

    void Top_UI_Update();
    void Panel_View(int View_Check);
    void Button_Up_Event(std::string_view Button_OJ_Name);

protected:
    void Awake() override;
    void Update() override;
};

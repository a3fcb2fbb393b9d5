// The special-weapon panel: presents gun 19004, lets the player try it, and says so once it is owned.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

// Made anew from "0_MainMenu_Prefab/Special_UI_Panel" by the game manager and initialised with the
// message "Special_Weapon_UI_Init"; "Exit_Button" destroys it.
class SPECIAL_WEAPON_UI_Script : public engine::Behaviour {
public:
    SPECIAL_WEAPON_UI_Script();

    // Set by the template.
    engine::Ref<engine::GameObject> Complete_Button_OJ, Complete_Panel_OJ, Trial_Button_OJ;

    void Special_Weapon_UI_Init();
    void Button_Up_Event(std::string_view Button_OJ_Name);

protected:
    void Update() override;

private:
    bool closing = false;
};

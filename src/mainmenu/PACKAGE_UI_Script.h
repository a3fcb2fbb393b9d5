// The package panel: presents the starter-package gun 19002 and lets the player try it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

// Made anew from "0_MainMenu_Prefab/Package_UI_Panel" by the game manager and initialised with the
// message "Package_UI_Panel_Init" (non-zero once the package's gun is owned); "Exit_Button" and the
// back key destroy it.
class PACKAGE_UI_Script : public engine::Behaviour {
public:
    PACKAGE_UI_Script();

    // Set by the template.
    engine::Ref<engine::GameObject> Complete_OJ, Trial_Button_OJ;

    void Package_UI_Panel_Init(int Complete_Check);
    void Button_Up_Event(std::string_view Button_OJ_Name);

protected:
    void Update() override;

private:
    bool closing = false;
};

// The control panel's side of the controller: button presses forwarded, state and counts read.
#include "gameplay/CONTROL_Panel_Script.h"

#include "engine/core/GameObject.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/WEAPON_Script.h"

#include <charconv>

namespace {

// The chooser's entries are named with their weapon index; anything else is not an entry.
bool Read_Index(const std::string& name, int& index) {
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, index);
    return error == std::errc() && stop == end && !name.empty();
}

}  // namespace

void CONTROL_Panel_Script::Take_Controller() {
    if (GamePlay_Script) {
        return;
    }
    if (engine::GameObject* owner = engine::GameObject::Find("GamePlay_Script_OJ")) {
        GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
    }
}

bool CONTROL_Panel_Script::Refresh_State() const {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (!controller) {
        return false;
    }
    using State = GAMEPLAY_Script::GAMEPLAY_STATE;
    return controller->GamePlay_State == State::GAME_PLAY ||
           controller->GamePlay_State == State::GAME_RESULT_INIT;
}

void CONTROL_Panel_Script::Magazine_Text_Operation() {
    // Player_Magazine_NOW() and Player_Totoal_Bullet() of the controller (aiming and shooting) fill
    // Player_Magazine_Info_Text as "<magazine>/<reserve>" here once they exist.
}

bool CONTROL_Panel_Script::Grenade_Ad_Allowed() const {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    return controller && controller->CanShowGrenadeAd();
}

bool CONTROL_Panel_Script::Weapon_Has_Bullet(int Weapon_Index) const {
    // A weapon this scene has no actor for cannot be taken in hand, so it reads as empty.
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (!controller) {
        return false;
    }
    const auto found = controller->Weapon_Script.find(Weapon_Index);
    const WEAPON_Script* weapon = found != controller->Weapon_Script.end() ? found->second.Get() : nullptr;
    return weapon && (weapon->Magazine_NOW > 0 || weapon->Totoal_Bullet > 0);
}

void CONTROL_Panel_Script::Button_Down_Event(const std::string& Button_OJ_Name) {
    Take_Controller();
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (!controller) {
        return;
    }
    if (Button_OJ_Name == "Shot_Button") {
        controller->Shot_Button_Down_Check = true;
    } else if (Button_OJ_Name == "Reload_Button") {
        // Reload_Button_Event of the controller (shooting).
    } else if (Button_OJ_Name == "Grenade_Button") {
        // Grenade_Button_Event of the controller (grenades).
    } else if (Button_OJ_Name == "Grenade_Ad_Button") {
        // Grenade_Ad_Button_Event of the controller (grenades).
    } else if (Button_OJ_Name == "Grenade_Ad_TouchToStart") {
        // Grenade_Ad_TouchToStart_Event of the controller (grenades).
    } else if (Button_OJ_Name == "Weapon_Change_Button") {
        // Weapon_Change_Button_Event of the controller (shooting).
    } else if (Button_OJ_Name == "Bullet_Buy_Button") {
        // Bullet_Buy_Button_Event of the controller (shooting).
    } else if (Button_OJ_Name == "Zoom_Button") {
        // ZoomIn_Button_Event of the controller (shooting).
    } else if (Button_OJ_Name == "Exit_Button") {
        controller->Exit_Button_Event();
    } else if (Survival_Weapon_UI_OJ && Survival_Weapon_UI_OJ->activeInHierarchy()) {
        int index = 0;
        if (Read_Index(Button_OJ_Name, index)) {
            // Survival_Change_Button_Event(index) of the controller (shooting) takes the weapon and
            // closes the chooser; until it exists the chooser closes here.
            Survival_Weapon_UI_View(false);
        }
    }
}

void CONTROL_Panel_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    Take_Controller();
    if (Button_OJ_Name == "Shot_Button" && GamePlay_Script) {
        GamePlay_Script->Shot_Button_Down_Check = false;
    }
}

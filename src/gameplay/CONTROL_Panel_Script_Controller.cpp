// The control panel's side of the controller: button presses forwarded, state and counts read.
#include "gameplay/CONTROL_Panel_Script.h"

#include "common/Link_Script.h"

#include "engine/core/GameObject.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace {

// The chooser's entries are named with their weapon index; anything else is not an entry.
bool Read_Index(const std::string& name, int& index) {
    // The whole name must be a number: "12" gives 12, while "12a" stops early and is refused, and
    // an empty name fails to parse. A refused name such as "12a" may still have written to index,
    // so callers use it only on true.
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, index);
    return error == std::errc() && stop == end && !name.empty();
}

// The HUD's buttons and the controller operation each one presses.
using Press = void (GAMEPLAY_Script::*)();
const std::pair<std::string_view, Press> Presses[] = {
    {GameplayNames::Reload_Button, &GAMEPLAY_Script::Reload_Button_Event},
    {GameplayNames::Grenade_Button, &GAMEPLAY_Script::Grenade_Button_Event},
    {GameplayNames::Grenade_Ad_Button, &GAMEPLAY_Script::Grenade_Ad_Button_Event},
    {GameplayNames::Grenade_Ad_TouchToStart, &GAMEPLAY_Script::Grenade_Ad_TouchToStart_Event},
    {GameplayNames::Weapon_Change_Button, &GAMEPLAY_Script::Weapon_Change_Button_Event},
    {GameplayNames::Bullet_Buy_Button, &GAMEPLAY_Script::Bullet_Buy_Button_Event},
    {GameplayNames::Zoom_Button, &GAMEPLAY_Script::ZoomIn_Button_Event},
    {"Exit_Button", &GAMEPLAY_Script::Exit_Button_Event},
};

}  // namespace

void CONTROL_Panel_Script::Take_Controller() {
    if (GamePlay_Script) {
        return;
    }
    if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
        GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
    }
}

// True in just two controller states, play and the start of the result; without a controller it is
// false.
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
    if (GAMEPLAY_Script* controller = GamePlay_Script.Get(); controller && Player_Magazine_Info_Text) {
        // A magazine of 12 with a total of 90 reads "12/90".
        Player_Magazine_Info_Text->text = std::to_string(controller->Player_Magazine_NOW()) + "/" +
                                          std::to_string(controller->Player_Totoal_Bullet());
    }
}

bool CONTROL_Panel_Script::Grenade_Ad_Allowed() const {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    // Without a controller the answer is no, so the ad button stays hidden.
    return controller && controller->CanShowGrenadeAd();
}

bool CONTROL_Panel_Script::Weapon_Has_Bullet(int Weapon_Index) const {
    // A weapon this scene has no actor for cannot be taken in hand, so it reads as empty.
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (!controller) {
        return false;
    }
    const auto found = controller->Weapon_Script.find(Weapon_Index);
    // Looked up with find, so asking about an unknown index adds no entry to the controller's map.
    // An entry whose reference is empty ends up null as well.
    const WEAPON_Script* weapon = found != controller->Weapon_Script.end() ? found->second.Get() : nullptr;
    // Either count is enough: an empty magazine with 30 in the total still counts as having
    // bullets.
    return weapon && (weapon->Magazine_NOW > 0 || weapon->Totoal_Bullet > 0);
}

void CONTROL_Panel_Script::Button_Down_Event(const std::string& Button_OJ_Name) {
    Take_Controller();
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (!controller) {
        return;
    }
    if (Button_OJ_Name == GameplayNames::Shot_Button) {
        // Tap-to-toggle: each press flips firing, and the release leaves it as it is.
        controller->Shot_Button_Down_Check =
            Link_Script::i().Accessibility.Fire_Toggle ? !controller->Shot_Button_Down_Check : true;
        return;
    }
    for (const auto& [name, press] : Presses) {
        if (Button_OJ_Name == name) {
            (controller->*press)();
            return;
        }
    }
    int index = 0;
    if (Survival_Weapon_UI_OJ && Survival_Weapon_UI_OJ->activeInHierarchy() &&
        Read_Index(Button_OJ_Name, index)) {
        // Takes the weapon when it can and closes the chooser in every case.
        controller->Survival_Change_Button_Event(index);
    }
}

void CONTROL_Panel_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    Take_Controller();
    if (Button_OJ_Name == GameplayNames::Shot_Button && GamePlay_Script &&
        !Link_Script::i().Accessibility.Fire_Toggle) {
        GamePlay_Script->Shot_Button_Down_Check = false;
    }
}

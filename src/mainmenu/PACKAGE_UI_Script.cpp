// The package panel: presents the starter-package gun 19002 and lets the player try it.
#include "mainmenu/PACKAGE_UI_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/WeaponTrial.h"

using hud::Show;

// Button presses and the back key both end in Button_Up_Event, where the exit sets closing, after
// which no further button does anything. The init message chooses between the trial button and the
// completed mark, so just one of the two is asked to show.
PACKAGE_UI_Script::PACKAGE_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(CommonNames::Package_UI_Panel_Init, [this](const engine::MessageArg& arg) {
        // A message that carries no int counts as 0, which shows the trial button.
        const int* check = std::get_if<int>(&arg);
        Package_UI_Panel_Init(check != nullptr ? *check : 0);
    });
}

void PACKAGE_UI_Script::Package_UI_Panel_Init(int Complete_Check) {
    Show(Complete_OJ, Complete_Check != 0);
    Show(Trial_Button_OJ, Complete_Check == 0);
}

void PACKAGE_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (closing) {
        return;
    }
    if (Button_OJ_Name == MainMenuNames::Trial_Button) {
        WeaponTrial::Start(Link_Script::First_Inapp_Weapon_Index);
    } else if (Button_OJ_Name == "Exit_Button") {
        // Set before the destroy call, so a press that still arrives can neither start a trial nor
        // destroy the object again.
        closing = true;
        engine::Destroy(&gameObject());
    }
}

void PACKAGE_UI_Script::Update() {
    if (MAINMENU_Script::ESC_Key_Check()) {
        Button_Up_Event("Exit_Button");
    }
}

// The special-weapon panel: presents gun 19004, lets the player try it, and says so once it is owned.
#include "mainmenu/SPECIAL_WEAPON_UI_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/WeaponRules.h"
#include "mainmenu/WeaponTrial.h"

using hud::Show;

// Offers a trial of the weapon under AK5_Weapon_Index, or a completion notice once its card is
// owned. The init message chooses between the two buttons; button names and the back key both pass
// through Button_Up_Event, so the closing flag set by Exit_Button stops either from acting again.
SPECIAL_WEAPON_UI_Script::SPECIAL_WEAPON_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(CommonNames::Special_Weapon_UI_Init,
              [this](const engine::MessageArg&) { Special_Weapon_UI_Init(); });
}

void SPECIAL_WEAPON_UI_Script::Special_Weapon_UI_Init() {
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Link_Script::AK5_Weapon_Index);
    // A missing card counts as not owned, and 2 is the one Lock_State taken as owned. The two
    // buttons exclude each other.
    const bool owned = card != nullptr && card->Lock_State == 2;
    Show(Complete_Button_OJ, owned);
    Show(Trial_Button_OJ, !owned);
    Show(Complete_Panel_OJ, false);
}

void SPECIAL_WEAPON_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (closing) {
        return;
    }
    if (Button_OJ_Name == MainMenuNames::Trial_Button) {
        WeaponTrial::Start(Link_Script::AK5_Weapon_Index);
    } else if (Button_OJ_Name == "Exit_Button") {
        // Set before Destroy, so a further press that still reaches this object does nothing.
        closing = true;
        engine::Destroy(&gameObject());
    } else if (Button_OJ_Name == "Complete_Button") {
        Show(Complete_Panel_OJ, true);
    } else if (Button_OJ_Name == "Complete_OK_Button") {
        Show(Complete_Panel_OJ, false);
    }
}

void SPECIAL_WEAPON_UI_Script::Update() {
    if (!MAINMENU_Script::ESC_Key_Check()) {
        return;
    }
    // The first press closes the notice and the next one the panel, unless the reconnect popup is
    // up.
    if (Complete_Panel_OJ && Complete_Panel_OJ->activeSelf()) {
        Button_Up_Event("Complete_OK_Button");
    } else if (!Link_Script::i().Network_ReConnect_Popup_Script) {
        Button_Up_Event("Exit_Button");
    }
}

// The back key on the main panel: it closes the front-most small panel, or toggles the quit panel.
#include "mainmenu/MAINMENU_Script.h"

#include "common/CommonNames.h"
#include "common/LevelUp_Package_Panel_Base.h"
#include "common/Link_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "common/Tutorial_Panel_Base.h"
#include "mainmenu/APPLICATION_QUIT_Script.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "services/AD_WATCH_Panel_Script.h"

namespace {

// A panel that has not been made yet counts as not shown, so testing it here never loads it.
// activeInHierarchy is also false when the panel itself is on but a parent is off.
bool Shown(const engine::Ref<engine::GameObject>& panel) {
    const engine::GameObject* object = panel.Get();
    return object != nullptr && object->activeInHierarchy();
}

// Panels that close themselves on the back key, or wait for an answer, by their template names.
constexpr std::string_view Self_Closing_Panels[] = {CommonNames::Package_UI_Panel,
                                                    CommonNames::Special_UI_Panel};

}  // namespace

// Each branch returns after acting, so one key press closes at most one panel. Panels are closed
// by raising one of their button events, not by hiding them here, so the handling behind that
// button still runs.
void MAINMENU_Script::Back_Key_Routing() {
    if (!ESC_Key_Check()) {
        return;
    }
    MAINMENU_UI_Script* main = MainMenu_UI_Script.Get();
    if (main != nullptr && Shown(main->Player_LevelUp_Panel_OJ)) {
        main->Button_Up_Event("LevelUp_TouchToExit_Button");
        return;
    }
    if (Shown(Attend_UI_Script)) {
        Attend_UI_Script.Get()->SendMessage("Button_Up_Event", std::string("OK_Button"));
        return;
    }
    if (main != nullptr) {
        // The array order is the priority: with both the unlock panel and the gear warning shown,
        // the first press goes to the unlock panel alone.
        const std::pair<const engine::Ref<engine::GameObject>*, const char*> small[] = {
            {&main->Weapon_Unlock_Panel_OJ, MainMenuNames::Weapon_Unlock_Panel},
            {&main->Gear_Warring_Panel, "Gear_Warring_OK_Button"},
            {&main->Survival_Start_Panel_OJ, "Surviavl_Panel_Back_Button"},
            {&main->Bonus_Start_Panel_OJ, "Bonus_Panel_Back_Button"},
        };
        for (const auto& [panel, button] : small) {
            if (Shown(*panel)) {
                main->Button_Up_Event(button);
                return;
            }
        }
    }
    // This comes after the closable panels, since a block swallows the key press and would
    // otherwise keep them from closing.
    if (Back_Key_Blocked()) {
        return;
    }
    APPLICATION_QUIT_Script* quit = Application_Quit_Script.Get();
    const bool open = quit != nullptr && quit->gameObject().activeInHierarchy();
    // A quit panel that is hidden or not yet made gives 1, and the view then makes it if needed;
    // an open one gives 0.
    Application_Quit_UI_View(open ? 0 : 1, true);
}

// Pop-ups and panels that answer the back key themselves, or must be answered first.
bool MAINMENU_Script::Back_Key_Blocked() const {
    Link_Script& link = Link_Script::i();
    // The pop-up blocks as soon as it exists, whether or not it is visible.
    if (const MAINMENU_UI_Script* main = MainMenu_UI_Script.Get();
        main != nullptr && main->Note_Popup_Panel) {
        return true;
    }
    if (link.Network_ReConnect_Popup_Script) {
        return true;
    }
    // Page 0 already blocks; only a negative page means that no tutorial page holds the key.
    if (const Tutorial_Panel_Base* tutorial = link.Tutorial_UI_Script.Get();
        tutorial != nullptr && tutorial->Shown_Page() >= 0) {
        return true;
    }
    if (Shown(Shop_UI_Script)) {
        return true;
    }
    if (const LevelUp_Package_Panel_Base* packages = link.LevelUp_Package_UI_Panel_Script.Get();
        packages != nullptr && packages->gameObject().activeInHierarchy()) {
        return true;
    }
    if (AD_WATCH_Panel_Script::Open_Panel() != nullptr) {
        return true;
    }
    // No reference to these panels is kept here, so they are looked up by object name.
    for (std::string_view name : Self_Closing_Panels) {
        if (engine::GameObject::Find(name) != nullptr) {
            return true;
        }
    }
    return false;
}

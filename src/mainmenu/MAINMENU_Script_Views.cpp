// The main menu's panel views: each panel is made on first use through the game manager's loader.
#include "mainmenu/MAINMENU_Script.h"

#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "mainmenu/APPLICATION_QUIT_Script.h"
#include "mainmenu/ATTEND_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/QUEST_UI_Script.h"

// The slot is the caller's own member, taken by reference, so a successful load is remembered and
// later calls return the same object. A failed load leaves it empty: the result is null, which
// callers must accept, and the next call tries again.
engine::GameObject* MAINMENU_Script::Panel(engine::Ref<engine::GameObject>& slot, std::string_view name) {
    if (!slot) {
        if (engine::Transform* made = Link_Script::i().Prefab_Load(Prefab_Path, name)) {
            slot = &made->gameObject();
        }
    }
    return slot.Get();
}

// A result of 0 from SendMessage is taken as nobody having answered, which is logged instead of
// stopping the menu. A null panel is skipped without a warning.
void MAINMENU_Script::Call(engine::GameObject* panel, std::string_view message, int argument) {
    if (panel != nullptr && panel->SendMessage(message, argument) == 0) {
        engine::Log::Warning("main menu: " + panel->name() + " does not answer " + std::string(message));
    }
}

void MAINMENU_Script::Call(engine::GameObject* panel, std::string_view message) {
    if (panel != nullptr && panel->SendMessage(message) == 0) {
        engine::Log::Warning("main menu: " + panel->name() + " does not answer " + std::string(message));
    }
}

namespace {

// Only 1 shows the panel; 0 or any other number hides it.
void View(engine::GameObject* panel, int View_Check) {
    if (panel != nullptr) {
        panel->SetActive(View_Check == 1);
    }
}

// The panel also becomes the last of its siblings, which brings it in front of them; this happens
// on a hide too.
void Front(engine::GameObject* panel, int View_Check) {
    if (panel != nullptr) {
        panel->SetActive(View_Check == 1);
        panel->transform().SetAsLastSibling();
    }
}

}  // namespace

// This only switches visibility and calls no initialiser, unlike the quest and option views.
void MAINMENU_Script::Weapon_UI_View(int View_Check) {
    View(Panel(Weapon_UI_Script, MainMenuNames::Weapon_UI_Panel), View_Check);
}

void MAINMENU_Script::Quest_UI_View(int View_Check) {
    engine::GameObject* panel = Panel(Quest_UI_Script, MainMenuNames::Quest_UI_Panel);
    View(panel, View_Check);
    // A hide stops here, so the daily list is set up again on each show but not on closing.
    if (View_Check != 1 || panel == nullptr) {
        return;
    }
    // The typed call is preferred; a panel without this component gets the same request as a
    // message, with the quest type passed as an int.
    if (QUEST_UI_Script* quests = panel->GetComponent<QUEST_UI_Script>()) {
        quests->Quest_UI_Init(QUEST_TYPE::DAILY);
    } else {
        Call(panel, "Quest_UI_Init", static_cast<int>(QUEST_TYPE::DAILY));
    }
}

void MAINMENU_Script::Option_UI_View(int View_Check) {
    engine::GameObject* panel = Panel(Option_UI_Script, MainMenuNames::Option_UI_Panel);
    View(panel, View_Check);
    if (View_Check == 1) {
        Call(panel, MainMenuNames::Option_UI_Init);
    }
}

void MAINMENU_Script::State_Select_UI_View(int View_Check) {
    View(Panel(Stage_Select_UI_Script, MainMenuNames::Stage_Select_Panel), View_Check);
}

// The initialiser runs on a hide as well as a show. It reads the state as it is at the call: with
// Attend_Date_Count at 2, Attend_Check_Operation shows the panel first, then raises the count to 3
// and grants the three shields.
void MAINMENU_Script::Attend_UI_View(int View_Check) {
    engine::GameObject* panel = Panel(Attend_UI_Script, MainMenuNames::Attend_UI_Panel);
    Front(panel, View_Check);
    if (ATTEND_UI_Script* attend = panel != nullptr ? panel->GetComponent<ATTEND_UI_Script>() : nullptr) {
        attend->Attend_UI_Init();
    } else {
        Call(panel, "Attend_UI_Init");
    }
}

void MAINMENU_Script::Shop_UI_View(int View_Check, SHOP_TYPE _Shop_Type) {
    engine::GameObject* panel = Panel(Shop_UI_Script, CommonNames::Shop_UI_Panel);
    Front(panel, View_Check);
    Call(panel, CommonNames::Shop_UI_Init, static_cast<int>(_Shop_Type));
}

void MAINMENU_Script::Application_Quit_UI_View(int View_Check, bool _MoreGame_Check) {
    // Panel() fills a GameObject slot, while this member refers to the script, so the load is done
    // here.
    if (!Application_Quit_Script) {
        if (engine::Transform* made =
                Link_Script::i().Prefab_Load(Prefab_Path, MainMenuNames::Application_Quit_Panel)) {
            Application_Quit_Script = made->gameObject().GetComponent<APPLICATION_QUIT_Script>();
            // Without the script nothing could refer to the loaded object again, so it is
            // destroyed. The reference stays empty, and the next call loads anew.
            if (!Application_Quit_Script) {
                engine::Log::Error("main menu: Application_Quit_Panel has no quit script; it is removed");
                engine::Destroy(&made->gameObject());
            }
        }
    }
    if (APPLICATION_QUIT_Script* quit = Application_Quit_Script.Get()) {
        Front(&quit->gameObject(), View_Check);
        quit->Quit_Panel_Init(_MoreGame_Check);
    }
}

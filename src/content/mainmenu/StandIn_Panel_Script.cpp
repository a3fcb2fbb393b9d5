// A plain stand-in panel: it notes what it was asked and leaves the way the real screen will.
#include "content/mainmenu/StandIn_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"

#include <variant>

namespace {

// Only an int payload is printed, so a message sent with 3 is noted as its name followed by "(3)";
// an argument holding anything else gives empty brackets.
std::string Describe(const engine::MessageArg& arg) {
    if (const int* number = std::get_if<int>(&arg)) {
        return "(" + std::to_string(*number) + ")";
    }
    return "()";
}

}  // namespace

StandIn_Panel_Script::StandIn_Panel_Script() {
    // Button presses arrive here with the button's name, which is all that Button_Up_Event has to
    // decide on.
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    for (const char* message :
         {MainMenuNames::Weapon_UI_Init, "Quest_UI_Init", MainMenuNames::Option_UI_Init,
          MainMenuNames::Stage_Select_UI_Init, "Attend_UI_Init", CommonNames::Shop_UI_Init,
          CommonNames::Package_UI_Panel_Init, CommonNames::Special_Weapon_UI_Init, "Package_UI_Init"}) {
        Listen_For(message);
    }
}

// The name is taken by value and copied into the handler, because the handler runs long after this
// call and the loop variable behind it are gone.
void StandIn_Panel_Script::Listen_For(std::string message) {
    OnMessage(message, [this, message](const engine::MessageArg& arg) {
        Last_Request = message + Describe(arg);
        engine::Log::Info("stand-in " + gameObject().name() + ": " + Last_Request);
    });
}

void StandIn_Panel_Script::Update() {
    if (MAINMENU_Script::ESC_Key_Check()) {
        Back();
    }
}

void StandIn_Panel_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Back_Button" || Button_OJ_Name == "OK_Button" || Button_OJ_Name == "Exit_Button") {
        Back();
    }
}

// Both the escape key and the leaving buttons end here. The menu may be null, in which case the
// panel still hides or destroys itself and only the menu's part is skipped.
void StandIn_Panel_Script::Back() {
    MAINMENU_Script* menu = MAINMENU_Script::Find();
    switch (Leave) {
        case LEAVE::DESTROY:
            // Returns without touching the menu, so its state stays as it was while this panel was
            // open.
            engine::Destroy(&gameObject());
            return;
        case LEAVE::SHOP_BACK:
            gameObject().SetActive(false);
            if (menu != nullptr) {
                menu->Shop_UI_Back_Button_Event();
            }
            return;
        case LEAVE::MAIN_MENU_INIT:
            break;
    }
    gameObject().SetActive(false);
    if (menu != nullptr) {
        menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    }
}

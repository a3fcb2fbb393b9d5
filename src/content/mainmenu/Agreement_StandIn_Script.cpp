// The stand-in agreement screen: its OK loads the main menu as an agreement would.
#include "content/mainmenu/Agreement_StandIn_Script.h"

#include "common/Button_Script.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "mainmenu/MAINMENU_Script.h"

// Waits for the agreement screen's OK and answers it by loading the main menu scene. The
// constructor subscribes to button-up events and forwards each name to Button_Up_Event, which acts
// once and ignores other buttons.
Agreement_StandIn_Script::Agreement_StandIn_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void Agreement_StandIn_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (agreed || Button_OJ_Name != "Agree_OK_Button") {
        return;
    }
    // Set before the load starts: the load is asynchronous, so a second press could still arrive
    // here.
    agreed = true;
    engine::Log::Info("agreement stand-in: agreed; loading the main menu");
    engine::SceneManager::LoadSceneAsync(MAINMENU_Script::Scene_Name);
}

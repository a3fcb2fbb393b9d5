// The quit panel: its buttons, and the quit that waits for the ad layer after Exit.
#include "mainmenu/APPLICATION_QUIT_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "platform/device/Device.h"
#include "services/AD_Script.h"

APPLICATION_QUIT_Script::APPLICATION_QUIT_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void APPLICATION_QUIT_Script::Awake() {
    MainMenu_Script = MAINMENU_Script::Find();
}

void APPLICATION_QUIT_Script::Quit_Panel_Init(bool _MoreGame_Check) {
    hud::Show(More_Button_OJ, _MoreGame_Check);
}

void APPLICATION_QUIT_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Exit_Button") {
        Application_Quit_Check = true;
        Quit_Wait_Time = 0;
        AD_Script::i().Reward_Request_Loading();
    } else if (Button_OJ_Name == "More_Button") {
        gameObject().SetActive(false);
        if (MAINMENU_Script* menu = MainMenu_Script.Get()) {
            menu->MainMenu_State = MAINMENU_STATE::QUENLAR_MORE_GAME_INIT;
        }
    } else if (Button_OJ_Name == "Panel_Close_Button") {
        gameObject().SetActive(false);
    }
}

// A quit still waiting for the ad layer is dropped with the panel: the player left the panel
// rather than the game, and the panel shown again must not end the game by itself.
void APPLICATION_QUIT_Script::OnDisable() {
    Application_Quit_Check = false;
}

void APPLICATION_QUIT_Script::LateUpdate() {
    if (!Application_Quit_Check) {
        return;
    }
    Link_Script& link = Link_Script::i();
    Quit_Wait_Time += engine::Time::unscaledDeltaTime();
    if (AD_Script::i().Reward_Request_IsLoad() || !link.Network_Connect_Check() ||
        Quit_Wait_Time >= Quit_Wait_MAX) {
        Application_Quit_Check = false;
        engine::Log::Info("quit panel: the game ends");
        if (platform::Device* device = link.Services().device) {
            device->Quit();
        }
    }
}

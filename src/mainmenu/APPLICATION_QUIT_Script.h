// The quit panel of the main menu: exit, more games, close.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

class MAINMENU_Script;

// Exit does not quit at once: it asks for a rewarded ad first and quits, after a frame's updates,
// as soon as one is ready or the network is gone, so the ad layer has its chance to load. An ad
// layer that never gets ready must not keep a player who asked to leave: after Quit_Wait_MAX
// seconds the game ends anyway.
class APPLICATION_QUIT_Script : public engine::Behaviour {
public:
    APPLICATION_QUIT_Script();

    engine::Ref<::MAINMENU_Script> MainMenu_Script;
    // Set by the layout.
    engine::Ref<engine::GameObject> More_Button_OJ;

    static constexpr float Quit_Wait_MAX = 3;

    bool Application_Quit_Check = false;
    float Quit_Wait_Time = 0;

    void Quit_Panel_Init(bool _MoreGame_Check);
    void Button_Up_Event(std::string_view Button_OJ_Name);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
};

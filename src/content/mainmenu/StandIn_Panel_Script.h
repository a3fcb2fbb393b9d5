// A plain panel that stands where a main-menu screen will be: its title, and a way back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

// It answers the initialiser messages the menu sends, saying in the log what it was asked, and
// leaves the way the real screen would, so the menu around it works as it will.
class StandIn_Panel_Script : public engine::Behaviour {
public:
    enum class LEAVE {
        // Hides itself; the main menu is entered again.
        MAIN_MENU_INIT,
        // Hides itself and hands the menu back to the state it had before the shop.
        SHOP_BACK,
        // Removes itself; the state does not change.
        DESTROY,
    };

    StandIn_Panel_Script();

    LEAVE Leave = LEAVE::MAIN_MENU_INIT;

    void Button_Up_Event(std::string_view Button_OJ_Name);
    // The message last received, for the log and the note.
    std::string Last_Request;

protected:
    void Update() override;

private:
    void Listen_For(std::string message);
    void Back();
};

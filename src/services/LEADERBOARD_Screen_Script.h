// The leaderboard screen: the shared boards of the save service, or this device's best scores.
#pragma once

#include "common/CloudSaveClient.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

// Beside GAME_SERVICE_Panel_Script on the screen made under "Canvas". While the game manager's
// score report runs, the spinner shows; once the save service took the scores, the screen shows
// one shared board at a time (its top rows and the player's own rank), asked for off the frame
// with the spinner shown; a tab button "Leaderboard_Tab (k)" asks for board k. When there was no
// report, it was refused, or a board does not come, the screen shows the local provider's figures
// that the presenter filled in.
class LEADERBOARD_Screen_Script : public engine::Behaviour {
public:
    static constexpr int Shown_Rows = 100;
    static constexpr std::string_view Local_View = "Leaderboard_Local";
    static constexpr std::string_view Shared_View = "Leaderboard_Shared";

    void Button_Up_Event(std::string_view Button_OJ_Name);
    // The shared board shown or asked for, an index into GAME_SERVICE_IDS::Leaderboards.
    int Board_Index() const { return board; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow_Report();
    void Ask(int index);
    void Show(const CloudSaveClient::Board& shown);
    void Show_Local();
    void Set_Text(const std::string& name, const std::string& text) const;
    void Set_Shown(const std::string& name, bool shown) const;

    int board = 0;
    // Numbers the requests, so the answer of a board no longer asked for is dropped.
    int asked = 0;
    bool waiting = false;
    bool waitingForReport = false;
};

// The leaderboard screen: the shared boards of the save service, or this device's best scores.
#include "services/LEADERBOARD_Screen_Script.h"

#include "common/Button_Script.h"
#include "common/GAME_SERVICE_IDS.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace {

// Builds the object names used in the template: Numbered("Leaderboard_Tab", 2) gives
// "Leaderboard_Tab (2)". A renamed object is no longer found.
std::string Numbered(std::string_view name, int k) {
    return std::string(name) + " (" + std::to_string(k) + ")";
}

std::string Score_Text(std::int64_t score) {
    return Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, score);
}

}  // namespace

void LEADERBOARD_Screen_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

// Follow_Report runs at once in either case. If the report is still being sent it returns without
// effect and Update repeats it each frame; otherwise the first view is chosen right here.
void LEADERBOARD_Screen_Script::Start() {
    if (CloudSaveClient(Link_Script::i()).Score_Report() == CloudSaveClient::Report::Sending) {
        waitingForReport = true;
        Link_Script::i().Loading_Rotation_Panel_View();
    }
    Follow_Report();
}

void LEADERBOARD_Screen_Script::Update() {
    if (waitingForReport) {
        Follow_Report();
    }
}

// The report's completion only sets its state; the screen reads it each frame.
void LEADERBOARD_Screen_Script::Follow_Report() {
    const CloudSaveClient::Report report = CloudSaveClient(Link_Script::i()).Score_Report();
    if (report == CloudSaveClient::Report::Sending) {
        return;
    }
    // Only a spinner put up by Start is taken down here. Clearing the flag also ends the polling
    // in Update, so the choice below is made once.
    if (waitingForReport) {
        waitingForReport = false;
        Link_Script::i().Loading_Rotation_Panel_Off();
    }
    if (report == CloudSaveClient::Report::Taken) {
        Ask(0);
    } else {
        Show_Local();
    }
}

void LEADERBOARD_Screen_Script::OnDestroy() {
    // The spinner belongs to the game manager and would stay up after this screen is gone. One
    // call is enough because the two flags are not set together: Follow_Report clears its own
    // before Ask sets the other. The Exists check keeps i() from being called when no manager is
    // left.
    if ((waiting || waitingForReport) && Link_Script::Exists()) {
        Link_Script::i().Loading_Rotation_Panel_Off();
    }
}

void LEADERBOARD_Screen_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    for (int k = 0; k < static_cast<int>(GAME_SERVICE_IDS::Leaderboards.size()); ++k) {
        // A tab press counts only when no answer is pending and the tab is not the current board:
        // with board 0 shown, "Leaderboard_Tab (1)" asks for board 1, while "Leaderboard_Tab (0)"
        // does nothing.
        if (Button_OJ_Name == Numbered("Leaderboard_Tab", k) && !waiting && !waitingForReport && k != board) {
            Ask(k);
        }
    }
}

// The index must lie within GAME_SERVICE_IDS::Leaderboards; it is not checked here. Callers pass 0
// or a value from the tab loop.
void LEADERBOARD_Screen_Script::Ask(int index) {
    board = index;
    waiting = true;
    const int request = ++asked;
    Link_Script& game = Link_Script::i();
    game.Loading_Rotation_Panel_View();
    const engine::Ref<LEADERBOARD_Screen_Script> self(this);
    CloudSaveClient(game).Leaderboard(std::string(GAME_SERVICE_IDS::Leaderboards[index]),
                                      [self, request](CloudSaveClient::Board shown) {
                                          LEADERBOARD_Screen_Script* live = self.Get();
                                          // The answer to request 3 is dropped once asked has
                                          // reached 4. It returns before touching waiting or the
                                          // spinner, since both then belong to the newer request.
                                          if (live == nullptr || request != live->asked) {
                                              return;
                                          }
                                          live->waiting = false;
                                          Link_Script::i().Loading_Rotation_Panel_Off();
                                          if (shown.outcome.Ok()) {
                                              live->Show(shown);
                                          } else {
                                              live->Show_Local();
                                          }
                                      });
}

void LEADERBOARD_Screen_Script::Show(const CloudSaveClient::Board& shown) {
    Set_Shown(std::string(Local_View), false);
    Set_Shown(std::string(Shared_View), true);
    for (int k = 0; k < static_cast<int>(GAME_SERVICE_IDS::Leaderboards.size()); ++k) {
        Set_Shown(Numbered("Leaderboard_Tab_Mark", k), k == board);
    }
    for (int row = 0; row < Shown_Rows; ++row) {
        // With three scores, rows 0 to 2 are filled and rows 3 to 99 are hidden, which also
        // removes rows left from a longer board. Scores past Shown_Rows are not displayed.
        const bool filled = row < static_cast<int>(shown.top.size());
        Set_Shown(Numbered("Leaderboard_Row", row), filled);
        if (filled) {
            const CloudSaveClient::Score& score = shown.top[row];
            Set_Text(Numbered("Leaderboard_Row_Rank", row), std::to_string(score.rank));
            Set_Text(Numbered("Leaderboard_Row_Name", row), score.userId);
            Set_Text(Numbered("Leaderboard_Row_Score", row), Score_Text(score.score));
        }
    }
    // When the board has no entry for the player, the own line is blanked as well, so figures from
    // the previously shown board do not remain.
    Set_Shown("Leaderboard_Own_None", !shown.own);
    Set_Text("Leaderboard_Own_Rank", shown.own ? std::to_string(shown.own->rank) : std::string());
    Set_Text("Leaderboard_Own_Name", shown.own ? shown.own->userId : std::string());
    Set_Text("Leaderboard_Own_Score", shown.own ? Score_Text(shown.own->score) : std::string());
}

// Only switches the views; the local figures are already in place and are not written here.
void LEADERBOARD_Screen_Script::Show_Local() {
    Set_Shown(std::string(Shared_View), false);
    Set_Shown(std::string(Local_View), true);
}

// A name that is not found, or an object without a Text, is skipped silently, so a template may
// leave out labels.
void LEADERBOARD_Screen_Script::Set_Text(const std::string& name, const std::string& text) const {
    engine::Transform* found = transform().FindDescendant(name);
    if (engine::Text* label = found != nullptr ? found->gameObject().GetComponent<engine::Text>() : nullptr) {
        label->text = text;
    }
}

void LEADERBOARD_Screen_Script::Set_Shown(const std::string& name, bool shown) const {
    if (engine::Transform* found = transform().FindDescendant(name)) {
        found->gameObject().SetActive(shown);
    }
}

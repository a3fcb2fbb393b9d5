// The one JSON line a run ends with: the stage controller's figures, frames, time and the mode's own.
#include "automation/game/RunSummary.h"

#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

#include <array>
#include <cmath>

namespace automation {
namespace {

using platform::JsonValue;

// Builds one JSON object from the current engine context, the stage controller and the members
// added beforehand, and writes it as text. Members are appended to a list, so the order of the
// calls in Line sets their order. The controller's block is left out as a whole when there is no
// controller. This table is indexed by the numeric value of the controller's state, so its order
// has to follow that enum.
constexpr std::array<std::string_view, 15> kStateNames = {"IDLE",
                                                          "GAME_READY_INIT",
                                                          "GAME_READY",
                                                          "GAME_PLAY",
                                                          "GAME_PAUSE_INIT",
                                                          "GAME_PAUSE",
                                                          "GAME_OVER_INIT",
                                                          "GAME_OVER",
                                                          "GAME_RESULT_INIT",
                                                          "GAME_RESULT",
                                                          "MAINMENU_MOVE_INIT",
                                                          "MAINMENU_MOVE",
                                                          "AD_INIT",
                                                          "AD_VIEW",
                                                          "AD_VIEW_END"};

// Indexed by the numeric value of the game mode, so the order matters here too.
constexpr std::array<std::string_view, 4> kModeNames = {"stage", "survival", "bonus", "trial"};

// Milliseconds are all a reader of the line needs, and they keep it short.
JsonValue Rounded(double value) {
    // For example 1.23456 becomes 1234.56, rounds to 1235 and comes out as 1.235.
    return JsonValue(std::round(value * 1000.0) / 1000.0);
}

void AddGameFigures(JsonValue::Object& line) {
    engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
    const GAMEPLAY_Script* game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    // Nothing is appended here, so in a menu these members are absent rather than null; a reader
    // has to allow for both, as mode and stage can be null.
    if (game == nullptr) {
        return;
    }
    const Link_Script& link = Link_Script::i();
    // As an unsigned number a negative mode turns into a very large one, so the single upper bound
    // check below also catches it and null is written.
    const auto mode = static_cast<std::size_t>(link.GamePlay_Mode);
    line.emplace_back("mode", mode < kModeNames.size() ? JsonValue(kModeNames[mode]) : JsonValue(nullptr));
    line.emplace_back("state", RunSummary::State_Name(static_cast<int>(game->GamePlay_State)));
    // Only stage mode plays a numbered stage.
    line.emplace_back("stage", link.GamePlay_Mode == GAMEPLAY_MODE::STAGE ? JsonValue(link.Select_Stage_Index)
                                                                          : JsonValue(nullptr));
    line.emplace_back("wave", game->Wave_NOW);
    line.emplace_back("kills", game->Result_Kill_Count);
    line.emplace_back("head_shots", game->Result_Head_Shot_Count);
    // The cast drops any fraction, so the score is written as a whole number.
    line.emplace_back("score", static_cast<std::int64_t>(game->Game_Score));
    line.emplace_back("rank", game->Game_Rank);
    line.emplace_back("player_health", Rounded(game->Player_HP));
    line.emplace_back("live_zombies", static_cast<int>(game->Zombie_Script.size()));
}

}  // namespace

void RunSummary::Add(std::string name, JsonValue value) {
    // Call order is kept and equal names are not looked for, so each name should be added once and
    // differ from the built-in ones.
    added.emplace_back(std::move(name), std::move(value));
}

// Reads the engine context at the moment of the call, so it has to run while the scene to be
// reported is still loaded.
std::string RunSummary::Line() const {
    engine::Context& context = engine::Context::Current();
    JsonValue::Object line;
    line.emplace_back("scene", engine::SceneManager::GetActiveScene().name());
    AddGameFigures(line);
    line.emplace_back("frames", context.time.frameCount);
    line.emplace_back("time", Rounded(context.time.time));
    line.emplace_back("objects", context.objects.LiveCount());
    // Copied, not moved, so the added members stay and the line can be built again.
    line.insert(line.end(), added.begin(), added.end());
    return JsonValue(std::move(line)).Write();
}

std::string_view RunSummary::State_Name(int state) {
    // Tested as a signed number before the cast, so -1 and 15 both give the fallback. The views
    // point at string literals and stay valid after the call.
    return state >= 0 && state < static_cast<int>(kStateNames.size())
               ? kStateNames[static_cast<std::size_t>(state)]
               : "UNKNOWN";
}

}  // namespace automation

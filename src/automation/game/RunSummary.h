// The one JSON line a run ends with: where the game stands by the stage controller's figures, the
// run's frames and time, and what the run's mode adds (the bot its own figures).
#pragma once

#include "platform/json/JsonValue.h"

#include <string>
#include <string_view>

namespace automation {

class RunSummary {
public:
    // Adds a member after the game's figures, as the bot adds "bot".
    void Add(std::string name, platform::JsonValue value);

    // The line for the engine context that is current: "scene", then with a stage controller in
    // it "mode", "state", "stage", "wave", "kills", "head_shots", "score", "rank",
    // "player_health", "live_zombies", then "frames", "time", "objects" and the added members.
    std::string Line() const;

    // The controller state's name as the code spells it ("GAME_PLAY").
    static std::string_view State_Name(int state);

private:
    platform::JsonValue::Object added;
};

}  // namespace automation

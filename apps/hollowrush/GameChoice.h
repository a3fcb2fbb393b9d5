// The game a run plays when it starts a game scene directly, chosen as the main menu would.
#pragma once

#include <string>

#include "RunOptions.h"

// One of the registered game scenes (the stage maps and the survival, bonus and trial scenes).
bool IsGameScene(const std::string& scene);
// The scene --mode and --stage name when --scene does not.
std::string SceneForMode(const RunOptions& options);
// What the main menu would set on the game manager before it loads a game scene: the mode and, in
// stage mode, the stage (the one asked for, else the first stage played on the map). The bot also
// counts as a player who has done the first tutorial steps.
void PrepareGame(const RunOptions& options, const std::string& scene);

// The game a run plays when it starts a game scene directly, chosen as the main menu would.
#pragma once

#include <string>

#include "RunOptions.h"

// A run that names no scene, game, bot, script or replay: the player's own start, a launch from
// the first scene on the player's profile.
bool IsPlayerStart(const RunOptions& options);
// What a machine without a display runs instead of the player's start: the bot plays stage 1
// headless at seed 1 and a fixed step, for the frames asked (or until it leaves the result).
RunOptions HeadlessDemoOptions(const RunOptions& options);

// One of the registered game scenes (the stage maps and the survival, bonus and trial scenes).
bool IsGameScene(const std::string& scene);
// The scene --mode and --stage name when --scene does not.
std::string SceneForMode(const RunOptions& options);
// What the main menu would set on the game manager before it loads a game scene: the mode and, in
// stage mode, the stage (the one asked for, else the first stage played on the map). The bot also
// counts as a player who has done the in-game tutorial (steps 0 to 4).
void PrepareGame(const RunOptions& options, const std::string& scene);

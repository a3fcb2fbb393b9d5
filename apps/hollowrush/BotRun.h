// A run the automation bot plays, in a window of its own unless headless or recording.
#pragma once

#include "GameRun.h"

// The bot plays until it has left the result (or the game-over panel), the frame budget runs out
// or the window closes; then one line of what it did. 1 when the --screenshot frame could not be
// saved, else 0.
int RunBot(GameRun& run);

// A run in the game's own window, as a player plays it: on the window's clock unless --fixed-dt,
// with sound, until the window closes, the game quits or --frames frames have run.
#pragma once

#include "GameRun.h"
#include "engine/render/Window.h"

// Returns the exit code: 1 when the --screenshot frame could not be saved.
int RunWindowed(GameRun& run, engine::Window& window);

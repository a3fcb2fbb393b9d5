// A replay of a recording: its events go in before each frame, and its hashes are checked.
#pragma once

#include "GameRun.h"

// 0 when every hash matched; at the first frame whose state hash differs, one line and 1.
int RunReplay(GameRun& run);

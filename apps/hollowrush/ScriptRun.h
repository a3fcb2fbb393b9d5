// A run that an automation script drives, in a window of its own unless headless or recording.
#pragma once

#include "GameRun.h"

// 0 when every step passed; a failed step is one line and 1, a first scene that never loads 2.
int RunScript(GameRun& run);

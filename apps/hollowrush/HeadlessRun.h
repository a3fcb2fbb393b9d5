// A run without a window or input: --frames frames at the fixed step, 600 without --frames.
#pragma once

#include "GameRun.h"

int RunHeadless(GameRun& run);

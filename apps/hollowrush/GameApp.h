// Which run a command line asks for: a window or, without a display, what runs instead, then the mode.
#pragma once

#include "RunOptions.h"

// Returns the process exit code.
int RunGame(const RunOptions& options);

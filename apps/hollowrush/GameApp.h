// Starts the engine, the platform services and the content, then runs the frame loop.
#pragma once

#include "RunOptions.h"

// Returns the process exit code.
int RunGame(const RunOptions& options);

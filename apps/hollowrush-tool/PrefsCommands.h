// The preference-store commands of hollowrush-tool: prefs init, prefs dump and prefs set.
#pragma once

#include "ToolCommand.h"

#include <vector>

namespace tool {

std::vector<ToolCommand> PrefsCommands();

// Runs the game's start-up load order on the store, so a fresh store becomes a complete default
// profile, and saves it.
int RunPrefsInit(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// One "KEY<TAB>KIND<TAB>VALUE" line per key, sorted by key.
int RunPrefsDump(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// Writes one key; a bad kind or value changes nothing and exits non-zero.
int RunPrefsSet(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tool

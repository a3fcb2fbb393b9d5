// How a recording keeps what its run started from, and how a replay starts from it again.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RunOptions.h"
#include "automation/ReplayHeader.h"
#include "platform/prefs/PreferenceStore.h"

// The options that decide which game a game scene plays, by their option names.
std::vector<std::pair<std::string, std::string>> StartOptionsOf(const RunOptions& options);
// Those options back from a recording's header; every other option is left at its default.
RunOptions StartOptionsFrom(const automation::ReplayHeader& header);
// A store in memory holding what the recorded run's store held when it started, saved.
std::unique_ptr<platform::PreferenceStore> StoreFrom(const automation::ReplayHeader& header);

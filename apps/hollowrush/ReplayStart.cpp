// How a recording keeps what its run started from, and how a replay starts from it again.
#include "ReplayStart.h"

#include "platform/prefs/MemoryPreferenceStore.h"

#include <cstdint>
#include <cstdlib>

// Turns the options that choose a game into name and value pairs for a recording, and turns a
// recording's header back into options and a preference store. An option left at its default
// writes no pair, so reading back leaves that default in place. The names are spelled out on both
// the writing and the reading side and have to match, since a name the reader does not know is
// passed over without an error.
std::vector<std::pair<std::string, std::string>> StartOptionsOf(const RunOptions& options) {
    std::vector<std::pair<std::string, std::string>> start;
    if (!options.mode.empty()) {
        start.emplace_back("mode", options.mode);
    }
    if (options.stage > 0) {
        start.emplace_back("stage", std::to_string(options.stage));
    }
    if (options.weapon > 0) {
        start.emplace_back("weapon", std::to_string(options.weapon));
    }
    if (options.bot) {
        start.emplace_back("bot", "true");
    }
    if (options.safeAreaInsets) {
        start.emplace_back("safe_area", SafeAreaInsetsText(*options.safeAreaInsets));
    }
    return start;
}

RunOptions StartOptionsFrom(const automation::ReplayHeader& header) {
    RunOptions options;
    for (const auto& [name, value] : header.start) {
        if (name == "mode") {
            options.mode = value;
        } else if (name == "stage") {
            // Text that is not a number reads as 0, the same value as a stage that was not given.
            options.stage = std::atoi(value.c_str());
        } else if (name == "weapon") {
            options.weapon = std::atoi(value.c_str());
        } else if (name == "bot") {
            options.bot = value == "true";
        } else if (name == "safe_area") {
            options.safeAreaInsets = ParseSafeAreaInsets(value);
        }
    }
    return options;
}

std::unique_ptr<platform::PreferenceStore> StoreFrom(const automation::ReplayHeader& header) {
    auto store = std::make_unique<platform::MemoryPreferenceStore>();
    for (const auto& entry : header.prefs) {
        store->Set(entry.key, entry.value);
    }
    store->Save();
    return store;
}

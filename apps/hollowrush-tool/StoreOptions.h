// What the save commands of hollowrush-tool share: --prefs and --assets, the store, the rule tables.
#pragma once

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
class SqlitePreferenceStore;
}

namespace tool {

struct StoreOptions {
    // The game's own store when --prefs is not given.
    std::string prefsPath;
    // As the game finds it: --assets, else the build's packed assets, else "assets".
    std::string assetRoot;
    std::vector<std::string> positional;
};

// False (and the reason on err) for an unknown option or one without its value.
bool ParseStoreOptions(std::span<const std::string> args, bool takesAssets, StoreOptions& parsed,
                       std::ostream& err);

// Null (and the store's one error line on err) when the file cannot be opened as a store.
std::unique_ptr<platform::SqlitePreferenceStore> OpenStore(const std::string& path, std::ostream& err);

// The record loaders need the weapon, quest and package tables, and the blob is positional over
// them. False, with the reason on err, when the root is missing or its tables do not load.
bool LoadRuleTables(const std::string& assetRoot, std::ostream& err);

}  // namespace tool

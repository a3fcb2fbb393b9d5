// What the save commands of hollowrush-tool share: --prefs and --assets, the store, the rule tables.
#include "StoreOptions.h"

#include "ToolCommand.h"
#include "common/ALLDATA.h"
#include "platform/prefs/DefaultPreferencePath.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <filesystem>
#include <ostream>
#include <string_view>
#include <utility>

namespace tool {
namespace {

// Turns the arguments of a store command into paths, opens the store and fills the rule tables.
// ParseStoreOptions comes first, because the other two functions take the paths it leaves in
// StoreOptions, with defaults in place of what was not given. OpenStore hands ownership of the
// store to its caller, while LoadRuleTables leaves its result in the static tables of ALLDATA.
constexpr std::string_view kPrefsOption = "--prefs";
constexpr std::string_view kAssetsOption = "--assets";

std::string DefaultAssetRoot() {
#ifdef HR_DEFAULT_ASSET_DIR
    // The directory fixed at build time is used only if it exists at run time; otherwise the
    // relative path "assets" depends on the working directory.
    if (std::filesystem::is_directory(HR_DEFAULT_ASSET_DIR)) {
        return HR_DEFAULT_ASSET_DIR;
    }
#endif
    return "assets";
}

}  // namespace

bool ParseStoreOptions(std::span<const std::string> args, bool takesAssets, StoreOptions& parsed,
                       std::ostream& err) {
    std::vector<std::string_view> names{kPrefsOption};
    if (takesAssets) {
        names.push_back(kAssetsOption);
    }
    std::vector<std::pair<std::string, std::string>> options;
    if (!ParseOptions(args, names, options, parsed.positional, err)) {
        return false;
    }
    // Options keep their command-line order, so with "--prefs a --prefs b" the result is b.
    // ParseOptions lets through only the listed names, so whatever is not --prefs here must be
    // --assets.
    for (const auto& [name, value] : options) {
        (name == kPrefsOption ? parsed.prefsPath : parsed.assetRoot) = value;
    }
    // An empty value counts as not given and gets the default as well.
    if (parsed.prefsPath.empty()) {
        parsed.prefsPath = platform::DefaultPreferencePath();
    }
    if (parsed.assetRoot.empty()) {
        parsed.assetRoot = DefaultAssetRoot();
    }
    return true;
}

std::unique_ptr<platform::SqlitePreferenceStore> OpenStore(const std::string& path, std::ostream& err) {
    auto opened = platform::SqlitePreferenceStore::Open(path);
    if (!opened.store) {
        err << opened.error << "\n";
    }
    return std::move(opened.store);
}

bool LoadRuleTables(const std::string& assetRoot, std::ostream& err) {
    if (!std::filesystem::is_directory(assetRoot)) {
        err << "asset root \"" << assetRoot << "\" does not exist or is not a directory\n";
        return false;
    }
    // Old tables are dropped and the root is set before Load_All, which is given no path of its
    // own.
    ALLDATA::Clear();
    ALLDATA::SetAssetRoot(assetRoot);
    ALLDATA::Load_All();
    // Load_All's outcome is judged by these two tables: either one being empty fails the load.
    if (ALLDATA::WEAPON_DATA.empty() || ALLDATA::MAKE_QUEST_DATA.empty()) {
        err << "the rule tables under \"" << assetRoot << "\" did not load\n";
        return false;
    }
    return true;
}

}  // namespace tool

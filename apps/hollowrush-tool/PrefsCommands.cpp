// The preference-store commands of hollowrush-tool.
#include "PrefsCommands.h"

#include "StoreOptions.h"
#include "common/ALLDATA.h"
#include "common/CloudSaveClient.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/prefs/PreferenceEntry.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace tool {

// Creates, prints and edits a preference store from the command line. PrefsCommands ties each
// command name to its handler, and each handler parses its options, opens the store and works on
// it through that one handle. The handlers that change the store must call Save before they report
// success. Exit code 2 stands for bad arguments and 1 for a store or tables that could not be
// used.
std::vector<ToolCommand> PrefsCommands() {
    return {
        {"prefs init",
         "prefs init [--prefs FILE] [--assets DIR]   make a fresh store a complete default profile",
         RunPrefsInit},
        {"prefs dump", "prefs dump [--prefs FILE]                  print KEY<TAB>KIND<TAB>VALUE per key",
         RunPrefsDump},
        {"prefs set", "prefs set KEY int|float|string VALUE [--prefs FILE]   write one key", RunPrefsSet},
    };
}

int RunPrefsInit(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    StoreOptions parsed;
    if (!ParseStoreOptions(args, true, parsed, err)) {
        return 2;
    }
    if (!parsed.positional.empty()) {
        err << "prefs init takes no arguments besides its options\n";
        return 2;
    }
    // Without the tables the profile would lack its weapons and quests, so they are loaded before
    // the store is touched.
    if (!LoadRuleTables(parsed.assetRoot, err)) {
        // A root that is not a directory counts as a bad argument (2); a directory whose tables do
        // not load is a failure of the data (1).
        return std::filesystem::is_directory(parsed.assetRoot) ? 1 : 2;
    }
    auto store = OpenStore(parsed.prefsPath, err);
    if (!store) {
        return 1;
    }
    INVENTORY_Script::Clear();

    engine::Context context;
    platform::SystemClock clock;
    platform::DesktopDevice device;
    // The services only borrow the store, clock and device, which are locals here. They must be
    // installed before Start_Up_Data_Load runs, and Reset must come before this function returns,
    // or Link_Script could be left with dangling pointers.
    GameServices services;
    services.prefs = store.get();
    services.clock = &clock;
    services.device = &device;
    Link_Script::Install(services);
    Link_Script::i().Start_Up_Data_Load();
    // The result is kept rather than acted on at once, so that Reset below runs whether or not the
    // save worked.
    const bool saved = store->Save();
    const std::size_t keys = store->Entries().size();
    Link_Script::Reset();
    if (!saved) {
        err << "could not save " << parsed.prefsPath << "\n";
        return 1;
    }
    out << parsed.prefsPath << ": " << keys << " keys\n";
    return 0;
}

int RunPrefsDump(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    StoreOptions parsed;
    // False because dumping loads no rule tables and so has no use for --assets.
    if (!ParseStoreOptions(args, false, parsed, err)) {
        return 2;
    }
    if (!parsed.positional.empty()) {
        err << "prefs dump takes no arguments besides --prefs\n";
        return 2;
    }
    // Reading never makes a store: opening a missing file would create an empty one.
    if (!std::filesystem::exists(parsed.prefsPath)) {
        err << "no store at " << parsed.prefsPath << "\n";
        return 1;
    }
    auto store = OpenStore(parsed.prefsPath, err);
    if (!store) {
        return 1;
    }
    for (const auto& entry : store->Entries()) {
        // The save service's token opens the player's account: a dump pasted into a support
        // ticket must not carry it.
        if (entry.key == CloudSaveClient::Token_Key) {
            // Keeps the three tab-separated columns of the other lines, so the reader still sees
            // that the key is present.
            out << entry.key << "\tstring\t(secret, not shown)\n";
            continue;
        }
        out << entry.DumpLine() << "\n";
    }
    return 0;
}

int RunPrefsSet(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    StoreOptions parsed;
    if (!ParseStoreOptions(args, false, parsed, err)) {
        return 2;
    }
    // A value with spaces must arrive as one argument: KEY string a b makes four positionals and
    // is refused.
    if (parsed.positional.size() != 3) {
        err << "usage: prefs set KEY int|float|string VALUE [--prefs FILE]\n";
        return 2;
    }
    const std::string& key = parsed.positional[0];
    const auto kind = platform::PreferenceEntry::KindFromName(parsed.positional[1]);
    if (!kind) {
        err << "unknown kind \"" << parsed.positional[1] << "\": use int, float or string\n";
        return 2;
    }
    // The kind has to be known first, since it decides how the text is parsed. All checks on the
    // input come before OpenStore, so a bad argument leaves the store untouched.
    const auto value = platform::PreferenceEntry::ParseValue(*kind, parsed.positional[2]);
    if (!value) {
        err << "\"" << parsed.positional[2] << "\" is not a valid "
            << platform::PreferenceEntry::KindName(*kind) << " value\n";
        return 2;
    }
    if (key.empty()) {
        err << "the key is empty\n";
        return 2;
    }
    // The store refuses these too; saying so here keeps the file from being opened for nothing.
    if (const float* real = std::get_if<float>(&*value); real != nullptr && !std::isfinite(*real)) {
        // Reached by float values only: get_if gives null for an int or a string, which skips the
        // finite test.
        err << "\"" << parsed.positional[2] << "\" is not a finite number: a float value must be one\n";
        return 2;
    }
    auto store = OpenStore(parsed.prefsPath, err);
    if (!store) {
        return 1;
    }
    store->Set(key, *value);
    if (!store->Save()) {
        err << "could not save " << parsed.prefsPath << "\n";
        return 1;
    }
    // Built from the parsed value rather than the raw argument, in the same form that prefs dump
    // prints.
    out << platform::PreferenceEntry{key, *value}.DumpLine() << "\n";
    return 0;
}

}  // namespace tool

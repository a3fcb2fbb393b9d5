// The backup commands of hollowrush-tool: backup export and backup import.
#include "BackupCommands.h"

#include "StoreOptions.h"
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/Link_Script_Backup.h"
#include "engine/core/Context.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace tool {
namespace {

// Runs `work` on the game manager over an in-memory copy of the store, after the start-up loads
// and the attendance check, as the game would be when the option screen opens. The file is not
// touched here: the loaders of a fresh store would otherwise write its defaults before anything
// was decided.
template <class Work>
auto WithGame(platform::PreferenceStore& file, Work work) {
    platform::MemoryPreferenceStore copy;
    copy.SetAll(file);
    INVENTORY_Script::Clear();
    engine::Context context;
    platform::SystemClock clock;
    platform::DesktopDevice device;
    GameServices services;
    services.prefs = &copy;
    services.clock = &clock;
    services.device = &device;
    Link_Script::Install(services);
    Link_Script& game = Link_Script::i();
    game.Start_Up_Data_Load();
    game.Attend_Data_Load();
    auto result = work(game, copy);
    Link_Script::Reset();
    INVENTORY_Script::Clear();
    return result;
}

}  // namespace

std::vector<ToolCommand> BackupCommands() {
    return {
        {"backup export",
         "backup export [--prefs FILE] [--assets DIR]   print the backup blob of the profile",
         RunBackupExport},
        {"backup import",
         "backup import FILE [--prefs FILE] [--assets DIR]   apply a backup blob; a refused one changes "
         "nothing",
         RunBackupImport},
    };
}

int RunBackupExport(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    StoreOptions parsed;
    if (!ParseStoreOptions(args, true, parsed, err)) {
        return 2;
    }
    if (!parsed.positional.empty()) {
        err << "backup export takes no arguments besides its options\n";
        return 2;
    }
    if (!std::filesystem::exists(parsed.prefsPath)) {
        err << "no store at " << parsed.prefsPath << "\n";
        return 1;
    }
    if (!LoadRuleTables(parsed.assetRoot, err)) {
        return 1;
    }
    auto store = OpenStore(parsed.prefsPath, err);
    if (!store) {
        return 1;
    }
    out << WithGame(*store, [](Link_Script& game, platform::PreferenceStore&) {
        Link_Script_Backup(game).GameCenter_Data_Save_Make();
        return game.Send_GameCenter_Data;
    }) << "\n";
    return 0;
}

int RunBackupImport(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    StoreOptions parsed;
    if (!ParseStoreOptions(args, true, parsed, err)) {
        return 2;
    }
    if (parsed.positional.size() != 1) {
        err << "usage: backup import FILE [--prefs FILE] [--assets DIR]\n";
        return 2;
    }
    std::ifstream input(parsed.positional[0], std::ios::binary);
    if (!input) {
        err << "cannot read " << parsed.positional[0] << "\n";
        return 1;
    }
    std::stringstream text;
    text << input.rdbuf();
    if (!LoadRuleTables(parsed.assetRoot, err)) {
        return 1;
    }
    // Opening creates a missing file; a refused blob must not leave even that behind.
    const bool existed = std::filesystem::exists(parsed.prefsPath);
    auto store = OpenStore(parsed.prefsPath, err);
    if (!store) {
        return 1;
    }
    std::string blob = text.str();
    // A blob saved from `backup export` ends with its line break.
    while (!blob.empty() && (blob.back() == '\n' || blob.back() == '\r')) {
        blob.pop_back();
    }
    bool saved = false;
    const BackupApplyResult result =
        WithGame(*store, [&](Link_Script& game, platform::PreferenceStore& copy) {
            BackupApplyResult applied = Link_Script_Backup(game).GameCenter_Data_Receive_Make(blob);
            if (applied) {
                // The whole profile replaces the file's in one commit, so a failed or interrupted
                // save leaves the old profile rather than a mix.
                store->DeleteAll();
                store->SetAll(copy);
                saved = store->Save();
            }
            return applied;
        });
    if (!result) {
        store.reset();
        if (!existed) {
            std::error_code ignored;
            std::filesystem::remove(parsed.prefsPath, ignored);
        }
        err << "backup refused, the store is unchanged: " << result.reason << "\n";
        return 1;
    }
    if (!saved) {
        err << "could not save " << parsed.prefsPath << "; the store is unchanged\n";
        return 1;
    }
    out << parsed.prefsPath << ": backup applied\n";
    return 0;
}

}  // namespace tool

// Fuzzes applying a backup blob: arbitrary text onto a fresh in-memory profile. A refused blob must
// leave the store exactly as it was; an accepted one must export a blob that applies again and
// exports unchanged.
#include "DataPack.h"
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/Link_Script_Backup.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The shipped tables are loaded once per process and shared by all runs, while the store, clock,
// device and game singleton are set up anew for each input. The game is installed over those
// in-memory services, loaded, and recorded as dump lines plus the coin count before it receives
// the blob. The result then decides which set of checks runs, and a broken expectation aborts so
// that the fuzzer notices it.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The shipped tables, packed once into a private directory as the build would pack them.
bool LoadTables() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // The process id keeps fuzzers running side by side from overwriting or deleting each other's
    // packed files.
    const auto assets =
        std::filesystem::temp_directory_path() / ("hr_fuzz_backup_assets_" + std::to_string(getpid()));
    std::vector<std::string> problems, missing;
    tool::PackData(HR_FUZZ_DATA_DIR, assets, problems, missing);
    ALLDATA::SetAssetRoot(assets);
    ALLDATA::Load_All();
    // Removed right after loading, so an input that aborts later leaves no directory behind.
    std::filesystem::remove_all(assets);
    Require(!ALLDATA::WEAPON_DATA.empty());
    return true;
}

// The result is compared as a vector, so the order of entries counts as well as their text.
std::vector<std::string> Lines(const platform::PreferenceStore& store) {
    std::vector<std::string> lines;
    for (const auto& entry : store.Entries()) {
        lines.push_back(entry.DumpLine());
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool loaded = LoadTables();
    (void)loaded;
    const std::string text(reinterpret_cast<const char*>(data), size);

    INVENTORY_Script::Clear();
    engine::Context context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    GameServices services;
    services.prefs = &store;
    services.clock = &clock;
    services.device = &device;
    Link_Script::Install(services);
    Link_Script& game = Link_Script::i();
    game.Start_Up_Data_Load();
    game.Attend_Data_Load();

    // Taken after both loads, so that what they write is not mistaken for a change made by the
    // blob.
    const auto before = Lines(store);
    const int coinsBefore = game.User_Coin;
    const BackupApplyResult result = Link_Script_Backup(game).GameCenter_Data_Receive_Make(text);
    if (!result) {
        Require(!result.reason.empty());
        Require(Lines(store) == before);
        Require(game.User_Coin == coinsBefore);
    } else {
        Link_Script_Backup(game).GameCenter_Data_Save_Make();
        // A copy is needed because the second export overwrites the field.
        const std::string exported = game.Send_GameCenter_Data;
        Require(static_cast<bool>(Link_Script_Backup(game).GameCenter_Data_Receive_Make(exported)));
        Link_Script_Backup(game).GameCenter_Data_Save_Make();
        Require(game.Send_GameCenter_Data == exported);
    }
    // The installed services point at this function's locals, so the game is reset before they are
    // destroyed.
    Link_Script::Reset();
    INVENTORY_Script::Clear();
    return 0;
}

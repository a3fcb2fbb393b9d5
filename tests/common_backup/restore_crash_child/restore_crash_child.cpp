// Helper process for the restore crash test: applies two backup blobs in turn to a preference
// store until it is killed, printing "ready" once the game has loaded and the blob's name ("A" or
// "B") each time a restore has returned.
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/Link_Script_Backup.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "../RestoreCrash.h"

namespace {

void Tell(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        _exit(4);
    }
}

std::string ReadFile(const char* path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: restore_crash_child STORE ASSETS BLOB_A BLOB_B\n");
        return 1;
    }
    engine::Log::SetDevelopment(false);
    ALLDATA::SetAssetRoot(argv[2]);
    ALLDATA::Load_All();
    const std::string blobs[2] = {ReadFile(argv[4]), ReadFile(argv[3])};
    auto opened = platform::SqlitePreferenceStore::Open(argv[1]);
    if (!opened.store || ALLDATA::WEAPON_DATA.empty()) {
        return 2;
    }
    engine::Context context;
    platform::FixedClock clock;
    restore_crash::SetClock(clock);
    platform::ScriptedDevice device;
    GameServices services;
    services.prefs = opened.store.get();
    services.clock = &clock;
    services.device = &device;
    Link_Script::Install(services);
    Link_Script& game = Link_Script::i();
    game.Start_Up_Data_Load();
    game.Attend_Data_Load();
    Tell("ready");
    for (int turn = 0;; turn = 1 - turn) {
        const BackupApplyResult result = Link_Script_Backup(game).GameCenter_Data_Receive_Make(blobs[turn]);
        if (!result || !result.saved) {
            return 3;
        }
        Tell(turn == 0 ? "B" : "A");
    }
}

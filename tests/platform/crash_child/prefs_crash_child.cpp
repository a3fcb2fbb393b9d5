// Helper process for the crash-safety test: commits round after round to a preference store until
// it is killed, printing "ready" once open and each round number once its Save has returned.
#include "engine/core/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "../CrashRound.h"

namespace {

void Tell(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        _exit(4);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_crash_child STORE\n");
        return 1;
    }
    engine::Log::SetDevelopment(false);
    auto opened = platform::SqlitePreferenceStore::Open(argv[1]);
    if (!opened.store) {
        return 2;
    }
    platform::PreferenceStore& store = *opened.store;
    int round = store.GetInt(crash_round::kRoundKey);
    Tell("ready");
    for (;;) {
        crash_round::Write(store, ++round);
        if (!store.Save()) {
            return 3;
        }
        Tell(std::to_string(round));
    }
}

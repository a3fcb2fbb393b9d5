// Writes a preference store whose player is past the in-game tutorial, so a stage starts its waves.
#include <cstdio>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

// The game manager's record of the tutorial pages seen, one key per page.
constexpr int kTutorialPages = 15;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stage_screenshot_profile STORE\n");
        return 2;
    }
    auto opened = platform::SqlitePreferenceStore::Open(argv[1]);
    if (!opened.store) {
        std::fprintf(stderr, "stage_screenshot_profile: %s\n", opened.error.c_str());
        return 1;
    }
    for (int page = 0; page < kTutorialPages; ++page) {
        opened.store->SetInt("Tutorial_Check" + std::to_string(page), 1);
    }
    return opened.store->Save() ? 0 : 1;
}

// The command line of the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct RunOptions {
    bool headless = false;
    std::string scene;
    uint64_t seed = 0;
    bool seeded = false;
    float fixedDt = 0;
    int frames = 0;  // 0: until the game quits (or, headless, a few seconds' worth)
    std::string prefsPath;
    std::string assetRoot;
    std::string scriptPath;
    std::string screenshotPath;
    // The save service's address for this run; empty: the configured one.
    std::string serviceUrl;
    bool bot = false;  // the automation bot plays the game scene
    // The game a game scene plays, as the main menu would choose it: "stage", "survival", "bonus" or
    // "trial", and for stage mode the stage number. Without --scene they pick the scene too.
    std::string mode;
    int stage = 0;
    int weapon = 0;  // the trial's gun (--weapon KEY); 0: the profile's, else a locked one
    // A run that records is headless; a replay takes its seed, scene, step and store from the file.
    std::string recordPath;
    std::string replayPath;
    // Where the consent rules are taken to hold: "eu", "other", or empty for the system locale's region.
    std::string consentRegion;
    // --safe-area L,T,R,B: insets in pixels from the left, top, right and bottom edges that the
    // screen reports as unsafe (a notch, rounded corners), as a phone would.
    std::optional<std::array<int, 4>> safeAreaInsets;
};

// "L,T,R,B" as the option writes it, and back; nothing for text that is not four whole numbers
// from 0 to 10000.
std::optional<std::array<int, 4>> ParseSafeAreaInsets(std::string_view text);
std::string SafeAreaInsetsText(const std::array<int, 4>& insets);

struct ParsedOptions {
    std::optional<RunOptions> options;
    std::string error;  // set when options is empty and the reason is a mistake, not --help
    bool help = false;
};

ParsedOptions ParseRunOptions(int argc, char** argv);
const char* RunUsage();

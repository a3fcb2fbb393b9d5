// Entry point of the game.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "GameApp.h"
#include "RunOptions.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // HR_LOG=debug adds the lines that come every shot or frame (the vibration stand-in's).
    if (const char* level = std::getenv("HR_LOG"); level != nullptr && std::string_view(level) == "debug") {
        engine::Log::SetDebug(true);
    }
    const ParsedOptions parsed = ParseRunOptions(argc, argv);
    if (parsed.help) {
        std::fputs(RunUsage(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "hollowrush: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    return RunGame(*parsed.options);
}

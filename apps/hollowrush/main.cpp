// Entry point of the game.
#include <cstdio>

#include "GameApp.h"
#include "RunOptions.h"

// Parses the command line and exits with 0 after printing help, 2 for bad options, or otherwise
// with RunGame's code.
int main(int argc, char** argv) {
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

// Which run a command line asks for: a window or, without a display, what runs instead, then the mode.
#include "GameApp.h"

#include "BotRun.h"
#include "GameChoice.h"
#include "GameRun.h"
#include "HeadlessRun.h"
#include "ReplayRun.h"
#include "ScriptRun.h"
#include "WindowView.h"
#include "WindowedRun.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

std::string AssetRootFor(const RunOptions& options) {
    if (!options.assetRoot.empty()) {
        return options.assetRoot;
    }
#ifdef HR_DEFAULT_ASSET_DIR
    if (std::filesystem::is_directory(HR_DEFAULT_ASSET_DIR)) {
        return HR_DEFAULT_ASSET_DIR;
    }
#endif
    return "assets";
}

// Whether the run shows the game in a window of its own: every run but the bot's (which opens its
// own), a script, a replay, a recording and --headless.
bool OpensWindow(const RunOptions& options) {
    return options.replayPath.empty() && !options.bot && options.scriptPath.empty() && !options.headless &&
           options.recordPath.empty();
}

// A replay plays what its file says; then the bot, a script, a window, or nothing but frames.
int RunMode(GameRun& run, engine::Window* window) {
    if (run.replay() != nullptr) {
        return RunReplay(run);
    }
    if (run.options().bot) {
        return RunBot(run);
    }
    if (!run.options().scriptPath.empty()) {
        return RunScript(run);
    }
    if (window != nullptr) {
        return RunWindowed(run, *window);
    }
    return RunHeadless(run);
}

int RunSession(const RunOptions& asked, const std::string& assetRoot, std::unique_ptr<engine::Window> window,
               GameRun::Store storeKind) {
    GameRun::Started started = GameRun::Start(asked, assetRoot, window != nullptr, storeKind);
    if (!started.run) {
        return started.code;
    }
    const int code = RunMode(*started.run, window.get());
    return started.run->Finish(code);
}

}  // namespace

int RunGame(const RunOptions& options) {
    const std::string assetRoot = AssetRootFor(options);
    if (!std::filesystem::is_directory(assetRoot)) {
        return GameRun::Fail("asset root \"" + assetRoot + "\" does not exist or is not a directory");
    }
    if (!OpensWindow(options)) {
        // The bot's play is not the player's: without a store of its own it plays on one it drops.
        const GameRun::Store store =
            options.bot && options.prefsPath.empty() ? GameRun::Store::Throwaway : GameRun::Store::Player;
        return RunSession(options, assetRoot, nullptr, store);
    }
    // The window comes first: without a display the run is a different one, and the player's
    // store is not opened for it at all.
    auto opened = WindowView::OpenGameWindow();
    if (opened.window) {
        return RunSession(options, assetRoot, std::move(opened.window), GameRun::Store::Player);
    }
    if (IsPlayerStart(options)) {
        std::printf(
            "hollowrush: %s; running the headless demo instead: the bot plays stage 1 (seed 1) "
            "on a throwaway profile\n",
            opened.error.c_str());
        std::fflush(stdout);  // before the scene's log lines on stderr
        return RunSession(HeadlessDemoOptions(options), assetRoot, nullptr, GameRun::Store::Throwaway);
    }
    std::printf("hollowrush: %s; running it headless instead\n", opened.error.c_str());
    std::fflush(stdout);
    RunOptions headless = options;
    headless.headless = true;
    return RunSession(headless, assetRoot, nullptr, GameRun::Store::Player);
}

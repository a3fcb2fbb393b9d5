// A run the automation bot plays, in a window of its own unless headless or recording.
#include "BotRun.h"

#include "WindowView.h"
#include "automation/game/Bot.h"
#include "engine/core/GameObject.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Without --frames a bot that never gets to a result still ends: twenty minutes of play.
constexpr int kBotFrameCap = 20 * 60 * 60;

// What the bot's line says of the game, read from the game's controller after each frame.
struct Outcome {
    bool cleared = false;
    int kills = 0;
    float played = 0;
};

void ReadGame(const engine::Context& context, Outcome& outcome) {
    engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
    GAMEPLAY_Script* game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    if (game == nullptr) {
        return;
    }
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    outcome.kills = game->Result_Kill_Count;
    outcome.played = context.time.time;
    if (game->GamePlay_State == STATE::GAME_RESULT_INIT || game->GamePlay_State == STATE::GAME_RESULT) {
        outcome.cleared = outcome.cleared || game->Player_HP > 0;
    }
}

}  // namespace

int RunBot(GameRun& run) {
    engine::Context& context = run.context();
    const RunOptions& options = run.options();
    run.UseFixedStep();
    std::unique_ptr<engine::Window> window;
    if (!options.headless && !run.recording()) {
        window = WindowView::OpenGameWindow().window;
    }
    automation::Bot bot;
    std::optional<WindowView> view;
    if (window != nullptr) {
        view.emplace(context, *window);
    }
    const int budget = options.frames > 0 ? options.frames : kBotFrameCap;
    Outcome outcome;
    int code = 0;
    for (int count = 0; count < budget; ++count) {
        if (view) {
            if (!view->PumpEvents()) {
                break;
            }
            view->Clear();
        }
        if (run.device().QuitRequested()) {
            break;
        }
        // Windowed without --fixed-dt the game runs on the window's own clock, as a player plays it.
        if (view && options.fixedDt <= 0) {
            context.RunFrame(window->FrameSeconds());
        } else {
            run.frame()();
        }
        if (view) {
            // As in a plain windowed run: the N-th frame, before Present.
            if (!options.screenshotPath.empty() && count + 1 == options.frames &&
                !view->SaveScreenshot(options.screenshotPath)) {
                code = 1;
            }
            window->Present(60);
        }
        ReadGame(context, outcome);
        if (bot.tally().resultLeft || bot.tally().gameOverLeft) {
            break;
        }
        bot.Act();
    }
    bot.LiftAll();
    view.reset();
    std::printf(
        "{\"bot\":{\"cleared\":%s,\"kills\":%d,\"time\":%.3f,\"frames\":%d,\"grenades\":%d,\"reloads\":%d}}"
        "\n",
        outcome.cleared ? "true" : "false", outcome.kills, outcome.played, bot.tally().framesActed,
        bot.tally().grenades, bot.tally().reloads);
    return code;
}

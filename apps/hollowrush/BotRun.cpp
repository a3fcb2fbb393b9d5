// A run the automation bot plays, in a window of its own unless headless or recording.
#include "BotRun.h"

#include "WindowView.h"
#include "automation/game/Bot.h"
#include "engine/core/GameObject.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Without --frames a bot that never gets to a result still ends: twenty minutes of play.
constexpr int kBotFrameCap = 20 * 60 * 60;

// Whether the game ended well, read from the game's controller after each frame.
void ReadGame(bool& cleared) {
    engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
    GAMEPLAY_Script* game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    if (game == nullptr) {
        return;
    }
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    if (game->GamePlay_State == STATE::GAME_RESULT_INIT || game->GamePlay_State == STATE::GAME_RESULT) {
        cleared = cleared || game->Player_HP > 0;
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
    bool cleared = false;
    bool shotTaken = false;
    int code = 0;
    int count = 0;
    for (; count < budget; ++count) {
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
            if (!options.screenshotPath.empty() && count + 1 == options.frames) {
                shotTaken = true;
                code = view->SaveScreenshot(options.screenshotPath) ? code : 1;
            }
            window->Present(60);
        }
        ReadGame(cleared);
        if (bot.Left_Game()) {
            ++count;
            break;
        }
        bot.Act();
    }
    bot.LiftAll();
    view.reset();
    if (options.frames > 0 && count < options.frames && bot.Left_Game()) {
        std::fprintf(stderr, "hollowrush: the bot left the game after %d frames, before the %d of --frames\n",
                     count, options.frames);
    }
    if (!options.screenshotPath.empty() && !shotTaken) {
        std::fprintf(stderr, "hollowrush: no screenshot: %s\n",
                     window == nullptr     ? "this bot run has no window, so nothing is drawn"
                     : options.frames == 0 ? "--screenshot is taken after --frames N frames"
                                           : "the bot left the game before the frame of --frames");
        code = 1;
    }
    using platform::JsonValue;
    run.summary().Add("bot", JsonValue(JsonValue::Object{
                                 {"cleared", cleared},
                                 {"frames", bot.tally().framesActed},
                                 {"firing_frames", bot.tally().framesFiring},
                                 {"grenades", bot.tally().grenades},
                                 {"reloads", bot.tally().reloads},
                             }));
    return code;
}

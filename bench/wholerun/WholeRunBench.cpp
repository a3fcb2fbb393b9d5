// Whole runs headless: frames a second of bot-played games against the 60 of real time, and the cold start.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "automation/game/Bot.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/PhaseTimes.h"
#include "support/WholeGameSession.h"

namespace {

constexpr float kStep = 1.0f / 60;

// One headless game as the app starts it, the scene loaded for its mode.
struct Game {
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;

    Game(GAMEPLAY_MODE mode, const std::string& scene) {
        context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        Link_Script::i().GamePlay_Mode = mode;
        engine::SceneManager::LoadScene(scene);
    }

    ~Game() { testsupport::EndGame(context); }

    GAMEPLAY_Script* Controller() {
        engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
        return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    }

    // Frames until the controller is in play; false if it never gets there.
    bool Start() {
        for (int i = 0; i < 120; ++i) {
            context->RunFrame(kStep);
            if (GAMEPLAY_Script* game = Controller();
                game != nullptr && game->GamePlay_State == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY) {
                return true;
            }
        }
        return false;
    }
};

// Simulated frames per second of play, reported with the ratio to real time at 60 frames a second.
void Play(benchmark::State& state, Game& game, automation::Bot& bot, const char* title) {
    int64_t frames = 0;
    const testsupport::PhaseTimes phases(*game.context, title);
    for (auto _ : state) {
        game.context->RunFrame(kStep);
        bot.Act();
        ++frames;
    }
    state.counters["sim_fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}

void BM_BonusGameBotPlayed(benchmark::State& state) {
    Game game(GAMEPLAY_MODE::BONUS, "BONUS");
    if (!game.Start()) {
        state.SkipWithError("the bonus game never reached play");
        return;
    }
    automation::Bot bot;
    Play(state, game, bot, "bonus game");
}
BENCHMARK(BM_BonusGameBotPlayed)->Iterations(3600)->Unit(benchmark::kMicrosecond);

void BM_SurvivalWave40BotPlayed(benchmark::State& state) {
    Game game(GAMEPLAY_MODE::SURVIVAL, "Survival");
    if (!game.Start()) {
        state.SkipWithError("the survival game never reached play");
        return;
    }
    game.Controller()->Survival_Wave_Zombie_Init(40);
    automation::Bot bot;
    Play(state, game, bot, "survival from wave 40");
}
BENCHMARK(BM_SurvivalWave40BotPlayed)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame of stage 1 in play: tables, profile, content, scene, set-up.
void BM_ColdStartToFirstStageFrame(benchmark::State& state) {
    for (auto _ : state) {
        Game game(GAMEPLAY_MODE::STAGE, "1_1");
        if (!game.Start()) {
            state.SkipWithError("stage 1 never reached play");
            return;
        }
    }
}
BENCHMARK(BM_ColdStartToFirstStageFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

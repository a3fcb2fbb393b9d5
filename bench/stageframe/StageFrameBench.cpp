// One headless stage play frame: a walking crowd, or a gun firing into one, against the 16.7 ms budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/PhaseTimes.h"
#include "support/WholeGameSession.h"

#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
using MOVE = ZOMBIE_Script::ZOMBIE_MOVE_STATE;
constexpr float kStep = 1.0f / 60;
// Frames measured per game: ten seconds of play, long enough for a crowd to be walking throughout.
constexpr int kFrames = 600;
constexpr float kBudgetMs = 1000.0f / 60;

// One headless game as the app starts it, in play on its first frame, with no zombie of the
// stage's own waves: every zombie the case wants is made by the case.
struct Game {
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    GAMEPLAY_Script* controller = nullptr;

    Game(GAMEPLAY_MODE mode, const std::string& scene, int weapon = 0) {
        context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        Link_Script& link = Link_Script::i();
        if (weapon != 0) {
            INVENTORY_Script::Weapon_Dictionary_Add(weapon);
            link.User_Weapon_Slot_1_Index = weapon;
        }
        link.GamePlay_Mode = mode;
        link.Select_Stage_Index = 1;
        link.Select_Area_Index = 1;
        engine::SceneManager::LoadScene(scene);
    }

    ~Game() { testsupport::EndGame(context); }

    // Frames until play; then the waves make no more zombies, the ones made go, and the player
    // cannot die or win.
    bool Start() {
        for (int i = 0; i < 300; ++i) {
            context->RunFrame(kStep);
            engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
            controller = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
            if (controller != nullptr && controller->GamePlay_State == STATE::GAME_PLAY) {
                break;
            }
        }
        if (controller == nullptr || controller->GamePlay_State != STATE::GAME_PLAY) {
            return false;
        }
        controller->Wave_Zombie_Remain_Make = 0;
        controller->Wave_Zombie_Remain_Kill = 1000000;
        controller->Wave_Zombie_MAX = 1000000;
        controller->Player_HP = controller->Player_HP_MAX = 1e9f;
        controller->Berserk_Mode_Already_Count = 1000000;
        for (auto& [id, zombie] : controller->Zombie_Script) {
            if (ZOMBIE_Script* live = zombie.Get()) {
                engine::Destroy(&live->gameObject());
            }
        }
        controller->Zombie_Script.clear();
        context->RunFrame(kStep);
        return controller->GamePlay_State == STATE::GAME_PLAY;
    }

    std::vector<ZOMBIE_Script*> Spawn(int count) {
        for (int i = 0; i < count; ++i) {
            controller->Make_Zombie();
        }
        std::vector<ZOMBIE_Script*> made;
        for (auto& [id, zombie] : controller->Zombie_Script) {
            if (ZOMBIE_Script* live = zombie.Get()) {
                made.push_back(live);
            }
        }
        return made;
    }

    int Live() const {
        int live = 0;
        for (const auto& [id, zombie] : controller->Zombie_Script) {
            const ZOMBIE_Script* made = zombie.Get();
            live += made != nullptr && made->Zombie_NOW_HP > 0 ? 1 : 0;
        }
        return live;
    }

    int Walking() const {
        int walking = 0;
        for (const auto& [id, zombie] : controller->Zombie_Script) {
            const ZOMBIE_Script* live = zombie.Get();
            if (live != nullptr && live->Zombie_NOW_HP > 0 && live->Zombie_Move_State == MOVE::MOVE) {
                ++walking;
            }
        }
        return walking;
    }
};

// Runs the measured frames and gives the benchmark the time of one of them; the slowest frame is a
// counter, since a shotgun's shot frames are few among the frames between shots.
void Measure(benchmark::State& state, Game& game, const std::string& title) {
    using Clock = std::chrono::steady_clock;
    const testsupport::PhaseTimes phases(*game.context, title);
    const Clock::time_point start = Clock::now();
    Clock::duration slowest{};
    Clock::time_point before = start;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.context->RunFrame(kStep);
        const Clock::time_point after = Clock::now();
        slowest = std::max(slowest, after - before);
        before = after;
    }
    const double perFrame = std::chrono::duration<double>(before - start).count() / kFrames;
    state.SetIterationTime(perFrame);
    state.counters["budget_pct"] = 100.0 * perFrame * 1000.0 / kBudgetMs;
    state.counters["slowest_frame_us"] = std::chrono::duration<double, std::micro>(slowest).count();
}

// The frame with count zombies made at the stage's spawn points and walking to the player (the
// bonus game makes its own, up to its cap); the counters say how many were alive and walking when
// the frames ran out.
void Crowd(benchmark::State& state, GAMEPLAY_MODE mode, const std::string& scene, int count) {
    for (auto _ : state) {
        auto game = std::make_unique<Game>(mode, scene);
        if (!game->Start()) {
            state.SkipWithError(("the game of " + scene + " never reached play").c_str());
            return;
        }
        if (mode == GAMEPLAY_MODE::BONUS) {
            // The bonus game keeps its own crowd topped up to its cap; the frames start once it is full.
            for (int frame = 0; frame < 1200 && game->Live() < count; ++frame) {
                game->context->RunFrame(kStep);
            }
        } else {
            game->Spawn(count);
        }
        if (game->Live() != count) {
            state.SkipWithError(
                ("the game has " + std::to_string(game->Live()) + " zombies, not " + std::to_string(count))
                    .c_str());
            return;
        }
        Measure(state, *game, scene + ", " + std::to_string(count) + " walking");
        if (game->controller->GamePlay_State != STATE::GAME_PLAY) {
            state.SkipWithError("the game left play during the measured frames");
            return;
        }
        state.counters["walking_at_end"] = game->Walking();
        state.counters["live_at_end"] = game->Live();
        game.reset();
    }
}

void BM_EmptyStageFrame(benchmark::State& state) {
    Crowd(state, GAMEPLAY_MODE::STAGE, "1_1", 0);
}
void BM_Stage10Walking(benchmark::State& state) {
    Crowd(state, GAMEPLAY_MODE::STAGE, "1_1", 10);
}
void BM_Bonus20Walking(benchmark::State& state) {
    Crowd(state, GAMEPLAY_MODE::BONUS, "BONUS", 20);
}
void BM_Stage50Walking(benchmark::State& state) {
    Crowd(state, GAMEPLAY_MODE::STAGE, "1_1", 50);
}

// The frame while the gun in hand fires without pause into 20 zombies standing in its line of
// fire: they are put along the ray through the aim centre, stopped, and too tough to fall, so
// every frame has its ray casts, hits, tracers and damage numbers.
void Firing(benchmark::State& state, int weapon) {
    for (auto _ : state) {
        auto game = std::make_unique<Game>(GAMEPLAY_MODE::STAGE, "1_1", weapon);
        if (!game->Start()) {
            state.SkipWithError("stage 1 never reached play");
            return;
        }
        // The game leaves out a hit's effects whose templates are missing; these frames must have them.
        for (const char* effect : {"10_Effect_Prefab/Damage_Num_OJ", "10_Effect_Prefab/Hit_Blood"}) {
            if (!engine::Resources::HasTemplate(effect)) {
                state.SkipWithError((std::string("no template ") + effect).c_str());
                return;
            }
        }
        GAMEPLAY_Script* controller = game->controller;
        WEAPON_Script* gun = controller->Player_Weapon();
        if (gun == nullptr || controller->Player_Gun_Index != weapon) {
            state.SkipWithError("the weapon is not in hand");
            return;
        }
        const GAMECAMERA_Script* rig = controller->GameCamera_Script.Get();
        const engine::Transform& eye = rig->Play_Camera->transform();
        const engine::Vector3 from = eye.position();
        engine::Vector3 ahead = eye.forward();
        ahead.y = 0;
        ahead = ahead.normalized();
        std::vector<ZOMBIE_Script*> zombies = game->Spawn(20);
        // Two rows of ten in front of the player, shoulder to shoulder; the eye looks over the
        // first row's heads at the second's chests.
        for (size_t i = 0; i < zombies.size(); ++i) {
            const float along = 8.0f + 1.5f * static_cast<float>(i / 10);
            const float across = 0.5f * (static_cast<float>(i % 10) - 4.5f);
            const engine::Vector3 side{ahead.z, 0, -ahead.x};
            engine::Vector3 at = from + ahead * along + side * across;
            at.y = zombies[i]->transform().position().y;
            zombies[i]->transform().SetPosition(at);
            zombies[i]->Zombie_NOW_HP = zombies[i]->Zombie_MAX_HP = 1e9f;
        }
        controller->Zombie_Stop_All(true);
        gun->Magazine_NOW = 1000000;
        controller->Shot_Button_Event(true);
        std::vector<float> before;
        for (ZOMBIE_Script* zombie : zombies) {
            before.push_back(zombie->Zombie_NOW_HP);
        }
        Measure(state, *game, "firing " + std::to_string(weapon));
        if (controller->GamePlay_State != STATE::GAME_PLAY) {
            state.SkipWithError("the game left play during the measured frames");
            return;
        }
        int hit = 0;
        for (size_t i = 0; i < zombies.size(); ++i) {
            hit += zombies[i]->Zombie_NOW_HP < before[i] ? 1 : 0;
        }
        if (hit == 0) {
            state.SkipWithError("no shot hit a zombie");
            return;
        }
        state.counters["zombies_hit"] = hit;
        state.counters["shots"] = 1000000 - gun->Magazine_NOW;
        game.reset();
    }
}

void BM_MinigunInto20(benchmark::State& state) {
    Firing(state, 17000);
}
void BM_ShotgunInto20(benchmark::State& state) {
    Firing(state, 14000);
}

// Each iteration is a fresh game and kFrames measured frames of it; its time is one frame's.
void Frames(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_EmptyStageFrame)->Apply(Frames);
BENCHMARK(BM_Stage10Walking)->Apply(Frames);
BENCHMARK(BM_Bonus20Walking)->Apply(Frames);
BENCHMARK(BM_Stage50Walking)->Apply(Frames);
BENCHMARK(BM_MinigunInto20)->Apply(Frames);
BENCHMARK(BM_ShotgunInto20)->Apply(Frames);

}  // namespace

BENCHMARK_MAIN();

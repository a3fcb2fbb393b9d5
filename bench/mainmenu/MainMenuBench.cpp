// Main-menu frames with the main panel and top bar shown, headless and through OpenGL at 1280x720,
// against the 16.7 ms frame; and the time from start to the first main-menu frame on a full profile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <type_traits>
#include <variant>

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"
#include "mainmenu/MAINMENU_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/WholeGameSession.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr double kBudgetMs = 1000.0 / 60;

// A profile well into the game: every weapon card, twelve areas of stages, the quests counted, the
// attendance done, so the first menu loads and shows everything a long-time player has.
void FillProfile(platform::MemoryPreferenceStore& store, platform::FixedClock& clock,
                 platform::ScriptedDevice& device) {
    auto context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
    Link_Script& link = Link_Script::i();
    for (const auto& [key, weapon] : ALLDATA::WEAPON_DATA) {
        INVENTORY_Script::Weapon_Dictionary_Add(key).Lock_State = 2;
    }
    link.Weapon_Data_Save();
    for (int area = 1; area <= 12; ++area) {
        link.Area_Data_Make(area);
        std::array<int, 20> ranks{};
        ranks.fill(3);
        link.Area_ALL_Data_Save(area, ranks);
    }
    link.User_Level = 40;
    link.User_Coin = 1234567;
    link.User_Gold = 8910;
    link.Last_Open_Stage = 240;
    link.Attend_Date_Count = 7;
    link.Attend_Data_Save();
    link.Player_Data_Save();
    store.Save();
    testsupport::EndGame(context);
}

bool RunToMainMenu(engine::Context& context, engine::Window* window, int limit) {
    for (int i = 0; i < limit; ++i) {
        context.RunFrame(kStep);
        if (window != nullptr) {
            window->Present(0);
        }
        const MAINMENU_Script* menu = MAINMENU_Script::Find();
        if (menu != nullptr && menu->MainMenu_State == MAINMENU_STATE::MAIN_MENU) {
            return true;
        }
    }
    return false;
}

// The main menu as a finished game returns to it: no title, the main panel and the top bar shown.
void MenuFrames(benchmark::State& state, engine::Window* window) {
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    FillProfile(store, clock, device);
    auto context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
    engine::Renderer* renderer = nullptr;
    if (window != nullptr) {
        engine::Screen::SetResolution(window->width(), window->height());
        renderer = &context->System<engine::Renderer>();
        renderer->AttachWindow(window);
    }
    Link_Script::i().OnApplicationStart_Check = false;
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    if (!RunToMainMenu(*context, window, 120)) {
        state.SkipWithError("the main menu never reached MAIN_MENU");
    } else {
        double total = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            context->RunFrame(kStep);
            if (window != nullptr) {
                window->Present(0);
            }
            const double frame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(frame);
            total += frame;
        }
        const double perFrameMs =
            1000.0 * total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["budget_pct"] = 100.0 * perFrameMs / kBudgetMs;
    }
    if (renderer != nullptr) {
        renderer->AttachWindow(nullptr);
    }
    testsupport::EndGame(context);
}

void BM_MainMenuFrame(benchmark::State& state) {
    MenuFrames(state, nullptr);
}

// Baseline: a frame of the same engine with the whole content registered and an empty scene.
void BM_EmptySceneFrame(benchmark::State& state) {
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    auto context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
    engine::SceneManager::Register("Bench_Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench_Empty");
    context->RunFrame(kStep);
    for (auto _ : state) {
        context->RunFrame(kStep);
    }
    testsupport::EndGame(context);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

void BM_GlMainMenuFrame(benchmark::State& state) {
    auto opened = engine::Window::Open("mainmenu_bench", 1280, 720);
    if (!opened.window) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return;
    }
    MenuFrames(state, opened.window.get());
}
BENCHMARK(BM_GlMainMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// From an empty engine to the first frame in MAIN_MENU of a launch's first main menu: the tables,
// every record of the full profile, the title's dots left out (they are a fixed 0.8 s of waiting).
void BM_StartToFirstMainMenuFrame(benchmark::State& state) {
    platform::MemoryPreferenceStore filled;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    FillProfile(filled, clock, device);
    for (auto _ : state) {
        state.PauseTiming();
        platform::MemoryPreferenceStore store;
        for (const platform::PreferenceEntry& entry : filled.CommittedEntries()) {
            std::visit(
                [&](const auto& value) {
                    using Kind = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Kind, std::int32_t>) {
                        store.SetInt(entry.key, value);
                    } else if constexpr (std::is_same_v<Kind, float>) {
                        store.SetFloat(entry.key, value);
                    } else {
                        store.SetString(entry.key, value);
                    }
                },
                entry.value);
        }
        store.Save();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        auto context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
        // The title's wait is time the player sees the title, not start-up work.
        MAINMENU_Script* menu = nullptr;
        for (int i = 0; i < 30 && (menu == nullptr || menu->MainMenu_State != MAINMENU_STATE::TITLE); ++i) {
            context->RunFrame(kStep);
            menu = MAINMENU_Script::Find();
        }
        if (menu != nullptr) {
            menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        }
        const bool reached = RunToMainMenu(*context, nullptr, 10);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        testsupport::EndGame(context);
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the main menu never reached MAIN_MENU");
            break;
        }
    }
}
// Baseline: the same start without the menu (tables and every record of the full profile only).
void BM_StartWithoutMenu(benchmark::State& state) {
    platform::MemoryPreferenceStore filled;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    FillProfile(filled, clock, device);
    for (auto _ : state) {
        auto context =
            testsupport::StartWholeGame(testsupport::ServicesOver(filled, clock, device), kStep, 1);
        context->RunFrame(kStep);
        state.PauseTiming();
        testsupport::EndGame(context);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithoutMenu)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK(BM_StartToFirstMainMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();

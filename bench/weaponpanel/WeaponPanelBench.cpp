// The weapon panel headless: opening it (the list of every gun built and the selected gun's
// details shown) and one main-menu frame with it open, against the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "support/WholeGameSession.h"

#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/SceneNames.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/WEAPON_UI_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

// Each RunFrame is handed this fixed simulated time, while its cost is read from steady_clock, so
// a slow machine changes the figures but not what a frame simulates.
constexpr float kStep = 1.0f / 60;
constexpr float kBudgetMs = 1000.0f / 60;
constexpr int kFrames = 600;

// A returning player's main menu, settled in MAIN_MENU.
struct Menu {
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    MAINMENU_Script* menu = nullptr;

    // The attendance values are set and saved before LoadScene, so the menu's first frames already
    // run with them. The 120 frames are two simulated seconds with no early exit, which gives each
    // Menu the same history before anything is timed.
    Menu() {
        context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        Link_Script& link = Link_Script::i();
        link.Attend_Date_Count = 1;
        link.Attend_Data_Save();
        link.OnApplicationStart_Check = false;
        engine::SceneManager::LoadScene(SceneNames::MainMenu);
        for (int frame = 0; frame < 120; ++frame) {
            context->RunFrame(kStep);
        }
        menu = MAINMENU_Script::Find();
    }
    ~Menu() { testsupport::EndGame(context); }

    // Must hold before Open_Weapons or Panel is called, since both dereference menu without a null
    // check.
    bool Ready() const { return menu != nullptr && menu->MainMenu_State == MAINMENU_STATE::MAIN_MENU; }

    // Opens the panel by requesting WEAPON_INIT and running one frame for the menu to act on it,
    // so a timed open includes the cost of that whole frame.
    void Open_Weapons() {
        menu->Weapon_List_Start_Index = Link_Script::i().User_Weapon_Slot_1_Index;
        menu->MainMenu_State = MAINMENU_STATE::WEAPON_INIT;
        context->RunFrame(kStep);
    }

    WEAPON_UI_Script* Panel() const {
        engine::GameObject* panel = menu->Weapon_UI_Script.Get();
        return panel != nullptr ? panel->GetComponent<WEAPON_UI_Script>() : nullptr;
    }
};

double Seconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

// The first open makes the panel and a list item per gun; a reopen refreshes them in place.
void BM_WeaponPanelOpen(benchmark::State& state, bool first) {
    for (auto _ : state) {
        Menu menu;
        if (!menu.Ready()) {
            state.SkipWithError("the main menu never settled");
            return;
        }
        if (!first) {
            menu.Open_Weapons();
            // The state is put back directly, with no frame run in between, so the timed call
            // below requests WEAPON_INIT again on a menu that has already opened the panel once.
            menu.menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU;
        }
        const auto start = std::chrono::steady_clock::now();
        menu.Open_Weapons();
        // The clock is read before the checks below, so looking up the panel and counting its
        // items add nothing to the time.
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
        WEAPON_UI_Script* panel = menu.Panel();
        if (panel == nullptr || menu.menu->MainMenu_State != MAINMENU_STATE::WEAPON) {
            state.SkipWithError("the weapon panel did not open");
            return;
        }
        state.counters["list_items"] = static_cast<double>(panel->Weapon_List_Item.size());
    }
}
// The iteration count is fixed because building a Menu is not part of the manual time; a count
// chosen by the library from that time alone could repeat the costly set-up far more often.
BENCHMARK_CAPTURE(BM_WeaponPanelOpen, first_open, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_WeaponPanelOpen, reopen, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// One whole frame (RunFrame) of the main menu: on the main panel (the baseline) or with the weapon
// panel open and animating (model turning, stars, bars, sale countdown, auto-scroll).
void BM_MenuFrame(benchmark::State& state, bool weapons) {
    for (auto _ : state) {
        Menu menu;
        if (!menu.Ready()) {
            state.SkipWithError("the main menu never settled");
            return;
        }
        if (weapons) {
            // The opening frame runs before the clock starts, so its cost is in neither the mean
            // nor the slowest frame.
            menu.Open_Weapons();
        }
        std::chrono::steady_clock::duration slowest{};
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto before = std::chrono::steady_clock::now();
            menu.context->RunFrame(kStep);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
        }
        const double perFrame = Seconds(std::chrono::steady_clock::now() - start) / kFrames;
        // One iteration reports the mean of its 600 frames, not their sum.
        state.SetIterationTime(perFrame);
        // A mean of 0.002 s is 2 ms, which gives 12 percent of the 16.67 ms budget. Each iteration
        // overwrites the counters, so they show the last menu, while the reported time averages
        // all ten.
        state.counters["budget_pct"] = 100.0 * perFrame * 1000.0 / kBudgetMs;
        state.counters["slowest_frame_us"] = std::chrono::duration<double, std::micro>(slowest).count();
    }
}
BENCHMARK_CAPTURE(BM_MenuFrame, main_panel_baseline, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_MenuFrame, weapon_panel, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

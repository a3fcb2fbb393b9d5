// A headless main-menu frame on the stage select, with the key and pad focus unused (a player on
// the mouse, the baseline), shown on a card, and moved every frame, against the 16.7 ms budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/WholeGameSession.h"

#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "mainmenu/MAINMENU_STATE.h"
#include "mainmenu/MAINMENU_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

constexpr float kStep = 1.0f / 60;

enum class Focus { Unused, Shown, Moving };

// The main menu as a game returns to it, moved on to the stage select of a profile with two areas.
struct Menu {
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;

    Menu() {
        context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        Link_Script& link = Link_Script::i();
        link.Attend_Date_Count = 7;
        link.Attend_Data_Save();
        link.Area_Data_Make(2);
        link.OnApplicationStart_Check = false;
        engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    }

    ~Menu() { testsupport::EndGame(context); }

    bool Reach(MAINMENU_STATE state) {
        for (int i = 0; i < 600; ++i) {
            context->RunFrame(kStep);
            const MAINMENU_Script* menu = MAINMENU_Script::Find();
            if (menu != nullptr && menu->MainMenu_State == state) {
                return true;
            }
        }
        return false;
    }

    void Key(engine::KeyCode key, bool down) {
        down ? engine::Input::InjectKeyDown(key) : engine::Input::InjectKeyUp(key);
        context->RunFrame(kStep);
    }
};

void BM_StageSelectFrame(benchmark::State& state) {
    const auto focus = static_cast<Focus>(state.range(0));
    Menu menu;
    if (!menu.Reach(MAINMENU_STATE::MAIN_MENU)) {
        state.SkipWithError("the main menu was not reached");
        return;
    }
    MAINMENU_Script::Find()->GamePlay_Mode_Select(GAMEPLAY_MODE::STAGE);
    if (!menu.Reach(MAINMENU_STATE::STAGE_SELECT)) {
        state.SkipWithError("the stage select was not reached");
        return;
    }
    if (focus != Focus::Unused) {
        menu.Key(engine::KeyCode::RightArrow, true);
        menu.Key(engine::KeyCode::RightArrow, false);
    }
    // Moving: a held arrow steps the focus along the cards at the repeat rate, scrolling the list.
    if (focus == Focus::Moving) {
        engine::Input::InjectKeyDown(engine::KeyCode::RightArrow);
    }
    for (auto _ : state) {
        menu.context->RunFrame(kStep);
    }
    state.counters["budget_ms"] = 1000.0 / 60;
}
BENCHMARK(BM_StageSelectFrame)
    ->ArgName("focus")
    ->Arg(static_cast<int>(Focus::Unused))
    ->Arg(static_cast<int>(Focus::Shown))
    ->Arg(static_cast<int>(Focus::Moving))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

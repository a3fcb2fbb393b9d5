// Whole frames of stage 1_1 with its first wave walking in, drawn through OpenGL at 1280x720:
// the game thread's time (update, render queue, UI pass, GL calls) and the wall time per frame.
#include <benchmark/benchmark.h>

#include <SDL_opengl.h>

#include <memory>
#include <string>

#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"
#include "engine/uirender/UiRenderer.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/WholeGameSession.h"

namespace {

constexpr float kStep = 1.0f / 60;

// Real time is the wall clock per frame, swap included: under Mesa's software renderer the swap
// waits for llvmpipe's threads to finish drawing. CPU time is this thread's alone, the game's
// share of a phone's main thread.
void BM_GlStageFrame(benchmark::State& state) {
    auto opened = engine::Window::Open("render_bench", 1280, 720);
    if (!opened.window) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return;
    }
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    {
        auto context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        Link_Script& link = Link_Script::i();
        link.GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        link.Select_Stage_Index = 1;
        link.Select_Area_Index = 1;
        engine::Screen::SetResolution(opened.window->width(), opened.window->height());
        engine::Renderer& renderer = context->System<engine::Renderer>();
        renderer.AttachWindow(opened.window.get());
        engine::SceneManager::LoadScene("1_1");
        // Into play, then four seconds so the wave is on its way down the street; the player
        // cannot die, so every measured frame is a frame of play.
        GAMEPLAY_Script* game = nullptr;
        for (int i = 0; i < 600 && (game == nullptr ||
                                    game->GamePlay_State != GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY);
             ++i) {
            context->RunFrame(kStep);
            opened.window->Present(0);
            engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
            game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
        }
        if (game == nullptr || game->GamePlay_State != GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY) {
            state.SkipWithError("stage 1_1 did not reach play");
        } else {
            game->Player_HP = game->Player_HP_MAX = 1e9f;
            for (int i = 0; i < 240; ++i) {
                context->RunFrame(kStep);
                opened.window->Present(0);
            }
            for (auto _ : state) {
                context->RunFrame(kStep);
                opened.window->Present(0);
            }
            state.counters["objects"] = renderer.stats().objects;
            state.counters["ui_commands"] =
                static_cast<double>(engine::UiRenderer::Current().lastDrawList().commands.size());
            state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        }
        renderer.AttachWindow(nullptr);
        testsupport::EndGame(context);
    }
}
BENCHMARK(BM_GlStageFrame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

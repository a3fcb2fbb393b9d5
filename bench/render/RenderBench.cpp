// Cost of the render phase: building the queue on the null backend against the bare transform walk,
// and whole Engine_Demo frames through OpenGL when a display (or xvfb-run) is there.
#include <benchmark/benchmark.h>

#include <SDL_opengl.h>

#include <memory>
#include <string>
#include <vector>

#include "content/demo/EngineDemoScene.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 24; ++i) {
        mesh->vertices.push_back(
            {static_cast<float>(i % 2), static_cast<float>(i % 3), static_cast<float>(i % 5)});
    }
    for (uint32_t i = 0; i < 36; ++i) {
        mesh->triangles.push_back(i % 24);
    }
    return mesh;
}

// A stage at its busiest: objects, half of them two levels down a hierarchy (zombie bones), all
// casting shadows, a weapon camera over the play camera, tracers and bursts.
struct BusyStage {
    explicit BusyStage(int objects) {
        const auto mesh = Cube();
        for (int i = 0; i < objects; ++i) {
            GameObject* root = GameObject::Create("Object_" + std::to_string(i));
            root->transform().SetPosition({Random::Range(-30.0f, 30.0f), 0, Random::Range(-30.0f, 30.0f)});
            GameObject* drawn = root;
            if (i % 2 == 0) {
                GameObject* hips = GameObject::Create("Hips", &root->transform());
                drawn = GameObject::Create("Spine", &hips->transform());
            }
            drawn->AddComponent<MeshFilter>(mesh);
            drawn->AddComponent<MeshRenderer>();
            drawn->AddComponent<ShadowCaster>();
            drawn->SetLayer(i % 10 == 0 ? 8 : 0);
        }
        auto* play = GameObject::Create("Play_Camera")->AddComponent<Camera>();
        play->cullingMask = ~(1 << 8);
        auto* weapon = GameObject::Create("Weapon_Camera")->AddComponent<Camera>();
        weapon->depth = 1;
        weapon->cullingMask = 1 << 8;
        weapon->clearFlags = CameraClearFlags::Depth;
        for (int i = 0; i < 10; ++i) {
            auto* line = GameObject::Create("Tracer")->AddComponent<LineRenderer>();
            line->SetPositions({{0, 1, 0}, {static_cast<float>(i), 1, 30}});
        }
        for (int i = 0; i < 5; ++i) {
            auto* burst = GameObject::Create("Blood")->AddComponent<ParticleSystem>();
            burst->burstCount = 40;
            burst->lifetime = 100;
        }
    }
};

void BM_TransformWalkBaseline(benchmark::State& state) {
    Context context;
    BusyStage stage(static_cast<int>(state.range(0)));
    Renderer& renderer = context.System<Renderer>();
    context.RunFrame(kFrame);
    std::vector<MeshRenderer*> drawn;
    for (const auto& object : SceneManager::GetActiveScene().objects()) {
        if (auto* mesh = object->GetComponent<MeshRenderer>()) {
            drawn.push_back(mesh);
        }
    }
    for (auto _ : state) {
        // What any renderer must do: every drawn object's world matrix, twice for its shadow.
        for (const MeshRenderer* mesh : drawn) {
            benchmark::DoNotOptimize(mesh->transform().localToWorldMatrix());
            benchmark::DoNotOptimize(mesh->transform().localToWorldMatrix());
        }
    }
    benchmark::DoNotOptimize(renderer.stats());
}
BENCHMARK(BM_TransformWalkBaseline)->Arg(100)->Arg(300);

void BM_NullBackendFrame(benchmark::State& state) {
    Context context;
    BusyStage stage(static_cast<int>(state.range(0)));
    Renderer& renderer = context.System<Renderer>();
    context.RunFrame(kFrame);
    for (auto _ : state) {
        renderer.Render();
    }
    state.counters["objects"] = renderer.stats().objects;
    state.counters["particles"] = renderer.stats().particles;
}
BENCHMARK(BM_NullBackendFrame)->Arg(100)->Arg(300);

// Engine_Demo's render phase through GL at 1280x720, swap included (the swap waits for the frame
// to be finished, which under Mesa's software renderer is where the drawing happens).
void BM_GlEngineDemoFrame(benchmark::State& state) {
    auto opened = Window::Open("render_bench", 1280, 720);
    if (!opened.window) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return;
    }
    {
        Context context;
        Random::InitState(1);
        context.time.fixedFrameTime = kFrame;
        content::RegisterEngineDemoScene();
        SceneManager::LoadScene("Engine_Demo");
        Renderer& renderer = context.System<Renderer>();
        renderer.AttachWindow(opened.window.get());
        for (int i = 0; i < 90; ++i) {
            context.RunFrame(kFrame);
            opened.window->Present(0);
        }
        for (auto _ : state) {
            renderer.Render();
            opened.window->Present(0);
        }
        state.counters["objects"] = renderer.stats().objects;
        state.counters["shadows"] = renderer.stats().shadows;
        state.counters["width"] = opened.window->width();
        state.counters["height"] = opened.window->height();
        state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        renderer.AttachWindow(nullptr);
    }
}
BENCHMARK(BM_GlEngineDemoFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();

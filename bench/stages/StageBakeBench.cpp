// Each shipped stage: baking its navigation mesh from the built world, and building that world.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/stage/StageContract.h"
#include "content/stage/StageLayout.h"
#include "content/stage/StageWorldBuilder.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavigationSystem.h"

namespace {

// Gives a parsed layout or throws with the parser's own message, so a stage that does not parse
// gives no figure.
content::StageLayout ReadLayout(const std::string& scene) {
    std::ifstream in(std::string(HR_SOURCE_DIR) + "/data/stages/" + scene + ".json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto layout = content::StageLayout::Parse(text.str(), scene, error);
    if (!layout) {
        throw std::runtime_error(error);
    }
    return *layout;
}

// A fresh bake every time: the cache would otherwise answer from the second round on.
void BM_BakeStage(benchmark::State& state, const std::string& scene) {
    engine::Context context;
    auto& navigation = context.System<engine::NavigationSystem>();
    const content::StageLayout layout = ReadLayout(scene);
    std::string error;
    // The world is built once, before the loop, so the bake figure holds none of its cost; each
    // round bakes the same scene again.
    content::StageWorldBuilder(layout).Build(engine::SceneManager::GetActiveScene(), error);
    for (auto _ : state) {
        navigation.ClearCache();
        navigation.Clear();
        if (!navigation.BuildFromScene(engine::SceneManager::GetActiveScene())) {
            state.SkipWithError("nothing baked");
            return;
        }
    }
    state.counters["boxes"] = static_cast<double>(layout.boxes.size());
}

// Reading the file and making the objects, without the bake: the rest of a stage load's world.
void BM_BuildStageWorld(benchmark::State& state, const std::string& scene) {
    engine::Context context;
    const content::StageLayout layout = ReadLayout(scene);
    // The text is taken from disk once, ahead of the loop; a timed round parses it from memory and
    // builds from the result.
    std::ifstream in(std::string(HR_SOURCE_DIR) + "/data/stages/" + scene + ".json");
    std::stringstream text;
    text << in.rdbuf();
    for (auto _ : state) {
        std::string error;
        auto parsed = content::StageLayout::Parse(text.str(), scene, error);
        // Dereferencing is sound here because ReadLayout has already parsed the same file and
        // would have thrown.
        auto world = content::StageWorldBuilder(*parsed).Build(engine::SceneManager::GetActiveScene(), error);
        benchmark::DoNotOptimize(world);
        // Every round builds into the same active scene, so the last world is torn down first, off
        // the clock, or the objects would pile up.
        state.PauseTiming();
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            engine::Destroy(root);
        }
        // Runs after the destroys and before timing resumes, so the frame's own work stays out of
        // the figure.
        context.RunFrame(1.0f / 60.0f);
        state.ResumeTiming();
    }
}

// Initialising this constant registers the benchmarks before main runs, so Scenes() must work
// during static initialisation. The scene becomes part of the name, as in BM_BuildStageWorld/1_4,
// and is copied into the registration, so it outlives the loop variable.
const bool registered = [] {
    for (const std::string& scene : content::StageContract::Scenes()) {
        benchmark::RegisterBenchmark(("BM_BakeStage/" + scene).c_str(), BM_BakeStage, scene)
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& scene : {std::string("1_1"), std::string("1_4")}) {
        benchmark::RegisterBenchmark(("BM_BuildStageWorld/" + scene).c_str(), BM_BuildStageWorld, scene)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

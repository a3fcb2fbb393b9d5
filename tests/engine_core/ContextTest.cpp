// The modules' order within a frame: by their places whatever order they were made in, and modules
// made on first use from inside another module's phase.
#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

int simulated = 0;

template <int N>
struct CountingSystem : engine::FrameSystem {
    void Simulate(float) override { ++simulated; }
};

// Makes sixteen more modules during its own physics phase, enough to make the list reallocate.
struct SpawningSystem : engine::FrameSystem {
    void Simulate(float) override { MakeAll(std::make_integer_sequence<int, 16>{}); }
    template <int... N>
    static void MakeAll(std::integer_sequence<int, N...>) {
        (engine::Context::Current().System<CountingSystem<N>>(), ...);
    }
};

TEST(ContextTest, ModulesMadeDuringAPhaseJoinItSafely) {
    engine::Context context;
    simulated = 0;
    context.System<SpawningSystem>();
    context.RunFrame(1.0f / 60);
    EXPECT_EQ(simulated, 16);  // made in this phase, they already take part in it
    context.RunFrame(1.0f / 60);
    EXPECT_EQ(simulated, 32);
}

std::vector<std::string> journal;

// Writes each hook it is called in; Made stands for a module made inside a phase.
template <int N>
struct JournalingSystem : engine::FrameSystem {
    JournalingSystem(std::string name, engine::FramePlace at) : name(std::move(name)), at(at) {}
    engine::FramePlace place() const override { return at; }
    void PollInput() override { journal.push_back(name + " poll"); }
    void Simulate(float) override { journal.push_back(name + " simulate"); }
    void Animate(float) override { journal.push_back(name + " animate"); }
    void Render() override { journal.push_back(name + " render"); }

    std::string name;
    engine::FramePlace at;
};

// A physics module that, on its first step, makes a navigation module (placed before it) and a
// game module (placed after it).
struct MakingPhysics : JournalingSystem<99> {
    MakingPhysics() : JournalingSystem("physics", engine::FramePlace::Physics) {}
    void Simulate(float step) override {
        JournalingSystem::Simulate(step);
        if (!made) {
            made = true;
            engine::Context::Current().AddSystem<JournalingSystem<10>>("late nav",
                                                                       engine::FramePlace::Navigation);
            engine::Context::Current().AddSystem<JournalingSystem<11>>("late game", engine::FramePlace::Game);
        }
    }
    bool made = false;
};

TEST(ContextTest, ModulesRunInTheirPlacesWhateverOrderTheyWereMadeIn) {
    engine::Context context;
    journal.clear();
    context.AddSystem<JournalingSystem<0>>("game one", engine::FramePlace::Game);
    context.AddSystem<JournalingSystem<1>>("audio", engine::FramePlace::Audio);
    context.AddSystem<JournalingSystem<2>>("physics", engine::FramePlace::Physics);
    context.AddSystem<JournalingSystem<3>>("nav", engine::FramePlace::Navigation);
    context.AddSystem<JournalingSystem<4>>("input", engine::FramePlace::Input);
    context.AddSystem<JournalingSystem<5>>("game two", engine::FramePlace::Game);
    context.RunFrame(1.0f / 60);

    const std::vector<std::string> order = {"input", "nav", "physics", "audio", "game one", "game two"};
    std::vector<std::string> expected;
    for (const char* phase : {" poll", " simulate", " animate", " render"}) {
        for (const std::string& name : order) {
            expected.push_back(name + phase);
        }
    }
    EXPECT_EQ(journal, expected);
}

TEST(ContextTest, AModuleMadeBeforeTheOneRunningJoinsFromTheNextPhase) {
    engine::Context context;
    journal.clear();
    context.AddSystem<MakingPhysics>();
    context.RunFrame(1.0f / 60);
    // The navigation module sorts before physics, so it misses this step, and physics is not
    // called twice; the game module sorts after and steps at once.
    const std::vector<std::string> expected = {
        "physics poll",      "physics simulate", "late game simulate", "late nav animate", "physics animate",
        "late game animate", "late nav render",  "physics render",     "late game render",
    };
    EXPECT_EQ(journal, expected);
}

}  // namespace

// Modules made on first use from inside another module's phase.
#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <utility>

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

}  // namespace

// The per-phase timer charges each span of the frame to the phase or module that spent it.
#include "engine/core/FramePhaseTimer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

// A clock that moves only when the code under measurement says it spent time.
double fakeNow = 0;

// Moves the fake clock in its simulate hook alone, so it must yield one row of 3 ms and none for
// input or render.
struct SlowPhysics : engine::FrameSystem {
    engine::FramePlace place() const override { return engine::FramePlace::Physics; }
    void Simulate(float) override { fakeNow += 0.003; }
};

struct SlowCanvases : engine::FrameSystem {
    engine::FramePlace place() const override { return engine::FramePlace::Canvases; }
    void PollInput() override { fakeNow += 0.0005; }
    void Render() override { fakeNow += 0.001; }
};

struct SlowUpdate : engine::Behaviour {
    void Update() override { fakeNow += 0.002; }
    void LateUpdate() override { fakeNow += 0.0002; }
};

// Keys the rows by name, so the checks do not depend on the order in which the timer lists them.
std::map<std::string, double> RowsOf(const engine::FramePhaseTimer& timer) {
    std::map<std::string, double> rows;
    for (const auto& row : timer.Rows()) {
        rows[row.name] = row.secondsPerFrame;
    }
    return rows;
}

TEST(FramePhaseTimerTest, ChargesEachPhaseAndModuleItsOwnTimePerFrame) {
    engine::Context context;
    fakeNow = 0;
    engine::FramePhaseTimer timer([] { return fakeNow; });
    context.AddSystem<SlowCanvases>();
    context.AddSystem<SlowPhysics>();
    engine::GameObject::Create("Slow")->AddComponent<SlowUpdate>();
    context.RunFrame(1.0f / 60);  // Start runs in this frame: measure from the next one on

    // The timer sees just the next two frames. The frame before and the frame after run without it
    // and must leave both the frame count and the averages alone.
    context.phaseTimer = &timer;
    context.RunFrame(1.0f / 60);
    context.RunFrame(1.0f / 60);
    context.phaseTimer = nullptr;
    context.RunFrame(1.0f / 60);

    // Times are averages: physics spends 0.006 s over the two frames, which gives 0.003. Canvases
    // get one row for each phase they spend time in, while behaviour updates are charged to the
    // phase as a whole. The size check below also rejects rows for hooks that spent nothing.
    const std::map<std::string, double> expected = {
        {"input: canvases", 0.0005}, {"simulate: physics", 0.003}, {"update", 0.002},
        {"late update", 0.0002},     {"render: canvases", 0.001},
    };
    const auto rows = RowsOf(timer);
    ASSERT_EQ(rows.size(), expected.size());
    for (const auto& [name, seconds] : expected) {
        ASSERT_TRUE(rows.contains(name)) << name;
        EXPECT_NEAR(rows.at(name), seconds, 1e-9) << name;
    }
    EXPECT_EQ(timer.frames(), 2);
    // The sum of the five rows: 0.0005 + 0.003 + 0.002 + 0.0002 + 0.001.
    EXPECT_NEAR(timer.secondsPerFrame(), 0.0067, 1e-9);
    const std::string table = timer.Table();
    // The table prints microseconds and the share of the whole frame: 0.003 / 0.0067 is 44.8 %.
    EXPECT_NE(table.find("simulate: physics | 3000.00 | 44.8 %"), std::string::npos) << table;
    EXPECT_NE(table.find("whole frame | 6700.00 | 2 frames"), std::string::npos) << table;
}

TEST(FramePhaseTimerTest, ATimerThatSawNoFrameReportsNothing) {
    // Never attached to a context, so its frame count is zero and the average must come out as 0,
    // not as the result of dividing by zero.
    engine::FramePhaseTimer timer([] { return 1.0; });
    EXPECT_TRUE(timer.Rows().empty());
    EXPECT_EQ(timer.secondsPerFrame(), 0);
}

}  // namespace

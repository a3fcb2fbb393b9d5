// Coroutines: waits in scaled and unscaled time, frames, conditions, nesting and cancellation.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

using namespace engine;

namespace {

// Runs coroutines on a behaviour and checks the frame in which each of their steps happened. A
// test starts a sequence through the behaviour, advances the context with Frames, then asks
// FrameOf when a label was marked. A mark made inside StartCoroutine before any frame has run
// reads 0, and one made during the nth RunFrame reads n. Whole seconds are turned into frames at
// 60 per second.
constexpr float kFrame = 1.0f / 60.0f;

class Sequencer : public Behaviour {
public:
    std::vector<std::pair<std::string, int>> marks;

    void Mark(std::string what) { marks.emplace_back(std::move(what), Time::frameCount()); }

    Coroutine Waits(float seconds) {
        Mark("begin");
        co_await Wait(seconds);
        Mark("after wait");
    }
    // The name is taken by value, so it lives in the coroutine's own state across the wait.
    Coroutine Step(std::string name) {
        co_await NextFrame();
        Mark(std::move(name));
    }
    Coroutine Nested() {
        co_await Step("inner 1");
        co_await Step("inner 2");
        Mark("outer done");
    }
    // The pointer is read anew at each check, so the test can change its local flag later; that
    // flag must outlive the sequence.
    Coroutine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Mark("flag seen");
    }
    Coroutine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        Mark("real wait over");
    }
    Coroutine Immediate() {
        Mark("ran");
        co_return;
    }
};

class CoroutineTest : public ::testing::Test {
protected:
    CoroutineTest() {
        object = GameObject::Create("Sequencer");
        sequencer = object->AddComponent<Sequencer>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            context.RunFrame(kFrame);
        }
    }
    // Gives the frame of the first mark with this label, or -1 if there is none, which no real
    // frame number can equal. It reads through the behaviour, so it must not be called once the
    // object is destroyed.
    int FrameOf(const std::string& mark) const {
        for (const auto& [what, frame] : sequencer->marks) {
            if (what == mark) {
                return frame;
            }
        }
        return -1;
    }

    // As a member it exists before the constructor body runs, which creates the object and its
    // behaviour.
    Context context;
    GameObject* object;
    Sequencer* sequencer;
};

TEST_F(CoroutineTest, WaitCountsScaledTimeUnderASlowMotionTimeScale) {
    Time::SetTimeScale(0.2f);
    sequencer->StartCoroutine(sequencer->Waits(3.0f));
    EXPECT_EQ(FrameOf("begin"), 0) << "runs at once up to its first wait";
    // 3 s of game time at 0.2 is 15 s of frames: 900 frames of 1/60 s.
    Frames(899);
    EXPECT_EQ(FrameOf("after wait"), -1);
    Frames(1);
    EXPECT_EQ(FrameOf("after wait"), 900);
}

TEST_F(CoroutineTest, ZeroTimeScaleHoldsWaitsButNotRealtimeWaits) {
    Time::SetTimeScale(0);
    sequencer->StartCoroutine(sequencer->Waits(0.5f));
    sequencer->StartCoroutine(sequencer->Realtime(0.5f));
    // Two seconds of real time, in which scaled time stands still. The realtime wait of 0.5 s ends
    // at frame 30.
    Frames(120);
    EXPECT_EQ(FrameOf("after wait"), -1);
    EXPECT_EQ(FrameOf("real wait over"), 30);
}

TEST_F(CoroutineTest, NestedSequencesRunStepByStep) {
    sequencer->StartCoroutine(sequencer->Nested());
    Frames(3);
    EXPECT_EQ(FrameOf("inner 1"), 1);
    // The second step starts in frame 1, as soon as the first ends, so its one-frame wait ends in
    // frame 2. The outer sequence goes on in that same frame, with no frame lost to nesting.
    EXPECT_EQ(FrameOf("inner 2"), 2);
    EXPECT_EQ(FrameOf("outer done"), 2);
    EXPECT_EQ(context.coroutines.RunningCount(), 0);
}

TEST_F(CoroutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
    bool flag = false;
    sequencer->StartCoroutine(sequencer->Until(&flag));
    Frames(5);
    flag = true;
    Frames(1);
    // Five frames check the flag and find it false; the sixth is the first to see it true.
    EXPECT_EQ(FrameOf("flag seen"), 6);
}

TEST_F(CoroutineTest, ASequenceThatNeverWaitsFinishesInStart) {
    const CoroutineHandle handle = sequencer->StartCoroutine(sequencer->Immediate());
    // Nothing is left to run after the start, so the handle carries id 0.
    EXPECT_EQ(handle.id, 0u);
    EXPECT_EQ(FrameOf("ran"), 0);
    EXPECT_EQ(context.coroutines.RunningCount(), 0);
}

TEST_F(CoroutineTest, CancellationStopsSequencesByHandleByOwnerAndWithTheObject) {
    const CoroutineHandle one = sequencer->StartCoroutine(sequencer->Waits(1));
    sequencer->StartCoroutine(sequencer->Nested());
    sequencer->StopCoroutine(one);
    // Twice the length of the one-second wait, so a sequence that was not stopped would have left
    // its mark. The nested one was not named in the stop and still finishes.
    Frames(120);
    EXPECT_EQ(FrameOf("after wait"), -1);
    EXPECT_EQ(FrameOf("outer done"), 2);

    sequencer->StartCoroutine(sequencer->Waits(1));
    sequencer->StopAllCoroutines();
    Frames(120);
    EXPECT_EQ(context.coroutines.RunningCount(), 0);

    sequencer->StartCoroutine(sequencer->Waits(1));
    object->SetActive(false);
    EXPECT_EQ(context.coroutines.CountFor(sequencer->id()), 0) << "deactivation stops them";
    object->SetActive(true);
    // A new sequence is needed here, because the deactivation ended the earlier one and
    // destruction should meet one that is still waiting.
    sequencer->StartCoroutine(sequencer->Waits(1));
    Ref<Sequencer> ref(sequencer);
    Destroy(object);
    Frames(120);
    EXPECT_FALSE(ref);
    EXPECT_EQ(context.coroutines.RunningCount(), 0);
}

}  // namespace

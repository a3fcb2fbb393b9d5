// Transitions by parameters, exit times, triggers, blend durations and Play by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;
using animationtest::kFrame;
using animationtest::RunFrames;

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Tests that need a behaviour or a speed parameter set it on the returned state before they pass
// it to AddState.
AnimatorState MakeState(std::string name, float length, bool loop = false) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

// The duration stays at its default, which switches at once. Tests that expect the new state after
// a single frame depend on that, because during a blend the source would still be the current
// state.
AnimatorStateTransition To(std::string destination, std::vector<AnimatorCondition> conditions) {
    AnimatorStateTransition transition;
    transition.destination = std::move(destination);
    transition.conditions = std::move(conditions);
    return transition;
}

// GameObject::Create is not given a context, so one has to exist before Spawn is called. gtest
// builds a new fixture for every test, and with it a new context.
class AnimatorTransitionTest : public ::testing::Test {
protected:
    // The animator sees the definition as const, so the tests finish their states and transitions
    // before they call this. The object name matters too: one test looks for "Zombie" in the
    // logged error.
    Animator* Spawn(std::shared_ptr<const AnimatorController> definition) {
        return GameObject::Create("Zombie")->AddComponent<Animator>(std::move(definition));
    }
    // While a blend runs this is still the source state. The destination shows up in
    // GetNextAnimatorStateInfo until the blend is over.
    std::string CurrentName(const Animator& animator) const {
        return std::string(animator.GetCurrentAnimatorStateInfo().name);
    }

    Context context;
};

TEST_F(AnimatorTransitionTest, AnyStateTransitionFollowsAnIntegerParameterFromWhereverTheAnimatorIs) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Idel_Index", Type::Int);
    controller->AddParameter("Move_Index", Type::Int);
    controller->AddState(MakeState("idle", 1, true));
    controller->AddState(MakeState("idle_1", 1, true));
    controller->AddState(MakeState("move_1", 1, true));
    ASSERT_TRUE(controller->AddAnyStateTransition(To("idle_1", {{Mode::Equals, "Idel_Index", 1}})));
    ASSERT_TRUE(controller->AddAnyStateTransition(To("move_1", {{Mode::Equals, "Move_Index", 1}})));
    Animator* animator = Spawn(controller);

    // Both parameters start at 0, so neither of the Equals 1 conditions holds and the first state
    // added keeps playing.
    RunFrames(context, 3);
    EXPECT_EQ(CurrentName(*animator), "idle");

    animator->SetInteger("Move_Index", 1);
    context.RunFrame(kFrame);
    EXPECT_EQ(CurrentName(*animator), "move_1");

    // With Move_Index back at 0 just one of the two conditions holds, so the result does not
    // depend on which transition is tried first.
    animator->SetInteger("Move_Index", 0);
    // Written by hash and read back by name below: both ways must reach the same parameter.
    animator->SetInteger(Animator::StringToHash("Idel_Index"), 1);
    context.RunFrame(kFrame);
    EXPECT_EQ(CurrentName(*animator), "idle_1");
    EXPECT_EQ(animator->GetInteger("Idel_Index"), 1);
}

TEST_F(AnimatorTransitionTest, StateTransitionFiresOnlyFromItsOwnState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Rise_Check", Type::Bool);
    controller->AddState(MakeState("idle", 1, true));
    controller->AddState(MakeState("falling", 1, true));
    controller->AddState(MakeState("rise", 2));
    ASSERT_TRUE(controller->AddTransition("falling", To("rise", {{Mode::If, "Rise_Check"}})));
    Animator* animator = Spawn(controller);

    animator->SetBool("Rise_Check", true);
    RunFrames(context, 5);
    EXPECT_EQ(CurrentName(*animator), "idle") << "the transition belongs to \"falling\" only";

    // Play takes effect in the next step, so two frames leave room for falling to be entered and
    // then left. Rise_Check is a bool and is not used up, so it is still true by then.
    animator->Play("falling");
    RunFrames(context, 2);
    EXPECT_EQ(CurrentName(*animator), "rise");
}

// One row of the table: a condition of the given mode on a parameter of the given type, and
// whether it should hold. For example {Less, Float, 0.49, 0.5, true} writes 0.49, and as 0.49 is
// below 0.5 the animator must move to "to".
struct ConditionCase {
    Mode mode;
    Type type;
    float value;  // written with SetInteger, SetFloat or SetBool by type
    float threshold;
    bool fires;
};

// Derives from the fixture so that the cases share its Spawn and context, and adds the case as a
// gtest parameter.
class ConditionModeTest : public AnimatorTransitionTest,
                          public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionModeTest, ConditionDecidesWhetherTheTransitionFires) {
    const ConditionCase& c = GetParam();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("p", c.type);
    controller->AddState(MakeState("from", 1, true));
    controller->AddState(MakeState("to", 1, true));
    ASSERT_TRUE(controller->AddTransition("from", To("to", {{c.mode, "p", c.threshold}})));
    Animator* animator = Spawn(controller);
    // The setter has to fit the declared type. A mistyped write changes nothing, so the case would
    // end up testing the initial value.
    switch (c.type) {
        case Type::Int:
            animator->SetInteger("p", static_cast<int>(c.value));
            break;
        case Type::Float:
            animator->SetFloat("p", c.value);
            break;
        case Type::Bool:
            animator->SetBool("p", c.value != 0);
            break;
        case Type::Trigger:
            // A trigger is either set or left alone, so value 0 is expressed by not calling
            // SetTrigger.
            if (c.value != 0) {
                animator->SetTrigger("p");
            }
            break;
    }
    context.RunFrame(kFrame);
    // One frame is enough to tell the outcomes apart, since the transition has neither an exit
    // time to wait for nor a blend to finish.
    EXPECT_EQ(CurrentName(*animator), c.fires ? "to" : "from");
}

// Greater and Less are strict: 1 is not greater than 1, and 0.5 is not less than 0.5. Every mode
// has a case that fires and one that does not, and If is checked on a bool as well as on a
// trigger.
INSTANTIATE_TEST_SUITE_P(Modes, ConditionModeTest,
                         ::testing::Values(ConditionCase{Mode::Greater, Type::Int, 2, 1, true},
                                           ConditionCase{Mode::Greater, Type::Int, 1, 1, false},
                                           ConditionCase{Mode::Less, Type::Float, 0.49f, 0.5f, true},
                                           ConditionCase{Mode::Less, Type::Float, 0.5f, 0.5f, false},
                                           ConditionCase{Mode::Equals, Type::Int, 3, 3, true},
                                           ConditionCase{Mode::Equals, Type::Int, 0, 3, false},
                                           ConditionCase{Mode::NotEqual, Type::Int, 0, 3, true},
                                           ConditionCase{Mode::NotEqual, Type::Int, 3, 3, false},
                                           ConditionCase{Mode::If, Type::Bool, 1, 0, true},
                                           ConditionCase{Mode::If, Type::Bool, 0, 0, false},
                                           ConditionCase{Mode::IfNot, Type::Bool, 0, 0, true},
                                           ConditionCase{Mode::IfNot, Type::Bool, 1, 0, false},
                                           ConditionCase{Mode::If, Type::Trigger, 1, 0, true},
                                           ConditionCase{Mode::If, Type::Trigger, 0, 0, false}));

TEST_F(AnimatorTransitionTest, AllConditionsOfATransitionMustHold) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("a", Type::Bool);
    controller->AddParameter("n", Type::Int);
    controller->AddState(MakeState("from", 1, true));
    controller->AddState(MakeState("to", 1, true));
    controller->AddTransition("from", To("to", {{Mode::If, "a"}, {Mode::Greater, "n", 5}}));
    Animator* animator = Spawn(controller);
    animator->SetBool("a", true);
    // 5 is not greater than 5, so just the bool condition holds and the animator must stay. With 6
    // both hold and it moves.
    animator->SetInteger("n", 5);
    context.RunFrame(kFrame);
    EXPECT_EQ(CurrentName(*animator), "from");
    animator->SetInteger("n", 6);
    context.RunFrame(kFrame);
    EXPECT_EQ(CurrentName(*animator), "to");
}

TEST_F(AnimatorTransitionTest, TriggerIsConsumedByTheTransitionItFires) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Hit", Type::Trigger);
    controller->AddState(MakeState("idle", 1, true));
    controller->AddState(MakeState("damage", 1, true));
    // Both directions wait for the same trigger. If firing left it set, the animator would swing
    // between idle and damage from frame to frame.
    AnimatorStateTransition back = To("idle", {{Mode::If, "Hit"}});
    controller->AddTransition("idle", To("damage", {{Mode::If, "Hit"}}));
    controller->AddTransition("damage", back);
    Animator* animator = Spawn(controller);

    animator->SetTrigger("Hit");
    // GetBool reads triggers too: true from SetTrigger until a transition has used it.
    EXPECT_TRUE(animator->GetBool("Hit"));
    context.RunFrame(kFrame);
    EXPECT_EQ(CurrentName(*animator), "damage");
    EXPECT_FALSE(animator->GetBool("Hit"));
    RunFrames(context, 3);
    EXPECT_EQ(CurrentName(*animator), "damage") << "a consumed trigger must not fire the way back";
}

TEST_F(AnimatorTransitionTest, ExitTimeHoldsATransitionUntilTheStateHasPlayedThatFar) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(MakeState("attack", 0.5f));
    controller->AddState(MakeState("idle", 1, true));
    // There is no condition here, so the exit time alone decides. It counts in lengths of the
    // state and not in seconds: 1 is the end of attack, at 0.5 s.
    AnimatorStateTransition done;
    done.destination = "idle";
    done.hasExitTime = true;
    done.exitTime = 1;
    ASSERT_TRUE(controller->AddTransition("attack", done));
    Animator* animator = Spawn(controller);

    RunFrames(context, 29);  // 0.483 s of a 0.5 s state
    EXPECT_EQ(CurrentName(*animator), "attack");
    // 29 frames of 1/60 s in a 0.5 s state give 29/30, about 0.967, still short of the exit time.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 29.0f / 30.0f, 1e-4f);
    // The 30th frame reaches 0.5 s. One more makes sure that rounding in the summed frame times
    // cannot hold the state just below 1.
    RunFrames(context, 2);
    EXPECT_EQ(CurrentName(*animator), "idle");
}

TEST_F(AnimatorTransitionTest, ExitTimeBelowOneOnALoopWaitsForThatPointOfTheCurrentLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Go", Type::Bool);
    controller->AddState(MakeState("walk", 1, true));
    controller->AddState(MakeState("stop", 1, true));
    // On a loop an exit time below 1 comes round once per loop, here at 0.5, 1.5 and so on. The
    // condition must hold when that point is passed; if it becomes true later, the transition
    // waits for the next pass.
    AnimatorStateTransition atHalf = To("stop", {{Mode::If, "Go"}});
    atHalf.hasExitTime = true;
    atHalf.exitTime = 0.5f;
    ASSERT_TRUE(controller->AddTransition("walk", atHalf));
    Animator* animator = Spawn(controller);

    RunFrames(context, 66);  // 1.1 loops: past the point in the first loop, before it in the second
    // If the total time were compared with the exit time, 1.1 would already be past 0.5 and the
    // transition would fire in the next frame.
    animator->SetBool("Go", true);
    RunFrames(context, 22);  // 1.467 loops
    EXPECT_EQ(CurrentName(*animator), "walk");
    // The point at 1.5 loops falls on frame 90. This run ends at frame 91, which leaves one frame
    // for rounding.
    RunFrames(context, 3);  // 1.517 loops
    EXPECT_EQ(CurrentName(*animator), "stop");
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionMayBeKeptFromRestartingItsOwnDestination) {
    for (bool canTransitionToSelf : {true, false}) {
        SCOPED_TRACE(canTransitionToSelf);
        animationtest::Journal journal;
        Context round;  // after the journal, so the animator goes first
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Die", Type::Bool);
        controller->AddState(MakeState("idle", 1, true));
        AnimatorState die = MakeState("die", 1);
        // The state holds a factory and not a finished behaviour, so the shared definition keeps
        // no running state of its own.
        die.behaviours.push_back([&] { return std::make_unique<animationtest::JournalBehaviour>(&journal); });
        controller->AddState(die);
        AnimatorStateTransition toDie = To("die", {{Mode::If, "Die"}});
        toDie.canTransitionToSelf = canTransitionToSelf;
        controller->AddAnyStateTransition(toDie);
        // The frames below run on round, so the object made here has to belong to that context and
        // not to the fixture's.
        Animator* animator = Spawn(controller);
        animator->SetBool("Die", true);
        RunFrames(round, 4);
        const auto enters = std::count(journal.begin(), journal.end(), "enter die");
        // Die stays true for all four frames. With self transitions allowed every frame enters die
        // again, which makes 4 entries; without them the first frame enters it and the rest leave
        // it playing.
        EXPECT_EQ(enters, canTransitionToSelf ? 4 : 1);
    }
}

TEST_F(AnimatorTransitionTest, PlayByNameOrHashSwitchesInTheNextStepAtTheGivenTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(MakeState("idle", 1, true));
    controller->AddState(MakeState("die1", 2));
    controller->AddState(MakeState("die2", 2));
    Animator* animator = Spawn(controller);
    RunFrames(context, 2);

    // The second argument is a normalized time: 0.25 of a 2 s state starts it at 0.5 s.
    animator->Play("die1", 0.25f);
    EXPECT_EQ(CurrentName(*animator), "idle") << "Play takes effect in the animation phase";
    context.RunFrame(kFrame);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("die1"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("die1"));
    // The step that enters die1 also advances it. One frame of 1/60 s in a 2 s state adds 1/120,
    // so 0.25 becomes about 0.258.
    EXPECT_NEAR(info.normalizedTime, 0.25f + kFrame / 2, 1e-5f);
    EXPECT_FLOAT_EQ(info.length, 2);

    // The hash of the plain state name is what Play and HasState take, and what shortNameHash
    // reports.
    animator->Play(Animator::StringToHash("die2"));
    context.RunFrame(kFrame);
    EXPECT_EQ(CurrentName(*animator), "die2");
    EXPECT_TRUE(animator->HasState(Animator::StringToHash("die2")));
}

TEST_F(AnimatorTransitionTest, PlayOfAnUnknownStateIsReportedAndChangesNothing) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(MakeState("idle", 1, true));
    Animator* animator = Spawn(controller);
    // The capture spans both the call and the frame after it, so one error is the total for the
    // two together.
    LogCapture log;
    animator->Play("die9");
    context.RunFrame(kFrame);
    EXPECT_EQ(log.Errors(), 1);
    // The message has to name the game object, so that a reader can tell which animator was asked
    // for the state.
    EXPECT_TRUE(log.Contains("Zombie"));
    EXPECT_EQ(CurrentName(*animator), "idle");
}

TEST_F(AnimatorTransitionTest, UnknownOrMistypedParametersReadAsZeroAndChangeNothing) {
    auto controller = std::make_shared<AnimatorController>();
    // The initial value is 1 and not 0, so an untouched parameter can be told from a read that
    // fell back to zero.
    controller->AddParameter(AnimatorControllerParameter{"Ani_Speed", Type::Float, 1.0f});
    controller->AddState(MakeState("idle", 1, true));
    Animator* animator = Spawn(controller);
    // The parameter exists but is a float, so the integer setter must not convert and store 7. The
    // integer getter below gives 0 for the same reason.
    animator->SetInteger("Ani_Speed", 7);
    animator->SetFloat("Missing", 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Ani_Speed"), 1.0f);
    EXPECT_EQ(animator->GetInteger("Ani_Speed"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.0f);
}

TEST_F(AnimatorTransitionTest, SpeedAndSpeedParameterScaleStateTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter(AnimatorControllerParameter{"Ani_Speed", Type::Float, 1.0f});
    AnimatorState walk = MakeState("walk", 2, true);
    // The parameter's current value is a factor on the state's speed, so changing it takes effect
    // while the state plays.
    walk.speedParameter = "Ani_Speed";
    controller->AddState(walk);
    Animator* animator = Spawn(controller);

    animator->SetFloat("Ani_Speed", 2);
    // 30 frames are 0.5 s, doubled by Ani_Speed to 1 s, which is half of the 2 s state.
    RunFrames(context, 30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);

    animator->speed = 0;
    RunFrames(context, 30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f) << "speed 0 freezes";

    animator->speed = 0.5f;
    // 60 frames are 1 s. Speed 0.5 and Ani_Speed 2 cancel out, so the state moves on by 1 s, from
    // 0.5 to 1.0. normalizedTime of a looping state counts on past the end of a loop instead of
    // falling back to 0.
    RunFrames(context, 60);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4f);
}

TEST_F(AnimatorTransitionTest, TransitionWithDurationBlendsBothStatesThenLeavesTheSource) {
    animationtest::Journal journal;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", Type::Bool);
    for (const char* name : {"walk", "run"}) {
        AnimatorState state = MakeState(name, 1, true);
        state.behaviours.push_back(
            [&] { return std::make_unique<animationtest::JournalBehaviour>(&journal); });
        controller->AddState(state);
    }
    AnimatorStateTransition blend = To("run", {{Mode::If, "Run"}});
    // 0.25 s are 15 frames.
    blend.duration = 0.25f;
    controller->AddTransition("walk", blend);
    Animator* animator = Spawn(controller);
    // This frame enters walk before Run is set, so that its entry comes first in the journal.
    context.RunFrame(kFrame);

    animator->SetBool("Run", true);
    // The frame that sees the condition starts the blend. run is entered right away, but walk
    // stays the current state and gets no exit until the blend is done.
    context.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(CurrentName(*animator), "walk");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("run"));
    EXPECT_EQ(journal, (animationtest::Journal{"enter walk", "enter run"}));

    // The starting frame adds no time to the blend, so these 14 bring it to 0.233 s of 0.25 s.
    RunFrames(context, 14);  // 14 of the 15 frames of the blend
    EXPECT_TRUE(animator->IsInTransition());
    // The first of these completes the blend and the second allows for rounding. Now walk is left
    // and run becomes the current state, with no second entry for it.
    RunFrames(context, 2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(CurrentName(*animator), "run");
    EXPECT_EQ(journal, (animationtest::Journal{"enter walk", "enter run", "exit walk"}));
    // Outside a transition there is no next state, and its info has an empty name.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().name.empty());
}

TEST_F(AnimatorTransitionTest, PlayCutsARunningTransitionShortAndLeavesBothStates) {
    animationtest::Journal journal;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", Type::Bool);
    for (const char* name : {"walk", "run", "die1"}) {
        AnimatorState state = MakeState(name, 1, true);
        state.behaviours.push_back(
            [&] { return std::make_unique<animationtest::JournalBehaviour>(&journal); });
        controller->AddState(state);
    }
    AnimatorStateTransition blend = To("run", {{Mode::If, "Run"}});
    // 0.5 s are 30 frames, so the three frames below end well inside the blend.
    blend.duration = 0.5f;
    controller->AddTransition("walk", blend);
    Animator* animator = Spawn(controller);
    animator->SetBool("Run", true);
    RunFrames(context, 3);
    ASSERT_TRUE(animator->IsInTransition());

    animator->Play("die1");
    context.RunFrame(kFrame);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(CurrentName(*animator), "die1");
    // The blend had entered run while walk was still active, so both have to be left: the source
    // first, then the destination, and die1 is entered last. Without the exit of run its behaviour
    // would never learn that the state had ended.
    EXPECT_EQ(journal,
              (animationtest::Journal{"enter walk", "enter run", "exit walk", "exit run", "enter die1"}));
}

}  // namespace

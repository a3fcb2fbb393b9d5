// State behaviours: enter, update and exit hooks, state length under speed, per-animator instances.
#include <gtest/gtest.h>

#include <memory>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using animationtest::Journal;
using animationtest::JournalBehaviour;
using animationtest::kFrame;
using animationtest::RunFrames;

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Counts its own playing time the way the enemy's state script does: frame time, doubled while
// berserk, compared with the state's length.
class PlayingTimer : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        // Each visit starts its count afresh, while berserk keeps its value because the test sets
        // it before the first entry.
        playingTime = 0;
        realTimeAtEnd = -1;
        // The first update comes in the same frame as the entry and already counts that frame's
        // delta, so the real-time measure has to start one delta earlier to cover the same span.
        enteredAt = Time::time() - Time::deltaTime();  // the start of the entering frame
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        playingTime += Time::deltaTime() * (berserk ? 2.0f : 1.0f);
        // The negative value marks "not reached yet", so only the first crossing is recorded and
        // later loops of the state leave both end values alone.
        if (realTimeAtEnd < 0 && playingTime >= info.length) {
            realTimeAtEnd = Time::time() - enteredAt;
            normalizedTimeAtEnd = info.normalizedTime;
        }
        // The last info is kept by value so that the test can look at it after the frame is over.
        last = info;
    }

    bool berserk = false;
    float enteredAt = 0;
    float playingTime = 0;
    float realTimeAtEnd = -1;
    float normalizedTimeAtEnd = 0;
    AnimatorStateInfo last;
};

// One state whose speed comes from two sources: the fixed state speed, which shortens the reported
// length, and the Ani_Speed parameter, which does not.
std::shared_ptr<AnimatorController> AttackController(float stateSpeed) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter(AnimatorControllerParameter{"Ani_Speed", Type::Float, 1.0f});
    AnimatorState attack;
    attack.name = "attack";
    attack.length = 1.0f;
    attack.speed = stateSpeed;
    attack.speedParameter = "Ani_Speed";
    // The controller holds a factory, not an instance, so each animator built on it can have a
    // PlayingTimer with its own counters.
    attack.behaviours.push_back([] { return std::make_unique<PlayingTimer>(); });
    controller->AddState(attack);
    return controller;
}

struct SpeedCase {
    float stateSpeed;
    float aniSpeed;
    // The clip length of 1 s divided by the state speed alone: a state speed of 2 gives 0.5, while
    // an Ani_Speed of 2 leaves it at 1.0.
    float reportedLength;  // what the state script compares its playing time with
    // With Ani_Speed 2 the count grows by two seconds per real second and reaches 1.0 after 0.5 s;
    // with state speed 2 it grows normally and reaches the shorter 0.5 after the same 0.5 s.
    float realSecondsToEnd;
};

class StateLengthTest : public ::testing::TestWithParam<SpeedCase> {
protected:
    Context context;
};

TEST_P(StateLengthTest, BehaviourSeesTheLengthAtTheStateSpeedAndTimeRunsFasterUnderTheMultiplier) {
    const SpeedCase& c = GetParam();
    Animator* animator = GameObject::Create("Zombie")->AddComponent<Animator>(AttackController(c.stateSpeed));
    animator->SetFloat("Ani_Speed", c.aniSpeed);
    // The behaviour can be fetched before any frame has run, which lets berserk be set in time for
    // the very first update.
    PlayingTimer* timer = animator->GetBehaviour<PlayingTimer>();
    ASSERT_NE(timer, nullptr);
    timer->berserk = c.aniSpeed == 2;  // the game doubles its own count exactly when it doubles Ani_Speed

    RunFrames(context, 10);
    // Elapsed time divided by this length gives the normalized time. For state speed 2, 0.5 s
    // elapsed over a length of 0.5 is one full loop; for Ani_Speed 2, 1.0 s elapsed over 1.0 is
    // the same.
    EXPECT_FLOAT_EQ(timer->last.length, c.reportedLength);
    EXPECT_FLOAT_EQ(timer->last.speedMultiplier, c.aniSpeed);
    // State time runs at the multiplier, so after 10 frames it shows 10 frames times the multiplier.
    EXPECT_NEAR(timer->last.elapsedTime, 10 * kFrame * c.aniSpeed, 1e-4f);

    // Together with the first 10 frames this runs well past the slowest case, so realTimeAtEnd has
    // been set by then. The end can only be noticed on a frame boundary, and rounding in the
    // summed deltas may push it one frame on, hence the tolerance of just over a frame.
    RunFrames(context, 120);
    EXPECT_NEAR(timer->realTimeAtEnd, c.realSecondsToEnd, kFrame * 1.01f);
    // The script's count reaches the length in the same frame as the state ends its first loop.
    EXPECT_NEAR(timer->normalizedTimeAtEnd, 1.0f, 0.02f * c.aniSpeed * c.stateSpeed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, StateLengthTest,
                         ::testing::Values(SpeedCase{1, 1, 1.0f, 1.0f}, SpeedCase{1, 2, 1.0f, 0.5f},
                                           SpeedCase{2, 1, 0.5f, 0.5f}));

TEST(StateMachineBehaviour, EnterAndExitComeOncePerVisitAroundTheUpdates) {
    Context context;
    Journal journal;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Atk_Index", Type::Int);
    // Idle is added first and so is the state the animator starts in; attack does not loop, so its
    // visit can end by exit time.
    for (auto [name, length, loop] : {std::tuple{"idle", 1.0f, true}, std::tuple{"attack", 0.25f, false}}) {
        AnimatorState state;
        state.name = name;
        state.length = length;
        state.loop = loop;
        state.behaviours.push_back([&] { return std::make_unique<JournalBehaviour>(&journal); });
        controller->AddState(state);
    }
    AnimatorStateTransition toAttack;
    toAttack.destination = "attack";
    toAttack.conditions = {{Mode::Equals, "Atk_Index", 1}};
    controller->AddTransition("idle", toAttack);
    AnimatorStateTransition back;
    back.destination = "idle";
    // With no conditions on this transition, attack is left on time alone, once its 0.25 s have
    // played.
    back.hasExitTime = true;
    controller->AddTransition("attack", back);
    Animator* animator = GameObject::Create("Zombie")->AddComponent<Animator>(controller);
    // Both instances exist before either state is entered, and they come in the order the states
    // were added: index 0 is idle, index 1 is attack.
    auto behaviours = animator->GetBehaviours<JournalBehaviour>();
    ASSERT_EQ(behaviours.size(), 2u);

    EXPECT_TRUE(journal.empty()) << "nothing is entered before the first animation phase";
    RunFrames(context, 3);
    animator->SetInteger("Atk_Index", 1);
    context.RunFrame(kFrame);
    // The request is withdrawn while attack is playing. Left at 1, it would send the animator from
    // idle into attack again, and the journal would go on past the second "enter idle".
    animator->SetInteger("Atk_Index", 0);
    RunFrames(context, 30);
    // Leaving a state is logged before entering the next one, and the updates in between add
    // nothing to the journal, so its order shows the hooks alone.
    EXPECT_EQ(journal, (Journal{"enter idle", "exit idle", "enter attack", "exit attack", "enter idle"}));
    // attack: the entering frame plus 14 more until 0.25 s have passed.
    EXPECT_EQ(behaviours[1]->updates, 15);
}

// Playing the state that is already current counts as leaving and entering it, so a behaviour that
// resets itself on entry starts over.
TEST(StateMachineBehaviour, PlayOfTheCurrentStateRestartsItsVisit) {
    Context context;
    Journal journal;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState setback;
    setback.name = "setback";
    setback.behaviours.push_back([&] { return std::make_unique<JournalBehaviour>(&journal); });
    controller->AddState(setback);
    Animator* animator = GameObject::Create("Boss")->AddComponent<Animator>(controller);
    RunFrames(context, 5);
    animator->Play("setback");
    context.RunFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"enter setback", "exit setback", "enter setback"}));
    // Only the one frame since the restart is counted; had Play been ignored, the time would stand
    // at six frames.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, kFrame, 1e-5f);
}

// Clears the request parameter that brought the animator here, so an any-state request fires once.
class ClearRequest : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++enters; }
    // The request is cleared on update rather than on entry. The entry into the default state
    // therefore leaves it standing, and the any-state transition can still see it.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetInteger("Idel_Index", 0);
    }
    int enters = 0;
};

TEST(StateMachineBehaviour, HookThatClearsItsRequestMakesAnAnyStateRequestFireOnce) {
    Context context;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Idel_Index", Type::Int);
    AnimatorState idle;
    idle.name = "idle_1";
    idle.loop = true;
    idle.behaviours.push_back([] { return std::make_unique<ClearRequest>(); });
    controller->AddState(idle);
    AnimatorStateTransition request;
    request.destination = "idle_1";
    request.conditions = {{Mode::Equals, "Idel_Index", 1}};
    // The transition's target is also the state the animator is already in, so it re-enters idle_1
    // and would do so again for as long as Idel_Index stayed at 1.
    controller->AddAnyStateTransition(request);
    Animator* animator = GameObject::Create("Zombie")->AddComponent<Animator>(controller);
    animator->SetInteger("Idel_Index", 1);
    RunFrames(context, 6);
    // A count of 1 would mean that an update cleared the request before the transition was tried;
    // a count above 2 would mean that the request outlived its first use.
    EXPECT_EQ(animator->GetBehaviour<ClearRequest>()->enters, 2) << "default entry, then the request once";
    EXPECT_EQ(animator->GetInteger("Idel_Index"), 0);
}

TEST(StateMachineBehaviour, EveryAnimatorGetsItsOwnInstances) {
    Context context;
    Journal journal;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    idle.behaviours.push_back([&] { return std::make_unique<JournalBehaviour>(&journal); });
    controller->AddState(idle);
    Animator* first = GameObject::Create("A")->AddComponent<Animator>(controller);
    Animator* second = GameObject::Create("B")->AddComponent<Animator>(controller);
    // Disabled before the first frame, the second animator still has its behaviour instance but
    // never steps it. Shared instances would show up as equal pointers and equal update counts.
    second->SetEnabled(false);
    RunFrames(context, 4);
    EXPECT_NE(first->GetBehaviour<JournalBehaviour>(), second->GetBehaviour<JournalBehaviour>());
    EXPECT_EQ(first->GetBehaviour<JournalBehaviour>()->updates, 4);
    EXPECT_EQ(second->GetBehaviour<JournalBehaviour>()->updates, 0);
}

// Hides another animator's object from inside the animation phase.
class HideOther : public StateMachineBehaviour {
public:
    explicit HideOther(Ref<GameObject> other) : other(other) {}
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override {
        // The reference is resolved on each update and tested for null, so the hook does nothing
        // once the target is gone.
        if (GameObject* target = other.Get()) {
            target->SetActive(false);
        }
    }
    Ref<GameObject> other;
};

TEST(StateMachineBehaviour, AnimatorHiddenOrDestroyedDuringThePhaseIsSkippedAndDropped) {
    Context context;
    GameObject* victim = GameObject::Create("Victim");
    auto hider = std::make_shared<AnimatorController>();
    AnimatorState state;
    state.name = "idle";
    state.loop = true;
    state.behaviours.push_back([victim] { return std::make_unique<HideOther>(Ref<GameObject>(victim)); });
    hider->AddState(state);
    // This animator is added before the victim's, and the zero updates checked below depend on it
    // stepping first and hiding the victim within the same phase.
    GameObject::Create("Hider")->AddComponent<Animator>(hider);

    Journal journal;
    auto counted = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    idle.behaviours.push_back([&] { return std::make_unique<JournalBehaviour>(&journal); });
    counted->AddState(idle);
    Animator* victimAnimator = victim->AddComponent<Animator>(counted);
    AnimationSystem& system = context.System<AnimationSystem>();
    // Animators are counted as soon as they are added, before any frame has run.
    EXPECT_EQ(system.animatorCount(), 2);

    RunFrames(context, 2);
    // Hiding does not destroy the victim, so its animator can still be asked here. Zero updates
    // means it was skipped in the very phase that hid it, not just from the next frame on.
    EXPECT_EQ(victimAnimator->GetBehaviour<JournalBehaviour>()->updates, 0);
    EXPECT_EQ(system.animatorCount(), 1);

    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Animator>(counted);
    EXPECT_EQ(system.animatorCount(), 2);
    // Destruction is the second way out of the system: the count is back to the hider alone after
    // one frame.
    Destroy(other);
    context.RunFrame(kFrame);
    EXPECT_EQ(system.animatorCount(), 1);
    RunFrames(context, 2);  // a dangling entry would be stepped here
}

}  // namespace

namespace {

// Swaps the animator to another controller from inside its own update hook, which destroys this
// very behaviour once the swap happens.
class SwapController : public StateMachineBehaviour {
public:
    explicit SwapController(std::shared_ptr<const AnimatorController> replacement)
        : replacement(replacement) {}
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        // This only requests the swap. The animator keeps the old controller for the rest of the
        // step, so the hook can finish on a living object.
        animator.SetController(replacement);
        animator.SetInteger("Idel_Index", 3);  // still the old controller's parameter
        // Writing a member after the request is deliberate: if the swap took place inside
        // SetController, this line would touch a destroyed behaviour.
        swaps = swaps + 1;
    }
    std::shared_ptr<const AnimatorController> replacement;
    int swaps = 0;
};

TEST(StateMachineBehaviour, ControllerReplacedFromAHookChangesAfterTheStep) {
    Context context;
    auto replacement = std::make_shared<AnimatorController>();
    AnimatorState boss;
    boss.name = "Boss_Die";
    replacement->AddState(boss);

    auto original = std::make_shared<AnimatorController>();
    original->AddParameter("Idel_Index", Type::Int);
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    // Capturing the shared pointer by value keeps the replacement alive for as long as the
    // original controller holds this factory.
    idle.behaviours.push_back([replacement] { return std::make_unique<SwapController>(replacement); });
    original->AddState(idle);
    Animator* animator = GameObject::Create("Boss")->AddComponent<Animator>(original);

    context.RunFrame(kFrame);
    // After the first frame the swap is still pending: the old parameter took the value 3, and the
    // animator still reports the original controller.
    EXPECT_EQ(animator->GetInteger("Idel_Index"), 3);
    EXPECT_EQ(animator->runtimeAnimatorController(), original);
    context.RunFrame(kFrame);
    EXPECT_EQ(animator->runtimeAnimatorController(), replacement);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Boss_Die"));
    // By the end of the second frame the new controller is in place, its only state is current,
    // and the old controller's behaviour is gone.
    EXPECT_EQ(animator->GetBehaviour<SwapController>(), nullptr);
}

// An animator must not rely on a layout taken from the controller once, since states and
// parameters may be added while it is in use.
TEST(StateMachineBehaviour, ControllerGrownAfterAnAnimatorUsesItIsPickedUp) {
    Context context;
    Journal journal;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    controller->AddState(idle);
    Animator* animator = GameObject::Create("Zombie")->AddComponent<Animator>(controller);
    context.RunFrame(kFrame);

    controller->AddParameter(AnimatorControllerParameter{"Ani_Speed", Type::Float, 1.5f});
    AnimatorState die;
    die.name = "die1";
    die.behaviours.push_back([&] { return std::make_unique<JournalBehaviour>(&journal); });
    controller->AddState(die);
    // No frame runs between the addition and this read, so the new parameter and its default of
    // 1.5 are picked up on access.
    EXPECT_FLOAT_EQ(animator->GetFloat("Ani_Speed"), 1.5f);
    animator->Play("die1");
    context.RunFrame(kFrame);
    // Idle has no behaviour, so leaving it logs nothing and the journal holds the new state's
    // entry alone.
    EXPECT_EQ(journal, (Journal{"enter die1"}));
    animator->SetFloat("Ani_Speed", 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Ani_Speed"), 2.0f);
}

}  // namespace

// Animation events: sent once per crossing, at the start of a visit, per loop, by speed, never after
// a state or clip was left early; for clip players and animator states alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using animationtest::RunFrames;

namespace {

// Writes down every "Ping" it hears with the frame it came in.
class PingLog : public Behaviour {
public:
    // The frame is stored with the argument so that tests can check when a message came as well as
    // the order.
    struct Heard {
        int argument;
        int frame;
    };
    std::vector<Heard> heard;

    std::vector<int> Arguments() const {
        std::vector<int> out;
        for (const Heard& h : heard) {
            out.push_back(h.argument);
        }
        return out;
    }

protected:
    void Awake() override {
        // std::get throws when the message holds anything but an int, so each "Ping" event here
        // must carry an int argument.
        OnMessage("Ping", [this](const MessageArg& arg) {
            heard.push_back({std::get<int>(arg), Time::frameCount()});
        });
    }
};

// The time is in seconds, or a share of the clip's length when normalized: 0.5 then means 1 s in a
// clip of 2 s.
AnimationEvent Ping(float time, int argument, bool normalized = false) {
    AnimationEvent event;
    event.time = time;
    event.normalizedTime = normalized;
    event.message = "Ping";
    event.argument = argument;
    return event;
}

AnimationState Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events) {
    AnimationState clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// Playback pace comes from the "Ani_Speed" parameter, which AnimatorEventTest declares in its
// controller before adding states.
AnimatorState State(std::string name, float length, bool loop, std::vector<AnimationEvent> events) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.speedParameter = "Ani_Speed";
    state.events = std::move(events);
    return state;
}

TEST(AnimationEventCrossing, FindsTheMomentsBetweenTwoPositionsInTheOrderPlaybackMeetsThem) {
    // The later moment is listed first on purpose of order: results of {2, 1} show that playback
    // order counts, not list order.
    const std::vector<AnimationEvent> events = {Ping(0.5f, 1, true), Ping(0, 2, true)};
    struct Case {
        bool loop;
        double from;
        double to;
        bool includeFrom;
        std::vector<int> expected;
    };
    // Positions count in passes through the clip: the whole part is the loop, the fraction the
    // place within it. From 0.9 to 2.6 the moments lie at 1.0, 1.5, 2.0 and 2.5, which gives 2, 1,
    // 2, 1. From 0.3 back to -0.6 they lie at 0.0 and -0.5, which gives 2, 1.
    const Case cases[] = {
        {false, 0.0, 0.0, true, {2}},           // the first step of a visit sends the start
        {false, 0.0, 0.4, false, {}},           // the start only once
        {false, 0.4, 0.5, false, {1}},          // the moment itself closes the window
        {false, 0.5, 0.9, false, {}},           // and is not sent again from there
        {true, 0.9, 2.6, false, {2, 1, 2, 1}},  // a long step over two loop starts
        {false, 0.9, 2.6, false, {}},           // a clip that does not loop has one pass
        {true, 1.0, 0.4, true, {2, 1}},         // backwards from the end: 1.0 is loop 1's start
        {true, 0.3, -0.6, false, {2, 1}},       // backwards over the start into the last loop
    };
    for (const Case& c : cases) {
        std::vector<const AnimationEvent*> crossed;
        CollectAnimationEvents(events, 2.0f, c.loop, c.from, c.to, c.includeFrom, crossed);
        std::vector<int> got;
        for (const AnimationEvent* e : crossed) {
            got.push_back(e->argument);
        }
        EXPECT_EQ(got, c.expected) << "loop " << c.loop << " from " << c.from << " to " << c.to;
    }
}

TEST(AnimationEventCrossing, EveryNthLoopSendsOnlyOnThoseLoops) {
    // With a first loop of 1 and a step of 3, the moments fall at 1.2, 4.2 and 7.2. The next would
    // be 10.2, past the end at 9.0.
    AnimationEvent groan = Ping(0.2f, 7, true);
    groan.everyLoops = 3;
    groan.firstLoop = 1;
    std::vector<const AnimationEvent*> crossed;
    CollectAnimationEvents({groan}, 1.0f, true, 0.0, 9.0, true, crossed);
    // Loops 1, 4 and 7 of loops 0..8.
    EXPECT_EQ(crossed.size(), 3u);
}

TEST(AnimationEventCrossing, FaultyEventsAreNamed) {
    std::string why;
    // The end of the clip still belongs to it, so an event at exactly 0.5 s of 0.5 s is valid.
    EXPECT_TRUE(IsValidAnimationEvent(Ping(0.5f, 0), 0.5f, &why));
    EXPECT_FALSE(IsValidAnimationEvent(Ping(0.6f, 0), 0.5f, &why));
    EXPECT_FALSE(IsValidAnimationEvent(Ping(-0.1f, 0, true), 0.5f, &why));
    AnimationEvent unnamed = Ping(0, 0);
    unnamed.message.clear();
    EXPECT_FALSE(IsValidAnimationEvent(unnamed, 1, &why));
    AnimationEvent never = Ping(0, 0);
    never.everyLoops = 0;
    EXPECT_FALSE(IsValidAnimationEvent(never, 1, &why));
    // The text is read after the last refusal, so it must give the reason for the zero loop step.
    EXPECT_NE(why.find("everyLoops"), std::string::npos);
}

class ClipEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* weapon = GameObject::Create("Weapon");
        // The log sits on the same object as the player, since that is where the clip's messages
        // are heard.
        log = weapon->AddComponent<PingLog>();
        player = weapon->AddComponent<ClipPlayer>();
        // 0.26 s sits between frames 15 and 16 of 1/60 s, so rounding cannot move it a frame.
        ASSERT_TRUE(player->AddClip(Clip("Fire", 0.5f, false, {Ping(0, 1), Ping(0.26f, 2), Ping(0.5f, 3)})));
        ASSERT_TRUE(player->AddClip(Clip("Spin", 0.5f, true, {Ping(0.26f, 9)})));
        // Idle has no events, so switching to it cuts another clip short without adding messages
        // of its own.
        ASSERT_TRUE(player->AddClip(Clip("Idle", 1.0f, false, {})));
    }

    Context context;
    PingLog* log = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipEventTest, EachMomentIsSentOnceInTheFrameThatCrossesItStartAndEndIncluded) {
    // The count is taken before Play, so the n-th frame that runs afterwards is start + n.
    const int start = Time::frameCount();
    player->Play("Fire");
    RunFrames(context, 60);
    // This check is fatal because the lines below index into the list.
    ASSERT_EQ(log->Arguments(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log->heard[0].frame, start + 1);   // the first step after Play
    EXPECT_EQ(log->heard[1].frame, start + 16);  // 16 / 60 > 0.26 > 15 / 60
    EXPECT_EQ(log->heard[2].frame, start + 30);  // the step that ends the clip
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipEventTest, SpeedMovesTheMomentAndZeroSpeedHoldsIt) {
    const int start = Time::frameCount();
    (*player)["Fire"].speed = 2;
    player->Play("Fire");
    // At double speed each frame covers 2/60 s of the clip. Seven frames reach 0.233 s and eight
    // reach 0.267 s, so the moment at 0.26 s falls in the eighth.
    RunFrames(context, 8);
    ASSERT_EQ(log->Arguments(), (std::vector<int>{1, 2}));
    EXPECT_EQ(log->heard[1].frame, start + 8);  // 0.13 s of real time

    log->heard.clear();
    player->Play("Fire");
    (*player)["Fire"].speed = 0;  // a paused weapon
    RunFrames(context, 30);
    // The start is sent although the clip does not move, as in the crossing case from 0.0 to 0.0
    // with the start included. The position then stays at 0, so nothing more follows.
    EXPECT_EQ(log->Arguments(), (std::vector<int>{1}));
}

TEST_F(ClipEventTest, ALoopingClipSendsOnEveryLoopAndAClipLeftEarlySendsNoMore) {
    player->Play("Spin");
    RunFrames(context, 90);  // 1.5 s: loops 0, 1 and 2 pass 0.26 s
    EXPECT_EQ(log->Arguments(), (std::vector<int>{9, 9, 9}));

    log->heard.clear();
    player->Play("Fire");
    // Ten frames are 0.167 s, short of the moment at 0.26 s, so only the start has been sent.
    RunFrames(context, 10);
    player->Play("Idle");  // a reload cut short
    // Sixty frames would have carried Fire past both remaining moments, had it still been playing.
    RunFrames(context, 60);
    EXPECT_EQ(log->Arguments(), (std::vector<int>{1}));

    log->heard.clear();
    player->Play("Fire");
    // Five frames are 0.083 s, so the second 1 can only come from the restart.
    RunFrames(context, 5);
    player->Play("Fire");  // a restart sends its start again
    RunFrames(context, 1);
    EXPECT_EQ(log->Arguments(), (std::vector<int>{1, 1}));
}

TEST_F(ClipEventTest, BackwardsPlaybackSendsFromTheEnd) {
    (*player)["Fire"].speed = -1;
    player->Play("Fire");
    // With negative speed Play begins at the end of the clip, so 3 comes first and the start
    // moment last. Half a second takes 30 frames; 40 leave room to spare.
    RunFrames(context, 40);
    EXPECT_EQ(log->Arguments(), (std::vector<int>{3, 2, 1}));
}

TEST_F(ClipEventTest, AClipWithAnEventOutsideItIsRefused) {
    // The event at 0.8 s lies beyond the length of 0.5 s, so the whole clip is refused and its
    // name stays unknown.
    EXPECT_FALSE(player->AddClip(Clip("Bad", 0.5f, false, {Ping(0.8f, 1)})));
    EXPECT_FALSE(player->HasClip("Bad"));
}

class AnimatorEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorControllerParameter speed{"Ani_Speed", AnimatorControllerParameterType::Float};
        // At a value of 0 the states would stand still, so the default has to be 1 for tests that
        // never set the speed.
        speed.defaultFloat = 1;
        controller->AddParameter(speed);
        controller->AddParameter("Atk_Index", AnimatorControllerParameterType::Int);
        AnimationEvent groan = Ping(0.26f, 40);
        groan.everyLoops = 2;
        // The tests that call no Play rely on the animator starting in "move", the first state
        // added.
        ASSERT_TRUE(controller->AddState(State("move", 0.5f, true, {groan})));
        ASSERT_TRUE(controller->AddState(State("attack", 1.0f, false, {Ping(0, 45), Ping(0.76f, 46)})));
        ASSERT_TRUE(controller->AddState(State("die", 1.0f, false, {Ping(0, 99)})));
        AnimatorStateTransition toAttack;
        toAttack.destination = "attack";
        // A zero duration leaves no blend, so "attack" is entered at once when the condition
        // holds.
        toAttack.duration = 0;
        toAttack.conditions.push_back({AnimatorConditionMode::Equals, "Atk_Index", 1});
        ASSERT_TRUE(controller->AddTransition("move", toAttack));
        GameObject* zombie = GameObject::Create("Zombie");
        log = zombie->AddComponent<PingLog>();
        animator = zombie->AddComponent<Animator>(controller);
    }

    Context context;
    PingLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorEventTest, ALoopingStateSendsOnTheLoopsItsEventAsksFor) {
    RunFrames(context, 150);  // 2.5 s of a 0.5 s loop: loops 0 to 4, every second one groans
    // The groans come at 0.26, 1.26 and 2.26 s, in loops 0, 2 and 4.
    EXPECT_EQ(log->Arguments(), (std::vector<int>{40, 40, 40}));
}

TEST_F(AnimatorEventTest, ATransitionEntersTheStateAtItsStartInTheSameStep) {
    // Three frames are 0.05 s, before the groan at 0.26 s, so the log is still empty when the
    // attack begins.
    RunFrames(context, 3);
    animator->SetInteger("Atk_Index", 1);
    const int frame = Time::frameCount() + 1;
    RunFrames(context, 1);
    ASSERT_EQ(log->Arguments(), (std::vector<int>{45}));
    EXPECT_EQ(log->heard[0].frame, frame);
    // No transition leads out of "attack", so clearing the index does not end it, and the moment
    // at 0.76 s still arrives.
    animator->SetInteger("Atk_Index", 0);
    RunFrames(context, 60);
    EXPECT_EQ(log->Arguments(), (std::vector<int>{45, 46}));
}

TEST_F(AnimatorEventTest, TheSpeedParameterBringsTheMomentForwardAndAStateLeftEarlySendsNothingMore) {
    animator->SetFloat("Ani_Speed", 2);
    animator->Play("attack");
    const int start = Time::frameCount();
    RunFrames(context, 23);  // 0.383 s at double speed is 0.767 s of state time
    ASSERT_EQ(log->Arguments(), (std::vector<int>{45, 46}));
    // One frame earlier the state stood at 0.733 s, short of 0.76 s, so frame 23 is the first that
    // can send it.
    EXPECT_EQ(log->heard[1].frame, start + 23);

    log->heard.clear();
    animator->SetFloat("Ani_Speed", 1);
    // Playing the state it is already in starts it over, which sends 45 again.
    animator->Play("attack");
    // Thirty frames are 0.5 s, so the state is left before its moment at 0.76 s. The 60 frames
    // after that would have reached it.
    RunFrames(context, 30);
    animator->Play("die");  // killed mid-swing
    RunFrames(context, 60);
    EXPECT_EQ(log->Arguments(), (std::vector<int>{45, 99}));
}

TEST_F(AnimatorEventTest, AStateWithAnEventOutsideItIsRefused) {
    AnimatorController controller;
    AnimatorState bad = State("bad", 1.0f, false, {Ping(1.5f, 1)});
    // This controller declares no parameters, so the name is cleared to leave the event time as
    // the only difference that matters between the two states.
    bad.speedParameter.clear();
    AnimatorState good = bad;
    good.name = "good";
    // An event exactly at the end, 1.0 s of 1.0 s, is accepted.
    good.events = {Ping(1.0f, 1)};
    EXPECT_TRUE(controller.AddState(good));
    EXPECT_FALSE(controller.AddState(bad));
    // FindState gives -1 for a name it does not hold, which shows that the refused state was not
    // stored.
    EXPECT_EQ(controller.FindState("bad"), -1);
}

}  // namespace

// The clip player of weapon models: play, restart, stop, per-clip speed, pause, end, poses.
#include <gtest/gtest.h>

#include <memory>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using animationtest::kFrame;
using animationtest::RunFrames;

namespace {

// No keyframes are attached. The tests that use these clips look at time and playing state, not at
// a pose.
AnimationState Clip(std::string name, float length, bool loop = false) {
    AnimationState clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
protected:
    // Slide exists before the player is added, so the bone is in place when a clip first names it.
    // One test counts on there being exactly four clips here.
    void SetUp() override {
        GameObject* weapon = GameObject::Create("1001");
        slide = GameObject::Create("Slide", &weapon->transform());
        player = weapon->AddComponent<ClipPlayer>();
        player->AddClip(Clip("Ready", 0.5f));
        player->AddClip(Clip("Fire", 0.5f));
        player->AddClip(Clip("Reload", 2.0f));
        player->AddClip(Clip("Spin", 1.0f, true));
    }

    Context context;
    GameObject* slide = nullptr;
    ClipPlayer* player = nullptr;
};

// Most cases sit one frame on either side of the end. At speed 0.5 Fire takes 1 s, or 60 frames,
// so it still plays after 59 and is done after 61.
struct EndCase {
    float speed;
    int frames;
    bool playing;
};

class ClipEndTest : public ClipPlayerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, ClipThatDoesNotLoopStopsOnceItsLengthHasPassedAtItsSpeed) {
    const EndCase& c = GetParam();
    (*player)["Fire"].speed = c.speed;
    // The speed was written before this call, so Play must start the clip without setting its
    // speed back.
    ASSERT_TRUE(player->Play("Fire"));
    RunFrames(context, c.frames);
    EXPECT_EQ(player->IsPlaying("Fire"), c.playing);
    // isPlaying asks about any clip and IsPlaying about one. With Fire alone started the two must
    // agree.
    EXPECT_EQ(player->isPlaying(), c.playing);
}

// Fire lasts 0.5 s: 30 frames at speed 1, 15 at speed 2; speed 0 pauses it for good.
INSTANTIATE_TEST_SUITE_P(Speeds, ClipEndTest,
                         ::testing::Values(EndCase{1, 29, true}, EndCase{1, 31, false}, EndCase{2, 14, true},
                                           EndCase{2, 16, false}, EndCase{0.5f, 59, true},
                                           EndCase{0.5f, 61, false}, EndCase{0, 600, true}));

TEST_F(ClipPlayerTest, SpeedZeroPausesWhereTheClipIsAndRestoringTheSpeedResumesIt) {
    player->Play("Reload");
    RunFrames(context, 30);
    // operator[] gives access to the live clip, so its time is copied here to compare with later.
    const float pausedAt = (*player)["Reload"].time;
    EXPECT_NEAR(pausedAt, 0.5f, 1e-4f);
    (*player)["Reload"].speed = 0;
    RunFrames(context, 100);
    EXPECT_FLOAT_EQ((*player)["Reload"].time, pausedAt);
    // A paused clip still counts as playing; it has not ended and has not been rewound.
    EXPECT_TRUE(player->IsPlaying("Reload"));
    (*player)["Reload"].speed = 1;
    // 1.5 s of the 2 s clip remain, which is 90 frames. Two more allow for rounding.
    RunFrames(context, 92);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, PlayStopsTheOtherClipAndRestartsAClipAlreadyPlaying) {
    player->Play("Reload");
    RunFrames(context, 20);
    // Reload stands at 0.333 s by now. Playing it again must start from 0, so one frame later its
    // time is 1/60 s and not 0.35 s.
    player->Play("Reload");
    context.RunFrame(kFrame);
    EXPECT_NEAR((*player)["Reload"].time, kFrame, 1e-5f);
    // Time divided by length: 1/60 s of 2 s is 1/120.
    EXPECT_NEAR((*player)["Reload"].normalizedTime(), kFrame / 2, 1e-5f);

    player->Play("Fire");
    // No frame runs in between, so it is Play itself that stops and rewinds the other clip, not
    // the next step.
    EXPECT_FALSE(player->IsPlaying("Reload"));
    EXPECT_FLOAT_EQ((*player)["Reload"].time, 0.0f);
    EXPECT_TRUE(player->IsPlaying("Fire"));
    ASSERT_NE(player->playingClip(), nullptr);
    EXPECT_EQ(player->playingClip()->name, "Fire");
}

TEST_F(ClipPlayerTest, StopRewindsAndStopByNameOnlyStopsThatClip) {
    player->Play("Reload");
    RunFrames(context, 10);
    // Fire is not the clip playing, so this must not disturb Reload.
    player->Stop("Fire");
    EXPECT_TRUE(player->IsPlaying("Reload"));
    player->Stop("Reload");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ((*player)["Reload"].time, 0.0f);
    player->Play("Fire");
    // Without a name it stops whatever is playing.
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, LoopingClipWrapsAndKeepsPlaying) {
    player->Play("Spin");
    RunFrames(context, 150);  // 2.5 s of a 1 s loop
    EXPECT_TRUE(player->IsPlaying("Spin"));
    // Two whole loops drop out of the 2.5 s and leave 0.5 s. The time of a clip stays within its
    // length, unlike normalizedTime of an animator state, which counts loops.
    EXPECT_NEAR((*player)["Spin"].time, 0.5f, 1e-3f);
}

TEST_F(ClipPlayerTest, TimeScaleZeroFreezesClipsWithTheGame) {
    player->Play("Fire");
    Time::SetTimeScale(0);
    RunFrames(context, 120);
    EXPECT_TRUE(player->IsPlaying("Fire"));
    EXPECT_FLOAT_EQ((*player)["Fire"].time, 0.0f);
    // Put back by hand, so that nothing after this point runs with a frozen clock.
    Time::SetTimeScale(1);
}

TEST_F(ClipPlayerTest, UnknownClipNamesAreReportedAndChangeNothing) {
    player->Play("Fire");
    LogCapture log;
    EXPECT_FALSE(player->Play("Reload_9"));
    (*player)["Reload_9"].speed = 5;
    // operator[] has to return a clip even for an unknown name, so it hands out a scratch one with
    // fresh values at each lookup: 5 was written, 1 is read.
    EXPECT_FLOAT_EQ((*player)["Reload_9"].speed, 1.0f) << "the scratch clip must not keep what was written";
    // One from the failed Play and one from each of the two lookups by operator[].
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_TRUE(player->IsPlaying("Fire"));
    EXPECT_FALSE(player->HasClip("Reload_9"));
    EXPECT_EQ(player->GetClip("Reload_9"), nullptr);
}

TEST_F(ClipPlayerTest, BadClipDefinitionsAreRefused) {
    LogCapture log;
    // The four refusals are a name already in use, an empty name, a length of zero and a null
    // clip. Each logs one error.
    EXPECT_FALSE(player->AddClip(Clip("Fire", 1.0f)));
    EXPECT_FALSE(player->AddClip(Clip("", 1.0f)));
    EXPECT_FALSE(player->AddClip(Clip("Zero", 0.0f)));
    EXPECT_FALSE(player->AddClip("Null", nullptr));
    EXPECT_EQ(log.Errors(), 4);
    EXPECT_EQ(player->clipCount(), 4);

    (*player)["Fire"].length = 0;  // written after the check
    // AddClip's check cannot cover a length changed later through operator[], so the step has to
    // cope with 0 too: the clip ends in its first frame with its time at 0.
    player->Play("Fire");
    context.RunFrame(kFrame);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ((*player)["Fire"].time, 0.0f);
}

TEST_F(ClipPlayerTest, PoseIsWrittenToTheModelIncludingTheEndPoseOfAFinishedClip) {
    // Key times are in seconds, so the last key lies exactly at the end of the 0.5 s clip.
    auto kick = std::make_shared<AnimationClip>(0.5f);
    kick->AddKey("Slide", 0.0f, {0, 0, 0});
    kick->AddKey("Slide", 0.25f, {0, 0, -1});
    kick->AddKey("Slide", 0.5f, {0, 0, -0.2f});
    player->AddClip("Kick", kick);
    player->Play("Kick");
    // 15 frames are 0.25 s, the time of the middle key.
    RunFrames(context, 15);
    EXPECT_NEAR(slide->transform().localPosition().z, -1.0f, 1e-3f);
    EXPECT_NEAR(player->pose().Find("Slide")->localPosition.z, -1.0f, 1e-3f);
    // This runs 5 frames past the end. The step that finishes the clip must still write the last
    // key, or the slide would stay where the frame before had left it.
    RunFrames(context, 20);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(slide->transform().localPosition().z, -0.2f, 1e-4f);
}

TEST_F(ClipPlayerTest, CrossFadeBlendsFromThePoseShown) {
    auto hold = std::make_shared<AnimationClip>(1.0f);
    // A single key makes a constant pose, so any movement of the slide comes from the fade.
    hold->AddKey("Slide", 0.0f, {0, 0, 0});
    auto lowered = std::make_shared<AnimationClip>(1.0f);
    lowered->AddKey("Slide", 0.0f, {0, -2, 0});
    player->AddClip("Hold", hold, true);
    player->AddClip("Lower", lowered, true);
    player->Play("Hold");
    // The fade starts from the pose shown, so Hold has to be shown first.
    context.RunFrame(kFrame);
    ASSERT_TRUE(player->CrossFade("Lower", 0.5f));
    EXPECT_TRUE(player->IsPlaying("Lower"));
    // 15 frames are half of the 0.5 s fade, which puts y halfway between 0 and -2. The 16 below
    // end one frame past the fade.
    RunFrames(context, 15);
    EXPECT_NEAR(slide->transform().localPosition().y, -1.0f, 1e-3f);
    RunFrames(context, 16);
    EXPECT_NEAR(slide->transform().localPosition().y, -2.0f, 1e-4f);
}

TEST(ClipPlayerLifecycle, OnlyActiveEnabledPlayersAdvanceAndDestroyedOnesAreDropped) {
    Context context;
    GameObject* weapon = GameObject::Create("1002");
    auto* player = weapon->AddComponent<ClipPlayer>();
    player->AddClip(Clip("Fire", 1.0f));
    player->Play("Fire");
    AnimationSystem& system = context.System<AnimationSystem>();
    EXPECT_EQ(system.clipPlayerCount(), 1);

    weapon->SetActive(false);  // a hidden weapon keeps its clip where it was
    RunFrames(context, 30);
    EXPECT_FLOAT_EQ((*player)["Fire"].time, 0.0f);
    weapon->SetActive(true);
    RunFrames(context, 30);
    // The 30 frames while hidden added nothing, so the time comes from the 30 active ones alone:
    // 0.5 s.
    EXPECT_NEAR((*player)["Fire"].time, 0.5f, 1e-4f);

    Destroy(weapon);
    // The destruction is complete once this frame has run, so weapon and player must not be used
    // after it. The two frames at the end check that the system steps on without the dropped
    // player.
    context.RunFrame(kFrame);
    EXPECT_EQ(system.clipPlayerCount(), 0);
    RunFrames(context, 2);
}

}  // namespace

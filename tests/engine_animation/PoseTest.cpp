// Keyframe interpolation, pose blending, and poses written to the bones under an animator.
#include <gtest/gtest.h>

#include <memory>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Pose.h"
#include "engine/animation/PoseFunction.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;
using animationtest::kFrame;
using animationtest::RunFrames;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative stand for the same rotation, so comparing components could fail on
// equal rotations. The angle between the two, in degrees, is compared instead.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float degrees = 0.05f) {
    EXPECT_LT(Quaternion::Angle(actual, expected), degrees);
}

// An arm that swings a quarter turn about up and moves 2 forward over one second.
std::shared_ptr<AnimationClip> SwingClip() {
    auto clip = std::make_shared<AnimationClip>(1.0f);
    clip->AddKey("Arm", 1.0f, Vector3{0, 0, 2}, Quaternion::Euler(0, 90, 0));
    clip->AddKey("Arm", 0.0f, Vector3{0, 0, 0}, Quaternion::identity());  // keys may come in any order
    return clip;
}

TEST(AnimationClip, SamplesLerpAndSlerpBetweenKeysAndHoldsTheEndKeysOutside) {
    auto clip = SwingClip();
    // phase runs from 0 at the start of the clip to 1 at its end, and yaw is in degrees.
    struct Case {
        float phase;
        Vector3 position;
        float yaw;
    };
    // Position and yaw follow the phase: 0.25 gives z 0.5 of 2 and 22.5 of 90 degrees. The phases
    // -3 and 7 are held at the end keys and not wrapped, so a looping state has to wrap its time
    // before it samples.
    for (const Case& c : {Case{0.5f, {0, 0, 1}, 45}, Case{0.25f, {0, 0, 0.5f}, 22.5f}, Case{0, {0, 0, 0}, 0},
                          Case{1, {0, 0, 2}, 90}, Case{-3, {0, 0, 0}, 0}, Case{7, {0, 0, 2}, 90}}) {
        SCOPED_TRACE(c.phase);
        Pose pose;
        clip->Sample(c.phase, pose);
        const BonePose* arm = pose.Find("Arm");
        // Stops the test here if the bone is missing, as the next lines read through the pointer.
        ASSERT_NE(arm, nullptr);
        ExpectNear(arm->localPosition, c.position);
        ExpectSameRotation(arm->localRotation, Quaternion::Euler(0, c.yaw, 0));
    }
}

TEST(AnimationClip, KeysAtTheSameTimeMakeAStepAndSeveralBonesSampleIndependently) {
    AnimationClip clip(2.0f);
    clip.AddKey("Slide", 0.0f, Vector3{0, 0, 0});
    clip.AddKey("Slide", 1.0f, Vector3{0, 0, 0});
    // The second key at 1 s starts a new segment, so the bone jumps from 0 to -1 with nothing in
    // between. For keys at the same time the order of adding counts: the later one holds from that
    // time on.
    clip.AddKey("Slide", 1.0f, Vector3{0, -1, 0});
    clip.AddKey("Slide", 2.0f, Vector3{0, -1, 0});
    clip.AddKey("Trigger", 0.0f, Vector3{1, 0, 0});
    Pose pose;
    // Keys are set in seconds but sampled by phase. In this 2 s clip 0.499 is 0.998 s, just before
    // the step, and 0.5 is the step itself.
    clip.Sample(0.499f, pose);
    ExpectNear(pose.Find("Slide")->localPosition, {0, 0, 0}, 1e-3f);
    clip.Sample(0.5f, pose);
    ExpectNear(pose.Find("Slide")->localPosition, {0, -1, 0});
    ExpectNear(pose.Find("Trigger")->localPosition, {1, 0, 0});
    // The same pose was sampled into twice, so Slide must have been overwritten and not added
    // again.
    EXPECT_EQ(pose.bones().size(), 2u);
}

TEST(AnimationClip, NonPositiveLengthIsReportedAndReplaced) {
    LogCapture log;
    AnimationClip clip(0.0f);
    EXPECT_EQ(log.Errors(), 1);
    // The replacement is 1 s, so code that divides by the length never meets a zero from here.
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
}

TEST(Pose, BlendInterpolatesSharedBonesAndKeepsBonesOfOnlyOneSide) {
    Pose a;
    a.Set("Arm", {0, 0, 0}, Quaternion::identity());
    a.Set("OnlyA", {5, 0, 0}, Quaternion::identity());
    Pose b;
    b.Set("Arm", {2, 0, 0}, Quaternion::Euler(90, 0, 0));
    b.Set("OnlyB", {0, 7, 0}, Quaternion::identity());
    Pose out;
    // Halfway between the two, Arm gets x 1 of 2 and 45 of 90 degrees. A bone that one side lacks
    // keeps its full value; it is not drawn towards the origin.
    Pose::Blend(a, b, 0.5f, out);
    ExpectNear(out.Find("Arm")->localPosition, {1, 0, 0});
    ExpectSameRotation(out.Find("Arm")->localRotation, Quaternion::Euler(45, 0, 0));
    ExpectNear(out.Find("OnlyA")->localPosition, {5, 0, 0});
    ExpectNear(out.Find("OnlyB")->localPosition, {0, 7, 0});
}

class AnimatorPoseTest : public ::testing::Test {
protected:
    // Arm and Leg lie two levels below the object that gets the animator, so the search by name
    // has to go deeper than its direct children. Leg is given a position of its own so that an
    // unwanted write to it would show.
    void SetUp() override {
        root = GameObject::Create("Zombie");
        GameObject* body = GameObject::Create("Body", &root->transform());
        arm = GameObject::Create("Arm", &body->transform());
        leg = GameObject::Create("Leg", &body->transform());
        leg->transform().SetLocalPosition({0, -1, 0});
    }

    Context context;
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    GameObject* leg = nullptr;
};

TEST_F(AnimatorPoseTest, CurrentStatePoseIsWrittenToTheBonesFoundByNameAndExposed) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState swing;
    swing.name = "swing";
    swing.length = 1;
    swing.motion = SwingClip();
    controller->AddState(swing);
    // Added once the bones exist, since bones that appear later are not found without a Rebind.
    Animator* animator = root->AddComponent<Animator>(controller);

    RunFrames(context, 30);
    ExpectNear(arm->transform().localPosition(), {0, 0, 1}, 1e-3f);
    ExpectSameRotation(arm->transform().localRotation(), Quaternion::Euler(0, 45, 0), 0.1f);
    ExpectNear(leg->transform().localPosition(), {0, -1, 0});  // not in the pose: untouched
    ASSERT_NE(animator->pose().Find("Arm"), nullptr);
    // The exposed pose must match what was written to the bone, so other code can read it without
    // going through the transforms.
    ExpectNear(animator->pose().Find("Arm")->localPosition, arm->transform().localPosition());

    // 90 frames in all, 1.5 times the length of the state. The time past the end must neither wrap
    // nor move the arm beyond its last key.
    RunFrames(context, 60);  // a state that does not loop holds its end pose
    ExpectNear(arm->transform().localPosition(), {0, 0, 2});
}

TEST_F(AnimatorPoseTest, LoopingStateWrapsItsPoseAndDisabledAnimatorLeavesBonesAlone) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState walk;
    walk.name = "walk";
    walk.length = 1;
    walk.loop = true;
    walk.motion = SwingClip();
    controller->AddState(walk);
    Animator* animator = root->AddComponent<Animator>(controller);

    RunFrames(context, 75);  // 1.25 loops
    // 1.25 wraps to 0.25 before the clip is sampled, and a quarter of the way to z 2 is 0.5.
    ExpectNear(arm->transform().localPosition(), {0, 0, 0.5f}, 1e-3f);
    animator->SetEnabled(false);
    // Moved by hand after the animator was disabled; a step that still wrote its pose would
    // overwrite this.
    arm->transform().SetLocalPosition({9, 9, 9});
    RunFrames(context, 10);
    ExpectNear(arm->transform().localPosition(), {9, 9, 9});
}

TEST_F(AnimatorPoseTest, TransitionBlendsFromTheSourcePoseToTheDestinationPose) {
    // Both functions ignore the phase, so each state has one fixed pose and any change in the arm
    // comes from the blend.
    auto rest = std::make_shared<PoseFunction>([](float, Pose& out) {
        out.Set("Arm", {0, 0, 0}, Quaternion::identity());
    });
    auto raised = std::make_shared<PoseFunction>([](float, Pose& out) {
        out.Set("Arm", {0, 2, 0}, Quaternion::Euler(-90, 0, 0));
    });
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Raise", AnimatorControllerParameterType::Bool);
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    idle.motion = rest;
    controller->AddState(idle);
    // A copy of idle, so the two states differ just in name and motion.
    AnimatorState throwing = idle;
    throwing.name = "throw";
    throwing.motion = raised;
    controller->AddState(throwing);
    AnimatorStateTransition blend;
    blend.destination = "throw";
    blend.conditions = {{AnimatorConditionMode::If, "Raise"}};
    blend.duration = 0.2f;
    controller->AddTransition("idle", blend);
    Animator* animator = root->AddComponent<Animator>(controller);

    animator->SetBool("Raise", true);
    context.RunFrame(kFrame);  // the transition starts
    RunFrames(context, 6);     // 0.1 s of the 0.2 s blend
    // Half of the blend is done: y is 1 of 2, and the rotation is -45 of -90 degrees.
    ExpectNear(arm->transform().localPosition(), {0, 1, 0}, 1e-3f);
    ExpectSameRotation(arm->transform().localRotation(), Quaternion::Euler(-45, 0, 0), 0.2f);
    // The blend needs 12 frames after the one that starts it. This makes 13, so it is over and the
    // raised pose stands alone.
    RunFrames(context, 7);
    ExpectNear(arm->transform().localPosition(), {0, 2, 0});
}

TEST_F(AnimatorPoseTest, DestroyedBoneIsSkippedAndNewBoneIsFoundAfterRebind) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState swing;
    swing.name = "swing";
    swing.loop = true;
    swing.motion = SwingClip();
    controller->AddState(swing);
    Animator* animator = root->AddComponent<Animator>(controller);
    // The arm still exists when the first frame begins and is gone after it, so the pointer must
    // not be used from then on. The animator has to notice this by itself, as nothing tells it to
    // rebind.
    Destroy(arm);
    RunFrames(context, 3);  // the bone goes at the end of the first frame; no step may touch it after

    // It has the name of the old bone but hangs directly under the root: the search goes by name
    // and not by place in the hierarchy.
    GameObject* newArm = GameObject::Create("Arm", &root->transform());
    newArm->transform().SetLocalPosition({4, 4, 4});
    context.RunFrame(kFrame);
    // Bones are looked up once and kept. A new object with a fitting name is left alone until
    // Rebind makes the animator search again.
    ExpectNear(newArm->transform().localPosition(), {4, 4, 4});
    animator->Rebind();
    context.RunFrame(kFrame);
    // The bounds show that the pose has replaced the 4 set by hand and that the swing is already
    // past its first key, without tying the test to an exact time.
    EXPECT_LT(newArm->transform().localPosition().z, 1.0f);
    EXPECT_GT(newArm->transform().localPosition().z, 0.0f);
}

}  // namespace

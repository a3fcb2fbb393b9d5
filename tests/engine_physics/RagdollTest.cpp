// Ragdolls: bodies follow the animated bones until released, then fall, hold together and settle.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// A small standing figure: hips at 1 m, a spine above, a head, two legs hanging down.
GameObject* Figure(Vector3 position) {
    GameObject* root = GameObject::Create("Zombie");
    root->transform().SetPosition(position);
    // Positions are local to the parent, so the heights add up: spine at 1.1, head at 1.6, legs at
    // 0.9.
    const auto bone = [](const char* name, Transform& parent, Vector3 local) {
        GameObject* object = GameObject::Create(name, &parent);
        object->transform().SetLocalPosition(local);
        return object;
    };
    GameObject* hips = bone("Hips", root->transform(), {0, 1.0f, 0});
    GameObject* spine = bone("Spine", hips->transform(), {0, 0.1f, 0});
    bone("Head", spine->transform(), {0, 0.5f, 0});
    bone("LeftLeg", hips->transform(), {-0.15f, -0.1f, 0});
    bone("RightLeg", hips->transform(), {0.15f, -0.1f, 0});
    return root;
}

// Paths run from the figure's root, and parent holds the full path of another bone, not just its
// name. The hips have no parent and so are the body from which the others hang.
RagdollDefinition FigureDefinition() {
    RagdollDefinition definition;
    RagdollDefinition::Bone hips;
    hips.path = "Hips";
    hips.shape = RagdollDefinition::Shape::Box;
    hips.size = {0.35f, 0.2f, 0.2f};
    hips.mass = 8;
    RagdollDefinition::Bone spine;
    spine.path = "Hips/Spine";
    spine.parent = "Hips";
    // Half the height, so the shape starts at the bone and extends 0.44 upwards instead of being
    // centred on it.
    spine.center = {0, 0.22f, 0};
    spine.radius = 0.15f;
    spine.height = 0.44f;
    spine.mass = 10;
    RagdollDefinition::Bone head;
    head.path = "Hips/Spine/Head";
    head.parent = "Hips/Spine";
    head.shape = RagdollDefinition::Shape::Sphere;
    head.center = {0, 0.12f, 0};
    head.radius = 0.12f;
    head.mass = 4;
    // Tests change entries by position: 1 is the spine and 2 the head.
    definition.bones = {hips, spine, head};
    for (const char* leg : {"Hips/LeftLeg", "Hips/RightLeg"}) {
        RagdollDefinition::Bone bone;
        bone.path = leg;
        bone.parent = "Hips";
        // Again half the height, this time downwards: the leg runs from 0.9 to 0.06 and ends just
        // above the ground.
        bone.center = {0, -0.42f, 0};
        bone.radius = 0.08f;
        bone.height = 0.84f;
        bone.mass = 5;
        // Legs swing about the x axis only, far one way (-100) and barely the other (10), like a
        // real hip or knee.
        bone.joint = Joint::Kind::Hinge;
        bone.axis = Vector3::right();
        bone.hingeLowerLimit = -100;
        bone.hingeUpperLimit = 10;
        definition.bones.push_back(bone);
    }
    return definition;
}

// Adds nothing to PhysicsTest; it only gives these tests a suite name of their own.
class RagdollTest : public PhysicsTest {};

TEST_F(RagdollTest, BodiesFollowTheAnimatedBonesUntilReleased) {
    GameObject* root = Figure({0, 0, 5});
    auto* ragdoll = root->AddComponent<Ragdoll>(FigureDefinition());
    ASSERT_EQ(ragdoll->bodies().size(), 5u);
    for (Rigidbody* body : ragdoll->bodies()) {
        EXPECT_TRUE(body->isKinematic());
    }
    // "Animation" walks the figure sideways; no gravity acts on it.
    for (int i = 0; i < 30; ++i) {
        // Only the root is moved; the bones follow as its children, and the kinematic bodies must
        // follow the bones. Thirty steps of 0.05 make 1.5.
        root->transform().Translate({0.05f, 0, 0}, Space::World);
        Run(1);
    }
    Transform* head = root->transform().Find("Hips/Spine/Head");
    EXPECT_NEAR(head->position().y, 1.6f, 1e-4f);
    EXPECT_NEAR(head->position().x, 1.5f, 1e-4f);
    // Aimed at the middle of the head sphere: the bone at 1.6 plus its centre offset of 0.12.
    const auto hit = Physics::Raycast({1.5f, 1.72f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Head") << "the head body stands where the bone is";
}

TEST_F(RagdollTest, AReleasedRagdollIsThrownFallsAndComesToRestInOnePiece) {
    Ground();
    GameObject* root = Figure({0, 0, 0});
    auto* ragdoll = root->AddComponent<Ragdoll>(FigureDefinition());
    Run(2);
    Transform* hips = root->transform().Find("Hips");
    Transform* head = root->transform().Find("Hips/Spine/Head");
    Transform* leg = root->transform().Find("Hips/LeftLeg");
    // Measured while the figure still stands, as the lengths that the joints must keep through the
    // fall.
    const float neck = Vector3::Distance(head->position(), hips->position());
    const float hip = Vector3::Distance(leg->position(), hips->position());

    // A grenade behind and below the figure, as the zombie's death does it.
    ragdoll->Release();
    // Must come after Release(), as a kinematic body does not respond to forces. The blast sits at
    // z = -1, which pushes towards +z.
    ragdoll->AddExplosionForce(20, {0, 0.5f, -1}, 3, 0.5f, ForceMode::Impulse);
    ragdoll->SetLayer(11);
    EXPECT_TRUE(ragdoll->released());
    // Kept to two frames, so that the throw is seen before gravity turns it round.
    Run(2);
    EXPECT_GT(hips->position().z, 0.0f) << "thrown away from the blast";
    EXPECT_GT(hips->position().y, 1.0f) << "and upwards";

    float lowest = 10;
    for (int i = 0; i < 600; ++i) {
        Run(1);
        // Taken on every frame, since a bone could sink through the ground during the impact and
        // be back above it by the end.
        lowest = std::min({lowest, hips->position().y, head->position().y, leg->position().y});
    }
    // Ten seconds later: lying on the ground, not through it, and still.
    EXPECT_GT(lowest, -0.05f);
    EXPECT_LT(head->position().y, 0.5f);
    EXPECT_LT(hips->position().y, 0.5f);
    for (Rigidbody* body : ragdoll->bodies()) {
        EXPECT_LT(body->velocity().magnitude(), 0.05f) << body->gameObject().name();
        // The layer was set once on the ragdoll and must have reached the object of each body.
        EXPECT_EQ(body->gameObject().layer(), 11);
    }
    // The joints held the bones at their distances.
    EXPECT_NEAR(Vector3::Distance(head->position(), hips->position()), neck, 0.05f);
    EXPECT_NEAR(Vector3::Distance(leg->position(), hips->position()), hip, 0.05f);
}

TEST_F(RagdollTest, MissingBonesAreReportedAndLeftOut) {
    GameObject* root = Figure({0, 0, 0});
    RagdollDefinition definition = FigureDefinition();
    definition.bones[2].path = "Hips/Spine/Neck/Head";
    // A second spine entry, whose path exists but whose parent, set below, names no bone.
    definition.bones.push_back(definition.bones[1]);
    definition.bones.back().path = "Hips/Spine";
    definition.bones.back().parent = "Tail";
    // The counter covers more than this call, so only the difference is compared.
    const int errors = Log::ErrorCount();
    auto* ragdoll = root->AddComponent<Ragdoll>(definition);
    // One error for the head's path and one for the unknown parent.
    EXPECT_EQ(Log::ErrorCount() - errors, 2);
    // Six entries give five bodies: the head is dropped because its object is not found, while the
    // entry with the unknown parent still gets its body.
    EXPECT_EQ(ragdoll->bodies().size(), 5u);
    // Nothing is checked afterwards; the point is that a ragdoll with gaps can be released and
    // stepped.
    ragdoll->Release();
    Run(10);
}

TEST_F(RagdollTest, DestroyingAReleasedRagdollMidFallLeavesNothingBehind) {
    Ground();
    GameObject* root = Figure({0, 0, 0});
    // Released before any frame has run, unlike the throw above.
    root->AddComponent<Ragdoll>(FigureDefinition())->Release();
    // A third of a second, so the bodies are still moving and jointed when the figure is
    // destroyed.
    Run(20);
    Destroy(root);
    Run(2);
    // The sphere reaches from y = -2 to y = 4, so any body left over near the figure's place would
    // be counted too.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 3).size(), 1u) << "only the ground";
}

}  // namespace

// Ray casts, line casts and sphere overlaps: order, masks, triggers, shapes and what a hit names.
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/Mesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// Keeps the order and any repeats, so one comparison checks which objects were hit, in what order
// and how often.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.collider->gameObject().name());
    }
    return names;
}

// The same for overlap results; two colliders on one object give its name twice.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) {
        names.push_back(collider->gameObject().name());
    }
    return names;
}

// A 10 x 10 quad at y = 0 facing up, wound clockwise seen from above.
std::shared_ptr<Mesh> FloorQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    // The edges of 0, 1, 2 have the cross product (0, 100, 0), so the front is the upper side.
    // MeshCollidersAreHitFromTheFront depends on this.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(PhysicsTest, RaycastAllReportsEveryColliderOnceNearestFirst) {
    // Made out of distance order, so the result order cannot come from creation order.
    Box("Far", {0, 0, 15});
    Box("Near", {0, 0, 5});
    Box("Middle", {0, 0, 10});
    // Spans x = 2.5 to 3.5, beside the ray, so it must be missing from the result.
    Box("Aside", {3, 0, 10});

    // No frame has run since the boxes were made: new colliders can be queried straight away.
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    // An assertion, not an expectation, because the loop below indexes expected[] by hit and needs
    // exactly three.
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    // Half a box, 0.5, in front of each centre: 5 - 0.5 = 4.5 and so on.
    const float expected[] = {4.5f, 9.5f, 14.5f};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-3f);
        EXPECT_NEAR(hits[i].point.z, expected[i], 1e-3f);
        EXPECT_NEAR(hits[i].normal.z, -1.0f, 1e-3f) << "the normal faces back along the ray";
    }

    // The direction has length 2; it need not be a unit vector.
    const auto nearest = Physics::Raycast({0, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->collider->gameObject().name(), "Near");
    // The nearest face is at 4.5, just beyond this limit of 4.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f).has_value()) << "stops at maxDistance";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}).has_value());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}).has_value()) << "no direction, no ray";
}

TEST_F(PhysicsTest, LayerMasksSelectWhatRaysSee) {
    Box("Wall", {0, 0, 5}, {1, 1, 1}, 0);
    Box("Zombie", {0, 0, 10}, {1, 1, 1}, 8);
    Box("Head", {0, 0, 15}, {1, 1, 1}, 9);

    // One row serves three queries: the nearest name for Raycast, and the full list for both
    // RaycastAll and OverlapSphere.
    struct Case {
        int mask;
        const char* nearest;  // null: nothing
        std::vector<std::string> all;
    };
    // A mask has one bit per layer, so layer 8 is chosen by 1 << 8. The plain number 9 is binary
    // 1001, which selects layers 0 and 3: it finds the wall on layer 0 and misses the head on
    // layer 9.
    const Case cases[] = {
        {Physics::kAllLayers, "Wall", {"Wall", "Zombie", "Head"}},
        {1 << 8, "Zombie", {"Zombie"}},
        {(1 << 8) | (1 << 9), "Zombie", {"Zombie", "Head"}},
        {1 << 9, "Head", {"Head"}},
        {1 << 3, nullptr, {}},
        // The layer's number used as a mask (as the game's stored settings do) is a different set.
        {9, "Wall", {"Wall"}},
    };
    for (const Case& c : cases) {
        const auto nearest = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, c.mask);
        // Handled apart, since a null name cannot be compared with a string.
        if (c.nearest == nullptr) {
            EXPECT_FALSE(nearest.has_value()) << "mask " << c.mask;
        } else {
            ASSERT_TRUE(nearest.has_value()) << "mask " << c.mask;
            EXPECT_EQ(nearest->collider->gameObject().name(), c.nearest) << "mask " << c.mask;
        }
        EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, c.mask)), c.all)
            << "mask " << c.mask;
        // The sphere reaches from z = 4 to z = 16 and so touches all three boxes. They were made
        // in the order in which they lie along the ray, so this list does not tell which of the
        // two orders an overlap follows.
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 6, c.mask)), c.all) << "mask " << c.mask;
    }
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    GameObject* item = Sphere("Throw_Item", {0, 0, 5});
    item->GetComponent<SphereCollider>()->SetIsTrigger(true);
    Box("Wall", {0, 0, 10});

    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Throw_Item");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // Distance and mask are given their widest values only to reach the trigger argument behind
    // them.
    const auto solid = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers,
                                        QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(solid.has_value());
    EXPECT_EQ(solid->collider->gameObject().name(), "Wall");
    // The wall's face at z = 9.5 is far outside this sphere, so the ignored trigger is all it
    // could have found.
    EXPECT_EQ(
        Names(Physics::OverlapSphere({0, 0, 5}, 1, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
        std::vector<std::string>{});
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderPassesOutOfIt) {
    // The camera sits inside the player's own trigger and inside nothing else.
    GameObject* player = Sphere("Player", {0, 0, 0}, 1.0f);
    player->GetComponent<SphereCollider>()->SetIsTrigger(true);
    // Solid and reaching 1.5 to every side, so the rays start inside a solid collider as well as
    // inside a trigger. Neither may be reported.
    Box("Crate", {0, 0, 0}, {3, 3, 3});
    Box("Zombie", {0, 0, 6});

    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), std::vector<std::string>{"Zombie"});
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Zombie");
}

TEST_F(PhysicsTest, LinecastSeesOnlyTheSegment) {
    Box("Wall", {0, 0, 5});
    // The segment ends at z = 4, half a unit before the wall's face at 4.5.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}).has_value());
    const auto hit = Physics::Linecast({0, 0, 0}, {0, 0, 8});
    ASSERT_TRUE(hit.has_value());
    // Distance is measured in world units from the start, not as a fraction of the segment: 4.5,
    // not 4.5 / 8.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // Equal end points give no direction, as with a ray of zero direction.
    EXPECT_FALSE(Physics::Linecast({0, 0, 8}, {0, 0, 8}).has_value());
}

TEST_F(PhysicsTest, AHitNamesTheColliderItsObjectAndItsRoot) {
    // A zombie: the body capsule on the root, the head sphere on a child on the head-shot layer.
    GameObject* zombie = GameObject::Create("Zombie_7");
    zombie->transform().SetPosition({0, 0, 10});
    zombie->SetTag("Zombie");
    // The height of 1.8 includes the round ends, so a centre at 0.9 puts the capsule's foot at the
    // object's origin and its top at 1.8.
    zombie->AddComponent<CapsuleCollider>(0.4f, 1.8f)->SetCenter({0, 0.9f, 0});
    GameObject* head = GameObject::Create("Head", &zombie->transform());
    head->transform().SetLocalPosition({0, 1.8f, 0});
    head->SetLayer(9);
    head->AddComponent<SphereCollider>(0.25f);

    // At y = 1 the ray passes below the head, whose sphere starts at 1.8 - 0.25 = 1.55.
    const auto body = Physics::Raycast({0, 1, 0}, {0, 0, 1});
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->collider->gameObject().name(), "Zombie_7");
    EXPECT_TRUE(body->collider->CompareTag("Zombie"));
    // The capsule's radius brings its surface to 10 - 0.4 = 9.6.
    EXPECT_NEAR(body->distance, 9.6f, 1e-3f);

    // At y = 1.8 the capsule has narrowed to its tip at z = 10, while the head's surface is at
    // 9.75, so the head is met first.
    const auto headShot = Physics::Raycast({0, 1.8f, 0}, {0, 0, 1});
    ASSERT_TRUE(headShot.has_value());
    EXPECT_EQ(headShot->collider->gameObject().name(), "Head");
    EXPECT_EQ(headShot->collider->gameObject().layer(), 9);
    // From a hit on a child bone, the root leads back to the whole figure.
    EXPECT_EQ(headShot->collider->transform().root().gameObject().name(), "Zombie_7");
    EXPECT_EQ(&headShot->transform(), &head->transform()) << "no Rigidbody: the collider's own transform";
}

TEST_F(PhysicsTest, ShapesFollowCentreScaleRotationAndAxis) {
    // Each shape lies in its own direction from the origin, so each ray below can meet only one of
    // them.
    GameObject* scaled = Box("Scaled", {0, 0, 10});
    scaled->transform().SetLocalScale({1, 1, 4});  // now 4 deep: front face at z = 8
    GameObject* turned = Box("Turned", {10, 0, 0}, {1, 1, 6});
    turned->transform().SetEulerAngles({0, 90, 0});  // the long side now lies along x
    GameObject* offset = Sphere("Offset", {0, 0, -10});
    offset->GetComponent<SphereCollider>()->SetCenter({0, 0, 2});  // sphere centre at z = -8
    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform().SetPosition({0, 10, 0});
    // Built along z instead of upright, 4 long in all with its round ends, and 0.5 in radius.
    capsule->AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleCollider::Direction::Z);

    const auto front = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(front.has_value());
    EXPECT_NEAR(front->distance, 8.0f, 1e-3f);
    const auto side = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(side.has_value());
    // Turned, the box reaches from x = 7 to x = 13. Unturned, its face would be at 9.5.
    EXPECT_NEAR(side->distance, 7.0f, 1e-3f);
    const auto back = Physics::Raycast({0, 0, 0}, {0, 0, -1});
    ASSERT_TRUE(back.has_value());
    // The sphere's near side: centre at z = -8, less its radius of 0.5.
    EXPECT_NEAR(back->distance, 7.5f, 1e-3f);
    // Along its own axis the capsule is 4 long: from above its end cap is 2 from the centre.
    EXPECT_TRUE(Physics::Raycast({0, 20, 1.9f}, {0, -1, 0}).has_value());
    EXPECT_FALSE(Physics::Raycast({0, 20, 2.1f}, {0, -1, 0}).has_value());
    // Sideways the capsule ends at its radius of 0.5, so a ray at x = 0.6 passes it.
    EXPECT_FALSE(Physics::Raycast({0.6f, 20, 0}, {0, -1, 0}).has_value());
}

TEST_F(PhysicsTest, MeshCollidersAreHitFromTheFront) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, 1, 0});
    floor->AddComponent<MeshFilter>(FloorQuad());
    // The collider is given no mesh of its own; the quad comes from the MeshFilter added before
    // it.
    floor->AddComponent<MeshCollider>();

    const auto down = Physics::Raycast({2, 10, 2}, {0, -1, 0});
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(down->point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(down->collider->gameObject().name(), "Floor");
    EXPECT_FALSE(Physics::Raycast({2, -10, 2}, {0, 1, 0}).has_value())
        << "the back of a triangle lets rays through";
    // The quad ends at x = 5; a mesh collider is hit on its triangles, not on a plane that runs on
    // past them.
    EXPECT_FALSE(Physics::Raycast({7, 10, 2}, {0, -1, 0}).has_value());
    // The sphere's centre is 0.2 above the floor, well within its radius of 0.5.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1.2f, 0}, 0.5f)), std::vector<std::string>{"Floor"});
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersOnce) {
    GameObject* pair = Box("TwoShapes", {0, 0, 2});
    // This second shape spans z = 2.5 to 3.5, directly behind the box, which spans 1.5 to 2.5. The
    // first query, of radius 2, therefore reaches the box alone.
    pair->AddComponent<SphereCollider>(0.5f)->SetCenter({0, 0, 1});
    // Its near face is at 2.4 - 0.5 = 1.9, inside the radius of 2; that of the next box is at 2.1,
    // just outside.
    Box("Touching", {2.4f, 0, 0});
    Box("Apart", {2.6f, 0, 0});

    const auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"TwoShapes", "Touching"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0).empty());
    // Both shapes of the two-shape object are reported as themselves when both touch.
    const auto close = Physics::OverlapSphere({0, 0, 3.2f}, 1.5f);
    ASSERT_EQ(close.size(), 2u);
    // Both carry the same object name, so only the pointers can tell them apart.
    EXPECT_NE(close[0], close[1]);
}

TEST_F(PhysicsTest, MovedSceneryIsSeenAfterTheNextStepOrASync) {
    GameObject* wall = Box("Wall", {0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    // The wall's lower face is now at y = 4.5, clear of the ray.
    wall->transform().SetPosition({0, 5, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value()) << "queries see the last step";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());

    wall->transform().SetPosition({0, 0, 5});
    // A frame's physics step takes in moved transforms just as the explicit sync does.
    Run(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());

    // From here a query picks up moved transforms by itself, with neither a frame nor a sync.
    Physics::SetAutoSyncTransforms(true);
    wall->transform().SetPosition({0, 5, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST_F(PhysicsTest, ChangingAShapeRebuildsIt) {
    GameObject* wall = Box("Wall", {0, 0, 5});
    ASSERT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);
    // A new size counts at once, without a frame: 3 deep puts the face at 5 - 1.5 = 3.5.
    wall->GetComponent<BoxCollider>()->SetSize({1, 1, 3});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f);
    wall->transform().SetLocalScale({1, 1, 2});
    // A scale belongs to the transform and so waits for the next step. Size 3 times scale 2 is 6
    // deep, with the face at 5 - 3 = 2.
    Run(1);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 2.0f, 1e-3f);
}

}  // namespace

// The transform hierarchy: world and local values, re-parenting, siblings and Euler angles.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Checks how world values follow from local ones through a chain of parents, and what
// re-parenting, sibling moves and name lookups do to that chain. World values are kept between
// reads, so several tests read a value, change something above it and read again; without the
// first read a stale value would go unnoticed. Vectors are compared part by part within 1e-4,
// since rotations leave small float errors. The fixture holds the context in which the objects are
// made.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Context context;
};

TEST_F(TransformTest, ChildWorldValuesFollowTheParent) {
    Transform& parent = GameObject::Create("Camera_SET")->transform();
    Transform& child = GameObject::Create("Camera", &parent)->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    // Scale comes first, then rotation, then position: (0, 1, 1) doubles to (0, 2, 2), turns to
    // (2, 2, 0) and moves by 10 to (12, 2, 0).
    child.SetLocalPosition({0, 1, 1});
    // Turned 90 degrees about up, local forward points along world right.
    ExpectNear(child.position(), {12, 2, 0});
    // A direction keeps unit length; the parent's scale of 2 must not show in it.
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});

    // Setting a world position has to work back through the parent's scale and turn. Transforming
    // the resulting local position forward again proves it.
    child.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 0, 0});
    ExpectNear(parent.TransformPoint(child.localPosition()), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesUnlessAskedNotTo) {
    Transform& a = GameObject::Create("A")->transform();
    Transform& b = GameObject::Create("B")->transform();
    Transform& item = GameObject::Create("Item")->transform();
    a.SetPosition({5, 0, 0});
    b.SetPosition({0, 0, 5});
    b.SetEulerAngles({0, 180, 0});
    item.SetPosition({1, 1, 1});

    item.SetParent(&a);
    ExpectNear(item.position(), {1, 1, 1});
    // The world place is kept, so the local one becomes (1, 1, 1) minus the parent's (5, 0, 0).
    ExpectNear(item.localPosition(), {-4, 1, 1});
    // With false the local values stay and the world place jumps: (-4, 1, 1) turned by 180 degrees
    // is (4, 1, -1), and adding (0, 0, 5) gives (4, 1, 4).
    item.SetParent(&b, false);
    ExpectNear(item.localPosition(), {-4, 1, 1});
    ExpectNear(item.position(), {4, 1, 4});
    item.SetParent(nullptr);
    ExpectNear(item.position(), {4, 1, 4});

    // The first call makes b a child of item, so the second would close a loop. It must be refused
    // and leave item at the root.
    b.SetParent(&item);
    item.SetParent(&b);
    EXPECT_EQ(item.parent(), nullptr) << "a parent cannot become its own descendant's child";
}

// World scale is kept between reads like the other world values: each change above a transform,
// after it was read, must still reach it.
TEST_F(TransformTest, KeptWorldScaleFollowsEveryChangeAbove) {
    Transform& top = GameObject::Create("Top")->transform();
    Transform& middle = GameObject::Create("Middle", &top)->transform();
    Transform& leaf = GameObject::Create("Leaf", &middle)->transform();
    Transform& other = GameObject::Create("Other")->transform();
    leaf.SetLocalScale({1, 2, 1});
    ExpectNear(leaf.lossyScale(), {1, 2, 1});
    top.SetLocalScale({2, 2, 2});
    ExpectNear(leaf.lossyScale(), {2, 4, 2});
    middle.SetLocalScale({1, 1, 3});
    // The scales multiply down the chain part by part: z is 2 * 3 * 1 = 6.
    ExpectNear(leaf.lossyScale(), {2, 4, 6});
    other.SetLocalScale({0.5f, 0.5f, 0.5f});
    // Local scales are kept, so only the factor from above changes, from 2 to 0.5: z becomes 0.5 *
    // 3 * 1 = 1.5.
    middle.SetParent(&other, false);
    ExpectNear(leaf.lossyScale(), {0.5f, 1, 1.5f});
    middle.SetParent(nullptr, false);
    ExpectNear(leaf.lossyScale(), {1, 2, 3});
}

// A reader that keeps the change count with what it read skips reading again while the count
// stands, so every change that reaches a transform's world values must move it.
TEST_F(TransformTest, WorldChangeCountMovesWithEveryChangeThatReachesTheWorldValues) {
    Transform& top = GameObject::Create("Top")->transform();
    Transform& middle = GameObject::Create("Middle", &top)->transform();
    Transform& leaf = GameObject::Create("Leaf", &middle)->transform();
    Transform& other = GameObject::Create("Other")->transform();
    Transform& sibling = GameObject::Create("Sibling", &middle)->transform();
    // The cases run in order on one tree, so each starts from what the earlier ones left behind.
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"own position",
         [&] {
             leaf.SetPosition({1, 2, 3});
         }},
        {"own local rotation", [&] { leaf.SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"parent's scale",
         [&] {
             middle.SetLocalScale({2, 2, 2});
         }},
        {"grandparent's rotation",
         [&] {
             top.SetEulerAngles({0, 45, 0});
         }},
        {"new parent", [&] { middle.SetParent(&other); }},
        {"two changes above without a read between",
         [&] {
             other.SetPosition({0, 0, 4});
             top.SetPosition({4, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read as the physics reads a body's pose.
        (void)leaf.lossyScale();
        (void)leaf.position();
        (void)leaf.rotation();
        // Taken after the reads, so it stands for exactly the values the reader now holds.
        const uint64_t read = leaf.worldChanges();
        sibling.SetPosition({9, 9, 9});
        (void)leaf.rotation();
        EXPECT_EQ(leaf.worldChanges(), read) << "a sibling's move or a second read moved it";
        c.change();
        // Asked without reading a world value first, because a reader decides by the count alone
        // whether to read. Only a difference is required, not a step of one.
        EXPECT_NE(leaf.worldChanges(), read);
    }
}

TEST_F(TransformTest, SiblingOrderMovesAndFinds) {
    Transform& canvas = GameObject::Create("Canvas")->transform();
    Transform& first = GameObject::Create("First", &canvas)->transform();
    Transform& second = GameObject::Create("Second", &canvas)->transform();
    Transform& third = GameObject::Create("Third", &canvas)->transform();
    // The order is now second, third, first; moving the third to the front below makes it third,
    // second, first.
    first.SetAsLastSibling();
    EXPECT_EQ(canvas.GetChild(0), &second);
    EXPECT_EQ(canvas.GetChild(2), &first);
    third.SetAsFirstSibling();
    EXPECT_EQ(third.GetSiblingIndex(), 0);
    EXPECT_EQ(first.GetSiblingIndex(), 2);
    Transform& deep = GameObject::Create("Deep", &second)->transform();
    EXPECT_NE(canvas.Find("Second/Deep"), nullptr);
    EXPECT_EQ(canvas.Find("First/Deep"), nullptr);
    EXPECT_EQ(canvas.Find("Deep"), nullptr) << "a path names children, not any descendant";
    EXPECT_EQ(canvas.FindDescendant("Deep"), &deep);
    EXPECT_EQ(canvas.FindDescendant("Canvas"), nullptr) << "the transform itself is left out";
    // An index past the last child gives null.
    EXPECT_EQ(canvas.GetChild(7), nullptr);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    Transform& t = GameObject::Create("T")->transform();
    // Negative angles come back as their equals one turn higher: -10 reads as 350 and -90 as 270.
    // Code that compares small turns has to wrap them itself.
    t.SetEulerAngles({-10, -90, 0});
    ExpectNear(t.eulerAngles(), {350, 270, 0});
    t.SetLocalEulerAngles({30, 45, 0});
    ExpectNear(t.localEulerAngles(), {30, 45, 0});
}

}  // namespace

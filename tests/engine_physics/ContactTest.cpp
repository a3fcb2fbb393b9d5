// Trigger and collision callbacks: once per pair, to every behaviour of both sides, after the step.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

using namespace engine;
using physicstest::ContactRecorder;
using physicstest::PhysicsTest;

namespace {

using Journal = std::vector<std::string>;

// Moves its object along x by a fixed distance every Update, like a thrown item.
class Mover : public Behaviour {
public:
    explicit Mover(float step) : step(step) {}

protected:
    // The step is per frame, not per second, so a longer frame time does not make the item faster.
    // World space keeps the path along x even if the object is turned.
    void Update() override { transform().Translate({step, 0, 0}, Space::World); }

private:
    float step;
};

// Destroys the object it touched, as the thrown item does on reaching the player.
class DestroyOnTrigger : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        Destroy(&other.gameObject());
    }
    int calls = 0;
};

// The recorders on the item and on the player write to the one journal inherited from PhysicsTest,
// so comparing it checks the order of callbacks across both objects as well as their number.
class ContactTest : public PhysicsTest {
protected:
    // A kinematic item that flies along x through a trigger box at x = 0.
    GameObject* Item(float startX, float step) {
        GameObject* item = Sphere("Throw_Item", {startX, 0, 0}, 0.2f);
        // Kinematic, so that gravity leaves it alone and Mover alone sets its path. The Rigidbody
        // is also what lets the pair report at all, since the player has none.
        item->AddComponent<Rigidbody>()->SetIsKinematic(true);
        item->AddComponent<Mover>(step);
        item->AddComponent<ContactRecorder>(journal, "item");
        return item;
    }
    GameObject* PlayerTrigger() {
        GameObject* player = Box("Player", {0, 0, 0}, {1, 1, 1});
        player->GetComponent<BoxCollider>()->SetIsTrigger(true);
        // Two recorders on one object show that each behaviour gets the callback, not just the
        // first one found.
        player->AddComponent<ContactRecorder>(journal, "player.a");
        player->AddComponent<ContactRecorder>(journal, "player.b");
        return player;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
};

TEST_F(ContactTest, ATriggerIsEnteredOnceAndLeftOnceByEveryBehaviourOfBothSides) {
    PlayerTrigger();
    Item(-3, 0.1f);
    Run(60);  // six metres: in at about x = -0.7, out at about x = 0.7

    // Comparing the whole journal also rules out repeats during the frames spent inside, and fixes
    // the order: the player's behaviours as they were added, then the item's.
    EXPECT_EQ(journal, (Journal{"player.a:TriggerEnter:Throw_Item", "player.b:TriggerEnter:Throw_Item",
                                "item:TriggerEnter:Player", "player.a:TriggerExit:Throw_Item",
                                "player.b:TriggerExit:Throw_Item", "item:TriggerExit:Player"}));
}

TEST_F(ContactTest, SeveralSubstepsInOneFrameStillReportOnce) {
    PlayerTrigger();
    Item(-1.0f, 0.02f);
    // 0.1 s frames: six substeps each, the item sitting inside the trigger for all of them.
    Run(1, 0.1f);
    // After two frames the item is at x = -0.96 and its front at -0.76, still short of the box
    // face at -0.5.
    Run(1, 0.1f);
    EXPECT_EQ(Count("player.a:TriggerEnter:Throw_Item"), 0);
    // Thirty more frames bring it to x = -0.36. It passes -0.7 about halfway, so it overlaps for
    // some sixteen frames of several substeps each, and still only one entry may appear.
    for (int i = 0; i < 30; ++i) {
        Run(1, 0.1f);
    }
    EXPECT_EQ(Count("player.a:TriggerEnter:Throw_Item"), 1);
    EXPECT_EQ(Count("item:TriggerEnter:Player"), 1);
}

TEST_F(ContactTest, TriggerPairsNeedARigidbodyOnOneSide) {
    PlayerTrigger();
    // The lamp lies wholly inside the trigger box, so only the lack of a Rigidbody on both sides
    // can keep the journal empty.
    GameObject* scenery = Sphere("Lamp", {0, 0, 0}, 0.3f);
    scenery->AddComponent<ContactRecorder>(journal, "lamp");
    Run(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactTest, AHandlerMayDestroyWhatItTouched) {
    GameObject* player = PlayerTrigger();
    auto* catcher = player->AddComponent<DestroyOnTrigger>();
    // A Ref tests false once its object is destroyed, whereas a raw pointer could not be asked.
    const Ref<GameObject> item(Item(-1.5f, 0.1f));
    // Thirty frames would carry a surviving item to x = 1.5, out on the far side, so the missing
    // exit below is due to its destruction and not to a flight cut short.
    Run(30);
    EXPECT_EQ(catcher->calls, 1);
    EXPECT_FALSE(item) << "destroyed at the end of the frame it touched in";
    EXPECT_EQ(Count("player.a:TriggerExit:Throw_Item"), 0) << "a destroyed collider leaves without an exit";
    // The player's own trigger box still lies on this ray, so triggers are ignored to leave the
    // item's solid sphere as the only thing that could be hit.
    EXPECT_FALSE(
        Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(ContactTest, ABallLandingReportsOneCollisionWithContactsAndImpactSpeed) {
    GameObject* ground = Ground();
    ground->AddComponent<ContactRecorder>(journal, "ground");
    GameObject* ball = Sphere("Ball", {0, 2, 0}, 0.25f);
    ball->AddComponent<Rigidbody>();
    auto* recorder = ball->AddComponent<ContactRecorder>(journal, "ball");
    // The fall takes about 0.6 s of these two seconds; the rest lets the ball settle and would
    // show a second entry if resting contact were reported again.
    Run(120);

    EXPECT_EQ(journal, (Journal{"ground:CollisionEnter:Ball", "ball:CollisionEnter:Ground"}));
    ASSERT_EQ(recorder->collisions.size(), 1u);
    const Collision& hit = recorder->collisions[0];
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
    EXPECT_LE(hit.contacts[0].separation, 0.01f);
    // Free fall through 1.75 m: about 5.9 m/s; the ground sees the ball coming down, the ball the
    // ground coming up.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.86f, 0.3f);
    // The ball's recorder is told about the ground, which has a collider but no Rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f) << "resting on the ground";
}

TEST_F(ContactTest, CallbacksComeAfterTheStepNotDuringIt) {
    // A handler that changes the world (removing a collider) must not disturb Bullet mid-step.
    class Remover : public Behaviour {
    public:
        void OnCollisionEnter(const Collision& collision) override {
            for (Collider* collider : collision.collider->gameObject().GetComponents<Collider>()) {
                collider->SetEnabled(false);
            }
            // The ball's own object changes too, so both sides of the pair are altered from within
            // the callback.
            gameObject().AddComponent<SphereCollider>(0.1f);
            ++calls;
        }
        int calls = 0;
    };
    Ground();
    GameObject* ball = Sphere("Ball", {0, 1, 0}, 0.25f);
    ball->AddComponent<Rigidbody>();
    auto* remover = ball->AddComponent<Remover>();
    // The ball drops 0.75 m in about 0.4 s. Even if the impact took all its speed, the remaining
    // 0.6 s would let it fall some 1.8 m further, well past the limit below.
    Run(60);
    EXPECT_EQ(remover->calls, 1);
    EXPECT_LT(ball->transform().position().y, -0.5f) << "the ground was switched off, so the ball falls on";
}

TEST_F(ContactTest, IgnoredLayersNeitherCollideNorTrigger) {
    Physics::IgnoreLayerCollision(0, 12);
    // Asked with the layers the other way round, as the setting belongs to the pair and not to an
    // order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 0));
    Ground();
    GameObject* ball = Sphere("Ragdoll_Die", {0, 1, 0}, 0.25f);
    // The ground keeps the fixture's default layer 0, which makes these two the ignored pair.
    ball->SetLayer(12);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<ContactRecorder>(journal, "ball");
    Run(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(ContactTest, DestroyedAndDisabledCollidersLeaveNoHits) {
    GameObject* near = Box("Near", {0, 0, 5});
    GameObject* far = Box("Far", {0, 0, 10});
    GameObject* body = Sphere("Body", {0, 0, 15});
    // Without gravity the body stays on the ray at z = 15 through all the frames below.
    body->AddComponent<Rigidbody>()->SetUseGravity(false);
    Run(1);
    ASSERT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 3u);

    Destroy(near);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 3u) << "still there until the frame ends";
    Run(1);
    far->SetActive(false);
    // Only the Rigidbody goes; the sphere collider and its object stay.
    Destroy(body->GetComponent<Rigidbody>());
    // Destruction waits for the end of a frame, so the body is really gone only after this one.
    Run(1);
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Body") << "a collider outlives its removed Rigidbody";
    EXPECT_EQ(hits[0].rigidbody(), nullptr);

    Destroy(body);
    Run(1);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).empty());
    // This sphere reaches from z = 0 to z = 20 and so covers all three places, including that of
    // the inactive box.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 10).empty());
    far->SetActive(true);
    // No frame runs after SetActive(true): the collider is back in the queries at once.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
}

}  // namespace

// Rigid bodies: gravity, force modes, explosion falloff, kinematic following, fast bodies, stepping.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using physicstest::kFrame;
using physicstest::PhysicsTest;

namespace {

// Each test places bodies, sets their motion or pushes them, runs whole frames, and compares
// velocity or pose with values worked out from gravity, mass and the fixed step. Most use the
// fixture's context through Run. Tests that need a clean scene open a local Context; objects
// created after that belong to it, so its own RunFrame must drive them.
constexpr float kStep = TimeState::kPhysicsStep;

class RigidbodyTest : public PhysicsTest {
protected:
    // The sphere's radius is 0.25 m, which other tests rely on when they choose a contact point or
    // judge whether two bodies touch.
    Rigidbody* Body(const std::string& name, Vector3 position, float mass = 1, bool gravity = true) {
        GameObject* object = Sphere(name, position, 0.25f);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(gravity);
        return body;
    }
};

TEST_F(RigidbodyTest, ABodyFallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody* body = Body("Ball", {0, 100, 0});
    Rigidbody* floating = Body("Balloon", {5, 100, 0}, 1, false);
    Run(60);
    // One second in 60 semi-implicit steps: v = g t exactly, the drop a little over g t^2 / 2.
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position, so the drop is g x step^2 x (1 + 2 + ... + 60) = 9.81 x
    // 1830 / 3600, about 4.987 m, against 4.905 m for continuous motion.
    EXPECT_NEAR(body->transform().position().y, 100 - 0.5f * 9.81f * (1 + kStep), 1e-2f);
    EXPECT_NEAR(floating->transform().position().y, 100.0f, 1e-5f);
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirOwnRule) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, for a push of 6 on a 2 kg body
    };
    // Force and Acceleration act over a step, so they scale with its length; Force and Impulse
    // divide by the mass. The four speeds are 0.05, 0.1, 3 and 6 m/s.
    const Case cases[] = {
        {ForceMode::Force, 6 * kStep / 2},
        {ForceMode::Acceleration, 6 * kStep},
        {ForceMode::Impulse, 6.0f / 2},
        {ForceMode::VelocityChange, 6.0f},
    };
    for (const Case& c : cases) {
        // Every case puts its body at the same default position, so sharing one scene would make
        // the bodies overlap and push each other.
        Context fresh;
        GameObject* object = GameObject::Create("Body");
        object->AddComponent<SphereCollider>(0.25f);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(2);
        body->SetUseGravity(false);
        // With drag, the speed would decay and the second check below could not expect the same
        // value.
        body->SetDrag(0);
        body->AddForce({6, 0, 0}, c.mode);
        fresh.RunFrame(kFrame);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // A continuous force lasts one step only; the velocity then stays.
        fresh.RunFrame(kFrame);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidbodyTest, AForceOffTheCentreAlsoTurnsTheBody) {
    Rigidbody* centred = Body("Centred", {0, 0, 0}, 1, false);
    Rigidbody* offset = Body("Offset", {5, 0, 0}, 1, false);
    centred->AddForceAtPosition({0, 0, 1}, {0, 0, 0}, ForceMode::Impulse);
    // Pushed forward at its right side: turns about the up axis, the right side going forward.
    offset->AddForceAtPosition({0, 0, 1}, {5.25f, 0, 0}, ForceMode::Impulse);
    Run(1);
    EXPECT_NEAR(centred->angularVelocity().magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(offset->velocity().z, 1.0f, 1e-4f);
    // The lever (0.25, 0, 0) crossed with the impulse (0, 0, 1) gives (0, -0.25, 0), so the spin
    // is negative about Y and zero about X.
    EXPECT_LT(offset->angularVelocity().y, -1.0f);
    EXPECT_NEAR(offset->angularVelocity().x, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ExplosionsFallOffWithDistanceAndLiftWithTheModifier) {
    const Vector3 blast{0, 0, 0};
    Rigidbody* near = Body("Near", {1, 0, 0}, 1, false);
    Rigidbody* far = Body("Far", {0, 0, -2.5f}, 1, false);
    // Even the near surface of this sphere, at 3.25 m, lies outside the blast radius of 3.
    Rigidbody* beyond = Body("Beyond", {0, 0, 3.5f}, 1, false);
    Rigidbody* lifted = Body("Lifted", {-1, 0, 0}, 1, false);
    Rigidbody* kinematic = Body("Kinematic", {0, 1, 0}, 1, false);
    // It stands 1 m from the blast, well within range, so only being kinematic keeps it in place.
    kinematic->SetIsKinematic(true);

    for (Rigidbody* body : {near, far, beyond, kinematic}) {
        body->AddExplosionForce(20, blast, 3, 0, ForceMode::Impulse);
    }
    lifted->AddExplosionForce(20, blast, 3, 0.5f, ForceMode::Impulse);
    Run(1);

    // Linear falloff: 20 x (1 - d / 3).
    EXPECT_NEAR(near->velocity().magnitude(), 20 * (1 - 1 / 3.0f), 1e-3f);
    // The distance d runs to the body's centre, not its surface: Near at 1 m gets 13.33 m/s and
    // Far at 2.5 m gets 3.33 m/s.
    EXPECT_NEAR(far->velocity().magnitude(), 20 * (1 - 2.5f / 3.0f), 1e-3f);
    EXPECT_GT(near->velocity().x, 0) << "pushed away from the blast";
    EXPECT_LT(far->velocity().z, 0);
    EXPECT_EQ(beyond->velocity().magnitude(), 0.0f);
    EXPECT_EQ(kinematic->transform().position().y, 1.0f);
    // Same distance as Near, but the apparent centre is 0.5 below: thrown up and out.
    EXPECT_NEAR(lifted->velocity().magnitude(), near->velocity().magnitude(), 1e-3f);
    // From the lowered centre (0, -0.5, 0) the body lies along (-1, 0.5, 0), whose upward share is
    // 0.5 / 1.118 = 0.447. Strength still depends on the true distance of 1 m.
    EXPECT_GT(lifted->velocity().y, 0.4f * lifted->velocity().magnitude());
    EXPECT_LT(lifted->velocity().x, 0);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    GameObject* pusher = Box("Pusher", {-2, 0, 0});
    auto* kinematic = pusher->AddComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    Rigidbody* crate = Body("Crate", {0, 0, 0}, 1, false);
    // Sixty moves of 0.05 m take the box from -2 to 1. Its front face starts at -1.5 and reaches
    // the crate's surface at -0.25 after 25 frames.
    for (int i = 0; i < 60; ++i) {
        pusher->transform().Translate({0.05f, 0, 0}, Space::World);
        context.RunFrame(kFrame);
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f) << "physics never moves a kinematic body";
    // The pusher's front face ends at 1.5, so a crate centre beyond it shows that the box did not
    // pass through.
    EXPECT_GT(crate->transform().position().x, 1.5f) << "pushed ahead of the pusher";
    // Its velocity is the one its motion implies (0.05 m a step), and forces do not change it.
    EXPECT_NEAR(kinematic->velocity().x, 3.0f, 1e-3f);
    kinematic->AddForce({100, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(kinematic->velocity().x, 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FastBodiesDoNotTunnelThroughThinWalls) {
    Box("Wall", {0, 0, 10}, {4, 4, 0.1f});
    Rigidbody* bullet = Body("Shell", {0, 0, 0}, 0.1f, false);
    bullet->SetVelocity({0, 0, 300});  // 5 m per step: 50 wall thicknesses
    Run(30);
    // Unstopped, 30 steps would carry it 150 m; staying below the wall's middle plane means it
    // never got through.
    EXPECT_LT(bullet->transform().position().z, 10.0f);

    Context fresh;
    Box("Wall", {0, 0, 10}, {4, 4, 0.1f});
    Rigidbody* discrete = Body("Shell", {0, 0, 0}, 0.1f, false);
    // The first shot sets no mode and so relies on the default being a swept one. This control
    // repeats it with the sweep off, for the same 30 frames.
    discrete->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
    discrete->SetVelocity({0, 0, 300});
    fresh.RunFrame(kFrame);
    for (int i = 0; i < 29; ++i) {
        fresh.RunFrame(kFrame);
    }
    EXPECT_GT(discrete->transform().position().z, 10.0f) << "without the sweep the same shot passes";
}

TEST_F(RigidbodyTest, PlacingADynamicBodyTeleportsIt) {
    Rigidbody* body = Body("Ball", {0, 10, 0});
    Run(10);
    // Read before the move, because a teleport must keep the velocity the body already had.
    const float speed = body->velocity().y;
    body->transform().SetPosition({5, 50, 5});
    Run(1);
    EXPECT_NEAR(body->transform().position().x, 5.0f, 1e-4f);
    // One more step runs from the new place: after ten steps the speed is -1.635, gravity makes it
    // -1.7985, and the body ends about 0.03 m below 50.
    EXPECT_NEAR(body->transform().position().y, 50.0f + (speed - 9.81f * kStep) * kStep, 1e-3f);
}

TEST_F(RigidbodyTest, StepsAreFixedSlicesOfScaledTime) {
    struct Case {
        float frameTime;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // Expected steps are frame time x scale x frames / kStep: six frames of 1/120 s make 0.05 s,
    // which is three steps of 1/60 s.
    const Case cases[] = {
        {1.0f / 60, 1, 6, 6},    {1.0f / 30, 1, 3, 6},
        {1.0f / 120, 1, 6, 3},                          // half a step a frame: the remainder carries over
        {1.0f / 60, 0.5f, 6, 3}, {1.0f / 60, 0, 6, 0},  // paused
        {0.1f, 1, 1, 6},                                // the longest frame Time allows
    };
    for (const Case& c : cases) {
        Context fresh;
        Time::SetTimeScale(c.timeScale);
        Rigidbody* body = Body("Ball", {0, 100, 0});
        for (int i = 0; i < c.frames; ++i) {
            fresh.RunFrame(c.frameTime);
        }
        // Each step adds g * step to the speed, so the speed counts the steps.
        EXPECT_NEAR(body->velocity().y, -9.81f * kStep * c.expectedSteps, 1e-4f)
            << c.frameTime << " s x" << c.frames << " at scale " << c.timeScale;
    }
}

TEST_F(RigidbodyTest, TheSameSceneRunsTheSameWayTwice) {
    // The Context lives only inside the call, so no state from the first run can reach the second.
    const auto run = [] {
        Context fresh;
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>(Vector3{20, 1, 20});
        std::vector<Rigidbody*> bodies;
        // The varying offsets and tilts make an uneven pile, so the result depends on many
        // contacts and on the order they are solved in.
        for (int i = 0; i < 12; ++i) {
            GameObject* crate = GameObject::Create("Crate");
            crate->transform().SetPosition({0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 2)});
            crate->transform().SetEulerAngles({7.0f * i, 11.0f * i, 0});
            crate->AddComponent<BoxCollider>();
            bodies.push_back(crate->AddComponent<Rigidbody>());
        }
        // Crate 3 starts about 3.9 m from the blast, inside its radius of 10, and is thrown into
        // its neighbours.
        bodies[3]->AddExplosionForce(30, {0, 0, 0}, 10, 1, ForceMode::Impulse);
        for (int i = 0; i < 180; ++i) {
            fresh.RunFrame(kFrame);
        }
        std::vector<float> state;
        for (Rigidbody* body : bodies) {
            const Vector3 p = body->transform().position();
            const Quaternion q = body->transform().rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    // The comparison has no tolerance: all 84 floats, seven for each of 12 crates, must be equal.
    EXPECT_EQ(run(), run());
}

}  // namespace

// Particle bursts: counts, lifetimes in game time, motion, the cap, replay from a seed, drawing.
#include "engine/render/ParticleSystem.h"

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

// Checks a particle component by driving it two ways: whole engine frames at the fixture's fixed
// 1/60 s step, or direct Emit and Simulate calls that need no frame. Tests on the second path
// switch playOnAwake off or keep the run free of frames, so no automatic burst mixes with the
// emitted particles. Results are read from the component's live particle list and, for drawing,
// from the billboard batches and counters the renderer kept for its last frame. The fixture's
// helper builds the usual burst; tests that need another placement or a context of their own build
// it themselves.
class ParticleFixture : public RenderFixture {
protected:
    // The object is created active, so the burst comes with the first frame run afterwards and a
    // test can still change fields before that. Zero lifetimeVariation makes the whole burst die
    // on the same frame, which lets tests count frames exactly.
    ParticleSystem* MakeBurst(int count, float lifetime) {
        GameObject* object = GameObject::Create("Sparks");
        object->transform().SetPosition({0, 1, 5});
        auto* system = object->AddComponent<ParticleSystem>();
        system->burstCount = count;
        system->lifetime = lifetime;
        system->lifetimeVariation = 0;
        return system;
    }
};

TEST_F(ParticleFixture, PlayOnAwakeBurstsAtTheFirstFrameAfterEnableFromWhereTheEffectWasPut) {
    GameObject* object = GameObject::Create("Blood");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->burstCount = 12;
    // Without speed and gravity the particles stay where they spawned, so the position can be
    // compared exactly after the frame has moved them.
    system->startSpeed = 0;
    system->gravityModifier = 0;
    Frames(1);
    EXPECT_EQ(system->particleCount(), 0);
    // A pooled effect is switched on and then moved to the hit in the same frame.
    object->SetActive(true);
    object->transform().SetPosition({3, 1, 2});
    // Enabling alone spawns nothing. The burst waits for the frame, and so picks up the position
    // set after SetActive rather than the old one.
    EXPECT_EQ(system->particleCount(), 0);
    Frames(1);
    ASSERT_EQ(system->particleCount(), 12);
    EXPECT_EQ(system->particles()[0].position, (Vector3{3, 1, 2}));
    // Play bursts at once, without waiting for a frame, and adds to the living particles: 12 + 12
    // = 24.
    system->Play();
    EXPECT_EQ(system->particleCount(), 24);
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
    Frames(1);
    EXPECT_EQ(system->particleCount(), 0) << "one burst per enable";

    // Switching the object off and on would arm a new burst; with playOnAwake false it must not.
    system->playOnAwake = false;
    object->SetActive(false);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleFixture, ParticlesDieAfterTheirLifetimeOfScaledGameTime) {
    ParticleSystem* system = MakeBurst(10, 0.5f);  // 30 frames
    // The frame that spawns the burst already ages it: after 29 frames the age is 29/60 s, and the
    // 30th brings it to 0.5 s.
    Frames(29);
    EXPECT_EQ(system->particleCount(), 10);
    Frames(1);
    EXPECT_EQ(system->particleCount(), 0);

    system->Play();
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(system->particleCount(), 10) << "a paused game freezes its bursts";
    Time::SetTimeScale(1);
    // The 100 frames at scale 0 used up none of the life, so it takes the full 30 frames to end.
    Frames(30);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleFixture, BurstsStopAtTheCap) {
    ParticleSystem* system = MakeBurst(0, 1);
    system->playOnAwake = false;
    system->maxParticles = 25;
    system->Emit(20);
    // Only 5 of these 20 fit under the cap of 25; the rest are dropped and the living ones stay.
    system->Emit(20);
    EXPECT_EQ(system->particleCount(), 25);
    // A negative count neither adds nor removes particles.
    system->Emit(-3);
    EXPECT_EQ(system->particleCount(), 25);
}

TEST_F(ParticleFixture, ParticlesLeaveWithinTheConeAtTheirSpeedAndGravityPullsThemDown) {
    GameObject* object = GameObject::Create("Cone");
    // The cone opens along the object's forward axis, so turning forward to up makes up the axis
    // to measure from.
    object->transform().SetRotation(Quaternion::LookRotation(Vector3::up()));
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    // The angle is measured from the axis to the edge, so the whole cone is 40 degrees wide.
    system->spreadAngle = 20;
    system->startSpeed = 4;
    // The variation is a fraction of the start speed: 4 * (1 - 0.25) = 3 up to 4 * (1 + 0.25) = 5.
    system->speedVariation = 0.25f;
    system->gravityModifier = 0;
    system->lifetime = 10;
    system->Emit(200);
    for (const Particle& p : system->particles()) {
        EXPECT_LE(Vector3::Angle(Vector3::up(), p.velocity), 20.01f);
        EXPECT_GE(p.velocity.magnitude(), 3.0f - 1e-4f);
        EXPECT_LE(p.velocity.magnitude(), 5.0f + 1e-4f);
    }

    system->Clear();
    system->spreadAngle = 0;
    system->speedVariation = 0;
    system->gravityModifier = 1;
    system->Emit(1);
    // Velocity is updated before position: 4 - 9.81 * 0.5 = -0.905, then -0.905 * 0.5 = -0.4525.
    // Moving first would give +2.
    system->Simulate(0.5f);
    const Particle& p = system->particles()[0];
    EXPECT_NEAR(p.velocity.y, 4 - 9.81f * 0.5f, 1e-3);
    EXPECT_NEAR(p.position.y, p.velocity.y * 0.5f, 1e-3);  // one step moves at the new velocity
}

TEST_F(ParticleFixture, DragSlowsByTheSameAmountWhateverTheFrameRate) {
    auto speedAfterOneSecond = [](int steps) {
        Context context;
        GameObject* object = GameObject::Create("Puff");
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->spreadAngle = 0;
        system->speedVariation = 0;
        system->gravityModifier = 0;
        system->drag = 0.25f;
        system->lifetime = 5;
        system->Emit(1);
        for (int i = 0; i < steps; ++i) {
            // The steps add up to one second whatever their number, so 30 and 120 steps must end
            // at the same speed. Drag taken as a fixed factor per step would slow the finer run
            // more.
            system->Simulate(1.0f / static_cast<float>(steps));
        }
        return system->particles()[0].velocity.magnitude();
    };
    EXPECT_NEAR(speedAfterOneSecond(30), 1.0f, 1e-3);
    EXPECT_NEAR(speedAfterOneSecond(120), 1.0f, 1e-3);
}

TEST_F(ParticleFixture, TheSameSeedReplaysTheSameBurst) {
    auto burst = [](uint64_t seed) {
        Context context;
        // Seeded before the component exists, so its random draws start from a known state.
        Random::InitState(seed);
        GameObject* object = GameObject::Create("Sparks");
        auto* system = object->AddComponent<ParticleSystem>();
        system->spreadAngle = 180;
        for (int i = 0; i < 10; ++i) {
            context.RunFrame(1.0f / 60);
        }
        // Copied out because the context, and the component with it, ends when the lambda returns.
        std::vector<Particle> result = system->particles();
        return result;
    };
    const auto a = burst(7);
    const auto b = burst(7);
    const auto c = burst(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly: a replay has to repeat the same arithmetic, not just come close.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    }
    EXPECT_NE(a[0].position, c[0].position);
}

TEST_F(ParticleFixture, LiveParticlesAreDrawnAsCameraFacingQuadsInTheCamerasLayers) {
    MakeCamera("Cam", 0, 1 << 0);
    ParticleSystem* system = MakeBurst(8, 1);
    system->additive = true;
    // Equal start and end sizes keep the quads at 0.5 whatever their age, so corners sit 0.25 from
    // the centre.
    system->startSize = system->endSize = 0.5f;
    system->gravityModifier = 0;
    Frames(1);
    ASSERT_EQ(renderer.lastFrame().passes[0].billboards.size(), 1u);
    const BillboardBatch& batch = renderer.lastFrame().passes[0].billboards[0];
    EXPECT_TRUE(batch.additive);
    EXPECT_TRUE(batch.round);
    // Each quad is two triangles with no shared vertices: 8 * 6 = 48.
    ASSERT_EQ(batch.vertices.size(), 8u * 6);
    // The camera looks along +Z, so every corner lies in the particle's plane square to Z.
    for (size_t q = 0; q < 8; ++q) {
        // Quads follow the order of the particle list, so quad q starts at vertex q * 6.
        const Vector3 centre = system->particles()[q].position;
        for (size_t k = 0; k < 6; ++k) {
            const Vector3 offset = batch.vertices[q * 6 + k].position - centre;
            EXPECT_NEAR(offset.z, 0, 1e-4);
            EXPECT_NEAR(std::abs(offset.x), 0.25f, 1e-4);
            EXPECT_NEAR(std::abs(offset.y), 0.25f, 1e-4);
        }
    }
    EXPECT_EQ(renderer.stats().particles, 8);

    // The camera's mask holds layer 0 only; the particles are still alive but no longer drawn.
    system->gameObject().SetLayer(4);
    Frames(1);
    EXPECT_EQ(renderer.stats().particles, 0);
}

TEST_F(ParticleFixture, ColourAndSizeFollowTheParticlesLife) {
    MakeCamera("Cam");
    ParticleSystem* system = MakeBurst(1, 1);
    system->gravityModifier = 0;
    system->startSpeed = 0;
    system->startColor = {1, 0, 0, 1};
    system->endColor = {0, 0, 1, 0};
    system->startSize = 1;
    system->endSize = 0;
    Frames(30);  // half its life, seen at the frame's end
    const BillboardBatch& batch = renderer.lastFrame().passes[0].billboards[0];
    const float life = system->particles()[0].life();
    EXPECT_NEAR(life, 0.5f, 0.02f);
    // Red and alpha both fall from 1 to 0, so each equals 1 - life; the size does too, and a
    // corner lies half of it from the centre, about 0.25 at mid-life.
    EXPECT_NEAR(batch.vertices[0].color.r, 1 - life, 1e-4);
    EXPECT_NEAR(batch.vertices[0].color.a, 1 - life, 1e-4);
    EXPECT_NEAR(std::abs(batch.vertices[0].position.x - system->particles()[0].position.x), (1 - life) * 0.5f,
                1e-4);
}

}  // namespace
}  // namespace engine::testing

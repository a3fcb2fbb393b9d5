// The self-destruct timer on game time and the particle relay's entries.
#include "ProjectileFixture.h"

#include "effect/Auto_Destroy_Script.h"
#include "effect/Particle_Event.h"
#include "engine/render/ParticleSystem.h"

namespace {

class EffectRelayTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    std::unique_ptr<engine::Context> context = std::make_unique<engine::Context>();

    void SetUp() override { context->time.fixedFrameTime = kStep; }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
        }
    }

    static engine::ParticleSystem* Burst(engine::Transform* parent, const char* name) {
        auto* burst = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
        burst->playOnAwake = false;
        burst->burstCount = 5;
        return burst;
    }
};

TEST_F(EffectRelayTest, AutoDestroyRemovesItsObjectAfterItsGameTimeAndHoldsWhilePaused) {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    engine::GameObject* child = engine::GameObject::Create("Child", &effect->transform());
    effect->AddComponent<Auto_Destroy_Script>()->Auto_Destroy_Time = 1;
    engine::Ref<engine::GameObject> root = effect;
    engine::Ref<engine::GameObject> part = child;
    Frames(25);  // 0.5 s
    engine::Time::SetTimeScale(0);
    Frames(200);
    ASSERT_TRUE(root);
    engine::Time::SetTimeScale(1);
    // It started in the first frame, at 0.02 s of game time, so it is due at 1.02 s.
    Frames(23);  // 0.96 s
    ASSERT_TRUE(root);
    Frames(5);  // 1.06 s
    EXPECT_FALSE(root);
    EXPECT_FALSE(part);
}

TEST_F(EffectRelayTest, AutoDestroyCountsFromItsFirstStartNotFromWhenItWasMade) {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->AddComponent<Auto_Destroy_Script>()->Auto_Destroy_Time = 0.5f;
    effect->SetActive(false);
    engine::Ref<engine::GameObject> root = effect;
    Frames(50);
    ASSERT_TRUE(root);
    effect->SetActive(true);
    Frames(24);
    ASSERT_TRUE(root);
    Frames(3);
    EXPECT_FALSE(root);
}

TEST_F(EffectRelayTest, ParticlePlayStartsTheNamedEntryWithItsChildrenOnly) {
    // Built inactive, so that no burst is queued before the test turns off playing on enable.
    engine::GameObject* holder = engine::GameObject::Create("Boss_Hand");
    holder->SetActive(false);
    auto* relay = holder->AddComponent<Particle_Event>();
    engine::ParticleSystem* dust = Burst(&holder->transform(), "Dust");
    engine::ParticleSystem* fire = Burst(&holder->transform(), "Fire");
    engine::ParticleSystem* sparks = Burst(&fire->transform(), "Sparks");
    relay->Parent_Particle_OJ = {dust, fire};
    holder->SetActive(true);
    Frames(1);
    ASSERT_EQ(fire->particleCount(), 0);

    relay->Particle_Play(1);
    EXPECT_EQ(dust->particleCount(), 0);
    EXPECT_EQ(fire->particleCount(), 5);
    EXPECT_EQ(sparks->particleCount(), 5);

    // Animation events reach it by message with the entry number.
    EXPECT_EQ(holder->SendMessage(Particle_Event::Play_Message, 0), 1);
    EXPECT_EQ(dust->particleCount(), 5);
    EXPECT_EQ(fire->particleCount(), 5);

    // Numbers the template has no entry for, and entries whose effect is gone, are skipped.
    relay->Particle_Play(2);
    relay->Particle_Play(-1);
    engine::Destroy(&dust->gameObject());
    Frames(1);
    relay->Particle_Play(0);
    EXPECT_EQ(fire->particleCount(), 5);
}

}  // namespace

// Particle recipes of the effects: warm sparks and fire, grey dust and smoke, dark blood.
#include "content/effects/EffectBursts.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace content {

namespace {

// Warm against the cold dusk scenery: the eye finds hits by these.
constexpr engine::Color kSparkHot{1.0f, 0.86f, 0.52f, 1};
// The cool colours have zero alpha because they serve as end colours: particles fade out instead
// of vanishing at full strength.
constexpr engine::Color kSparkCool{1.0f, 0.38f, 0.06f, 0};
constexpr engine::Color kFireHot{1.0f, 0.78f, 0.36f, 0.95f};
constexpr engine::Color kFireCool{0.85f, 0.22f, 0.04f, 0};
// Smoke and dust have no cool partner; their bursts end on the same grey with its alpha taken to
// zero by Faded.
constexpr engine::Color kSmoke{0.22f, 0.21f, 0.20f, 0.65f};
constexpr engine::Color kDust{0.55f, 0.52f, 0.47f, 0.7f};
// A dark, slightly brown red: it reads as a hit at any distance without being gore.
constexpr engine::Color kBlood{0.42f, 0.04f, 0.04f, 1};
constexpr engine::Color kBloodDry{0.26f, 0.03f, 0.03f, 0};

// Replaces the alpha rather than multiplying it, so Faded(kBlood, 0.55f) has alpha 0.55 whatever
// kBlood had.
engine::Color Faded(engine::Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace

// Scale raises count, lifetime, speed and start size together. At 1 there are 24 sparks and at 2
// there are 42. Speed times lifetime grows with the square of scale, from 2.1 to 8.4 before
// gravity and drag.
BurstLook SparkBurst(float scale) {
    BurstLook look;
    look.count = static_cast<int>(18 * scale + 6);
    look.lifetime = 0.35f * scale;
    look.speed = 6 * scale;
    look.spread = 75;
    look.gravity = 1.2f;
    look.startSize = 0.05f * scale;
    // Fixed, so sparks shrink only while scale is above 0.3, where the start size equals this
    // value.
    look.endSize = 0.015f;
    look.startColor = kSparkHot;
    look.endColor = kSparkCool;
    look.additive = true;
    return look;
}

// Scale changes only the size: at 2.5 the particles grow from 1.5 to 2.25. Three of them, nearly
// still for 0.09 seconds, overlap into one blink.
BurstLook FlashBurst(float scale) {
    BurstLook look;
    look.count = 3;
    look.lifetime = 0.09f;
    look.speed = 0.2f;
    look.spread = 180;
    look.gravity = 0;
    look.startSize = 0.6f * scale;
    look.endSize = 0.9f * scale;
    look.startColor = {1.0f, 0.93f, 0.7f, 1};
    // Fades towards the fire's hue, so a flash shown with a fire ball blends into it.
    look.endColor = Faded(kFireHot, 0);
    look.additive = true;
    return look;
}

BurstLook FireBurst(float scale) {
    BurstLook look;
    // There is no fixed minimum here and the cast truncates: 1.6 gives 38 particles, while a scale
    // below 1/24 gives none.
    look.count = static_cast<int>(24 * scale);
    look.lifetime = 0.55f;
    look.speed = 4.5f * scale;
    look.spread = 180;
    // Negative gravity makes the flames rise.
    look.gravity = -0.25f;
    look.drag = 0.08f;
    look.startSize = 0.7f * scale;
    look.endSize = 0.25f * scale;
    look.startColor = kFireHot;
    look.endColor = kFireCool;
    look.additive = true;
    return look;
}

// Smoke swells while it fades, and its lifetime grows with scale: 2.24 seconds at 1.4, against
// 0.55 for fire. An effect that removes itself must live at least that long, or the smoke is cut
// off. It leaves additive off, since added light could not darken what lies behind.
BurstLook SmokeBurst(float scale) {
    BurstLook look;
    look.count = static_cast<int>(10 * scale + 2);
    look.lifetime = 1.6f * scale;
    look.speed = 1.4f * scale;
    look.spread = 180;
    look.gravity = -0.12f;
    look.drag = 0.3f;
    look.startSize = 0.5f * scale;
    look.endSize = 1.8f * scale;
    look.startColor = kSmoke;
    look.endColor = Faded(kSmoke, 0);
    return look;
}

// Takes no scale. The puff leaves in a cone around the direction given to AddBurst and nearly
// triples in size as it thins out.
BurstLook DustBurst() {
    BurstLook look;
    look.count = 6;
    look.lifetime = 0.45f;
    look.speed = 1.2f;
    look.spread = 40;
    look.gravity = 0.3f;
    look.drag = 0.2f;
    look.startSize = 0.05f;
    look.endSize = 0.14f;
    look.startColor = kDust;
    look.endColor = Faded(kDust, 0);
    return look;
}

// Drops shrink and fall under more than normal gravity, in a narrow spray along the burst's
// direction.
BurstLook BloodBurst() {
    BurstLook look;
    look.count = 18;
    look.lifetime = 0.45f;
    look.speed = 2.4f;
    look.spread = 35;
    look.gravity = 1.4f;
    look.startSize = 0.13f;
    look.endSize = 0.05f;
    look.startColor = kBlood;
    look.endColor = kBloodDry;
    return look;
}

// Meant to overlap BloodBurst: few, large, half-transparent puffs that expand and are gone after
// 0.35 seconds, before the drops end at 0.45.
BurstLook BloodMist() {
    BurstLook look;
    look.count = 4;
    look.lifetime = 0.35f;
    look.speed = 0.4f;
    look.spread = 60;
    look.gravity = 0.2f;
    look.drag = 0.2f;
    look.startSize = 0.2f;
    look.endSize = 0.5f;
    look.startColor = Faded(kBlood, 0.55f);
    look.endColor = Faded(kBloodDry, 0);
    return look;
}

engine::ParticleSystem* AddBurst(engine::Transform& parent, const std::string& name, const BurstLook& look,
                                 engine::Vector3 direction) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    // The rotation is local, so direction is read in the parent's space. A burst placed under one
    // already turned upwards inherits that turn, and its own forward then points up as well.
    object->transform().SetLocalRotation(
        engine::Quaternion::FromToRotation(engine::Vector3::forward(), direction));
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    // The values are copied, so changing the look afterwards does not affect this burst.
    burst->burstCount = look.count;
    burst->playOnAwake = true;
    burst->lifetime = look.lifetime;
    burst->startSpeed = look.speed;
    burst->spreadAngle = look.spread;
    burst->gravityModifier = look.gravity;
    burst->drag = look.drag;
    burst->startSize = look.startSize;
    burst->endSize = look.endSize;
    burst->startColor = look.startColor;
    burst->endColor = look.endColor;
    burst->additive = look.additive;
    return burst;
}

}  // namespace content

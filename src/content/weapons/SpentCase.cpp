// A spent revolver case: thrown out to the side, it tumbles down under gravity and is gone shortly after.
#include "content/weapons/SpentCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace content {

void SpentCase::Start() {
    // The direction is taken when the case is placed, so it leaves the way the cylinder faces; a
    // little spread keeps six cases from falling as one.
    const engine::Vector3 spread{engine::Random::Range(-0.1f, 0.1f), engine::Random::Range(-0.1f, 0.1f),
                                 engine::Random::Range(-0.1f, 0.1f)};
    velocity = transform().TransformDirection(ejectVelocity + spread);
    engine::Destroy(&gameObject(), lifetime);
}

void SpentCase::Update() {
    const float dt = engine::Time::deltaTime();
    velocity.y -= gravity * dt;
    transform().SetPosition(transform().position() + velocity * dt);
    transform().Rotate({tumble * dt, 0, 0});
}

}  // namespace content

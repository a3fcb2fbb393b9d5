// A spent revolver case: thrown out to the side, it tumbles down under gravity and is gone shortly after.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace content {

class SpentCase : public engine::Behaviour {
public:
    // Scene units per second, in the case's own frame at ejection (right and up).
    engine::Vector3 ejectVelocity{-0.6f, 0.8f, 0};
    float gravity = 9.81f;
    // Degrees per second about the case's own right axis.
    float tumble = 720;
    float lifetime = 1.2f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 velocity;
};

}  // namespace content

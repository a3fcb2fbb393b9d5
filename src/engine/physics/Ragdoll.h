// A set of jointed bodies on the bones of a hierarchy: kinematic under animation until released.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RagdollDefinition.h"

namespace engine {

class Rigidbody;

// When it wakes it puts a collider, a kinematic Rigidbody and (except on the root bone) a Joint on
// every bone of the definition. Until Release the bodies follow the animated bones; after it they
// fall under gravity and the forces given to them, and write their poses back to the bones
// (parents before children). Bones the definition names but the hierarchy lacks are reported
// once and left out.
class Ragdoll : public Component {
public:
    explicit Ragdoll(RagdollDefinition definition) : definition(std::move(definition)) {}

    bool released() const { return isReleased; }
    // Idempotent. Forces may be added right after it, in the same frame.
    void Release();

    // The live bone bodies, root first.
    std::vector<Rigidbody*> bodies() const;
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Puts every bone object on the layer (as the zombie does when its ragdoll dies).
    void SetLayer(int layer);

protected:
    void Awake() override;

private:
    RagdollDefinition definition;
    std::vector<Ref<Rigidbody>> boneBodies;
    bool isReleased = false;
};

}  // namespace engine

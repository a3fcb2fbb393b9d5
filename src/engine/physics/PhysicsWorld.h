// The physics module of a context: owns the Bullet world and steps it inside the frame.
#pragma once

#include <memory>

#include "engine/core/FrameSystem.h"

namespace engine {

class Collider;
class Component;
class Joint;
class Rigidbody;

namespace detail {
class PhysicsWorldImpl;
}

// Made on first use through Context::System<PhysicsWorld>(). Each frame's Simulate runs whole
// fixed steps of TimeState::kPhysicsStep out of the frame's scaled time (the remainder waits for
// the next frame; at most kMaxSubsteps per frame so a long stall cannot snowball), then delivers
// the trigger and collision callbacks that the steps produced. Nothing is delivered while Bullet
// is iterating its own structures.
class PhysicsWorld : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Physics; }

    static constexpr int kMaxSubsteps = 8;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Simulate(float deltaTime) override;

    // Registration, called by the components as they are enabled and disabled. Building the
    // Bullet objects waits until the next step or query so that a freshly made object can still be
    // placed and configured in the same frame.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    // A collider's shape or a body's kind changed: rebuild what belongs to that object.
    void Changed(Component& component);

    // For the module's own parts.
    detail::PhysicsWorldImpl& impl() { return *state; }

private:
    std::unique_ptr<detail::PhysicsWorldImpl> state;
};

}  // namespace engine

// The physics module of a context: owns the Bullet world and steps it inside the frame.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : state(std::make_unique<detail::PhysicsWorldImpl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Simulate(float deltaTime) {
    constexpr double kStep = TimeState::kPhysicsStep;
    // Frame times are floats; without the slack a 1/60 s frame could fall a hair short of a step.
    constexpr double kSlack = 1e-6;
    detail::PhysicsWorldImpl& world = *state;
    world.Flush();
    if (deltaTime > 0) {
        world.accumulator += deltaTime;
    }
    int steps = 0;
    while (world.accumulator + kSlack >= kStep && steps < kMaxSubsteps) {
        world.Step(static_cast<float>(kStep));
        world.accumulator = std::max(world.accumulator - kStep, 0.0);
        ++steps;
    }
    if (steps == kMaxSubsteps) {
        // Time the world could not keep up with is dropped rather than owed to later frames.
        world.accumulator = std::min(world.accumulator, kStep * 0.5);
    }
    world.DeliverEvents();
}

void PhysicsWorld::Add(Collider& collider) {
    state->AddCollider(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
    state->RemoveCollider(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    state->AddRigidbody(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    state->RemoveRigidbody(body);
}
void PhysicsWorld::Add(Joint& joint) {
    state->AddJoint(joint);
}
void PhysicsWorld::Remove(Joint& joint) {
    state->RemoveJoint(joint);
}
void PhysicsWorld::Changed(Component& component) {
    state->MarkChanged(component.gameObject());
}

}  // namespace engine

// How Rigidbody::AddForce interprets its vector.
#pragma once

namespace engine {

// Force and Acceleration act over the next physics step (newtons, metres per second squared);
// Impulse and VelocityChange act at once (newton seconds, metres per second). The mass-free kinds
// ignore the body's mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine

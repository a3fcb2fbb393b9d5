// How a dynamic body avoids passing through thin colliders at speed.
#pragma once

namespace engine {

// Discrete tests overlaps at the end of each step only. The continuous modes sweep a sphere inside
// the body along its motion whenever it moves further than half its size in one step, so slow
// bodies pay nothing extra; both continuous modes are served by the same sweep.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousSpeculative };

}  // namespace engine

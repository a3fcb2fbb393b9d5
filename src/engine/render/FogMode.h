// How fog thickens with distance.
#pragma once

namespace engine {

// Linear: none before fogStartDistance, full at fogEndDistance. Exponential: 1 - exp(-density * d).
// ExponentialSquared: 1 - exp(-(density * d)^2), clear near the camera and thick further out.
enum class FogMode { Linear, Exponential, ExponentialSquared };

}  // namespace engine

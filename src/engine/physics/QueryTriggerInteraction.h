// Whether a scene query reports trigger colliders.
#pragma once

namespace engine {

// Queries report triggers by default: thrown items are triggers and shots must hit them.
enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace engine

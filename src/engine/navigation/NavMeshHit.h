// The answer of a nearest-point query on the navigation mesh.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace engine

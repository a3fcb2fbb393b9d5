// A planned path: its corner points and whether it reaches the requested point.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,
    // The target cannot be reached; the path ends at the reachable point closest to it.
    PathPartial,
    PathInvalid,
};

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    // Length along the corners.
    float Length() const {
        float length = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) {
            length += Vector3::Distance(corners[i - 1], corners[i]);
        }
        return length;
    }
};

}  // namespace engine

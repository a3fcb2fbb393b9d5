// Tolerance matchers shared by the math tests.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// Gives the math tests readable failures: the stream operators print vectors and quaternions, and
// the matchers use them to report both values and the tolerance. The operators sit in namespace
// engine so that argument-dependent lookup finds them.
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    // Written as "within tolerance succeeds", so a NaN distance fails the comparison and is
    // reported as a failure.
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation, whatever the sign of the quaternion.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-3f) {
    // The angle is in degrees, and so is the limit it is compared with.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace engine

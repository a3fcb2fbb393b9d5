// The local placement one pose gives a named bone.
#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Bones are found by object name under the animated object, so a pose carries names, not handles.
struct BonePose {
    std::string bone;
    Vector3 localPosition;
    Quaternion localRotation = Quaternion::identity();
};

}  // namespace engine

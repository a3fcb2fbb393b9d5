// The bones of a ragdoll: which transform, what shape, how heavy, and how each hangs from its parent.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace engine {

struct RagdollDefinition {
    enum class Shape { Capsule, Box, Sphere };

    struct Bone {
        // Path of the bone below the ragdoll's object ("Hips/Spine/Head"); empty for the object itself.
        std::string path;
        // Path of the bone this one hangs from, which must come earlier in the list; empty for the
        // root bone, which has no joint.
        std::string parent;
        Shape shape = Shape::Capsule;
        // In the bone's local space.
        Vector3 center;
        float radius = 0.1f;
        float height = 0.4f;
        int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
        Vector3 size{0.2f, 0.2f, 0.2f};
        float mass = 3;
        Joint::Kind joint = Joint::Kind::ConeTwist;
        Vector3 axis = Vector3::up();
        float swingLimit = 30;
        float twistLimit = 20;
        float hingeLowerLimit = -90;
        float hingeUpperLimit = 0;
    };

    std::vector<Bone> bones;
    // Ragdolls settle sooner with some damping; these suit human-sized bodies.
    float drag = 0.05f;
    float angularDrag = 0.85f;
};

}  // namespace engine

// Links this object's Rigidbody to another one at this object's origin: a cone-twist or a hinge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
class PhysicsWorldImpl;
}

// The pivot is the joint object's origin and the limits count from the relative pose the two
// bodies had when the joint first became live. The two linked bodies do not collide with each
// other. Changing the settings after the joint is live has no effect until it is re-enabled.
class Joint : public Component {
public:
    enum class Kind {
        // Swing within a cone about the axis and twist about it: shoulders, hips, neck.
        ConeTwist,
        // Rotation about the axis only, between two angles: knees, elbows.
        Hinge,
    };

    Joint(Kind kind, Rigidbody* connectedBody) : jointKind(kind), connected(connectedBody) {}

    Kind kind() const { return jointKind; }
    Rigidbody* connectedBody() const { return connected.Get(); }

    // In this object's local space: the twist axis of a cone-twist, the rotation axis of a hinge.
    Vector3 axis = Vector3::up();
    // Degrees.
    float swingLimit = 30;
    float twistLimit = 20;
    float hingeLowerLimit = -90;
    float hingeUpperLimit = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorldImpl;

    Kind jointKind;
    Ref<Rigidbody> connected;
    // The rest pose, relative to each linked object, fixed when the joint first becomes live.
    bool framesCaptured = false;
    Vector3 anchorInSelf, anchorInConnected;
    Quaternion frameInSelf, frameInConnected;
};

}  // namespace engine

// Base of the shapes that take part in physics: trigger flag, centre offset, enabled flag.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

// A collider takes its tag and layer from its game object and follows its transform (world
// position, rotation and scale) at every physics step. It joins the physics world while its object
// is active and it is enabled, and leaves it on disable or destroy, so no query returns a collider
// that is gone. A collider on an object with a Rigidbody moves with that body; any other collider
// is static scenery unless a Rigidbody sits on one of its ancestors, in which case it is carried
// along with that ancestor and never collides with it.
class Collider : public Component {
public:
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const override;

    // Triggers report OnTriggerEnter/OnTriggerExit instead of colliding. As with solid contacts,
    // a pair reports only when at least one side has a Rigidbody (kinematic is enough).
    bool isTrigger() const { return triggerFlag; }
    void SetIsTrigger(bool trigger);

    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 center() const { return centerOffset; }
    void SetCenter(Vector3 offset);

    // The Rigidbody on this object or its nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this whenever a parameter of the shape changes.
    void ShapeChanged();

private:
    bool isEnabled = true;
    bool triggerFlag = false;
    Vector3 centerOffset;
};

}  // namespace engine

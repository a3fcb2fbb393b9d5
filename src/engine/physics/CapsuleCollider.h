// A capsule collider: a cylinder with hemispherical caps along one local axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    CapsuleCollider(float radius = 0.5f, float height = 2.0f, Direction direction = Direction::Y)
        : capsuleRadius(radius), capsuleHeight(height), axis(direction) {}

    float radius() const { return capsuleRadius; }
    void SetRadius(float radius);
    // Total length including both caps; a height below twice the radius gives a sphere.
    float height() const { return capsuleHeight; }
    void SetHeight(float height);
    Direction direction() const { return axis; }
    void SetDirection(Direction direction);

private:
    float capsuleRadius;
    float capsuleHeight;
    Direction axis;
};

}  // namespace engine

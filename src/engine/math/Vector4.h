// Four-component float vector, mainly homogeneous coordinates for the renderer.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Carries positions and directions through homogeneous math, with w telling them apart. Point sets
// w to 1 and Direction sets it to 0, so subtracting two points gives a direction.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 Point(Vector3 v) { return {v.x, v.y, v.z, 1}; }
    static constexpr Vector4 Direction(Vector3 v) { return {v.x, v.y, v.z, 0}; }
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 xyz() const { return {x, y, z}; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return a * s; }
    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;

    // With plane (0, 1, 0, -5), Point(0, 7, 0) gives 7 - 5 = 2.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

}  // namespace engine

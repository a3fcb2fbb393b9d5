// Two-component float vector for screen, touch and UI positions.
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// A plain value type whose operators and helpers work on x and y separately and return new
// vectors; only the compound assignments change the object they are called on. Lengths all come
// from sqrMagnitude(), through magnitude() to normalized() and Distance(). Those three call
// std::sqrt and so are not constexpr, unlike the rest of the arithmetic.
struct Vector2 {
    float x = 0, y = 0;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Enough for comparing lengths without a square root, provided the limit is squared too: (3,
    // 4) gives 25, to be tested against 5 * 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors too short to have a reliable direction normalise to zero.
    Vector2 normalized() const {
        // A NaN length fails the comparison below and so also gives zero.
        const float length = magnitude();
        return length > 1e-5f ? Vector2{x / length, y / length} : zero();
    }

    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // There is no check for a zero divisor; the components become infinite or NaN.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Exact comparison; compare distances for "close enough".
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Clamping t keeps the result between a and b: from (0, 0) to (10, 0), t = 1.5 gives x = 10
    // here but 15 from LerpUnclamped.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Chosen per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    // Together with Max this yields the corners of a bounding box.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
};

}  // namespace engine

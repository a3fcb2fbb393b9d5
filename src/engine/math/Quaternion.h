// Unit quaternion rotations in the left-handed world; angles in degrees.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A positive angle about an axis turns the other two axes the way the left hand curls: about up,
// forward turns towards right; about right, forward turns towards down; about forward, right turns
// towards up. q * v rotates v; (a * b) * v rotates by b first, then by a.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Rotates about Z first, then X, then Y (q = qy * qx * qz), so x is pitch, y is yaw, z is roll.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The inverse of Euler, each angle in [0, 360). At straight up or down pitch yaw and roll are
    // the same rotation, so roll is reported as 0 there.
    Vector3 eulerAngles() const;

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Turns forward onto the given direction with up as close to the given up as possible. A zero
    // forward gives the identity; an up parallel to forward falls back to the shortest turn.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation taking the direction of from onto the direction of to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr Quaternion Inverse(Quaternion q) {
        const float sqrLength = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
    }
    // A quaternion of (near) zero length normalises to the identity.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle of the rotation taking a to b in degrees, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    // Both interpolations go the short way round; Lerp is cheaper and Slerp keeps a constant speed.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), which is q v q* without building the matrix.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // Exact component comparison; q and -q are the same rotation, so use Angle for "same rotation".
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

}  // namespace engine

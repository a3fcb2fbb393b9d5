// Column-major 4x4 float matrix for transforms and the renderer's camera matrices.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Storage is column-major, m[col * 4 + row], so m can go to glUniformMatrix4fv without transposing.
// Matrices act on column vectors: (a * b) * v applies b first.
//
// Camera convention. The world is left-handed (+X right, +Y up, +Z forward) but OpenGL's clip space
// expects a right-handed eye space looking down -Z. View() and LookAt() therefore return the world
// to eye matrix with the Z axis flipped: a point in front of the camera has a negative eye-space z.
// Perspective() and Ortho() are the classic OpenGL projections of that eye space: near and far are
// positive distances in front of the camera, clip-space z/w runs from -1 at near to +1 at far, and
// clip-space w is the distance in front of the camera. The flip does not change on-screen winding.
struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    const float* data() const { return m; }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    sum += a(row, k) * b(k, col);
                }
                r(row, col) = sum;
            }
        }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i) {
            if (a.m[i] != b.m[i]) {
                return false;
            }
        }
        return true;
    }

    // Full projective transform with the divide by w; a point on the w = 0 plane has no finite image.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform that ignores the bottom row; the fast path for object transforms.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
                m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
                m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
    }
    // Directions: the upper 3x3 only, no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                r(row, col) = (*this)(col, row);
            }
        }
        return r;
    }
    float Determinant() const;
    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 Inverse() const;

    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then translates: the object-to-world matrix of a transform.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // World to eye for a camera at position with the given rotation (see the convention above).
    static Matrix4x4 View(Vector3 position, Quaternion rotation);
    // World to eye for a camera at eye looking at target; a target at the eye looks along +Z.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());
    // Vertical field of view in degrees; aspect is width over height.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

}  // namespace engine

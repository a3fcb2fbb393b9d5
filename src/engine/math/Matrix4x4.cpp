// Matrix inverse, transform builders and camera projections.
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

// The 2x2 minors of the top two rows and of the bottom two rows; the determinant and every cofactor
// of a 4x4 matrix are sums of products of one of each (Laplace expansion by row pairs).
struct Minors {
    // Both arrays list the column pairs in the order 01, 02, 03, 12, 13, 23, so entry i of one and
    // entry 5 - i of the other cover complementary columns.
    double top[6];
    double bottom[6];
};

// Casting the first factor widens each product to double, where the product of two floats is
// exact, so rounding enters only at the subtraction.
Minors ComputeMinors(const Matrix4x4& a) {
    Minors n;
    n.top[0] = double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1);
    n.top[1] = double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2);
    n.top[2] = double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3);
    n.top[3] = double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2);
    n.top[4] = double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3);
    n.top[5] = double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3);
    n.bottom[0] = double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1);
    n.bottom[1] = double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2);
    n.bottom[2] = double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3);
    n.bottom[3] = double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2);
    n.bottom[4] = double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3);
    n.bottom[5] = double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3);
    return n;
}

// Pairs top[i] with bottom[5 - i] so that each term uses all four columns once; the sign is the
// parity of that column order. For the identity only s[0] * c[5] = 1 remains.
double DeterminantOf(const Minors& n) {
    const double* s = n.top;
    const double* c = n.bottom;
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
}

}  // namespace

// The full product keeps the bottom row, which is where a projection puts its divisor. Nothing
// tests r.w, so a zero there gives infinities or NaN.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 r = *this * Vector4::Point(point);
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

// Narrows to float only at the end, so it can return 0 for a matrix that Inverse() still inverts:
// a uniform scale of 1e-16 has determinant 1e-48, which fits a double but not a float.
float Matrix4x4::Determinant() const {
    return static_cast<float>(DeterminantOf(ComputeMinors(*this)));
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Minors n = ComputeMinors(*this);
    const double det = DeterminantOf(n);
    // Only an exact zero, an infinity or a NaN counts as singular. A nearly singular matrix passes
    // and gives very large entries.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero();
    }
    const double* s = n.top;
    const double* c = n.bottom;
    const Matrix4x4& a = *this;
    // The table is already transposed: cofactors[row][col] belongs to element (col, row), so
    // dividing by det gives the inverse directly. The first two columns drop a top row and use the
    // bottom minors c; the last two drop a bottom row and use the top minors s.
    const double cofactors[4][4] = {
        {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
         a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
        {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
         -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
        {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
         a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
        {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
         -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
    };
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // For Scale({2, 4, 5}) the first entry is 4 * 5 = 20 over a determinant of 40, giving
            // 0.5.
            r(row, col) = static_cast<float>(cofactors[row][col] / det);
        }
    }
    return r;
}

// Elements 12 to 14 are the top of column 3, which is multiplied by a vector's w, so the offset
// moves points but not directions.
Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r = identity();
    r.m[12] = offset.x;
    r.m[13] = offset.y;
    r.m[14] = offset.z;
    return r;
}

// Expects a unit quaternion and does not normalise it; another length would distort the result. A
// quarter turn about up has yy = wy = 0.5, so column 2 becomes (1, 0, 0): forward turns to +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

// Elements 0, 5 and 10 are the diagonal. A zero component makes the matrix singular, and Inverse()
// then returns zero.
Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r = identity();
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    return r;
}

// Scaling the columns of the rotation equals Rotate * Scale without a full matrix product. Scaling
// rows instead would apply the scale after the rotation. The position goes in unscaled.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
    // The inverse of a rigid transform is its transposed rotation and the rotated negated position;
    // the final scale turns the left-handed camera space into OpenGL's -Z-forward eye space.
    const Quaternion inverse = Quaternion::Inverse(Quaternion::Normalize(rotation));
    // Scale stands on the left so that it flips eye-space z last. With an unrotated camera at (0,
    // 0, -10), the world origin moves to z = 10 and then becomes -10, in front of the camera.
    return Scale({1.0f, 1.0f, -1.0f}) * TRS(-(inverse * position), inverse, Vector3::one());
}

// LookRotation normalises the difference, so the distance to the target does not affect the
// result.
Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    return View(eye, Quaternion::LookRotation(target - eye, up));
}

// f is the cotangent of half the field of view, 1 at 90 degrees. The -1 in the bottom row copies
// -z into w. With near 1 and far 3 the depth terms are -2 and -3: z = -1 gives (2 - 3) / 1 = -1,
// and z = -3 gives (6 - 3) / 3 = 1. Aspect must not be zero, and near and far must differ.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    r(3, 2) = -1.0f;
    return r;
}

// Maps each range linearly onto -1..1 and leaves w at 1, so size does not shrink with distance.
// For left 0 and right 800 the scale is 0.0025 and the offset -1, so x = 800 lands on 1. The z
// scale is negative because visible points have negative eye-space z. The bounds of each pair must
// differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

}  // namespace engine

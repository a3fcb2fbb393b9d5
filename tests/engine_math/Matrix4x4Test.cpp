// Transform matrices, the general inverse and the camera matrices against OpenGL clip space.
#include "MathTestUtil.h"
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectIdentity(const Matrix4x4& m, float tolerance) {
    const Matrix4x4 id = Matrix4x4::identity();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m.m[i], id.m[i], tolerance) << "element " << i;
    }
}

TEST(Matrix4x4Transforms, TrsMatchesScaleThenRotateThenTranslate) {
    const Vector3 position{3, -2, 7};
    const Quaternion rotation = Quaternion::Euler(20, 130, -35);
    const Vector3 scale{2, 0.5f, -1};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(v), position + rotation * Vector3::Scale(scale, v)));
    EXPECT_TRUE(Near(trs.MultiplyPoint(v), trs.MultiplyPoint3x4(v)));
    EXPECT_TRUE(Near(trs.MultiplyVector(v), rotation * Vector3::Scale(scale, v)));
    const Matrix4x4 composed =
        Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(trs.m[i], composed.m[i], 1e-5f) << "element " << i;
    }
    // Column-major storage: the translation is in the last column, m[12..14].
    EXPECT_EQ(trs.GetPosition(), position);
    EXPECT_EQ(trs(0, 3), trs.m[12]);
}

TEST(Matrix4x4Inverse, RoundTripsAffineAndProjectiveMatrices) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({3, -2, 7}, Quaternion::Euler(20, 130, -35), {2, 0.5f, 4}),
        Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {0.001f, 0.001f, 0.001f}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000) * Matrix4x4::LookAt({1, 2, -3}, {0, 0, 5}),
        // A dense matrix with no structure at all.
        Matrix4x4{{2, 1, 0, 3, -1, 4, 2, 0, 0.5f, -2, 3, 1, 1, 0, -1, 5}},
    };
    for (const Matrix4x4& m : cases) {
        const Matrix4x4 inverse = m.Inverse();
        ExpectIdentity(m * inverse, 1e-4f);
        ExpectIdentity(inverse * m, 1e-4f);
        const Vector3 p{0.3f, -1.2f, 4};
        EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    }
}

TEST(Matrix4x4Inverse, SingularMatrixGivesZero) {
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().Inverse(), Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
}

struct ClipPoint {
    float x, y, z;  // normalised device coordinates
    float w;
};

ClipPoint Project(const Matrix4x4& viewProjection, Vector3 world) {
    const Vector4 clip = viewProjection * Vector4::Point(world);
    return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, clip.w};
}

TEST(Matrix4x4Camera, LookAtAndPerspectivePutVisiblePointsInsideClipSpace) {
    const Vector3 eye{0, 1, -10};
    const Vector3 target{0, 1, 0};
    const float zNear = 0.5f, zFar = 100.0f;
    const Matrix4x4 viewProjection =
        Matrix4x4::Perspective(60, 2.0f, zNear, zFar) * Matrix4x4::LookAt(eye, target);

    const ClipPoint centre = Project(viewProjection, target);
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    EXPECT_NEAR(centre.w, 10.0f, 1e-4f);  // w is the distance in front of the camera

    // The camera looks along +Z, so world right and up must land on screen right and up.
    const ClipPoint rightUp = Project(viewProjection, {2, 2, 0});
    EXPECT_GT(rightUp.x, 0.0f);
    EXPECT_LT(rightUp.x, 1.0f);
    EXPECT_GT(rightUp.y, 0.0f);
    EXPECT_LT(rightUp.y, 1.0f);

    EXPECT_NEAR(Project(viewProjection, eye + Vector3{0, 0, zNear}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(Project(viewProjection, eye + Vector3{0, 0, zFar}).z, 1.0f, 1e-3f);
    EXPECT_LT(Project(viewProjection, eye + Vector3{0, 0, -1}).w, 0.0f);  // behind the camera

    // Field of view: a point at the top edge of a 60 degree cone maps to y = 1.
    const float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(Project(viewProjection, target + Vector3{0, halfHeight, 0}).y, 1.0f, 1e-4f);
    EXPECT_NEAR(Project(viewProjection, target + Vector3{2 * halfHeight, 0, 0}).x, 1.0f, 1e-4f);
}

TEST(Matrix4x4Camera, ViewFollowsTheCameraRotation) {
    // A camera yawed 90 degrees faces +X; its right is world -Z.
    const Matrix4x4 view = Matrix4x4::View({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({15, 0, 0}), {0, 0, -10}, 1e-4f));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({5, 0, -3}), {3, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({5, 2, 0}), {0, 2, 0}, 1e-4f));
    // LookAt along the same line is the same matrix.
    const Matrix4x4 lookAt = Matrix4x4::LookAt({5, 0, 0}, {6, 0, 0});
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(view.m[i], lookAt.m[i], 1e-5f) << "element " << i;
    }
}

TEST(Matrix4x4Camera, OrthoMapsTheBoxOntoClipSpace) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(0, 800, 0, 600, 0.1f, 10);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, -0.1f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({800, 600, -10}), {1, 1, 1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({400, 300, -5.05f}), {0, 0, 0}));
}

}  // namespace
}  // namespace engine

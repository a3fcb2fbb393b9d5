// Rotation conventions, Euler decomposition and quaternion construction and interpolation.
#include "MathTestUtil.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct RotationCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionConventions, EulerTurnsAxesTheLeftHandedWay) {
    const RotationCase cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // positive pitch looks down
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},  // roll
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
        // Order: roll first, then pitch, then yaw. Rolling turns right onto up, pitching turns up
        // onto forward and a yaw of 90 turns forward onto right.
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        {{90, 90, 90}, Vector3::up(), Vector3::forward()},
        // Pitch before yaw: forward pitched down stays down under yaw.
        {{90, 45, 0}, Vector3::forward(), Vector3::down()},
        {{45, 90, 0}, Vector3::forward(), Vector3{std::sqrt(0.5f), -std::sqrt(0.5f), 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << c.euler;
    }
}

TEST(QuaternionConventions, ProductAppliesRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Pitch forward down first; yaw leaves down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    // Yaw forward onto right first; pitching about right leaves it alone.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 0), Quaternion::AngleAxis(40, Vector3::up()) *
                                                               Quaternion::AngleAxis(30, Vector3::right())));
}

TEST(QuaternionEuler, RoundTripsCanonicalAngles) {
    const Vector3 cases[] = {
        {0, 0, 0},
        {10, 20, 30},
        {45, 0, 0},
        {0, 45, 0},
        {0, 0, 45},
        {80, 300, 10},
        {280, 10, 20},
        {300, 200, 100},
        {1, 359, 359},
        {89, 120, 240},
        {271, 5, 355},
        {30, 180, 180},
        {0.5f, 0.25f, 0.125f},
    };
    for (const Vector3 angles : cases) {
        const Vector3 back = Quaternion::Euler(angles).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            const float expected = (&angles.x)[axis];
            const float actual = (&back.x)[axis];
            EXPECT_GE(actual, 0.0f);
            EXPECT_LT(actual, 360.0f);
            EXPECT_NEAR(std::abs(Mathf::DeltaAngle(expected, actual)), 0.0f, 1e-3f)
                << "axis " << axis << " of " << angles << " came back as " << back;
        }
    }
}

TEST(QuaternionEuler, DecompositionRebuildsTheSameRotation) {
    // Inputs outside the canonical pitch range, negative angles and the gimbal poles: the angles
    // may differ, the rotation may not.
    const Vector3 cases[] = {
        {120, 10, 20}, {-30, -40, -50}, {90, 30, 40}, {-90, 30, 40}, {270, 0, 15}, {725, -370, 1000},
    };
    for (const Vector3 angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f)) << angles << " -> " << back;
        for (const float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(QuaternionLookRotation, PointsForwardAlongDirectionAndKeepsUpRight) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, 5}, {-1, -2, 0.5f}, {0.2f, 10, 0.1f}};
    for (const Vector3 direction : directions) {
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized())) << direction;
        // No roll: the rotated right axis stays horizontal and the rotated up leans upwards.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f) << direction;
        EXPECT_GT((q * Vector3::up()).y, 0.0f) << direction;
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()),
                             Quaternion::Euler(0, 0, -90)));
}

TEST(QuaternionLookRotation, DegenerateInputsStayUsable) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to forward: still looks the right way, with a finite unit quaternion.
    for (const Vector3 direction : {Vector3::up(), Vector3::down() * 3.0f}) {
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized())) << direction;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionFromToRotation, TakesFromOntoToIncludingOpposites) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 0, 1}, {0, 0, -1}},
        {{1, 0, 0}, {-2, 0, 0}}, {{0, 1, 0}, {0, -1, 0}},    {{1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()))
            << from << " -> " << to;
    }
    // Turning round on the ground is a yaw, not a somersault.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(), Vector3::up()));
}

TEST(QuaternionInterpolation, SlerpTakesTheShortWayAtConstantSpeed) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity()));
    // The sign of a quaternion must not change the path.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.25f), Quaternion::Euler(0, 5, 0)));

    const Quaternion c = Quaternion::Euler(0, 0, 0);
    const Quaternion d = Quaternion::Euler(0, 120, 0);
    EXPECT_NEAR(Quaternion::Angle(c, Quaternion::Slerp(c, d, 0.25f)), 30.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(c, d, 2.0f), d));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(c, d, -1.0f), c));
}

TEST(QuaternionInterpolation, RotateTowardsStepsBySmallAnglesWithoutSnapping) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 0.05f)), 0.05f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500.0f), to));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.1f, 0, 0)), 0.1f, 1e-3f);
}

TEST(QuaternionInverse, UndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    const Vector3 v{1.5f, -2, 0.25f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

}  // namespace
}  // namespace engine

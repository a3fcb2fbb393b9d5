// Scalar helpers: rounding rules, angle wrapping and the damped spring.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Pins down the scalar helpers by tables of inputs and expected results, then runs the damped
// spring frame by frame as a caller would. The spring keeps its velocity in a variable of the
// caller, passed back in on each step, so the simulations start it at zero and never reset it
// midway. Those loops check every step and not just the end, because an overshoot could settle
// again before the last frame.
TEST(MathfRounding, RoundToIntRoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999997 catches rounding
    // done as floor(x + 0.5): in float that sum becomes 1, and the result would be 1 instead of 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4999f, 2},
        {2.5001f, 3},
        {-2.5001f, -3},
        {7.0f, 7},
        {0.49999997f, 0},
        {1e6f + 0.5f, 1000000},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    }
    EXPECT_FLOAT_EQ(Mathf::Round(4.5f), 4.0f);
}

// In C++ a plain cast of an out-of-range float or a NaN to int is undefined, so all three
// conversions have to handle these inputs before casting. 3e9 lies above the int maximum of
// 2147483647.
TEST(MathfRounding, IntegerConversionsSaturateInsteadOfOverflowing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int (*convert)(float) : {&Mathf::RoundToInt, &Mathf::FloorToInt, &Mathf::CeilToInt}) {
        EXPECT_EQ(convert(3e9f), std::numeric_limits<int>::max());
        EXPECT_EQ(convert(-3e9f), std::numeric_limits<int>::min());
        EXPECT_EQ(convert(Mathf::Infinity), std::numeric_limits<int>::max());
        EXPECT_EQ(convert(nan), 0);
    }
    // Floor goes towards minus infinity and not towards zero, as a cast would.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfAngles, WrapAndInterpolateTheShortWayRound) {
    struct Case {
        float current, target, delta;
    };
    // Differences wrap into the range above -180 up to and including 180: 10 - 350 = -340 becomes
    // 20, and 540 becomes 180. A half turn comes out positive.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                          {0, 540, 180}, {-720, 30, 30}, {90, 90, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // A step of 50 exceeds the 20 degrees left, so the target comes back as it was given, 10 and
    // not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Repeat(-1, 360), 359.0f, 1e-4f);
    // With length 2 the value goes up and back down over a period of 4, so 3.5 is on the way down:
    // 4 - 3.5 = 0.5.
    EXPECT_NEAR(Mathf::PingPong(3.5f, 2), 0.5f, 1e-5f);
}

TEST(MathfInterpolation, ClampsWhereTheNameSays) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range would divide by zero; the answer is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootAtAnyFrameRate) {
    // The steps run from much shorter than the 0.3 smoothing time to longer than it. At 0.5 a
    // simple explicit integration could jump past the target.
    for (const float dt : {1.0f / 120, 1.0f / 30, 0.1f, 0.5f}) {
        float value = 0, velocity = 0;
        float previous = value;
        // About three seconds are simulated, ten times the smoothing time, which leaves room to
        // settle within 0.01.
        for (float t = 0; t < 3.0f; t += dt) {
            value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, dt);
            ASSERT_LE(value, 10.0f) << "dt " << dt;
            ASSERT_GE(value, previous) << "dt " << dt;
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-2f) << "dt " << dt;
        EXPECT_NEAR(velocity, 0.0f, 0.1f) << "dt " << dt;
    }
}

TEST(MathfSmoothDamp, RespectsMaxSpeedAndPausedTime) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 1000, velocity, 0.1f, 1.0f / 60, 5.0f);
        // At a top speed of 5 a frame may cover 5 / 60, about 0.083, however far away the target
        // is. The small extra term absorbs float rounding.
        EXPECT_LE(value - before, 5.0f / 60 + 1e-4f);
    }
    // Paused or bogus frame times leave the value and the velocity alone instead of producing a
    // NaN velocity or a step backwards.
    for (const float dt : {0.0f, -1.0f / 60}) {
        float atTarget = 10, stillVelocity = 0;
        EXPECT_EQ(Mathf::SmoothDamp(atTarget, 10, stillVelocity, 0.3f, dt), 10.0f);
        EXPECT_EQ(stillVelocity, 0.0f);
        float moving = 2, movingVelocity = 4;
        EXPECT_EQ(Mathf::SmoothDamp(moving, 10, movingVelocity, 0.3f, dt), 2.0f);
        EXPECT_EQ(movingVelocity, 4.0f);
    }
    // The vector version has to keep the same rule for a zero frame time: position and velocity
    // come back unchanged.
    Vector3 velocity3{1, 0, 0};
    EXPECT_EQ(Vector3::SmoothDamp({1, 2, 3}, {5, 2, 3}, velocity3, 0.3f, 0.0f), (Vector3{1, 2, 3}));
    EXPECT_EQ(velocity3, (Vector3{1, 0, 0}));
}

TEST(Vector3SmoothDamp, ConvergesOnTheTarget) {
    Vector3 position{0, 0, 0}, velocity{};
    const Vector3 target{3, -4, 12};
    for (int frame = 0; frame < 180; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60);
        // The start lies 13 from the target, as 9 + 16 + 144 = 169. Squared distances are
        // compared, and no frame may end farther away than the start.
        ASSERT_LE(Vector3::Dot(position - target, position - target), 13.0f * 13.0f + 1e-3f);
    }
    EXPECT_LT(Vector3::Distance(position, target), 1e-2f);
}

}  // namespace
}  // namespace engine

// Vector helpers, rectangles and colours.
#include "MathTestUtil.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace engine {
namespace {

// Checks vector, rectangle and colour helpers with values small enough to work out by hand.
// Results that go through square roots or trigonometry are compared with a tolerance, while
// fallbacks and values that must be hit exactly use plain equality. Much of the weight lies on the
// edges: zero vectors, shared borders, factors beyond 1 and malformed text.
TEST(Vector3Angles, SignedAngleFollowsTheAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
}

// Plain equality is enough to catch a NaN here, since NaN compares unequal to everything, zero
// included.
TEST(Vector3Helpers, DegenerateInputsGiveZeroNotNaN) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    Vector3 v{0, 3, 4};
    v.Normalize();
    EXPECT_TRUE(Near(v, {0, 0.6f, 0.8f}));
}

TEST(Vector3Helpers, ProjectionsMovementAndClamping) {
    const Vector3 v{3, 4, 5};
    // The axis has length 2, so the projection has to divide by its squared length: 8 / 4 = 2,
    // times (0, 2, 0), gives (0, 4, 0). ProjectOnPlane returns what is left of v.
    EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0, 2, 0}), {3, 0, 5}));
    // Length 50 is scaled by 0.1 to reach 5. The vector in the next check is already shorter than
    // 5 and must not be stretched.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 1, 1}, 5), {0, 1, 1}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4}));
    // A step of 40 over a distance of 10 stops on the target exactly, so callers can test for
    // arrival with ==.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 40), (Vector3{0, 0, 10}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), {2, 4, 6}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.0f), {4, 8, 12}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(RectContains, IncludesMinEdgesAndExcludesMaxEdges) {
    const Rect rect{10, 20, 100, 50};
    // The rectangle spans x from 10 to 110 and y from 20 to 70. Leaving out the max edges means
    // that a point on the border of two adjoining rectangles belongs to one of them, not both.
    const std::pair<Vector2, bool> cases[] = {
        {{10, 20}, true},     {{109.99f, 69.99f}, true}, {{110, 40}, false}, {{50, 70}, false},
        {{9.99f, 40}, false}, {{50, 19.99f}, false},     {{60, 45}, true},   {{110, 70}, false},
    };
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(rect.Contains(point), inside) << point.x << ", " << point.y;
    }
    EXPECT_EQ(rect.center(), (Vector2{60, 45}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), rect);
}

TEST(RectOverlaps, SharedEdgesDoNotCount) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));
    // This one starts at x = 10, just where rect ends; the next ends at y = -5 + 5 = 0, where rect
    // begins. Touching is not overlapping.
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({0, -5, 5, 5}));
}

TEST(ColorFromHex, ParsesBothLengthsAndRejectsTheRest) {
    // Six digits imply full alpha and eight carry their own; the # and the letter case are
    // optional. Hex 80 is 128, hence 128 / 255 and not 0.5. Other lengths, a second # and a space
    // inside the digits give no colour at all.
    const std::pair<std::string_view, std::optional<Color>> cases[] = {
        {"#FF8000", Color{1, 128 / 255.0f, 0, 1}},
        {"ff800080", Color{1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"#000000ff", Color::black()},
        {"FFFFFF", Color::white()},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FFF", std::nullopt},
        {"#FF80001", std::nullopt},
        {"#GG8000", std::nullopt},
        {"##FF8000", std::nullopt},
        {"FF 800", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Color::FromHex(text), expected) << "\"" << text << "\"";
    }
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
}

}  // namespace
}  // namespace engine

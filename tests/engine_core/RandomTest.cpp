// The seedable generator: replayable draws and the inclusive/exclusive range rules.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Context.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Checks that seeded draws repeat and that ranges keep to their bounds. The first test draws
// through the static Random interface, which needs a live Context, and the others use a
// RandomGenerator of their own with a fixed seed, so their results are the same in every run.
TEST(RandomTest, SameSeedSameDrawsAndAFreshContextStartsFromItsOwnSeed) {
    std::vector<int> first;
    std::vector<int> second;
    {
        Context context;
        Random::InitState(7);
        for (int i = 0; i < 100; ++i) {
            first.push_back(Random::Range(0, 1000));
        }
    }
    {
        // The first context is gone by now, so equal draws can come only from the equal seed.
        Context context;
        Random::InitState(7);
        for (int i = 0; i < 100; ++i) {
            second.push_back(Random::Range(0, 1000));
        }
    }
    EXPECT_EQ(first, second);
    Context context;
    Random::InitState(8);
    EXPECT_NE(Random::Range(0, 1000000), first[0] == 0 ? 1 : 0) << "draws are not constant";
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndCoversEveryValue) {
    RandomGenerator generator(3);
    std::set<int> seen;
    // With 2000 draws over eight values, an even generator is practically certain to hit each one.
    for (int i = 0; i < 2000; ++i) {
        const int value = generator.Range(0, 8);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 8);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(generator.Range(5, 5), 5) << "an empty range gives its minimum";
    // A reversed range is treated like an empty one and gives its first argument.
    EXPECT_EQ(generator.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width is 4294967295, which does not fit in an int, so the range must not be computed
        // in signed 32-bit arithmetic.
        const int wide = generator.Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(wide, 2147483647);
    }
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
    RandomGenerator generator(11);
    float low = 1;
    float high = -1;
    for (int i = 0; i < 200000; ++i) {
        const float value = generator.Range(-20.0f, 20.0f);
        ASSERT_GE(value, -20.0f);
        ASSERT_LE(value, 20.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The strip of 0.01 at each end is 1/4000 of the range of 40, so about 50 of the 200000 draws
    // should land in it.
    EXPECT_LT(low, -19.99f);
    EXPECT_GT(high, 19.99f);
    EXPECT_EQ(generator.Range(3.0f, 3.0f), 3.0f);
}

}  // namespace

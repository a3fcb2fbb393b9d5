// The chance draws of a shot at their edges: a critical chance of 0 still crits on a draw of exactly
// 0, and the through-shot draw lets 11 of its 100 values through. Each case seeds the generator so
// that the draw it needs comes next.
#include "ShootingFixture.h"

#include "engine/core/Random.h"

#include <functional>

namespace {

// The first seed whose generator passes `wanted` on its first draw; 0 when none up to the limit.
uint64_t SeedWhoseFirstDraw(const std::function<bool(engine::RandomGenerator&)>& wanted,
                            uint64_t limit = 1ull << 26) {
    for (uint64_t seed = 1; seed < limit; ++seed) {
        engine::RandomGenerator generator(seed);
        if (wanted(generator)) {
            return seed;
        }
    }
    return 0;
}

class ChanceDrawTest : public ShootingFixture {};

TEST_F(ChanceDrawTest, ACriticalChanceOfZeroCritsOnADrawOfExactlyZeroOnly) {
    BuildScene();
    WEAPON_Script* weapon = Give(13000, 30, 30);
    Hold(13000);
    weapon->Critical = 0;
    const uint64_t zero = SeedWhoseFirstDraw([](auto& g) { return g.Range(0.0f, 100.0f) == 0.0f; });
    ASSERT_NE(zero, 0u) << "no seed draws 0 first";
    const uint64_t lowest = SeedWhoseFirstDraw([](auto& g) {
        const float draw = g.Range(0.0f, 100.0f);
        return draw > 0.0f && draw < 0.001f;
    });
    ASSERT_NE(lowest, 0u);

    bool critical = false;
    engine::Random::InitState(zero);
    const float crit = controller->Player_ATK(critical);
    EXPECT_TRUE(critical) << "a draw of 0 is within a chance of 0";
    engine::Random::InitState(lowest);
    const float plain = controller->Player_ATK(critical);
    EXPECT_FALSE(critical) << "a draw just above 0 is not";
    EXPECT_NEAR(crit, plain * 1.3f, 1e-3f);
}

TEST_F(ChanceDrawTest, TheThroughShotDrawPassesElevenOfAHundred) {
    BuildScene();
    for (const auto& [draw, passes] : {std::pair{0, true}, {10, true}, {11, false}, {99, false}}) {
        const uint64_t seed = SeedWhoseFirstDraw([want = draw](auto& g) { return g.Range(0, 100) == want; });
        ASSERT_NE(seed, 0u) << draw;
        engine::Random::InitState(seed);
        EXPECT_EQ(GAMEPLAY_Script::Through_Shot_Draw(), passes) << "draw " << draw;
    }
    engine::Random::InitState(20261231);
    int through = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        through += GAMEPLAY_Script::Through_Shot_Draw() ? 1 : 0;
    }
    // 11 % of 20,000 is 2,200; three standard deviations are about 130.
    EXPECT_NEAR(through, 2200, 130);
}

}  // namespace

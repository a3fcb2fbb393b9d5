// The throwing bosses at their throwing point: boss 34001 throws in pairs, the second a second after
// the first and the next pair a full attack delay later; boss 34000 throws once per attack delay.
#include "ZombieFixture.h"

#include "content/effects/EffectTemplates.h"
#include "engine/core/Context.h"
#include "gameplay/THROW_ITEM_Script.h"

#include <set>
#include <utility>
#include <vector>

namespace {

class BossThrowPairsTest : public ZombieFixture {
protected:
    // Game times of the throws made in `seconds` from the throwing point on.
    std::vector<float> ThrowTimes(int kind, float seconds) {
        content::RegisterEffectTemplates();
        BuildStage(GAMEPLAY_MODE::STAGE, 20);
        ZOMBIE_Script* boss = MakeZombie(kind, ZOMBIE_Script::Boss_Wave);
        boss->Zombie_NOW_HP = boss->Zombie_MAX_HP = 1000000;
        controller->Boss_Mode_Check = true;
        EXPECT_TRUE(RunUntil([&] { return boss->Zombie_Move_State == STATE::BOSS_THROW_STOP; }, 20));
        std::set<std::pair<uint32_t, uint32_t>> seen;
        std::vector<float> times;
        float elapsed = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            Frames(1);
            elapsed += kStep;
            for (const auto& object : engine::Context::Current().scenes.active().objects()) {
                if (object->GetComponent<THROW_ITEM_Script>() != nullptr &&
                    seen.insert({object->id().index, object->id().generation}).second) {
                    times.push_back(elapsed);
                }
            }
        }
        EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_THROW_STOP) << "the boss left its throwing point";
        delay = boss->Atk_Delay;
        return times;
    }

    float delay = 0;
};

TEST_F(BossThrowPairsTest, Boss34001ThrowsInPairsOneSecondApart) {
    const std::vector<float> times = ThrowTimes(34001, 40);
    ASSERT_GT(delay, 1.5f);
    ASSERT_GE(times.size(), 4u) << "attack delay " << delay;
    // The first of a pair comes a full delay after the pair before; the second one second later.
    for (std::size_t i = 1; i < times.size(); ++i) {
        const float gap = times[i] - times[i - 1];
        SCOPED_TRACE("throw " + std::to_string(i) + " after " + std::to_string(gap) + " s");
        if (i % 2 == 1) {
            EXPECT_LT(gap, delay - 0.5f);
        } else {
            EXPECT_GT(gap, delay - 0.1f);
        }
    }
    EXPECT_NEAR((times[3] - times[1]) - (times[2] - times[0]), 0, 2 * kStep) << "pairs repeat evenly";
}

TEST_F(BossThrowPairsTest, Boss34000ThrowsOncePerAttackDelay) {
    const std::vector<float> times = ThrowTimes(34000, 40);
    ASSERT_GE(times.size(), 3u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], delay - 0.1f) << "throw " << i;
    }
}

}  // namespace

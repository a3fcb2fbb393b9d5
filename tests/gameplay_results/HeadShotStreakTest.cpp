// The head-shot streak achievements the settlement counts: 120000 for a streak over 19 and 120001
// for one over 49, in every mode.
#include "ResultsFixture.h"

namespace {

class HeadShotStreakTest : public ResultsFixture {};

TEST_F(HeadShotStreakTest, StreaksOver19And49CountTheirAchievements) {
    struct Case {
        int streak;
        int over19;
        int over49;
    };
    const Case cases[] = {{0, 0, 0}, {19, 0, 0}, {20, 1, 0}, {49, 1, 0}, {50, 1, 1}};
    for (GAMEPLAY_MODE mode : {GAMEPLAY_MODE::STAGE, GAMEPLAY_MODE::SURVIVAL}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + ", streak " +
                         std::to_string(c.streak));
            StartGame(mode);
            ResetQuests();
            controller->Result_Max_Head_Shot_Count = c.streak;
            Win();
            EXPECT_EQ(QuestCount(120000), c.over19);
            EXPECT_EQ(QuestCount(120001), c.over49);
            // Counted and saved: the store holds what a restart would read.
            EXPECT_EQ(store.GetInt("Mission_Achievement_120000"), c.over19);
            EXPECT_EQ(store.GetInt("Mission_Achievement_120001"), c.over49);
            LeaveGame();
        }
    }
}

}  // namespace

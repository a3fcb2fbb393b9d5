// Rank points of a kill: 500 shared over the stage's kills (0.8 of it for a body kill), rounded to
// the nearest whole point with halves to even, as the rank table was tuned with.
#include "ControllerFixture.h"

TEST_F(ControllerFixture, KillRankPointsRoundHalvesToEven) {
    struct Case {
        int kills;
        bool head;
        float points;
    };
    const Case cases[] = {
        {40, true, 12},   // 12.5
        {8, true, 62},    // 62.5
        {1000, true, 0},  // 0.5
        {32, false, 12},  // 12.5
        {160, false, 2},  // 2.5
        {30, true, 17},   // 16.67: nearest, not cut off
        {30, false, 13},  // 13.33
    };
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kills) + (c.head ? " kills, a head shot" : " kills, a body kill"));
        controller->Wave_MAX = 1;
        controller->Wave_Zombie_MAX = c.kills;
        controller->Wave_Zombie_Remain_Kill = c.kills;
        controller->Game_Rank_Point = 0;
        controller->Zombie_Kill_Count(c.head, 0);
        EXPECT_FLOAT_EQ(controller->Game_Rank_Point, c.points);
    }
}

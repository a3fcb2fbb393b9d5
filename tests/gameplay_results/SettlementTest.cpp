// The settlement of each mode when the result countdown ends: coins, progress, experience, counters
// and quests, paid exactly once.
#include "ResultsFixture.h"

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

class SettlementTest : public ResultsFixture {};

// The table fixes how a record changes. A clear stores rank + 1, so A (3) becomes 4 and D (0)
// becomes 1, and a lower result leaves the old record alone. A record of 0 is open but not
// cleared, and -1 is still closed. A first clear pays 20 coins a stage plus 480, so stage 25 pays
// 980; a replay pays 50. The booster doubles the experience, 270 to 540, but not the coins.
TEST_F(SettlementTest, StageClearsPayAndRecordByStoredResult) {
    struct Case {
        const char* what;
        int stage;
        int stored;  // the stage's record before the game
        int rank;
        bool booster;
        int coins;
        int storedAfter;
        int nextAfter;  // the next stage's record in the same area after the game
        int exp;
        int lastOpen;
        int firstClearQuests;
        int rankSQuests;
    } cases[] = {
        {"first clear of stage 1 with A", 1, 0, 3, false, 500, 4, 0, 270, 2, 1, 0},
        {"the same with a booster", 1, 0, 3, true, 500, 4, 0, 540, 2, 1, 0},
        {"replay with C after an A", 1, 4, 1, false, 50, 4, -1, 210, 2, 0, 0},
        {"replay with S after an A", 1, 4, 4, false, 50, 5, 0, 300, 2, 0, 1},
        {"first clear of stage 25 (area 2) with D", 25, 0, 0, false, 980, 1, 0, 708, 26, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGame(GAMEPLAY_MODE::STAGE, c.stage);
        // Areas hold 20 stages and both numbers count from 1: stage 25 gives 24 / 20 + 1 = 2 and
        // 24 % 20 + 1 = 5, the fifth stage of area 2.
        const int area = (c.stage - 1) / 20 + 1;
        const int inArea = (c.stage - 1) % 20 + 1;
        Game().Area_Data_Make(area);
        // Closes the whole area first and then sets the stage under test; the other way round its
        // record would be overwritten. The next stage starts at -1, so a 0 afterwards shows that
        // this game opened it.
        for (int s = 1; s <= 20; ++s) {
            Game().Area_Data_Save(area, s, -1);
        }
        Game().Area_Data_Save(area, inArea, c.stored);
        Game().User_Coin = 1000;
        Game().User_EXP = 10;
        Game().Last_Open_Stage = 1;
        controller->Game_Rank = c.rank;
        controller->Game_Score = 4321.8f;
        controller->Item_EXP_UP_Check = c.booster;
        ResetQuests();
        // Taken after the reset and compared as differences, so the checks measure what this one
        // win adds.
        const int firstClear = QuestCount(110000), rankS = QuestCount(110020);
        const int clears = QuestCount(100002), clears2 = QuestCount(110001), boss = QuestCount(110021);

        Win();
        EXPECT_EQ(controller->Result_Reward_Coin, c.coins);
        EXPECT_EQ(Game().User_Coin, 1000 + c.coins);
        EXPECT_EQ(Game().Area_Data_Load(area, inArea), c.storedAfter);
        // The next stage opens when the stored record rises: a replay with S lifts 4 to 5 and
        // opens it, while a replay with C changes neither.
        EXPECT_EQ(Game().Area_Data_Load(area, inArea + 1), c.nextAfter);
        EXPECT_EQ(controller->Result_Exp, c.exp);
        EXPECT_FLOAT_EQ(Game().User_EXP, 10.0f + static_cast<float>(c.exp));
        EXPECT_EQ(controller->Result_Rank, c.rank);
        EXPECT_EQ(controller->Result_Score, 4321);
        EXPECT_EQ(Game().Last_Open_Stage, c.lastOpen);
        EXPECT_EQ(QuestCount(110000) - firstClear, c.firstClearQuests);
        EXPECT_EQ(QuestCount(110020) - rankS, c.rankSQuests);
        EXPECT_EQ(QuestCount(100002) - clears, 1);
        EXPECT_EQ(QuestCount(110001) - clears2, 1);
        EXPECT_EQ(QuestCount(110021) - boss, 0);
        LeaveGame();
    }
}

TEST_F(SettlementTest, ClearingStageTwentyOpensTheNextArea) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    // Stage 20 is the boss stage: the test takes the boss as killed.
    Game().Select_Stage_Index = 20;
    controller->Boss_Mode_Check = true;
    Game().Area_Data_Save(1, 20, 0);
    // An area that has not been made yet reads as -100, unlike the -1 of a closed stage. After the
    // win area 2 exists, with its first stage open and its second closed.
    ASSERT_EQ(Game().Area_Data_Load(2, 1), -100);
    const int boss = QuestCount(110021);
    Win();
    EXPECT_EQ(Game().Area_Data_Load(1, 20), 1);
    EXPECT_EQ(Game().Area_Data_Load(2, 1), 0);
    EXPECT_EQ(Game().Area_Data_Load(2, 2), -1);
    EXPECT_EQ(Game().Last_Open_Stage, 21);
    EXPECT_EQ(controller->Result_Reward_Coin, 20 * 20 + 480);
    EXPECT_EQ(QuestCount(110021) - boss, 1);
}

TEST_F(SettlementTest, AtTheLevelCapNoExperienceIsPaid) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    Game().User_Level = Link_Script::Player_MAX_LEVEL;
    Game().User_EXP = 77;
    // Rank S on stage 1 would pay 300 experience below the cap, so the 0 comes from the level and
    // not from a poor result.
    controller->Game_Rank = 4;
    Win();
    EXPECT_EQ(controller->Result_Exp, 0);
    EXPECT_FLOAT_EQ(Game().User_EXP, 77);
}

TEST_F(SettlementTest, StageClearsCountTowardsSurvivalAndBonusUpToTheirMaximum) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    // One counter starts just below its maximum of 10 and the other at its maximum of 5, so the
    // same clear has to raise the first and leave the second alone.
    Game().Survival_Mode_Play_Count = 9;
    Game().Bonus_Mode_Play_Count = 5;
    Win();
    EXPECT_EQ(Game().Survival_Mode_Play_Count, 10);
    EXPECT_EQ(Game().Bonus_Mode_Play_Count, 5);
}

TEST_F(SettlementTest, TheSettlementRunsOnceAndIsSaved) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    controller->Game_Rank = 3;
    Win();
    const int coins = Game().User_Coin;
    const float exp = Game().User_EXP;
    const int clears = QuestCount(100002);
    EXPECT_EQ(coins, 500);
    // Four seconds in the result state: a settlement repeated on later frames would raise the
    // coins, experience or quest count noted above.
    Frames(240);
    EXPECT_EQ(Game().User_Coin, coins);
    EXPECT_FLOAT_EQ(Game().User_EXP, exp);
    EXPECT_EQ(QuestCount(100002), clears);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);

    // What a later start of the game reads back from the store.
    Game().Player_Data_Load();
    EXPECT_EQ(Game().User_Coin, 500);
    EXPECT_EQ(Game().Last_Open_Stage, 2);
}

// The two records rise independently, and the new-record mark follows the wave alone. Wave 12
// beats 11 and shows the mark although 4560 stays below the best score of 9000; against a best of
// 12 it only equals the record, so there is no mark even though the score rises from 100 to 4560.
TEST_F(SettlementTest, ASurvivalRunPaysItsScoreAndRaisesTheRecords) {
    struct Case {
        int bestWaveBefore;
        int bestScoreBefore;
        bool newRecord;
        int bestScoreAfter;
    } cases[] = {{11, 9000, true, 9000}, {12, 100, false, 4560}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestWaveBefore);
        StartGame(GAMEPLAY_MODE::SURVIVAL);
        Game().User_Coin = 0;
        Game().Survival_Wave_MAX = c.bestWaveBefore;
        Game().Survival_Score_MAX = c.bestScoreBefore;
        controller->Wave_NOW = 12;
        controller->Game_Score = 4560.6f;
        engine::LogCapture log;
        // A survival run ends through the game-over panel, so the player dies first and the back
        // key then leads on to the result, without Win.
        Die();
        driver->Back();
        ASSERT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
        EXPECT_EQ(Game().User_Coin, 4560);
        EXPECT_EQ(controller->Result_Reward_Coin, 4560);
        // Keeps the best wave from before this run, because the settlement has overwritten the
        // stored maximum by now.
        EXPECT_EQ(controller->Result_Before_Wave, c.bestWaveBefore);
        EXPECT_EQ(Game().Survival_Wave_MAX, 12);
        EXPECT_EQ(Game().Survival_Score_MAX, c.bestScoreAfter);
        EXPECT_EQ(Shown("Survival_NewRecord_OJ"), c.newRecord);
        EXPECT_TRUE(log.Contains("Analytics_LogEvent stage_clear Survival_12"));
        LeaveGame();
    }
}

TEST_F(SettlementTest, BonusAndTrialGamesPayTheirCoins) {
    StartGame(GAMEPLAY_MODE::BONUS);
    controller->Bonus_Coin = 345;
    {
        engine::LogCapture log;
        Win();
        EXPECT_TRUE(log.Contains("Analytics_LogEvent stage_clear Bonus_345"));
    }
    EXPECT_EQ(Game().User_Coin, 345);
    EXPECT_EQ(controller->Result_Reward_Coin, 345);
    LeaveGame();

    StartGame(GAMEPLAY_MODE::TRIAL);
    // A trial pays ten coins a kill, so 23 kills make 230, and the event carries that amount
    // rather than the kill count.
    controller->Result_Kill_Count = 23;
    {
        engine::LogCapture log;
        Win();
        EXPECT_TRUE(log.Contains("Analytics_LogEvent stage_clear Trial_230"));
    }
    // The wallet belongs to the manager and carries over from the bonus game, while the reward
    // figure belongs to the new controller and holds the trial's part alone.
    EXPECT_EQ(Game().User_Coin, 345 + 230);
    EXPECT_EQ(controller->Result_Reward_Coin, 230);
    // Neither mode touches stage progress or the clear counters.
    EXPECT_EQ(Game().Area_Data_Load(1, 2), -1);
    EXPECT_EQ(Game().Survival_Mode_Play_Count, 0);
}

TEST_F(SettlementTest, TheStageClearEventNamesAreaAndStageWithinIt) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    // Set after StartGame, which writes both indices itself. Stage 52 is (52 - 1) % 20 + 1 = 12
    // within area 3, hence 3_12 in the event.
    Game().Select_Stage_Index = 52;
    Game().Select_Area_Index = 3;
    engine::LogCapture log;
    Win();
    EXPECT_TRUE(log.Contains("Analytics_LogEvent stage_clear 3_12"));
}

}  // namespace

// The bot plays whole games headless with seed 1: stage 1 to its result, the first boss stage, and
// the first survival waves.
#include "BotFixture.h"

#include "common/ALLDATA.h"

namespace {

bool In_Result(GAMEPLAY_Script* game) {
    return game != nullptr && (game->GamePlay_State == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_RESULT_INIT ||
                               game->GamePlay_State == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_RESULT);
}

}  // namespace

TEST_F(BotFixture, ClearsStageOneAndLeavesByTheNextStageButton) {
    LoadStage(1);
    constexpr int kMinutes = 5;
    ASSERT_TRUE(PlayUntil([&] { return In_Result(Controller()); }, kMinutes * 3600)) << Where();
    GAMEPLAY_Script* game = Controller();
    EXPECT_GT(game->Player_HP, 0) << Where();
    // Every zombie of every wave, and not one more.
    const int zombies = GAMEPLAY_Script::Stage_Wave_MAX(1) * GAMEPLAY_Script::Stage_Wave_Zombie_MAX(1);
    EXPECT_EQ(game->Result_Kill_Count, zombies) << Where();
    EXPECT_GT(game->Result_Head_Shot_Count, 0);

    // The result shows, the bot presses "Nextstage", and the next stage's map loads.
    ASSERT_TRUE(PlayUntil([&] { return bot->tally().resultLeft; }, 1200)) << Where();
    ASSERT_TRUE(PlayUntil([&] { return Game().Select_Stage_Index == 2; }, 600)) << Where();
    ASSERT_TRUE(PlayUntil(
        [&] {
            GAMEPLAY_Script* now = Controller();
            return now != nullptr && now != game && now->GamePlay_State == STATE::GAME_PLAY;
        },
        600))
        << Where();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GAMEPLAY_Script::Stage_Scene_Name(2));
    EXPECT_GE(Game().Last_Open_Stage, 2);
}

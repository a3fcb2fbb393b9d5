// The bot plays whole games headless with seed 1: stage 1 to its result, the first boss stage, and
// the first survival waves.
#include "BotFixture.h"

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/ItemSlot.h"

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

// Stage 20 is the first boss. The profile is one that got there: both starting guns at level 4,
// gear at level 4, three grenades and coins for ammunition (the boss and the forty or so minions it
// calls in take more rounds than the two guns carry; the game buys a magazine when the reserve
// runs low).
TEST_F(BotFixture, ClearsTheFirstBossStageWithUpgradedStartingWeapons) {
    for (int key : {Game().User_Weapon_Slot_1_Index, Game().User_Weapon_Slot_2_Index}) {
        INVENTORY_Script::Weapon_Dictionary_Add(key).Level = 4;
    }
    Game().User_Gear_Level.fill(4);
    Game().User_Item_Count[ItemSlot::Grenade] = 3;
    Game().User_Coin = 3000;
    LoadStage(20);
    ASSERT_TRUE(PlayUntil([&] { return In_Result(Controller()); }, 10 * 3600)) << Where();
    GAMEPLAY_Script* game = Controller();
    EXPECT_TRUE(game->Boss_Mode_Check);
    EXPECT_GT(game->Player_HP, 0) << Where();
    EXPECT_GE(game->Result_Kill_Count, 1);
}

// Survival zombies come from the side doors too, beyond the view's turn until they close in; the
// rifle's reserve runs out in the third wave and the pistol, endless in survival, takes over.
TEST_F(BotFixture, SurvivesTheFirstThreeSurvivalWaves) {
    LoadMode(GAMEPLAY_MODE::SURVIVAL, "Survival");
    const bool reached = PlayUntil(
        [&] {
            GAMEPLAY_Script* game = Controller();
            return game != nullptr && (game->Wave_NOW >= 4 || game->GamePlay_State == STATE::GAME_OVER_INIT ||
                                       game->GamePlay_State == STATE::GAME_OVER);
        },
        10 * 3600);
    ASSERT_TRUE(reached) << Where();
    GAMEPLAY_Script* game = Controller();
    EXPECT_EQ(game->Wave_NOW, 4) << Where();
    EXPECT_GT(game->Player_HP, 0) << Where();
    EXPECT_EQ(game->Result_Kill_Count, 3 * GAMEPLAY_Script::Survival_Wave_Zombie_MAX(1)) << Where();
}

// A lost survival run is settled after the game-over panel's exit: the bot is not done until it
// has left the result that follows, so the best wave, the best score and the coins are stored.
TEST_F(BotFixture, ALostSurvivalRunIsSettledAndStoredBeforeTheBotIsDone) {
    LoadMode(GAMEPLAY_MODE::SURVIVAL, "Survival");
    ASSERT_TRUE(PlayUntil([&] { return InState(STATE::GAME_PLAY); }, 600)) << Where();
    // One blow ends the run.
    Controller()->Player_HP = 1;
    const int coinsBefore = Game().User_Coin;
    ASSERT_TRUE(PlayUntil([&] { return bot->Left_Game(); }, 10 * 3600)) << Where();
    EXPECT_TRUE(bot->tally().gameOverLeft);
    EXPECT_GE(CommittedInt("Survival_Wave_MAX").value_or(0), 1) << Where();
    EXPECT_EQ(CommittedInt("Survival_Score_MAX"), Controller()->Result_Score) << Where();
    EXPECT_EQ(CommittedInt("User_Coin"), coinsBefore + Controller()->Result_Score) << Where();
}

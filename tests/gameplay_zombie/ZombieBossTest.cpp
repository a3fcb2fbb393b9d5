// The boss cycle: throwing point, charge by damage, melee, knock-back, rage and the summons that
// end with the boss.
#include "ZombieFixture.h"

#include "engine/navigation/NavMeshAgent.h"

namespace {

class ZombieBossTest : public ZombieFixture {
protected:
    // Makes a boss with 1000 hit points, so that the damage totals in the tests are easy to
    // follow, and fixed animation indexes, so that the run does not hang on which variant was
    // chosen. BuildStage must have run, as the controller is used here.
    ZOMBIE_Script* MakeBoss() {
        ZOMBIE_Script* boss = MakeZombie(34000, ZOMBIE_Script::Boss_Wave);
        boss->Zombie_NOW_HP = boss->Zombie_MAX_HP = 1000;
        boss->Animator_Idel_Index = 1;
        boss->Animator_Move_Index = 1;
        boss->Animator_Atk_Index = 2;
        controller->Boss_Mode_Check = true;
        return boss;
    }
    bool Reach(ZOMBIE_Script* boss, STATE state, float seconds) {
        return RunUntil([&] { return boss->Zombie_Move_State == state; }, seconds);
    }
};

TEST_F(ZombieBossTest, CycleRunsThrowChargeStrikeKnockBackRageAndSummons) {
    BuildStage(GAMEPLAY_MODE::STAGE, 20);
    ZOMBIE_Script* boss = MakeBoss();
    EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_START);
    EXPECT_FALSE(boss->HP_BAR_OJ);
    EXPECT_NEAR(boss->transform().position().z, 18, 1e-4);

    ASSERT_TRUE(Reach(boss, STATE::BOSS_THROW_STOP, 20));
    // The throwing point is at z = 10; the margin allows for the boss stopping short of it.
    EXPECT_NEAR(boss->transform().position().z, 10, 2.5f);
    // Damage while an attack runs builds the sum but the charge waits for the attack to finish.
    ASSERT_TRUE(RunUntil([&] { return boss->Atk_State == ZOMBIE_Script::ATK_STATE::ATK_START; }, 5));
    boss->Zombi_Hit_Operation(150, {}, {}, false, "RIFLE", false);
    EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_THROW_STOP);
    EXPECT_FLOAT_EQ(boss->Boss_Damage_Sum, 150);
    ASSERT_TRUE(RunUntil([&] { return boss->Atk_State == ZOMBIE_Script::ATK_STATE::IDLE; }, 3));
    // The threshold is already passed at 150, but it is looked at when a hit lands, so one more
    // point of damage is needed to set off the charge. Hit points: 1000 - 150 - 1 = 849.
    boss->Zombi_Hit_Operation(1, {}, {}, false, "RIFLE", false);
    EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_APPROACH_MOVE_INIT);
    EXPECT_FLOAT_EQ(boss->Zombie_NOW_HP, 849);

    // Damage in the first second of the charge cannot knock it back.
    Frames(5);
    ASSERT_EQ(boss->Zombie_Move_State, STATE::BOSS_APPROACH_MOVE);
    // The hit points still go down, from 849 to 649, even though the charge goes on.
    boss->Zombi_Hit_Operation(200, {}, {}, false, "RIFLE", false);
    EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_APPROACH_MOVE);
    ASSERT_TRUE(Reach(boss, STATE::BOSS_APPROACH_STOP, 20));
    // Cleared on arrival, so damage taken during the charge does not count towards the knock-back.
    EXPECT_FLOAT_EQ(boss->Boss_Damage_Sum, 0);

    // Melee blows reach the player.
    const float hp = controller->Player_HP;
    ASSERT_TRUE(RunUntil([&] { return controller->Player_HP < hp; }, 3));
    EXPECT_FLOAT_EQ(controller->Player_HP, hp - boss->Zombie_Power);
    EXPECT_EQ(boss->Animator_Atk_Index, 1);

    ASSERT_TRUE(RunUntil([&] { return boss->Atk_State == ZOMBIE_Script::ATK_STATE::IDLE; }, 3));
    // -100 is a mark for a blast, not an amount. It kills an ordinary zombie outright, but here it
    // must knock the boss back and leave the 649 points alone.
    boss->Zombi_Hit_Operation(-100, {}, {}, false, "GRENADE", false);  // a blast: no hit points lost
    EXPECT_FLOAT_EQ(boss->Zombie_NOW_HP, 649);
    EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_KNOCK_BACK_INIT);
    ASSERT_TRUE(Reach(boss, STATE::BOSS_ANGER, 10));
    EXPECT_NEAR(boss->transform().position().z, 10, 2.5f);
    EXPECT_FLOAT_EQ(boss->Navi_Mesh->speed, boss->Zombie_Move_Speed);

    const int madeBefore = controller->Zombie_ID_Count;
    ASSERT_TRUE(Reach(boss, STATE::BOSS_THROW_STOP, 5));
    EXPECT_EQ(controller->Zombie_ID_Count, madeBefore + 1);  // the first at once
    // One summon at once and nine more in 4.6 s fits one every half second.
    Frames(static_cast<int>(4.6f / kStep));
    EXPECT_EQ(controller->Zombie_ID_Count, madeBefore + 10);
}

TEST_F(ZombieBossTest, SummonsStopWhenTheBossIsGone) {
    BuildStage(GAMEPLAY_MODE::STAGE, 20);
    ZOMBIE_Script* boss = MakeBoss();
    Frames(2);
    // Goes straight to rage with its animation marked as finished, skipping the throw and the
    // charge.
    boss->Zombie_Move_State = STATE::BOSS_ANGER;
    boss->Anger_Ani_End_Check = true;
    const int madeBefore = controller->Zombie_ID_Count;
    Frames(1);
    Frames(static_cast<int>(1.2f / kStep));
    // The Ref turns false once the object is gone, so it can be tested after the destruction where
    // the raw pointer could not.
    const engine::Ref<engine::GameObject> body(&boss->gameObject());
    engine::Destroy(&boss->gameObject());
    Frames(1);
    ASSERT_FALSE(body);
    const int made = controller->Zombie_ID_Count - madeBefore;
    // Summons at 0, 0.5 and 1.0 s make three in 1.2 s; a fourth is allowed for frame timing.
    EXPECT_GE(made, 3);
    EXPECT_LE(made, 4);
    Frames(static_cast<int>(5 / kStep));
    EXPECT_EQ(controller->Zombie_ID_Count - madeBefore, made);
}

TEST_F(ZombieBossTest, DeathCountsOnceEndsTheStageAndRemovesTheBody) {
    BuildStage(GAMEPLAY_MODE::STAGE, 20);
    ZOMBIE_Script* boss = MakeBoss();
    Frames(2);
    boss->Zombi_Hit_Operation(1000, {}, {}, true, "RIFLE", false);
    EXPECT_EQ(boss->Zombie_Move_State, STATE::BOSS_DIE);
    EXPECT_FLOAT_EQ(boss->Zombie_NOW_HP, 0);
    EXPECT_EQ(controller->Result_Kill_Count, 1);
    EXPECT_EQ(controller->GamePlay_State, GAMEPLAY_Script::GAMEPLAY_STATE::GAME_RESULT_INIT);
    // A hit on the dead boss must not add a second kill.
    boss->Zombi_Hit_Operation(1000, {}, {}, true, "RIFLE", false);
    EXPECT_EQ(controller->Result_Kill_Count, 1);
    const engine::Ref<engine::GameObject> body(&boss->gameObject());
    // Read now, because the boss no longer exists when the map is checked.
    const int id = boss->Zombie_ID;
    // Slow motion: three seconds of game time at a time scale of 0.2.
    Frames(static_cast<int>(3.2f / (kStep * engine::Time::timeScale())));
    EXPECT_FALSE(body);
    EXPECT_FALSE(controller->Zombie_Script.contains(id));
}

}  // namespace

// An ordinary zombie on a flat mesh: start, walk, stop at reach, the attack cycle and its hit moments.
#include "ZombieFixture.h"

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

#include <cmath>
#include <set>

namespace {

class ZombieMoveTest : public ZombieFixture {};

TEST_F(ZombieMoveTest, WalkerWalksToThePostStopsAndStrikesAtItsHitMoment) {
    BuildStage();
    ZOMBIE_Script* walker = MakeZombie(30000);
    ASSERT_EQ(walker->Zombie_Move_State, STATE::NORMAL_START);
    const engine::Vector3 start = walker->transform().position();
    EXPECT_NEAR(start.z, 14, 1e-4);

    Frames(1);
    EXPECT_EQ(walker->Zombie_Move_State, STATE::MOVE_INIT);
    EXPECT_TRUE(walker->Navi_Mesh->enabled());
    Frames(1);
    EXPECT_EQ(walker->Zombie_Move_State, STATE::MOVE);

    ASSERT_TRUE(RunUntil([&] { return walker->Zombie_Move_State == STATE::STOP; }, 30));
    // Reach: radius 0.5 × Atk_Distance 80 × 0.01 × 3.5 = 1.4 from the end point at the origin.
    EXPECT_FLOAT_EQ(walker->Atk_Reach(), 1.4f);
    const float left = engine::Vector3::Distance(walker->transform().position(), {-3.5f, 0, 0});
    EXPECT_LT(left, 1.6f);
    EXPECT_GT(left, 1.0f);
    EXPECT_EQ(walker->Atk_Time, 10);

    // The first STOP frame: the preset timer starts the attack at once, and a melee zombie hands
    // its place on the mesh to its obstacle.
    Frames(1);
    EXPECT_EQ(walker->Atk_State, ZOMBIE_Script::ATK_STATE::ATK_START);
    EXPECT_FALSE(walker->Navi_Mesh->enabled());
    EXPECT_TRUE(walker->Navi_Obstacle->enabled());

    // Attack variant 1 lands 1.0 s into the attack animation, on the next update after that.
    const float hpBefore = controller->Player_HP;
    float elapsed = 0;
    while (controller->Player_HP == hpBefore && elapsed < 3) {
        Frames(1);
        elapsed += kStep;
    }
    EXPECT_FLOAT_EQ(controller->Player_HP, hpBefore - walker->Zombie_Power);
    EXPECT_GE(elapsed, 1.0f - kStep - 1e-3f);
    EXPECT_LE(elapsed, 1.0f + 4 * kStep);

    // The attack timer runs only between attacks, so blows come every hit moment + Atk_Delay,
    // 1 + 2 s: three more in the next 9.5 s.
    Frames(static_cast<int>(9.5f / kStep));
    EXPECT_FLOAT_EQ(controller->Player_HP, hpBefore - 4 * walker->Zombie_Power);
    EXPECT_EQ(walker->Zombie_Move_State, STATE::STOP);
}

// A zombie that comes in from the side with a long reach does not stop off to the side, where the
// view cannot turn: it walks on until the player can aim at it.
TEST_F(ZombieMoveTest, AZombieFromTheSideStopsOnlyWhereTheViewCanTurn) {
    BuildStage();
    for (int i = 0; i < 8; ++i) {
        engine::GameObject::Find("Zombie_Navi_Start_Pos_" + std::to_string(i))
            ->transform()
            .SetPosition({-15, 0, 0.5f});
    }
    engine::GameObject::Find("Zombie_Navi_End_Pos_0")->transform().SetPosition({0, 0, 1});
    ZOMBIE_Script* walker = MakeZombie(30000);
    // A reach of 7: stopped at its reach, it would stand some 70 degrees off to the left.
    walker->Zombie_Atk_Distance = 400;
    ASSERT_TRUE(RunUntil([&] { return walker->Zombie_Move_State == STATE::STOP; }, 30));
    const engine::Vector3 offset = walker->transform().position() - kRigPos;
    const float yaw = std::atan2(offset.x, offset.z) * engine::Mathf::Rad2Deg;
    EXPECT_GE(yaw, -(controller->View_Turn_Reach() + 1));
    EXPECT_LT(engine::Vector3::Distance(walker->transform().position(), {0, 0, 1}), walker->Atk_Reach());
}

TEST_F(ZombieMoveTest, AttackKindTwoStopsAndSwingsButNeverHarms) {
    BuildStage();
    ZOMBIE_Script* dud = MakeZombie(30000);
    dud->Zombie_Atk_Type = ATK::THROW_NO_DESTROY;
    ASSERT_TRUE(RunUntil([&] { return dud->Zombie_Move_State == STATE::STOP; }, 30));
    bool attacked = false;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        attacked = attacked || dud->Atk_State == ZOMBIE_Script::ATK_STATE::ATK_START;
    }
    EXPECT_TRUE(attacked);
    EXPECT_FLOAT_EQ(controller->Player_HP, 10000);
    // Not a melee kind: it keeps its agent.
    EXPECT_TRUE(dud->Navi_Mesh->enabled());
}

TEST_F(ZombieMoveTest, DogsAndBatsHaveTheirOwnHitMoments) {
    BuildStage();
    struct Case {
        int kind;
        float moment;
    };
    for (const Case c : {Case{32000, 0.5f}, Case{32001, 0.5f}, Case{33000, 0.3f}, Case{30002, 1.4f},
                         Case{31000, 0.6f}, Case{35000, 0.9f}}) {
        ZOMBIE_Script* zombie = MakeZombie(c.kind);
        EXPECT_FLOAT_EQ(zombie->Atk_Hit_Moment(), c.moment) << c.kind;
    }
}

TEST_F(ZombieMoveTest, BonusZombiesWanderBetweenEndPointsAndNeverStop) {
    BuildStage(GAMEPLAY_MODE::BONUS);
    ZOMBIE_Script* runner = MakeZombie(31000);
    std::set<std::string> goals;
    for (int i = 0; i < static_cast<int>(40 / kStep); ++i) {
        Frames(1);
        goals.insert(runner->End_Navi_Pos);
        ASSERT_NE(runner->Zombie_Move_State, STATE::STOP);
    }
    EXPECT_GE(goals.size(), 3u);
    EXPECT_FLOAT_EQ(controller->Player_HP, 10000);
}

TEST_F(ZombieMoveTest, NothingMovesWhileTheStageIsPaused) {
    BuildStage();
    ZOMBIE_Script* walker = MakeZombie(30000);
    Frames(20);
    controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PAUSE;
    const engine::Vector3 at = walker->transform().position();
    const STATE state = walker->Zombie_Move_State;
    Frames(50);
    EXPECT_EQ(walker->Zombie_Move_State, state);
    EXPECT_NEAR(engine::Vector3::Distance(walker->transform().position(), at), 0, 1e-4);
}

TEST_F(ZombieMoveTest, SkyDropFallsIgnoresShotsRisesThenWalks) {
    BuildStage();
    controller->Ground_YPos = 0;
    ZOMBIE_Script* walker = MakeZombie(30000);
    walker->transform().SetPosition({0, 8, 6});
    walker->Zombie_Move_State = STATE::UP_START;
    Frames(2);
    ASSERT_EQ(walker->Zombie_Move_State, STATE::FALLING);
    walker->Zombi_Hit_Operation(1000, {}, {}, false, "RIFLE", false);
    EXPECT_FLOAT_EQ(walker->Zombie_NOW_HP, 100);
    EXPECT_EQ(walker->Zombie_Move_State, STATE::FALLING);

    ASSERT_TRUE(RunUntil([&] { return walker->Zombie_Move_State == STATE::RISE; }, 10));
    EXPECT_FLOAT_EQ(walker->transform().position().y, 0);
    // A shot while rising costs hit points but no stagger.
    walker->Zombi_Hit_Operation(30, {}, {}, false, "RIFLE", false);
    EXPECT_FLOAT_EQ(walker->Zombie_NOW_HP, 70);
    EXPECT_EQ(walker->Zombie_Move_State, STATE::RISE);
    ASSERT_TRUE(RunUntil([&] { return walker->Zombie_Move_State == STATE::MOVE; }, 3));
    EXPECT_TRUE(walker->Navi_Mesh->enabled());
}

TEST_F(ZombieMoveTest, SkyPointIsUsedOnlyOffCoolDown) {
    BuildStage(GAMEPLAY_MODE::SURVIVAL);
    // Survival draws from respawn type 4, which holds sky points 100 and 101: make zombies until
    // one draws a sky point.
    int sky = 0;
    for (int i = 0; i < 60; ++i) {
        ZOMBIE_Script* walker = MakeZombie(30000);
        if (walker->Zombie_Move_State == STATE::UP_START) {
            ++sky;
        }
    }
    EXPECT_EQ(sky, 1);
    EXPECT_FLOAT_EQ(controller->Sky_Respawn_Time, 50);
}

}  // namespace

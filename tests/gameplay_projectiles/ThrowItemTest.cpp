// Thrown objects: straight flight that ignores the target point, the five-second life, shooting
// them down, and one blow on reaching the player.
#include "ProjectileFixture.h"

#include "gameplay/THROW_ITEM_Script.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class ThrowItemTest : public ProjectileFixture {
protected:
    THROW_ITEM_Script* Throw(Vector3 from, Vector3 to, float damage, float hp, int index = 0) {
        engine::GameObject* made = engine::Resources::Instantiate(THROW_ITEM_Script::Template_Path(index));
        EXPECT_NE(made, nullptr);
        auto* item = made->GetComponent<THROW_ITEM_Script>();
        item->Thow_Item_Init(from, to, Quaternion::identity(), damage, hp);
        return item;
    }

    // The player's body: a static trigger as the camera rig carries it.
    engine::GameObject* PlayerBody(Vector3 at, Vector3 size) {
        engine::GameObject* body = engine::GameObject::Create("Player_Body");
        body->SetTag("Player");
        body->transform().SetPosition(at);
        body->AddComponent<engine::BoxCollider>(size)->SetIsTrigger(true);
        return body;
    }
};

TEST_F(ThrowItemTest, FliesOnPastItsTargetAtFourUnitsASecondUntilFiveSecondsAreUp) {
    BuildStage();
    engine::Ref<THROW_ITEM_Script> item = Throw({0, 1.5f, 10}, {0, 1.5f, 9}, 10, 1);
    Frames(60);
    EXPECT_NEAR(item->transform().position().z, 6, 0.01f);
    Frames(120);
    // Three units behind the target it was thrown at, still on the same line.
    EXPECT_NEAR(item->transform().position().z, -2, 0.01f);
    EXPECT_NEAR(item->transform().position().y, 1.5f, 1e-4);
    Frames(113);
    ASSERT_TRUE(item);  // 4.9 s
    Frames(8);
    EXPECT_FALSE(item);
}

TEST_F(ThrowItemTest, HangsStillOutsidePlayWhileItsTimerStillRuns) {
    BuildStage();
    controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PAUSE;
    engine::Ref<THROW_ITEM_Script> item = Throw({0, 1.5f, 10}, {0, 1.5f, 0}, 10, 1);
    Frames(120);
    EXPECT_NEAR(item->transform().position().z, 10, 1e-4);
    controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY;
    Frames(60);
    EXPECT_NEAR(item->transform().position().z, 6, 0.01f);
    Frames(125);
    EXPECT_FALSE(item);
}

// The player's body is two overlapping triggers here (chest and head): the item enters both in one
// step, and still hurts once.
TEST_F(ThrowItemTest, ReachingThePlayerHurtsOnceAsAThrowAndRemovesTheItem) {
    BuildStage();
    PlayerBody({0, 1.5f, 0}, {0.8f, 0.8f, 0.4f});
    PlayerBody({0, 1.7f, 0}, {0.5f, 0.5f, 0.4f});
    engine::Ref<THROW_ITEM_Script> item = Throw({0, 1.5f, 3}, {0, 1.5f, 0}, 12, 1);
    ASSERT_TRUE(RunUntil([&] { return !item; }, 2));
    EXPECT_FLOAT_EQ(controller->Player_HP, 100 - 12);
    // Stage mode without shields: a blow costs half a rank step as well.
    EXPECT_FLOAT_EQ(controller->Game_Rank_Point, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(controller->Player_HP, 100 - 12);
}

TEST_F(ThrowItemTest, ShotsTotallingItsHitPointsBringItDownBeforeItArrives) {
    BuildStage();
    PlayerBody({0, 1.5f, 0}, {0.8f, 0.8f, 0.4f});
    engine::Ref<THROW_ITEM_Script> item = Throw({0, 1.5f, 3}, {0, 1.5f, 0}, 12, 25);
    EXPECT_TRUE(item->Destroy_Check);
    item->Minus_HP(10);
    item->Minus_HP(10);
    Frames(1);
    ASSERT_TRUE(item);
    EXPECT_FLOAT_EQ(item->Now_HP, 5);
    item->Minus_HP(5);
    Frames(1);
    EXPECT_FALSE(item);
    Frames(120);
    EXPECT_FLOAT_EQ(controller->Player_HP, 100);
}

// Shot down in the frame it reaches the player, it is still in the scene for that frame's
// contacts, but it no longer hurts anyone.
TEST_F(ThrowItemTest, AnItemShotDownAsItArrivesDoesNotHurt) {
    BuildStage();
    PlayerBody({0, 1.5f, 0}, {0.8f, 0.8f, 0.4f});
    engine::Ref<THROW_ITEM_Script> item = Throw({0, 1.5f, 0.25f}, {0, 1.5f, 0}, 12, 5);
    item->Minus_HP(5);
    Frames(3);
    EXPECT_FALSE(item);
    EXPECT_FLOAT_EQ(controller->Player_HP, 100);
}

TEST_F(ThrowItemTest, AnItemWithoutHitPointsCannotBeShotDown) {
    BuildStage();
    engine::Ref<THROW_ITEM_Script> item = Throw({0, 1.5f, 10}, {0, 1.5f, 0}, 12, 0);
    EXPECT_FALSE(item->Destroy_Check);
    item->Minus_HP(1000);
    Frames(2);
    EXPECT_TRUE(item);
    EXPECT_FLOAT_EQ(item->Now_HP, 0);
}

TEST_F(ThrowItemTest, AThrowAtItsOwnStartingPointHangsThereUntilItExpires) {
    BuildStage();
    engine::Ref<THROW_ITEM_Script> item = Throw({1, 1.5f, 4}, {1, 1.5f, 4}, 12, 1);
    Frames(120);
    const Vector3 at = item->transform().position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_NEAR(Vector3::Distance(at, {1, 1.5f, 4}), 0, 1e-4);
}

}  // namespace

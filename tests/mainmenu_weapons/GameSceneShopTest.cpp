// The shop in a game scene: a game over with too little gold for the continue opens it on the gold
// page, free gold bought there pays the continue, and the game goes on from where it stopped.
#include "support/WholeGameFixture.h"

#include "common/CommonNames.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ScriptedRewardAdService.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/SHOP_UI_Script.h"

namespace {

class GameSceneShopTest : public testsupport::WholeGameFixture {};

TEST_F(GameSceneShopTest, TooLittleGoldForTheContinueOpensTheGoldPageAndFreeGoldPaysIt) {
    LoadStage(1);
    driver->WaitUntil([] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
    GAMEPLAY_Script* game = Controller();
    const int wave = game->Wave_NOW;
    game->Player_HP = 0;
    game->GamePlay_State = STATE::GAME_OVER_INIT;
    driver->WaitUntil([] { return InState(STATE::GAME_OVER); }, "game over", 60);
    ASSERT_EQ(Game().User_Gold, 0);

    driver->Tap(GameplayNames::Continue_Button);
    ASSERT_TRUE(driver->IsShown(CommonNames::Shop_UI_Panel));
    SHOP_UI_Script* shop = driver->Find(CommonNames::Shop_UI_Panel)->GetComponent<SHOP_UI_Script>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->MainMenu_Scene_Check);
    EXPECT_EQ(shop->Shop_Type, SHOP_TYPE::GOLD);
    EXPECT_TRUE(driver->IsShown("Gold_List_Set_OJ"));
    EXPECT_FALSE(driver->IsShown("Coin_Plus_Button")) << "the shop's own top bar hides its plus buttons";
    EXPECT_EQ(game->GamePlay_State, STATE::GAME_OVER);

    auto ads = std::make_shared<ScriptedRewardAdService>();
    shop->Reward_Ad_Service = ads;
    for (int taken = 1; taken <= 2; ++taken) {
        driver->Tap("Gold_Free_Button");
        ASSERT_TRUE(ads->Watch_To_End());
        driver->WaitFrames(1);
        driver->Tap(MainMenuNames::Reward_Panel_OK_Button);
    }
    EXPECT_EQ(Game().User_Gold, 200);
    EXPECT_EQ(CommittedInt("User_Gold"), 200);

    // The back key closes the shop only; the game over waits under it.
    driver->Back();
    EXPECT_FALSE(driver->IsShown(CommonNames::Shop_UI_Panel));
    EXPECT_EQ(game->GamePlay_State, STATE::GAME_OVER);
    ASSERT_TRUE(driver->IsShown(GameplayNames::Continue_Button));
    driver->Tap(GameplayNames::Continue_Button);
    EXPECT_EQ(game->GamePlay_State, STATE::GAME_PLAY);
    EXPECT_EQ(game->Player_HP, game->Player_HP_MAX);
    EXPECT_EQ(game->Wave_NOW, wave);
    EXPECT_EQ(Game().User_Gold, 0);
    EXPECT_EQ(ActiveScene(), "1_1");
}

}  // namespace

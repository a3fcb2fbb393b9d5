// Game over: continue prices, paying for a continue, too little gold, and the daily advertisement revive.
#include "ResultsFixture.h"

#include "common/CommonNames.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayNames.h"

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

// Stage and trial games ask 200 for the first continue and 300 for later ones; survival climbs
// 300, 400, 500 and stays there. The rows with 5 and 7 continues check that the price stops
// rising. The price depends on its two arguments alone, so no game is started.
TEST(ContinuePrice, RisesWithEachContinueByMode) {
    struct Case {
        GAMEPLAY_MODE mode;
        int continues;
        int price;
    } cases[] = {
        {GAMEPLAY_MODE::STAGE, 0, 200},    {GAMEPLAY_MODE::STAGE, 1, 300},
        {GAMEPLAY_MODE::STAGE, 5, 300},    {GAMEPLAY_MODE::TRIAL, 0, 200},
        {GAMEPLAY_MODE::TRIAL, 1, 300},    {GAMEPLAY_MODE::SURVIVAL, 0, 300},
        {GAMEPLAY_MODE::SURVIVAL, 1, 400}, {GAMEPLAY_MODE::SURVIVAL, 2, 500},
        {GAMEPLAY_MODE::SURVIVAL, 7, 500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GAMEPLAY_Script::GameOver_Continue_Price(c.mode, c.continues), c.price)
            << "mode " << static_cast<int>(c.mode) << " after " << c.continues << " continues";
    }
}

// The tests below share one path: start a game, let the player die, act on the game over panel
// through the driver or its handler, then check the controller's state, the gold and the health. A
// test that plays more than one game leaves the first before starting the next.
class GameOverTest : public ResultsFixture {};

TEST_F(GameOverTest, EachContinueChargesThePriceShownAndRevivesWithFullHealth) {
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    Game().User_Gold = 1000;
    controller->Wave_NOW = 4;
    // The fraction shows that the panel cuts the score down instead of rounding it: 1234.9 reads
    // 1,234, not 1,235.
    controller->Game_Score = 1234.9f;
    // What the panel should ask after 0, 1, 2 and 3 continues. Gold goes 1000, 700, 300, so the
    // loop stops at the first 500.
    const int prices[] = {300, 400, 500, 500};
    int gold = 1000;
    for (int price : prices) {
        Die();
        EXPECT_TRUE(Shown("Survival_GameOver_Text_OJ"));
        EXPECT_FALSE(Shown("GameOver_Text_OJ"));
        EXPECT_EQ(TextOf("Survival_Wave_Text"), "4");
        EXPECT_EQ(TextOf("Survival_Score_Text"), "1,234");
        // Fatal on a mismatch, because the gold worked out below is only meaningful if the price
        // shown is the expected one.
        ASSERT_EQ(TextOf("Continue_Price_Text"), std::to_string(price));
        // The check comes after the panel has been read, so the price the player cannot pay is
        // still verified on screen.
        if (gold < price) {
            break;
        }
        // A new capture for each round, so a log line from an earlier continue cannot satisfy this
        // one.
        engine::LogCapture log;
        driver->Tap(GameplayNames::Continue_Button);
        EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
        EXPECT_FALSE(GameOverPanel()->gameObject().activeSelf());
        EXPECT_EQ(controller->Player_HP, controller->Player_HP_MAX);
        gold -= price;
        EXPECT_EQ(Game().User_Gold, gold);
        EXPECT_TRUE(log.Contains("Analytics_LogEvent spend_virtual_currency survival_game_continue gold " +
                                 std::to_string(price)));
    }
    // 1000 gold pays 300 and 400; the third continue at 500 is more than the 300 left.
    EXPECT_EQ(controller->Continue_Count, 2);
    EXPECT_EQ(Game().User_Gold, 300);
}

// Too little gold: the price is red before the press, and the press pays nothing; without a shop in
// the build a note says why nothing opens, with one the shop opens over the panel.
TEST_F(GameOverTest, TooLittleGoldSaysSoOrOpensTheShop) {
    // One gold short of the first stage price of 200, which pins the limit exactly.
    StartGame(GAMEPLAY_MODE::STAGE);
    Game().User_Gold = 199;
    Die();
    EXPECT_EQ(TextOf("Continue_Price_Text"), "200");
    EXPECT_EQ(driver->Find("Continue_Price_Text")->GetComponent<engine::Text>()->color,
              GAMEOVER_Panel_Script::Short_Price_Colour);
    EXPECT_FALSE(Shown("No_Gold_Note_OJ"));
    driver->Tap(GameplayNames::Continue_Button);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
    EXPECT_EQ(Game().User_Gold, 199);
    EXPECT_EQ(controller->Continue_Count, 0);
    EXPECT_EQ(controller->Player_HP, 0);
    EXPECT_TRUE(GameOverPanel()->gameObject().activeSelf());
    EXPECT_TRUE(Shown("No_Gold_Note_OJ"));
    LeaveGame();

    // Registering a template under the shop's path is what makes a shop available to the second
    // game. An empty object is enough, since the checks only ask whether the shop is up.
    engine::Resources::RegisterTemplate(
        std::string(GAMEPLAY_Script::Shop_UI_Panel_Path), [](engine::Transform* parent) {
            return engine::GameObject::Create(CommonNames::Shop_UI_Panel, parent);
        });
    StartGame(GAMEPLAY_MODE::STAGE);
    Die();
    driver->Tap(GameplayNames::Continue_Button);
    EXPECT_TRUE(controller->Shop_UI_Panel_View_Check());
    EXPECT_FALSE(Shown("No_Gold_Note_OJ"));
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
}

// Stage and survival games show how far they got; the two offers share the width while both are
// up, and the one left stands in the middle once the free revive is used.
TEST_F(GameOverTest, ThePanelShowsTheFiguresAndCentresALoneOffer) {
    // Reads the sideways offset of a button: negative is left of its anchor, positive right, and
    // zero is the middle place a lone offer takes.
    auto offsetX = [&](const char* name) {
        return static_cast<engine::RectTransform&>(driver->Find(name)->transform()).anchoredPosition().x;
    };
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    Game().User_Gold = 1000;
    controller->Game_Score = 420;
    Die();
    EXPECT_TRUE(Shown("GameOver_Figures_OJ"));
    // A stage shows the wave out of the total, while a survival game, which the earlier test reads
    // as a bare "4", shows the wave alone.
    EXPECT_EQ(TextOf("Survival_Wave_Text"), "1/" + std::to_string(controller->Wave_MAX));
    EXPECT_EQ(TextOf("Survival_Score_Text"), "420");
    EXPECT_EQ(driver->Find("Continue_Price_Text")->GetComponent<engine::Text>()->color,
              GAMEOVER_Panel_Script::Price_Colour);
    EXPECT_LT(offsetX(GameplayNames::Continue_Button), 0);
    EXPECT_GT(offsetX(GameplayNames::Ad_Revive_Button), 0);
    // Using the free revive is what leaves a single offer at the second death.
    driver->Tap(GameplayNames::Ad_Revive_Button);
    ASSERT_TRUE(ads->Watch_To_End());
    Die();
    EXPECT_FALSE(Shown(GameplayNames::Ad_Revive_Button));
    EXPECT_EQ(offsetX(GameplayNames::Continue_Button), 0);
}

TEST_F(GameOverTest, APressAfterTheReviveDoesNotPayAgain) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Game().User_Gold = 1000;
    Die();
    // The handler is called directly so that the second press arrives although the first has
    // already revived the player. If it paid again, the next price of 300 would bring the gold
    // from 800 down to 500.
    GameOverPanel()->Button_Up_Event(GameplayNames::Continue_Button);
    GameOverPanel()->Button_Up_Event(GameplayNames::Continue_Button);
    EXPECT_EQ(Game().User_Gold, 800);
    EXPECT_EQ(controller->Continue_Count, 1);
}

// The last kill of a stage while play is held (a blast during the pause, a kill while the player
// is down, the grenade offer open) ends the stage once play resumes, whichever way it resumes.
TEST_F(GameOverTest, AClearWhilePlayIsHeldSettlesOncePlayResumes) {
    // Each value picks both how play comes to be held and how it is given back, so the two
    // switches below must handle the same set.
    enum class Back { Resume, Continue, AdRevive, GrenadeOffer };
    struct Case {
        const char* name;
        GAMEPLAY_MODE mode;
        int stage;
        Back back;
    };
    const Case cases[] = {
        {"stage, resume", GAMEPLAY_MODE::STAGE, 1, Back::Resume},
        {"stage, paid continue", GAMEPLAY_MODE::STAGE, 1, Back::Continue},
        {"stage, advertisement revive", GAMEPLAY_MODE::STAGE, 1, Back::AdRevive},
        {"stage, grenade offer declined", GAMEPLAY_MODE::STAGE, 1, Back::GrenadeOffer},
        {"trial, resume", GAMEPLAY_MODE::TRIAL, 1, Back::Resume},
        {"boss, resume", GAMEPLAY_MODE::STAGE, 20, Back::Resume},
        {"boss, paid continue", GAMEPLAY_MODE::STAGE, 20, Back::Continue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(c.mode, c.stage);
        Game().User_Gold = 1000;
        // The pause and the grenade offer both hold play in GAME_PAUSE; only the two cases that
        // begin with a death replace this with GAME_OVER.
        STATE held = STATE::GAME_PAUSE;
        switch (c.back) {
            case Back::Resume:
                controller->Exit_Button_Event();
                Frames(1);
                break;
            case Back::GrenadeOffer:
                controller->Grenade_Ad_Button_Event();
                break;
            case Back::Continue:
            case Back::AdRevive:
                Die();
                held = STATE::GAME_OVER;
                break;
        }
        ASSERT_EQ(controller->GamePlay_State, held);

        // A boss game is cleared by killing the boss. The others are moved to their last wave with
        // one kill left, so in every case a single call to Zombie_Kill_Count clears the stage.
        if (controller->Boss_Mode_Check) {
            controller->Zombie_Kill_Count(false, GAMEPLAY_Script::Boss_Zombie_Sex);
        } else {
            controller->Wave_NOW = controller->Wave_MAX;
            controller->Wave_Zombie_Remain_Kill = 1;
            controller->Zombie_Kill_Count(false, 0);
        }
        // Waiting here gives an early settlement time to show itself; the state must still be the
        // held one afterwards.
        Frames(30);
        EXPECT_EQ(controller->GamePlay_State, held) << "nothing settles while play is held";

        switch (c.back) {
            case Back::Resume:
                controller->PlayBack_Button_Event();
                break;
            case Back::GrenadeOffer:
                controller->Grenade_Ad_Resume();
                break;
            case Back::Continue:
                driver->Tap(GameplayNames::Continue_Button);
                break;
            case Back::AdRevive:
                // The tap only starts the advertisement. Play resumes when it has been watched to
                // the end, so both steps are needed here.
                driver->Tap(GameplayNames::Ad_Revive_Button);
                ASSERT_TRUE(ads->Watch_To_End());
                break;
        }
        // One frame after play resumes is enough for the waiting clear to be noticed.
        Frames(1);
        EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT_INIT);
        // The limit of 600 frames turns a result that never arrives into a failed check below
        // instead of an endless loop.
        for (int frame = 0; frame < 600 && controller->GamePlay_State == STATE::GAME_RESULT_INIT; ++frame) {
            Frames(1);
        }
        EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
        LeaveGame();
    }
}

// While the revive's advertisement plays the back key is the advertisement's: the game over stays,
// and the reward revives the game it was watched for.
TEST_F(GameOverTest, TheBackKeyDuringTheReviveAdvertisementLeavesNothing) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Die();
    driver->Tap(GameplayNames::Ad_Revive_Button);
    ASSERT_EQ(ads->shows, 1);
    // Without an advertisement on screen this key would leave the game over, as the exit test
    // further down shows, so the state after it tells who received the press.
    driver->Back();
    Frames(5);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
    ASSERT_TRUE(ads->Watch_To_End());
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    EXPECT_EQ(controller->Player_HP, controller->Player_HP_MAX);
}

// GameOver_Continue_Price does have prices for trial games, yet the panel hides both offers, so a
// trial ends at the first death.
TEST_F(GameOverTest, TrialGamesOfferNoContinue) {
    StartGame(GAMEPLAY_MODE::TRIAL);
    Die();
    EXPECT_TRUE(Shown("GameOver_Text_OJ"));
    EXPECT_FALSE(Shown(GameplayNames::Continue_Button));
    EXPECT_FALSE(Shown(GameplayNames::Ad_Revive_Button));
}

// The same key leads to two places: a stage that was not cleared goes back to the menu by way of
// AD_VIEW_END, while a survival run goes straight to its results.
TEST_F(GameOverTest, ExitLeavesAStageAndSettlesASurvivalRun) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Die();
    driver->Back();
    // The move to the menu has begun (and runs on in the frames the key press took).
    EXPECT_EQ(controller->GamePlay_State, STATE::AD_VIEW_END);
    Frames(1);
    EXPECT_EQ(controller->GamePlay_State, STATE::MAINMENU_MOVE);
    LeaveGame();

    StartGame(GAMEPLAY_MODE::SURVIVAL);
    Die();
    driver->Back();
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
    EXPECT_TRUE(ResultPanel()->gameObject().activeSelf());
}

TEST_F(GameOverTest, TheAdvertisementReviveIsFreeAndOncePerLocalDay) {
    StartGame(GAMEPLAY_MODE::STAGE);
    // Less than the 200 a continue costs, so a revive that charged the price could not succeed,
    // and the unchanged 50 afterwards confirms that nothing was taken.
    Game().User_Gold = 50;
    Die();
    ASSERT_TRUE(Shown(GameplayNames::Ad_Revive_Button));
    driver->Tap(GameplayNames::Ad_Revive_Button);
    ASSERT_EQ(ads->shows, 1);
    // Starts after the tap, so the event it finds was logged when the advertisement finished, not
    // when the button was pressed.
    engine::LogCapture log;
    ASSERT_TRUE(ads->Watch_To_End());
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    EXPECT_EQ(controller->Player_HP, controller->Player_HP_MAX);
    EXPECT_FALSE(controller->Interstitial_Show_Check);
    // The free revive does not count as a continue, so it does not raise the price of the next
    // paid one.
    EXPECT_EQ(controller->Continue_Count, 0);
    EXPECT_EQ(Game().User_Gold, 50);
    EXPECT_TRUE(log.Contains("Analytics_LogEvent rewarded_ad ad_revive continue 1"));
    // The day of use is kept as three separate saved numbers, and all of them have to match the
    // clock for the revive to count as used.
    EXPECT_EQ(SAVE_Script::i().Load_INT_Data("AdRevive_Used_Day"), 14);
    EXPECT_EQ(SAVE_Script::i().Load_INT_Data("AdRevive_Used_Month"), 3);
    EXPECT_EQ(SAVE_Script::i().Load_INT_Data("AdRevive_Used_Year"), 2026);

    // The same day, in this game and in the next, the revive is gone.
    Die();
    EXPECT_FALSE(Shown(GameplayNames::Ad_Revive_Button));
    // The button is hidden by now, so the handler is called directly to check that it refuses by
    // itself; the count of shows stays at 1.
    GameOverPanel()->Button_Up_Event(GameplayNames::Ad_Revive_Button);
    EXPECT_EQ(ads->shows, 1);
    LeaveGame();
    StartGame(GAMEPLAY_MODE::STAGE);
    Die();
    EXPECT_FALSE(Shown(GameplayNames::Ad_Revive_Button));

    // The same day of another month is another day.
    LeaveGame();
    // Day and year equal the saved ones and only the month differs, so a comparison by day number
    // alone would keep the button hidden.
    clock.SetLocal({.year = 2026, .month = 4, .day = 14, .hour = 10});
    StartGame(GAMEPLAY_MODE::STAGE);
    Die();
    EXPECT_TRUE(Shown(GameplayNames::Ad_Revive_Button));
}

TEST_F(GameOverTest, TheReviveNeedsANetworkALoadedAdvertisementAndTheReward) {
    StartGame(GAMEPLAY_MODE::STAGE);
    Die();
    // The two conditions are taken away one at a time: first no network with an advertisement
    // ready, then a network with none loaded. Each tap must be refused for its own reason, leaving
    // shows at 0.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    driver->Tap(GameplayNames::Ad_Revive_Button);
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads->loaded = false;
    driver->Tap(GameplayNames::Ad_Revive_Button);
    EXPECT_EQ(ads->shows, 0);

    ads->loaded = true;
    driver->Tap(GameplayNames::Ad_Revive_Button);
    ASSERT_EQ(ads->shows, 1);
    // Closed early or failed: no revive, and the day is not used up.
    ads->Report(AD_CALL_BACK_STATE::AD_FAIL);
    ads->Report(AD_CALL_BACK_STATE::AD_END);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
    // Checked in the panel and in the save data, since a mark in either place would cost the
    // player the day's revive. The button staying up shows that another try is allowed.
    EXPECT_FALSE(GameOverPanel()->_adReviveUsed);
    EXPECT_FALSE(SAVE_Script::i().Has_Key("AdRevive_Used_Day"));
    EXPECT_TRUE(Shown(GameplayNames::Ad_Revive_Button));
}

}  // namespace

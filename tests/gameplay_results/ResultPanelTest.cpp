// The result panel: mode panels and figures, the routing buttons, the reward-advertisement refresh
// and the triple reward.
#include "ResultsFixture.h"

#include "gameplay/GameplayNames.h"

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

// Each test gets its own store, so nothing saved carries over from one test to the next. Games
// played in a row inside one test do share the manager and the store, because LeaveGame destroys
// just the scene objects, so such tests set the values they depend on before each game.
class ResultPanelTest : public ResultsFixture {};

TEST_F(ResultPanelTest, AStageResultShowsItsFiguresRankAndClearCounters) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    // The figures have to be in place before Win, because the frame it runs settles the game and
    // fills the panel. Rank 3 reads as "A", and a score of 12345.5 reads as "12,345": the fraction
    // is cut off, where rounding would give 12,346.
    controller->Game_Rank = 3;
    controller->Game_Score = 12345.5f;
    controller->Result_Kill_Count = 1042;
    controller->Result_Head_Shot_Count = 37;
    controller->Result_Max_Head_Shot_Count = 12;
    // Both play counters start one short of the value expected on the panel, since winning a stage
    // raises each by one before it is shown. Survival goes from 9 to 10 of 10 and gets its ok
    // icon; bonus goes from 2 to 3 of 5 and does not.
    Game().Survival_Mode_Play_Count = 9;
    Game().Bonus_Mode_Play_Count = 2;
    Win();
    Frames(1);
    EXPECT_TRUE(Shown("Stage_Mode"));
    for (const char* other : {"Survival_Mode", "Bonus_Mode", "Trial_Mode"}) {
        EXPECT_FALSE(Shown(other)) << other;
    }
    const std::pair<const char*, const char*> figures[] = {
        {"Stage_Count_Text_0", "1,042"},  {"Stage_Count_Text_1", "37"},  {"Stage_Count_Text_2", "12"},
        {"Stage_Count_Text_3", "12,345"}, {"Stage_Count_Text_4", "270"}, {"Stage_Count_Text_5", "500"},
        {"Stage_Count_Text_6", "A"},
    };
    for (const auto& [name, text] : figures) {
        EXPECT_EQ(TextOf(name), text) << name;
    }
    EXPECT_EQ(TextOf("Now_Clear_Stage_Text"), "STAGE 1");
    EXPECT_EQ(TextOf("Survival_Clear_Count_Text"), "10/10");
    EXPECT_EQ(TextOf("Bonus_Clear_Count_Text"), "3/5");
    EXPECT_TRUE(Shown("Survival_Mode_Ok_Icon"));
    EXPECT_FALSE(Shown("Bonus_Mode_Ok_Icon"));
    for (const char* button : {GameplayNames::Mainmenu, GameplayNames::Stageselect, GameplayNames::Nextstage,
                               GameplayNames::Again}) {
        EXPECT_TRUE(Shown(button)) << button;
    }
}

TEST_F(ResultPanelTest, OtherModesShowOnlyTheirPanelWithoutStageButtons) {
    const struct {
        GAMEPLAY_MODE mode;
        const char* panel;
        // The coin figure sits at a different position on each panel, so its text object is named
        // per mode.
        const char* coinsText;
    } modes[] = {{GAMEPLAY_MODE::SURVIVAL, "Survival_Mode", "Survival_Count_Text_5"},
                 {GAMEPLAY_MODE::BONUS, "Bonus_Mode", "Bonus_Count_Text_1"},
                 {GAMEPLAY_MODE::TRIAL, "Trial_Mode", "Trial_Count_Text_3"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.panel);
        StartGame(m.mode);
        controller->Result_Kill_Count = 1500;
        controller->Bonus_Coin = 2500;
        controller->Game_Score = 3000;
        Win();
        Frames(1);
        EXPECT_TRUE(Shown(m.panel));
        EXPECT_FALSE(Shown("Stage_Mode"));
        EXPECT_FALSE(Shown(GameplayNames::Mainmenu));
        EXPECT_FALSE(Shown(GameplayNames::Nextstage));
        EXPECT_EQ(TextOf("Now_Clear_Stage_Text"), "");
        // A bonus game pays the collected Bonus_Coin unchanged, here 2500.
        const int coins = m.mode == GAMEPLAY_MODE::SURVIVAL ? 3000
                          : m.mode == GAMEPLAY_MODE::BONUS  ? 2500
                                                            : 15000;
        EXPECT_EQ(TextOf(m.coinsText), Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, coins));
        // Objects are looked up by name, so the old scene must be gone before the next mode builds
        // its own panels.
        LeaveGame();
    }
}

TEST_F(ResultPanelTest, RoutingButtonsWriteTheEndPathAndLeaveOnce) {
    const struct {
        const char* button;
        int pathLeft;  // what the main menu reads; next and again are used up by the move itself
        int stageAfter;
        std::string scene;
    } routes[] = {
        {GameplayNames::Mainmenu, 0, 5, "0_MainMenu"},
        {GameplayNames::Stageselect, 1, 5, "0_MainMenu"},
        {GameplayNames::Nextstage, 0, 6, GAMEPLAY_Script::Stage_Scene_Name(6)},
        {GameplayNames::Again, 0, 5, GAMEPLAY_Script::Stage_Scene_Name(5)},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.button);
        StartGame(GAMEPLAY_MODE::STAGE, 5);
        // No button writes -1, so a route that failed to set the path could not pass as the
        // expected 0.
        Game().Stage_Mode_End_Path = -1;
        Win();
        // Capturing starts after the win, so the log holds what the button press causes and not
        // the start of the game.
        engine::LogCapture log;
        driver->Tap(route.button);
        Frames(3);
        ASSERT_EQ(controller->GamePlay_State, STATE::MAINMENU_MOVE);
        // Pressed again while the scene is being left: the routing does not run a second time.
        ResultPanel()->Button_Up_Event(route.button);
        Frames(3);
        EXPECT_EQ(controller->GamePlay_State, STATE::MAINMENU_MOVE);
        EXPECT_EQ(Game().Stage_Mode_End_Path, route.pathLeft);
        EXPECT_EQ(Game().Select_Stage_Index, route.stageAfter);
        const std::string line = "Scene_Name : " + route.scene;
        const std::string& text = log.Text();
        const std::size_t first = text.find(line);
        EXPECT_NE(first, std::string::npos) << text;
        // Searching again from one past the first match proves the scene was requested once. If
        // there was no first match, npos + 1 wraps to 0 and the whole text is searched, which is
        // still well defined.
        EXPECT_EQ(text.find("Scene_Name :", first + 1), std::string::npos) << text;
        LeaveGame();
        Game().Select_Stage_Index = 5;
        Game().Select_Area_Index = 1;
    }
}

// A player still in the tutorial (stage 1 cleared, the gear page not yet seen) goes back to the
// main menu, where the tutorial goes on, even from the buttons that would play a stage.
TEST_F(ResultPanelTest, BeforeTheGearPageEveryButtonLeavesForTheMainMenu) {
    // The fixture marks all ten steps as done; clearing 5 to 9 leaves 0 to 4 done, which is the
    // state of a player partway through.
    for (int step = 5; step < 10; ++step) {
        Game().Tutorial_Check[step] = 0;
    }
    for (const char* button : {"Nextstage", "Again"}) {
        SCOPED_TRACE(button);
        StartGame(GAMEPLAY_MODE::STAGE, 1);
        Win();
        engine::LogCapture log;
        driver->Tap(button);
        Frames(3);
        ASSERT_EQ(controller->GamePlay_State, STATE::MAINMENU_MOVE);
        EXPECT_EQ(Game().Stage_Mode_End_Path, 0);
        // Next stage must not advance the selection here: it stays at 1, where the ordinary route
        // would have moved it to 2.
        EXPECT_EQ(Game().Select_Stage_Index, 1);
        EXPECT_NE(log.Text().find("Scene_Name : 0_MainMenu"), std::string::npos) << log.Text();
        LeaveGame();
    }
}

TEST_F(ResultPanelTest, TouchToExitLeavesTrialsForTheWeaponScreen) {
    StartGame(GAMEPLAY_MODE::TRIAL);
    // Starting from 0 shows that the 4 is written by this exit. The second half sets it back,
    // because the first game leaves 4 behind and a stage exit is expected to leave 0.
    Game().Stage_Mode_End_Path = 0;
    Win();
    driver->Tap(GameplayNames::TouchToExit_Button);
    EXPECT_EQ(Game().Stage_Mode_End_Path, 4);
    EXPECT_NE(controller->GamePlay_State, STATE::GAME_RESULT);
    LeaveGame();

    StartGame(GAMEPLAY_MODE::STAGE);
    Game().Stage_Mode_End_Path = 0;
    Win();
    // The back key takes the same way out of the result as the touch button.
    driver->Back();
    EXPECT_EQ(Game().Stage_Mode_End_Path, 0);
    EXPECT_NE(controller->GamePlay_State, STATE::GAME_RESULT);
}

TEST_F(ResultPanelTest, TheRewardAdvertisementTriplesTheCoinsOnce) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    // With the balance at zero, the 500 after the win is the stage reward alone. Tripling then
    // adds the missing 1000 for a total of 1500; paying the tripled sum on top would give 2000.
    Game().User_Coin = 0;
    Win();
    ASSERT_EQ(Game().User_Coin, 500);
    EXPECT_FALSE(Shown("AD_Reward_Disable_OJ"));
    driver->Tap(GameplayNames::AD_Reward_Button);
    ASSERT_EQ(ads->shows, 1);
    ASSERT_TRUE(ads->Watch_To_End());
    EXPECT_EQ(Game().User_Coin, 1500);
    EXPECT_EQ(controller->Result_Reward_Coin, 1500);
    // Clearing this flag is what spares a player who watched the advertisement the interstitial on
    // leaving.
    EXPECT_FALSE(controller->Interstitial_Show_Check);
    // The panel text is read after one more frame, which gives it time to show the new amount.
    Frames(1);
    EXPECT_EQ(TextOf("Stage_Count_Text_5"), "1,500");
    EXPECT_FALSE(Shown(GameplayNames::AD_Reward_Button));
    // A repeated reward report, or a press that still reaches the panel, pays nothing more.
    ads->Report(AD_CALL_BACK_STATE::REWORD_OK);
    ResultPanel()->Button_Up_Event(GameplayNames::AD_Reward_Button);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(Game().User_Coin, 1500);
    EXPECT_EQ(controller->Result_Reward_Coin, 1500);
    // Loading replaces the balance in memory with the saved one, so this shows that the tripled
    // coins were stored too.
    Game().Player_Data_Load();
    EXPECT_EQ(Game().User_Coin, 1500);
}

TEST_F(ResultPanelTest, TheBackKeyDuringTheRewardAdvertisementLeavesNothing) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    Win();
    driver->Tap(GameplayNames::AD_Reward_Button);
    // Without an advertisement actually running, the ignored back key below would prove nothing.
    ASSERT_EQ(ads->shows, 1);
    driver->Back();
    Frames(5);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
    ASSERT_TRUE(ads->Watch_To_End());
    driver->Back();
    EXPECT_NE(controller->GamePlay_State, STATE::GAME_RESULT) << "after the advertisement the key leaves";
}

TEST_F(ResultPanelTest, TheBackKeyWithTheAdvertisementOfferOpenLeavesNothing) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    Win();
    ads->watchPanelOpen = true;
    driver->Back();
    Frames(5);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
    // Closing the offer and pressing again shows that the open offer alone held the key back.
    ads->watchPanelOpen = false;
    driver->Back();
    EXPECT_NE(controller->GamePlay_State, STATE::GAME_RESULT) << "with the offer closed the key leaves";
}

TEST_F(ResultPanelTest, AFailedOrClosedAdvertisementPaysNothing) {
    StartGame(GAMEPLAY_MODE::BONUS);
    controller->Bonus_Coin = 100;
    Win();
    driver->Tap(GameplayNames::AD_Reward_Button);
    ASSERT_EQ(ads->shows, 1);
    ads->Report(AD_CALL_BACK_STATE::AD_FAIL);
    EXPECT_EQ(ads->failPanels, 1);
    // The advertisement closes without a reward report, so the balance stays at the 100 already
    // paid and the button stays up for another try.
    ads->Report(AD_CALL_BACK_STATE::AD_END);
    EXPECT_EQ(Game().User_Coin, 100);
    EXPECT_TRUE(Shown(GameplayNames::AD_Reward_Button));
    EXPECT_EQ(controller->Result_Reward_Coin, 100);
}

TEST_F(ResultPanelTest, TheUnavailableOverlayFollowsTheAdvertisementEveryThreeSeconds) {
    // This has to be set before the win, so that the panel opens with the overlay already covering
    // the button.
    ads->loaded = false;
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    Win();
    EXPECT_TRUE(Shown("AD_Reward_Disable_OJ"));
    ads->loaded = true;
    // At 60 frames a second, 150 frames are 2.5 seconds, before the refresh is due. The next 40
    // bring the total to 190, about 3.17 seconds, just past it.
    Frames(150);
    EXPECT_TRUE(Shown("AD_Reward_Disable_OJ"));
    Frames(40);
    EXPECT_FALSE(Shown("AD_Reward_Disable_OJ"));
    driver->Tap(GameplayNames::AD_Reward_Button);
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(ResultPanelTest, WithoutANetworkTheRewardButtonShowsItUnavailable) {
    StartGame(GAMEPLAY_MODE::STAGE, 1);
    Win();
    ASSERT_FALSE(Shown("AD_Reward_Disable_OJ"));
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    // The network is checked at the press itself, so the overlay appears without waiting for the
    // timed refresh.
    ResultPanel()->Button_Up_Event(GameplayNames::AD_Reward_Button);
    EXPECT_EQ(ads->shows, 0);
    EXPECT_TRUE(Shown("AD_Reward_Disable_OJ"));
    // The overlay takes the touch, so the button beneath it cannot start an advertisement.
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    driver->Tap("AD_Reward_Disable_OJ");
    EXPECT_EQ(ads->shows, 0);
}

}  // namespace

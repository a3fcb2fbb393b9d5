// The controller's states: start-up frames, pause and resume, game over, result countdown, leaving.
#include "ControllerFixture.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

#include <cmath>

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

}  // namespace

// StartGame relies on this count of three frames. The state is noted after each frame, and the
// fourth shows that play goes on instead of moving to another state.
TEST_F(ControllerFixture, SceneStartTakesThreeFramesToReachPlay) {
    BuildScene(GAMEPLAY_MODE::STAGE, 3);
    std::vector<STATE> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        seen.push_back(controller->GamePlay_State);
    }
    EXPECT_EQ(seen, (std::vector<STATE>{STATE::GAME_READY_INIT, STATE::GAME_READY, STATE::GAME_PLAY,
                                        STATE::GAME_PLAY}));
    EXPECT_EQ(controller->Device_Kind, "Device");
    // The controller has to find the rig and the ground point in the scene by itself, as
    // BuildScene hands it neither; 0.25 is the height given to the ground there.
    EXPECT_EQ(controller->GameCamera_Script.Get(), rig);
    EXPECT_FLOAT_EQ(controller->Ground_YPos, 0.25f);
    EXPECT_EQ(controller->Screen_Width_Half, controller->Screen_Width / 2);
}

// Events only act in their own state; in every other state they are ignored.
TEST_F(ControllerFixture, PauseEventsActOnlyInTheirState) {
    // A member function pointer lets one table cover all three buttons.
    struct Case {
        STATE from;
        void (GAMEPLAY_Script::*event)();
        STATE expected;
    };
    // The exit button acts only in play, and the other two only in pause. Each has one row where
    // it works and two where the state must stay as it was.
    const Case cases[] = {
        {STATE::GAME_PLAY, &GAMEPLAY_Script::Exit_Button_Event, STATE::GAME_PAUSE_INIT},
        {STATE::GAME_PAUSE, &GAMEPLAY_Script::Exit_Button_Event, STATE::GAME_PAUSE},
        {STATE::GAME_RESULT_INIT, &GAMEPLAY_Script::Exit_Button_Event, STATE::GAME_RESULT_INIT},
        {STATE::GAME_PAUSE, &GAMEPLAY_Script::PlayBack_Button_Event, STATE::GAME_PLAY},
        {STATE::GAME_PLAY, &GAMEPLAY_Script::PlayBack_Button_Event, STATE::GAME_PLAY},
        {STATE::GAME_OVER, &GAMEPLAY_Script::PlayBack_Button_Event, STATE::GAME_OVER},
        {STATE::GAME_PAUSE, &GAMEPLAY_Script::MainMenu_Move_Button_Event, STATE::MAINMENU_MOVE_INIT},
        {STATE::GAME_PLAY, &GAMEPLAY_Script::MainMenu_Move_Button_Event, STATE::GAME_PLAY},
        {STATE::GAME_RESULT, &GAMEPLAY_Script::MainMenu_Move_Button_Event, STATE::GAME_RESULT},
    };
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    for (const Case& c : cases) {
        // The state is forced and no frame runs before the check, so the result comes from the
        // event alone and nothing carries over from the previous row.
        controller->GamePlay_State = c.from;
        (controller->*c.event)();
        EXPECT_EQ(controller->GamePlay_State, c.expected) << "from state " << static_cast<int>(c.from);
    }
}

TEST_F(ControllerFixture, PauseStopsTheGameAndResumeContinuesItUnchanged) {
    // The bonus mode has a clock of its own besides the spawn timer, so both can be watched for
    // standing still.
    StartGame(GAMEPLAY_MODE::BONUS);
    Frames(5);
    const int stopsBefore = loopStops;
    // The event only asks for the pause by setting GAME_PAUSE_INIT. The next frame carries it out,
    // silences the looping sounds once and settles in GAME_PAUSE.
    controller->Exit_Button_Event();
    Frames(1);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
    EXPECT_EQ(loopStops, stopsBefore + 1);
    // The pause leaves the time scale alone; play stands still because the controller does no play
    // work in this state.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    const float spawnTimer = controller->Make_Enemy_Time;
    const float bonusTime = controller->Bonus_Time;
    const size_t zombies = controller->Zombie_Script.size();
    // Two seconds of frames at 0.02 s. The timers are compared exactly afterwards, since a paused
    // frame may not take even a rounding error off them.
    Frames(100);
    EXPECT_EQ(controller->Make_Enemy_Time, spawnTimer);
    EXPECT_EQ(controller->Bonus_Time, bonusTime);
    EXPECT_EQ(controller->Zombie_Script.size(), zombies);

    controller->PlayBack_Button_Event();
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    Frames(1);
    // Only one step is gone after the first resumed frame, so the two paused seconds are not
    // caught up.
    EXPECT_NEAR(controller->Bonus_Time, bonusTime - kStep, 1e-5f);
}

// Sent to the background the game pauses as the pause button pauses it; back in front it stays
// paused until the player resumes.
TEST_F(ControllerFixture, TheBackgroundPausesTheGameAndComingBackResumesNothing) {
    // The notice needs a frame before the state reads GAME_PAUSE, as with the pause button. The 30
    // frames after the return give a wrong automatic resume time to show.
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    engine::Application::NotifyPause(true);
    Frames(1);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
    engine::Application::NotifyPause(false);
    Frames(30);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
    controller->PlayBack_Button_Event();
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
}

// The stage is cleared by the last kill of the last wave: 3 s of countdown whose first 0.3 s
// run at a fifth of the speed, then the result.
TEST_F(ControllerFixture, ResultCountdownRunsInSlowMotionFirst) {
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    // Jumps to the last zombie of the last wave, so that the next kill clears the stage instead of
    // starting a wave.
    controller->Wave_NOW = controller->Wave_MAX;
    controller->Wave_Zombie_Remain_Kill = 1;
    controller->Zombie_Kill_Count(false, 0);
    ASSERT_EQ(controller->GamePlay_State, STATE::GAME_RESULT_INIT);
    EXPECT_FLOAT_EQ(controller->Result_View_Time, 3);
    // Slow motion is set by the kill itself, before another frame runs.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);

    // 0.3 s of countdown at 0.2 x 0.02 s per frame.
    Frames(74);
    // 74 frames take 74 x 0.004 = 0.296 s off the countdown, just short of 0.3. Two more make
    // 0.304, which ends the slow motion and brings up the banner.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FALSE(clearBanner->activeSelf());
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(clearBanner->activeSelf());
    EXPECT_FALSE(timeUpBanner->activeSelf());

    // The remaining 2.7 s or so at full speed; kills and blows in the countdown change nothing.
    const float hp = controller->Player_HP;
    controller->Player_HP_Minus(30, DAMAGE_EFFECT_STATE::APPROACH);
    EXPECT_EQ(controller->Player_HP, hp);
    int frames = 0;
    // The limit of 1000 keeps a countdown that never ends from hanging the test.
    while (controller->GamePlay_State == STATE::GAME_RESULT_INIT && frames < 1000) {
        Frames(1);
        ++frames;
    }
    // About 2.696 s are left at 0.02 s a frame, or close to 135 frames; the margin of 2 covers the
    // overshoot and rounding.
    EXPECT_NEAR(frames, 2.7 / kStep, 2);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
    EXPECT_EQ(controller->Result_View_Time, 0);
}

TEST_F(ControllerFixture, BonusTimeEndsInTheTimeUpBanner) {
    StartGame(GAMEPLAY_MODE::BONUS);
    EXPECT_FLOAT_EQ(controller->Bonus_Time, 60);
    // The first frame leaves 0.01 s and the second would give -0.01, so the clock must be held at
    // exactly 0 as the result begins.
    controller->Bonus_Time = 0.03f;
    Frames(2);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT_INIT);
    EXPECT_EQ(controller->Bonus_Time, 0);
    while (controller->GamePlay_State == STATE::GAME_RESULT_INIT) {
        Frames(1);
    }
    // The mode decides the banner: running out of bonus time shows this one, a cleared stage the
    // other.
    EXPECT_TRUE(timeUpBanner->activeSelf());
    EXPECT_FALSE(clearBanner->activeSelf());
}

// The survival game-over exit enters the result without a countdown: it ends in the first frame.
TEST_F(ControllerFixture, ResultEnteredWithoutCountdownEndsAtOnce) {
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    // Setting the state directly skips what a clearing kill does, so Result_View_Time is not set
    // to 3 and the slow motion never starts.
    controller->GamePlay_State = STATE::GAME_RESULT_INIT;
    Frames(1);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ControllerFixture, GameOverSavesAndKeepsTheSurvivalFigures) {
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    controller->Wave_NOW = 7;
    // The fraction is there to show that the kept score is cut, not rounded: 1234.75 becomes 1234.
    controller->Game_Score = 1234.75f;
    controller->Item_Shield_Count = 0;
    const int stopsBefore = loopStops;
    // Survival spends shields, hence the 0 above. The blow is 5 more than the health left, which
    // must end at 0 and not at -5.
    controller->Player_HP_Minus(controller->Player_HP + 5, DAMAGE_EFFECT_STATE::THROW);
    EXPECT_EQ(controller->Player_HP, 0);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER_INIT);
    Frames(1);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
    EXPECT_EQ(controller->Result_Wave, 7);
    EXPECT_EQ(controller->Result_Score, 1234);
    EXPECT_EQ(loopStops, stopsBefore + 1);

    // A late blow (a thrown item still in flight) does not start the game over again.
    controller->Player_HP_Minus(10, DAMAGE_EFFECT_STATE::THROW);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
}

// A kill after the stage was cleared (a rocket still in flight) does not restart the countdown.
TEST_F(ControllerFixture, KillsAfterTheClearDoNotEnterTheResultAgain) {
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    controller->Wave_NOW = controller->Wave_MAX;
    controller->Wave_Zombie_Remain_Kill = 1;
    controller->Zombie_Kill_Count(false, 0);
    // At slow speed 30 frames use up only 0.12 s, so about 2.88 s remain. A restarted countdown
    // would read 3 again, and the time scale must still be the slow one.
    Frames(30);
    const float left = controller->Result_View_Time;
    controller->Zombie_Kill_Count(true, 0);
    EXPECT_EQ(controller->Result_View_Time, left);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
}

// Leaving the game: the end path picks the next scene; the interstitial step is passed through as
// if it had finished, since no advertisement is loaded.
class ControllerRoutingTest : public ControllerFixture,
                              public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

// Path 2 goes on to the next stage and path 3 repeats the current one; the other paths tested, 0,
// 1 and 4, lead to the main menu.
TEST_P(ControllerRoutingTest, EndPathPicksTheNextScene) {
    const auto [path, stage, serviceBuild] = GetParam();
    std::vector<std::string> loaded;
    for (const char* name : {"0_MainMenu", "1_1", "1_2", "1_3", "1_4"}) {
        engine::SceneManager::Register(name, [&loaded, name](engine::Scene&) { loaded.push_back(name); });
    }
    // Set before the start, because the controller has already decided on the interstitial by the
    // time play begins.
    Game().Serive_ON = serviceBuild;
    StartGame(GAMEPLAY_MODE::STAGE, stage);
    EXPECT_EQ(controller->Interstitial_Show_Check, !serviceBuild);
    Game().Stage_Mode_End_Path = path;
    // The menu button is ignored outside the pause, so the state is put there first.
    controller->GamePlay_State = STATE::GAME_PAUSE;
    controller->MainMenu_Move_Button_Event();
    Frames(3);
    EXPECT_EQ(controller->GamePlay_State, STATE::MAINMENU_MOVE);
    // Waits at most 300 frames, 6 s of game time at this step, and stops at the first load.
    for (int frame = 0; frame < 300 && loaded.empty(); ++frame) {
        Frames(1);
    }
    // Must hold before loaded[0] is read, and also shows that the scene was requested only once.
    ASSERT_EQ(loaded.size(), 1u);

    const int expectedStage = path == 2 ? stage + 1 : stage;
    EXPECT_EQ(Game().Select_Stage_Index, expectedStage);
    if (path == 2 || path == 3) {
        EXPECT_EQ(loaded[0], GAMEPLAY_Script::Stage_Scene_Name(expectedStage));
        // Going to a stage uses the path up and clears it, while the main menu still finds it set.
        EXPECT_EQ(Game().Stage_Mode_End_Path, 0);
        // Areas hold 20 stages: stage 20 is in area 1, and going on to 21 gives (21 - 1) / 20 + 1
        // = 2.
        EXPECT_EQ(Game().Select_Area_Index, (expectedStage - 1) / 20 + 1);
    } else {
        EXPECT_EQ(loaded[0], "0_MainMenu");
        EXPECT_EQ(Game().Stage_Mode_End_Path, path);
    }
}

// The row with stage 20 crosses into the next area. Stage 7 is repeated with Serive_ON on and off,
// to show that the interstitial setting doesn't change the destination.
INSTANTIATE_TEST_SUITE_P(Paths, ControllerRoutingTest,
                         ::testing::Values(std::tuple{0, 3, true}, std::tuple{1, 3, true},
                                           std::tuple{2, 3, true}, std::tuple{2, 20, false},
                                           std::tuple{3, 7, true}, std::tuple{3, 7, false},
                                           std::tuple{4, 3, true}));

TEST_F(ControllerFixture, StageScenesFollowTheRespawnTableAndRepeatEvery160Stages) {
    // The picks include the first and last stages of the table and the step from 20 to 21.
    for (int stage : {1, 6, 20, 21, 159, 160}) {
        const auto& record = ALLDATA::RESPAWN_DATA.at(stage);
        EXPECT_EQ(GAMEPLAY_Script::Stage_Scene_Name(stage), "1_" + std::to_string(record.Map_Index));
        EXPECT_EQ(GAMEPLAY_Script::Stage_Scene_Name(stage + 160), GAMEPLAY_Script::Stage_Scene_Name(stage));
    }
    // Keys run from 1 to 160, never 0: 161 wraps to 1, but 320, a full multiple, gives 160.
    EXPECT_EQ(GAMEPLAY_Script::Stage_Data_Key(161), 1);
    EXPECT_EQ(GAMEPLAY_Script::Stage_Data_Key(320), 160);
}

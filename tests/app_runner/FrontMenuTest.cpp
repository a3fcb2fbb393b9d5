// The stand-in front menu through touches: the stage choice, PLAY into that stage, survival's lock, the back
// key.
#include "FrontFixture.h"

#include "common/GameEnums.h"

#include <ostream>
#include <string>

namespace {

struct StageChoice {
    int lastOpen;  // the profile's Last_Open_Stage
    int leftTaps;  // presses of the left arrow before PLAY
    int stage;     // the stage PLAY should start
    int area;
};

// Printed by its figures, not as bytes, in the test list.
void PrintTo(const StageChoice& choice, std::ostream* out) {
    *out << "open to " << choice.lastOpen << ", " << choice.leftTaps << " back, stage " << choice.stage;
}

class FrontMenuPlay : public FrontFixture, public ::testing::WithParamInterface<StageChoice> {};

std::string StageLabel(int stage) {
    return "STAGE " + std::to_string(stage);
}

}  // namespace

// The menu opens at the stage the player has got to, the arrows stay between stage 1 and that
// stage, and PLAY loads the chosen stage behind the loading panel with the main menu's selections.
TEST_P(FrontMenuPlay, PlayStartsTheChosenStageBehindTheLoadingPanel) {
    const StageChoice choice = GetParam();
    Game().Last_Open_Stage = choice.lastOpen;
    OpenFrontMenu();
    EXPECT_EQ(driver->TextOf("Stage_Text"), StageLabel(choice.lastOpen));
    EXPECT_FALSE(driver->IsShown("Stage_Right_Button")) << "no stage past the last open one";
    EXPECT_EQ(driver->IsShown("Stage_Left_Button"), choice.lastOpen > 1);
    for (int tap = 0; tap < choice.leftTaps; ++tap) {
        driver->Tap("Stage_Left_Button");
    }
    EXPECT_EQ(driver->TextOf("Stage_Text"), StageLabel(choice.stage));
    EXPECT_EQ(driver->IsShown("Stage_Right_Button"), choice.stage < choice.lastOpen);

    driver->Tap("Play_Button");
    EXPECT_TRUE(driver->IsShown("Loading_Panel"));
    WaitForScene(GAMEPLAY_Script::Stage_Scene_Name(choice.stage));
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "the stage in play", 600);
    EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::STAGE);
    EXPECT_EQ(Game().Select_Stage_Index, choice.stage);
    EXPECT_EQ(Game().Select_Area_Index, choice.area);
    EXPECT_EQ(Game().Stage_Mode_End_Path, 0);
    // Stages share maps, so the game is told by its own waves.
    EXPECT_EQ(Controller()->Wave_MAX, GAMEPLAY_Script::Stage_Wave_MAX(choice.stage));
}

// Stage 20 is a boss stage without waves, so the last case steps back past it to 19.
INSTANTIATE_TEST_SUITE_P(Stages, FrontMenuPlay,
                         ::testing::Values(StageChoice{1, 0, 1, 1}, StageChoice{3, 1, 2, 1},
                                           StageChoice{21, 0, 21, 2}, StageChoice{21, 2, 19, 1}),
                         [](const ::testing::TestParamInfo<StageChoice>& info) {
                             return "OpenTo" + std::to_string(info.param.lastOpen) + "Play" +
                                    std::to_string(info.param.stage);
                         });

// Survival opens after ten cleared stages: until then the button says how many are left and
// starts nothing.
TEST_F(FrontFixture, SurvivalStaysClosedUntilItsCounterIsFull) {
    Game().Survival_Mode_Play_Count = 4;
    OpenFrontMenu();
    EXPECT_EQ(driver->TextOf("Survival_Count_Text"), "4/10");
    EXPECT_TRUE(driver->IsShown("Survival_Lock_OJ"));
    EXPECT_NE(driver->TextOf("Survival_Note_Text").find("Stages left: 6"), std::string::npos)
        << driver->TextOf("Survival_Note_Text");
    driver->Tap("Survival_Button");
    driver->WaitFrames(60);
    EXPECT_EQ(ActiveScene(), "0_MainMenu");
    EXPECT_EQ(Game().Survival_Mode_Play_Count, 4);
}

// Once open, SURVIVAL spends the counter (saved at once) and loads the survival scene.
TEST_F(FrontFixture, AnOpenSurvivalStartsAndSpendsItsCounter) {
    Game().Survival_Mode_Play_Count = Link_Script::Survival_Mode_Play_MAX;
    OpenFrontMenu();
    EXPECT_FALSE(driver->IsShown("Survival_Lock_OJ"));
    driver->Tap("Survival_Button");
    WaitForScene("Survival");
    EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::SURVIVAL);
    EXPECT_EQ(Game().Survival_Mode_Play_Count, 0);
    EXPECT_EQ(CommittedInt("Survival_Mode_Play_Count"), 0);
}

// The menu is the top of the game: the back key there asks the device to quit.
TEST_F(FrontFixture, TheBackKeyInTheMenuQuitsTheGame) {
    OpenFrontMenu();
    ASSERT_FALSE(device.QuitRequested());
    driver->Back();
    EXPECT_TRUE(device.QuitRequested());
}

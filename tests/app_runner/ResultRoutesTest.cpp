// Where a won stage's result buttons lead: MAIN MENU to the main panel, STAGES to the stage select,
// NEXT STAGE to stage 2.
#include "support/MainMenuFixture.h"

#include "automation/game/Bot.h"
#include "common/GameEnums.h"
#include "engine/core/Ref.h"
#include "gameplay/GameplayNames.h"

#include <ostream>
#include <string>

namespace {

struct Route {
    const char* button;
    bool toMenu;  // else to stage 2
    MAINMENU_STATE lands = MAINMENU_STATE::MAIN_MENU;
};

// Printed by name, not as bytes, in the test list.
void PrintTo(const Route& route, std::ostream* out) {
    *out << route.button;
}

class ResultRoute : public testsupport::MainMenuFixture, public ::testing::WithParamInterface<Route> {};

}  // namespace

TEST_P(ResultRoute, TheResultButtonLeadsWhereItSays) {
    const Route route = GetParam();
    Attendance_Done();
    Game().OnApplicationStart_Check = false;
    Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
    Game().Select_Stage_Index = 1;
    Game().Select_Area_Index = 1;
    engine::SceneManager::LoadScene(GAMEPLAY_Script::Stage_Scene_Name(1));
    // The bot plays until the result is up and leaves the pressing of its buttons to the test.
    automation::Bot bot;
    driver->WaitUntil(
        [&] {
            if (InState(STATE::GAME_RESULT)) {
                return true;
            }
            bot.Act();
            return false;
        },
        "the result of stage 1", 5 * 3600);
    bot.LiftAll();
    const engine::Ref<GAMEPLAY_Script> won(Controller());
    driver->WaitShown(route.button, 600);
    driver->Tap(route.button);

    if (route.toMenu) {
        WaitForScene("0_MainMenu");
        WaitForMenuState(route.lands);
        EXPECT_EQ(Game().Last_Open_Stage, 2);
    } else {
        const std::string next = GAMEPLAY_Script::Stage_Scene_Name(2);
        driver->WaitUntil([&] { return !won && Controller() != nullptr && ActiveScene() == next; },
                          "stage 2's scene", kSceneChangeFrames);
        EXPECT_EQ(Game().Select_Stage_Index, 2);
        EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::STAGE);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ResultRoute,
    ::testing::Values(Route{GameplayNames::Mainmenu, true},
                      Route{GameplayNames::Stageselect, true, MAINMENU_STATE::STAGE_SELECT},
                      Route{GameplayNames::Nextstage, false}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.button); });

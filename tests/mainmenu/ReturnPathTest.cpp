// Where a main menu opened by a finished game starts: the end path, once the stage-select page is seen.
#include "support/MainMenuFixture.h"

#include "mainmenu/MainMenuNames.h"
#include "mainmenu/TUTORIAL_INDEX.h"

namespace {

// One return from a game: the end path it left, whether the page-7 flag is set, and the state the
// menu must reach from the two.
struct Return {
    int path;
    bool page7Seen;
    MAINMENU_STATE lands;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Return. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const Return& r, std::ostream* out) {
    *out << "path " << r.path << (r.page7Seen ? ", page 7 seen" : ", page 7 unseen");
}

class ReturnPath : public testsupport::MainMenuFixture, public ::testing::WithParamInterface<Return> {};

TEST_P(ReturnPath, TheMenuStartsWhereTheGameAsked) {
    const Return r = GetParam();
    Attendance_Done();
    // Written for both outcomes, so no case leans on the value the fixture left in the flag.
    Game().Tutorial_Check[static_cast<int>(TUTORIAL_INDEX::INDEX_7)] = r.page7Seen ? 1 : 0;
    Game().Stage_Mode_End_Path = r.path;
    // Set in all cases but checked for the weapon landing, where the list must start at this same
    // number.
    Game().Weapon_Shop_Trial_Index = 10000;
    // This and the values above must be in place before the load, because the menu chooses its
    // landing while it starts.
    Game().OnApplicationStart_Check = false;
    engine::SceneManager::LoadScene("0_MainMenu");
    WaitForScene("0_MainMenu", 10);
    driver->WaitFrames(2);
    EXPECT_TRUE(InMenuState(r.lands)) << MAINMENU_STATE_Name(Menu()->MainMenu_State);
    EXPECT_FALSE(Shown("Title_UI_Panel"));
    if (r.lands == MAINMENU_STATE::WEAPON) {
        EXPECT_EQ(Menu()->Weapon_List_Start_Index, 10000);
        EXPECT_TRUE(Shown(MainMenuNames::Weapon_UI_Panel));
    }
    if (r.lands == MAINMENU_STATE::STAGE_SELECT) {
        EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::STAGE);
        EXPECT_TRUE(Shown(MainMenuNames::Stage_Select_Panel));
        EXPECT_FALSE(Shown("MainMenu_Top_UI_Panel"));
    }
}

// Paths 0 and 3 stay on the main menu even with the page seen. Paths 1 and 4 appear twice: with
// the flag they reach their panel, without it the same path falls back to the main menu.
INSTANTIATE_TEST_SUITE_P(Paths, ReturnPath,
                         ::testing::Values(Return{0, true, MAINMENU_STATE::MAIN_MENU},
                                           Return{1, true, MAINMENU_STATE::STAGE_SELECT},
                                           Return{4, true, MAINMENU_STATE::WEAPON},
                                           Return{3, true, MAINMENU_STATE::MAIN_MENU},
                                           Return{1, false, MAINMENU_STATE::MAIN_MENU},
                                           Return{4, false, MAINMENU_STATE::MAIN_MENU}));

}  // namespace

// A launch: the first scene's timed load, the title's "LOADING" dots, the main menu's first start and
// what greets a new player there.
#include "support/MainMenuFixture.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/Tutorial_Panel_Base.h"
#include "mainmenu/FIRST_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/TITLE_UI_Script.h"
#include "mainmenu/TUTORIAL_INDEX.h"

namespace {

// Runs launches from a scene load to what the player first meets, and measures the timed stretches
// in frames. SetUp starts a whole game with the tutorial not started and leaves the attendance
// undone, so the greetings of a new player are still due. Tests that need another kind of launch
// change the tables, the store or the device language before they load the first scene, since the
// launch reads them on its way.
class LaunchFlow : public testsupport::MainMenuFixture {
protected:
    void SetUp() override { StartWholeGameAt(1, testsupport::Tutorial::NotStarted); }

    // Frames run until the condition holds, counted.
    int FramesUntil(const std::function<bool()>& done, const std::string& what, int limit) {
        // Counts the checks that failed, which equals frames as long as WaitUntil checks once a
        // frame. A condition that holds from the start gives 0.
        int frames = 0;
        driver->WaitUntil(
            [&] {
                if (done()) {
                    return true;
                }
                ++frames;
                return false;
            },
            what, limit);
        return frames;
    }
};

TEST_F(LaunchFlow, AFreshProfileGoesFromTheFirstSceneThroughTheTitleToTheMainMenu) {
    engine::SceneManager::LoadScene(std::string(FIRST_Script::Scene_Name));
    WaitForScene(std::string(FIRST_Script::Scene_Name), 10);

    // Three seconds at 60 frames a second before the load starts, then the eased load to exactly 1.
    const int inFirst = FramesUntil([] { return ActiveScene() == "0_MainMenu"; }, "the main menu scene", 600);
    EXPECT_GE(inFirst, 180);
    // The wait of 3 * 60 = 180 frames is the lower bound; 90 more, a second and a half, are left
    // for the load. The limit of 600 above only stops a launch that hangs.
    EXPECT_LE(inFirst, 180 + 90);

    WaitForMenuState(MAINMENU_STATE::TITLE, 5);
    // The pointer is used again after the title is left, so the title's object has to outlive its
    // state.
    TITLE_UI_Script* title = Menu()->Title_UI_Script.Get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Note_Text_Get(), "LOADING");
    EXPECT_TRUE(title->gameObject().activeInHierarchy());
    // Four steps of 0.2 s, one dot each, and the title is left.
    const int titleFrames =
        FramesUntil([] { return !InMenuState(MAINMENU_STATE::TITLE); }, "the end of the title", 120);
    // 4 * 0.2 s is 0.8 s, or 48 frames at 60 a second; two either way absorb the frames at the
    // state changes.
    EXPECT_NEAR(titleFrames, 48, 2);
    EXPECT_EQ(title->Note_Text_Get(), "LOADING....");

    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 5);
    EXPECT_FALSE(Game().OnApplicationStart_Check);
    EXPECT_EQ(CommittedInt("More"), 1);
    EXPECT_TRUE(Shown("MainMenu_UI_Panel"));
    EXPECT_TRUE(Shown("MainMenu_Top_UI_Panel"));
    EXPECT_FALSE(Shown("Title_UI_Panel"));
}

TEST_F(LaunchFlow, TheFirstMenuLoadsTheTablesWhenNoneAreLoaded) {
    // With the tables emptied first, rows found later can only come from the menu's own load.
    ALLDATA::Clear();
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForScene(std::string(MAINMENU_Script::Scene_Name), 10);
    EXPECT_FALSE(ALLDATA::WEAPON_DATA.empty());
    EXPECT_FALSE(ALLDATA::RESPAWN_DATA.empty());
    EXPECT_FALSE(ALLDATA::MAKE_QUEST_DATA.empty());
}

TEST_F(LaunchFlow, ADevelopmentBuildWithOtherDataStartsTheFirstMenuOnAFreshProfile) {
    // A saved profile that the version change has to wipe: if the records were loaded before the
    // store was cleared, these 500 coins would survive in memory.
    Game().User_Coin = 500;
    Game().Player_Data_Save();
    store.SetInt("Test_Version", 1);
    Game().Serive_ON = false;
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForScene(std::string(MAINMENU_Script::Scene_Name), 10);
    EXPECT_EQ(CommittedInt("Test_Version"), Game().Test_Version);
    EXPECT_EQ(Game().User_Coin, 0) << "the records were loaded after the store was cleared";

    // A second launch with the same data version keeps the profile.
    Game().User_Coin = 700;
    Game().Player_Data_Save();
    // The first menu clears this flag, so it is set again to make the next load count as a new
    // launch.
    Game().OnApplicationStart_Check = true;
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    // The menu scene is already the active one, so waiting for its name could end before the
    // reload has happened; a few frames are run instead.
    driver->WaitFrames(3);
    EXPECT_EQ(Game().User_Coin, 700);
}

TEST_F(LaunchFlow, ANewPlayerIsGreetedByTheAttendanceAndThenOfferedTheFirstTutorialPage) {
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 600);
    driver->WaitShown(MainMenuNames::Attend_UI_Panel, 2);
    EXPECT_EQ(Game().Attend_Date_Count, 1);
    // The tutorial page is offered only after the attendance panel has been answered.
    driver->Tap("OK_Button");
    driver->WaitShown(CommonNames::Tutorial_UI_Panel, 10);
    ASSERT_NE(Game().Tutorial_UI_Script.Get(), nullptr);
    EXPECT_EQ(Game().Tutorial_UI_Script.Get()->Shown_Page(), static_cast<int>(TUTORIAL_INDEX::INDEX_1));
}

TEST_F(LaunchFlow, AKoreanDeviceGoesThroughTheLogoAndItsAgreementScreen) {
    device.SetLanguage(platform::SystemLanguage::Korean);
    engine::SceneManager::LoadScene(std::string(FIRST_Script::Scene_Name));
    WaitForScene("Logo");
    EXPECT_TRUE(Shown("GRAC_UI_Panel"));
    // Two seconds at 60 frames a second, with five frames to spare.
    driver->WaitShown("Agreement_Panel", 2 * 60 + 5);
    driver->Tap("Agree_Button");
    WaitForScene(std::string(MAINMENU_Script::Scene_Name));
}

}  // namespace

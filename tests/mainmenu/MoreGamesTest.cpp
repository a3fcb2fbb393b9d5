// The cross-promotion view: on the title of a launch after the first, from the quit panel's MORE
// GAMES, and the reconnect pop-up in its place without a network.
#include "support/MainMenuFixture.h"

#include "common/CommonNames.h"
#include "mainmenu/MainMenuNames.h"
#include "services/MoreGame_Manager.h"

namespace {

class MoreGames : public testsupport::MainMenuFixture {
protected:
    // The base set-up has to run first, since this override replaces it and Attendance_Done works
    // on the game it prepares.
    void SetUp() override {
        MainMenuFixture::SetUp();
        Attendance_Done();
    }
};

TEST_F(MoreGames, TheListLeavesThisGameOutAndSkipsEntriesWithoutAName) {
    // Of the three entries, "me" matches the id passed as the second argument and "c" carries a
    // note but no name, so "a.b" alone is left.
    const auto titles = MoreGame_Manager::Parse_Titles(
        R"({"titles":[{"id":"a.b","name":"Other","note":"n"},{"id":"me","name":"Me"},{"id":"c","note":"x"}]})",
        "me");
    // Fatal, so that titles[0] is not read from an empty list.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].name, "Other");
    // Text that is not JSON gives an empty list and no exception, so a caller can treat it like a
    // list without titles.
    EXPECT_TRUE(MoreGame_Manager::Parse_Titles("not json", "me").empty());
}

TEST_F(MoreGames, ALaterLaunchShowsTheViewOnTheTitleAndItsCloseReloadsTheMenu) {
    // Stored before the scene is loaded, so the menu finds it while it starts.
    store.SetInt("More", 1);
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForMenuState(MAINMENU_STATE::QUENLAR, 120);
    EXPECT_TRUE(Shown("MoreGame_View_Panel"));
    EXPECT_EQ(driver->TextOf("MoreGame_Name_Text_0"), "Dead Lane");
    // The Ref turns false once the old menu object is destroyed. Waiting for a menu alone would
    // succeed at once on the old one; the pair of conditions below needs the old one gone and
    // another in its place.
    const engine::Ref<MAINMENU_Script> first(Menu());
    driver->Tap("MoreGame_Close_Button");
    driver->WaitUntil([&] { return !first && Menu() != nullptr; }, "the menu scene loaded again", 30);
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 10);
    EXPECT_FALSE(Shown("Title_UI_Panel")) << "the reloaded menu is not the launch's first";
}

TEST_F(MoreGames, TheBackKeyOnTheTitleClosesTheViewAndEntersTheMainMenu) {
    store.SetInt("More", 1);
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForMenuState(MAINMENU_STATE::QUENLAR, 120);
    ASSERT_TRUE(Shown("MoreGame_View_Panel"));
    // The back key is pressed while the menu is still in QUENLAR, so one press has to both hide
    // the view and carry the menu past the title.
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_FALSE(Shown("MoreGame_View_Panel"));
    EXPECT_FALSE(Shown("Title_UI_Panel"));
}

TEST_F(MoreGames, TheQuitPanelsMoreGamesShowsTheViewUntilTheBackKey) {
    OpenMainMenu();
    // This test does not set "More", so it prepares the manager itself and gives it two frames
    // before the view is asked for.
    MoreGame_Manager::i().Initialize(std::string(MAINMENU_Script::Application_Id));
    driver->WaitFrames(2);
    // The first back key brings up the quit panel that holds More_Button; the second one, further
    // down, closes the view.
    driver->Back();
    driver->Tap("More_Button");
    WaitForMenuState(MAINMENU_STATE::QUENLAR_MORE_GAME, 3);
    EXPECT_TRUE(Shown("MoreGame_View_Panel"));
    EXPECT_FALSE(Shown(MainMenuNames::Application_Quit_Panel));
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_FALSE(Shown("MoreGame_View_Panel"));
}

// The close reloads the menu scene; the landing a finished game asked for was spent on its return.
TEST_F(MoreGames, ItsCloseLandsOnTheMainMenuAfterAGameThatAskedForAnotherPanel) {
    MoreGame_Manager::i().Initialize(std::string(MAINMENU_Script::Application_Id));
    // Path 1 lands on the stage select and path 4 on the weapons. Both are tried because a landing
    // that survived the reload would show up as a different state for each.
    for (const auto& [path, landing] :
         {std::pair{1, MAINMENU_STATE::STAGE_SELECT}, std::pair{4, MAINMENU_STATE::WEAPON}}) {
        SCOPED_TRACE(path);
        Game().Stage_Mode_End_Path = path;
        // With the check false the menu opens as a return from a game and goes to the landing, not
        // to the title.
        Game().OnApplicationStart_Check = false;
        engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
        WaitForMenuState(landing, 10);
        driver->Back();
        WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 10);
        driver->Tap("MoreGame_Button");
        WaitForMenuState(MAINMENU_STATE::QUENLAR_MORE_GAME, 3);
        // Taken before the tap, so the wait below can tell the reloaded menu from this one.
        const engine::Ref<MAINMENU_Script> before(Menu());
        driver->Tap("MoreGame_Close_Button");
        driver->WaitUntil([&] { return !before && Menu() != nullptr; }, "the menu scene loaded again", 30);
        // Gives a leftover landing two frames to act; checking at once could see MAIN_MENU just
        // before the menu moved on.
        driver->WaitFrames(2);
        EXPECT_TRUE(InMenuState(MAINMENU_STATE::MAIN_MENU)) << MAINMENU_STATE_Name(Menu()->MainMenu_State);
    }
}

TEST_F(MoreGames, WithoutANetworkTheReconnectPopupShowsInstead) {
    OpenMainMenu();
    // The network goes away after the menu is open, so it is the tap that meets the missing
    // connection. The menu state stays MAIN_MENU, as the pop-up is not a state of its own.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    driver->Tap(MainMenuNames::MoreGame_Button);
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_TRUE(Shown(CommonNames::Networkerror_Popup_Panel));
    EXPECT_FALSE(Shown("MoreGame_View_Panel"));
}

}  // namespace

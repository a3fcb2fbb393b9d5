// The main panel: the mode start panels and their counters, the bonus scenes taking turns, the
// buttons that only act on the main panel, and the top bar.
#include "support/MainMenuFixture.h"

#include "common/CommonNames.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MainMenuNames.h"

namespace {

// Sets counters, records and balances on the game, opens the main panel, acts on it mostly by
// taps, and checks the texts, the menu state, the scene reached and what was committed to the
// store. SetUp runs Attendance_Done so that no greeting covers the buttons. Several tests set the
// menu state by hand to reach a situation without walking through the panels that lead to it.
class MainPanel : public testsupport::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        Attendance_Done();
    }

    // Expected texts come from the game's own table by index, so rewording an entry does not break
    // the tests.
    std::string Text(int index) { return Game().Text_Data(index); }
};

TEST_F(MainPanel, SurvivalAtNineOfTenOnlyClosesAndAtTenOfTenStartsAndSpendsTheCounter) {
    Game().Survival_Mode_Play_Count = 9;
    Game().Survival_Score_MAX = 12345;
    Game().Survival_Wave_MAX = 7;
    OpenMainMenu();
    EXPECT_EQ(driver->TextOf("Survival_Button_Count_Text"), "9/10");
    driver->Tap(MainMenuNames::Survival_Button);
    std::string closed = Text(37);
    // The placeholder takes the number of plays still missing, 10 - 9 = 1. The text must contain
    // {0}: replace throws if find comes back without a position.
    closed.replace(closed.find("{0}"), 3, "1");
    EXPECT_EQ(driver->TextOf("Survival_Start_Panel_Text"), closed);
    EXPECT_EQ(driver->TextOf("Survival_Panel_OK_Button_Text"), Text(27));
    EXPECT_EQ(driver->TextOf("Survival_Start_Panel_Record_Text"), "SCORE: 12,345   /   WAVE: 7");
    driver->Tap("Survival_Panel_OK_Button");
    EXPECT_FALSE(Shown("Survival_Start_Panel"));
    EXPECT_TRUE(InMenuState(MAINMENU_STATE::MAIN_MENU));
    EXPECT_EQ(Game().Survival_Mode_Play_Count, 9);

    // The main menu is not opened again, so the start panel has to read the counter when its
    // button is tapped.
    Game().Survival_Mode_Play_Count = 10;
    driver->Tap(MainMenuNames::Survival_Button);
    EXPECT_EQ(driver->TextOf("Survival_Start_Panel_Text"), Text(38));
    EXPECT_EQ(driver->TextOf("Survival_Panel_OK_Button_Text"), Text(500023));
    // Read before the start, because the run adds to whatever the quest already holds and only the
    // difference of one is checked.
    const int quest = Game().Quest_Daily_Class.find(100003)->Count;
    driver->Tap("Survival_Panel_OK_Button");
    // Checked before the wait for the scene: the counter is spent and saved by the tap itself, not
    // by the scene that follows.
    EXPECT_EQ(Game().Survival_Mode_Play_Count, 0);
    EXPECT_EQ(CommittedInt("Survival_Mode_Play_Count"), 0);
    WaitForScene("Survival");
    EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::SURVIVAL);
    EXPECT_EQ(Game().Quest_Daily_Class.find(100003)->Count, quest + 1);
}

TEST_F(MainPanel, TwoBonusRunsInARowTakeTurnsBetweenTheTwoBonusScenes) {
    std::vector<std::string> scenes;
    for (int run = 0; run < 2; ++run) {
        // Each start spends the counter, so it is filled up again for the second run.
        Game().Bonus_Mode_Play_Count = Link_Script::Bonus_Mode_Play_MAX;
        OpenMainMenu();
        driver->Tap(MainMenuNames::Bonus_Button);
        EXPECT_EQ(driver->TextOf("Bonus_Start_Panel_Text"), Text(40));
        driver->Tap("Bonus_Panel_OK_Button");
        // Either bonus scene will do here, as the test does not fix which comes first, only that
        // the two differ.
        driver->WaitUntil([] { return ActiveScene().starts_with("BONUS"); }, "a bonus scene",
                          kSceneChangeFrames);
        scenes.push_back(ActiveScene());
        EXPECT_EQ(Game().Bonus_Mode_Play_Count, 0);
    }
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_NE(scenes[0], scenes[1]);
    // A missing save reads as -1, so it cannot pass for a stored count of 0.
    EXPECT_EQ(CommittedInt("Bonus_Mode_Odd_Count").value_or(-1), Game().Bonus_Mode_Odd_Count);
}

TEST_F(MainPanel, ButtonsDoNothingWhileTheMenuIsNotOnTheMainPanel) {
    OpenMainMenu();
    Menu()->MainMenu_State = MAINMENU_STATE::WEAPON;
    driver->Tap(MainMenuNames::Quest_Button);
    driver->Tap(MainMenuNames::Stage_Button);
    // One check covers both taps: had either button acted, the state would have left WEAPON.
    EXPECT_TRUE(InMenuState(MAINMENU_STATE::WEAPON));
}

TEST_F(MainPanel, SubMenuButtonsMoveToTheirStatesAndTheirPanelsLeadBack) {
    struct Case {
        const char* button;
        MAINMENU_STATE state;
        const char* panel;
    };
    for (const Case& c :
         {Case{MainMenuNames::Weapon_Button, MAINMENU_STATE::WEAPON, MainMenuNames::Weapon_UI_Panel},
          Case{MainMenuNames::Option_Button, MAINMENU_STATE::OPTION, MainMenuNames::Option_UI_Panel},
          Case{MainMenuNames::Stage_Button, MAINMENU_STATE::STAGE_SELECT, MainMenuNames::Stage_Select_Panel},
          Case{MainMenuNames::Shop_Button, MAINMENU_STATE::SHOP, CommonNames::Shop_UI_Panel}}) {
        // Every case starts from a newly opened menu, so one that fails to lead back does not
        // spoil the next.
        OpenMainMenu();
        driver->Tap(c.button);
        WaitForMenuState(c.state, 3);
        EXPECT_NE(engine::GameObject::Find(c.panel), nullptr) << c.button;
        driver->Back();
        WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
        EXPECT_EQ(engine::GameObject::Find(c.panel), nullptr) << c.button << " is still shown";
    }
}

TEST_F(MainPanel, TheTopBarShowsTheExperienceShareAndCountsUpToANewBalanceWithinHalfASecond) {
    Game().User_EXP = 250;
    Game().User_Level = 1;
    Game().User_Coin = 100;
    OpenMainMenu();
    // Level 1 needs 1000 experience, so 250 is a quarter of it.
    EXPECT_EQ(driver->TextOf("EXP_Text"), "25.0%");
    EXPECT_EQ(driver->TextOf("Level_Text"), "1");
    // The bar must have settled on 100 first, or the count-up below would start from some other
    // number.
    driver->WaitText("Coin_Text", "100", 30);
    Game().User_Coin_Plus(1000);
    Menu()->MainMenu_Top_UI_Script.Get()->Top_UI_Update();
    // Two frames are about a thirtieth of a second, far less than the half second allowed, so the
    // text must have left 100 without having reached 1,100.
    driver->WaitFrames(2);
    const std::string between = driver->TextOf("Coin_Text");
    EXPECT_NE(between, "100");
    EXPECT_NE(between, "1,100") << "the bar counts up rather than jumping";
    driver->WaitSeconds(0.5f);
    EXPECT_EQ(driver->TextOf("Coin_Text"), "1,100");
}

TEST_F(MainPanel, OneWeaponModelShowsTurnedSidewaysAndMinusOneHidesThemAll) {
    OpenMainMenu();
    MAINMENU_Script& menu = *Menu();
    ASSERT_GE(menu.Weapon_3D_OJ_Class.size(), 2u);
    EXPECT_EQ(menu.Weapon_3D_OJ_Class.size(), menu.Weapon_3D_OJ.size()) << "one model per weapon key";
    for (const auto& [key, model] : menu.Weapon_3D_OJ_Class) {
        EXPECT_FALSE(model.Weapon_OJ.Get()->activeSelf()) << "the menu opens with every model hidden";
    }
    // The argument is a weapon key, not a position in the list; the model with that key is shown
    // and the others are hidden.
    menu.Weapon_3D_OJ_Init(13000);
    for (const auto& [key, model] : menu.Weapon_3D_OJ_Class) {
        const engine::GameObject* object = model.Weapon_OJ.Get();
        EXPECT_EQ(object->activeSelf(), key == 13000) << key;
        EXPECT_EQ(object->name(), std::to_string(key));
    }
    const engine::Vector3 angles =
        menu.Weapon_3D_OJ_Class.at(13000).Weapon_OJ.Get()->transform().localEulerAngles();
    // 270 degrees is the same turn as -90; the angle is compared in its positive form, with a
    // small tolerance for rounding.
    EXPECT_NEAR(angles.y, 270, 0.01f);
    menu.Weapon_3D_OJ_Init(-1);
    // Checking this one model is enough, since the loop above found all the others hidden already.
    EXPECT_FALSE(menu.Weapon_3D_OJ_Class.at(13000).Weapon_OJ.Get()->activeSelf());
}

TEST_F(MainPanel, StagesPastTheLastOwnStageDataReuseItsMaps) {
    for (int stage : {1, 160, 161}) {
        // Each round ends in a stage scene, so the menu has to be opened again.
        OpenMainMenu();
        Game().Select_Stage_Index = stage;
        Menu()->GamePlay_Mode_Select(GAMEPLAY_MODE::STAGE);
        WaitForMenuState(MAINMENU_STATE::STAGE_SELECT, 3);
        // Starts the stage without a tap in the stage panel, so the selected index set above
        // decides the map.
        Menu()->MainMenu_State = MAINMENU_STATE::PLAY_GAME_INIT;
        WaitForMenuState(MAINMENU_STATE::PLAY_GAME_MOVE, 3);
        // Stages count from 1, hence the shift before and after the remainder: 1 gives 1, 160
        // gives 159 + 1 = 160, and 161 gives 0 + 1 = 1. A plain stage % 160 would turn 160 into 0,
        // which is no stage.
        const int key = (stage - 1) % 160 + 1;
        const std::string expected = "1_" + std::to_string(ALLDATA::RESPAWN_DATA.at(key).Map_Index);
        WaitForScene(expected);
    }
}

}  // namespace

// The tutorial in the main-menu scene: buttons that press the real menu buttons, the skip question
// on the back key, and page 10's delayed button. The menu is a stand-in with counting buttons.
#include "TutorialFixture.h"

#include "common/CommonNames.h"
#include "engine/core/Log.h"
#include "mainmenu/MainMenuNames.h"

namespace {

using MenuTutorialTest = TutorialFixture;

TEST_F(MenuTutorialTest, BackAsksToSkipAndSkippingSetsEveryFlagForGood) {
    LoadMainMenu({});
    Game().Tutorial_Checking(0);
    ASSERT_EQ(ShownPage(), 0);
    EXPECT_FALSE(driver->IsShown("Tutorial_Quit_Panel"));

    driver->Back();
    EXPECT_TRUE(driver->IsShown("Tutorial_Quit_Panel"));
    // A second press while the question shows answers it as its cancel button would.
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Tutorial_Quit_Panel"));
    EXPECT_EQ(ShownPage(), 0);
    driver->Back();
    driver->Tap("Tuto_Exit_Button");
    EXPECT_FALSE(driver->IsShown("Tutorial_Quit_Panel"));

    driver->Back();
    driver->Tap("Tuto_OK_Button");
    EXPECT_EQ(Flags(), std::vector<int>(10, 1));
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ(CommittedFlag(step), 1) << step;
    }
    driver->WaitFrames(1);
    EXPECT_EQ(driver->Find(CommonNames::Tutorial_UI_Panel), nullptr);
    for (int step = 0; step < 10; ++step) {
        Game().Tutorial_Checking(step);
    }
    EXPECT_FALSE(Game().Tutorial_UI_Script) << "no page is offered again";
}

// Each button of a page, pressed by touch: which real button it clicks and which flags it sets.
TEST_F(MenuTutorialTest, ButtonsPressTheRealButtonUnderneathAndSetTheirFlags) {
    struct Case {
        int page;
        const char* button;
        const char* realButton;
        std::vector<int> flags;
        int coins;
        bool saved;
    };
    const Case cases[] = {
        {0, "Tuto_Stage_Button", MainMenuNames::Stage_Button, {}, 0, false},
        {1, "Tuto_Stage_Card_Img", "Stage_Card_Img (0)", {}, 0, false},
        {1, "Tuto_Back_Button", nullptr, {}, 0, false},
        {6, "Tuto_Gear", nullptr, {5, 6}, 0, false},
        // The gear step pays for the upgrade it presses: gear slot 0 at level 0 costs 500.
        {7, "Tuto_Upgradebuy_Button", MainMenuNames::Upgradebuy_Button, {7}, 500, true},
        {8, "Tuto_Change_Button_0", MainMenuNames::Weapon_Button, {8}, 0, false},
        {8, "Tuto_Change_Button_1", MainMenuNames::Weapon_Button, {8}, 0, false},
    };
    LoadMainMenu({MainMenuNames::Stage_Button, "Stage_Card_Img (0)", MainMenuNames::Upgradebuy_Button,
                  MainMenuNames::Weapon_Button});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Game().Tutorial_Check.fill(0);
        clicks.clear();
        const int coins = Game().User_Coin;
        const int commits = store.SaveCount();
        Game().Tutorial_Checking(c.page);
        ASSERT_EQ(ShownPage(), c.page);
        driver->Tap(c.button);

        if (c.realButton != nullptr) {
            EXPECT_EQ(clicks[c.realButton], 1);
        }
        EXPECT_EQ(clicks.size(), c.realButton != nullptr ? 1u : 0u);
        std::vector<int> expected(10, 0);
        for (int flag : c.flags) {
            expected[flag] = 1;
        }
        EXPECT_EQ(Flags(), expected);
        EXPECT_EQ(Game().User_Coin, coins + c.coins);
        EXPECT_EQ(store.SaveCount() > commits, c.saved);
        EXPECT_EQ(ShownPage(), c.page) << "these pages stay until the next offer";
    }
}

// Without the real button (no main menu, or a menu without it) a press does nothing at all: no
// coins are given for an upgrade that never happens, and no flag is set.
TEST_F(MenuTutorialTest, APressWithoutTheRealButtonOnlyWarns) {
    LoadMainMenu({});
    for (const auto& [page, button] :
         {std::pair{0, "Tuto_Stage_Button"}, std::pair{7, "Tuto_Upgradebuy_Button"},
          std::pair{8, "Tuto_Change_Button_0"}}) {
        SCOPED_TRACE(button);
        Game().Tutorial_Checking(page);
        const int coins = Game().User_Coin;
        engine::LogCapture log;
        engine::Log::SetDevelopment(true);
        driver->Tap(button);
        engine::Log::SetDevelopment(false);
        EXPECT_TRUE(log.Contains("the press does nothing")) << log.Text();
        EXPECT_EQ(log.Errors(), 0);
        EXPECT_EQ(Game().User_Coin, coins);
        EXPECT_EQ(Flags(), std::vector<int>(10, 0));
        EXPECT_EQ(ShownPage(), page);
    }
}

TEST_F(MenuTutorialTest, PageTenContinuesOnlyThreeSecondsAfterItOpens) {
    LoadMainMenu({});
    Game().Tutorial_Checking(9);
    ASSERT_EQ(ShownPage(), 9);
    EXPECT_FALSE(driver->IsShown("Tuto_TouchToContinue_Button"));
    driver->WaitSeconds(2.9f);
    EXPECT_FALSE(driver->IsShown("Tuto_TouchToContinue_Button"));
    driver->WaitShown("Tuto_TouchToContinue_Button", 12);

    driver->Tap("Tuto_TouchToContinue_Button");
    EXPECT_EQ(Game().Tutorial_Check[9], 1);
    EXPECT_EQ(CommittedFlag(9), 1);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    driver->WaitFrames(1);
    EXPECT_FALSE(Game().Tutorial_UI_Script);
}

// A page 10 left for another page before its delay must not show its button over the next visit.
TEST_F(MenuTutorialTest, ReopeningPageTenRestartsItsDelay) {
    LoadMainMenu({});
    Game().Tutorial_Checking(9);
    driver->WaitSeconds(2);
    Game().Tutorial_Checking(7);
    Game().Tutorial_Checking(9);
    driver->WaitSeconds(2);
    EXPECT_FALSE(driver->IsShown("Tuto_TouchToContinue_Button"));
    driver->WaitShown("Tuto_TouchToContinue_Button", 70);
}

}  // namespace

// A brand-new player led through all ten tutorial pages by pressing only what each page points at:
// from the first main menu to stage select, into stage 1 (which the bot plays once the pages let
// the waves come), back to the gear, the weapon slots and the weapon panel; then the bot plays
// stage 1 again on the finished profile, which no page interrupts any more.
#include "support/MainMenuFixture.h"

#include "automation/game/Bot.h"
#include "common/Tutorial_Panel_Base.h"
#include "engine/ui/RectTransform.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/TUTORIAL_INDEX.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TutorialPathTest : public testsupport::MainMenuFixture {
protected:
    // Stage 1 takes a new player about 90 s; the bot is given five minutes of game time.
    static constexpr int kStageFrames = 5 * 60 * 60;

    std::unique_ptr<automation::Bot> bot;

    void SetUp() override { StartWholeGameAt(1, testsupport::Tutorial::NotStarted); }

    void TearDown() override {
        bot.reset();
        MainMenuFixture::TearDown();
    }

    static int ShownPage() {
        Tutorial_Panel_Base* panel = Game().Tutorial_UI_Script.Get();
        return panel != nullptr ? panel->Shown_Page() : -1;
    }

    void WaitForPage(TUTORIAL_INDEX page, int frames) {
        driver->WaitUntil([page] { return ShownPage() == static_cast<int>(page); },
                          "tutorial page " + std::to_string(static_cast<int>(page) + 1), frames);
    }

    // The page's button lies exactly over the real one, wherever the menu laid that out.
    static void ExpectOver(const char* cover, const char* real) {
        const engine::Rect on =
            static_cast<engine::RectTransform&>(Shown_Object(cover).transform()).canvasRect();
        const engine::Rect under =
            static_cast<engine::RectTransform&>(Shown_Object(real).transform()).canvasRect();
        EXPECT_NEAR(on.xMin(), under.xMin(), 0.5f) << cover;
        EXPECT_NEAR(on.yMin(), under.yMin(), 0.5f) << cover;
        EXPECT_NEAR(on.width, under.width, 0.5f) << cover;
        EXPECT_NEAR(on.height, under.height, 0.5f) << cover;
    }

    static engine::GameObject& Shown_Object(const char* name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        if (found == nullptr) {
            throw std::runtime_error(std::string("nothing shown named ") + name);
        }
        return *found;
    }

    static std::vector<int> Flags() {
        return {Game().Tutorial_Check.begin(), Game().Tutorial_Check.begin() + 10};
    }

    // The bot plays until the game scene has handed back to the main menu, leaving the result by
    // the button given. Returns whether a tutorial page showed meanwhile.
    bool BotPlaysUntilTheMainMenu(automation::Bot::ResultChoice leaveBy) {
        automation::Bot::Settings settings;
        settings.result = leaveBy;
        bot = std::make_unique<automation::Bot>(settings);
        bool page = false;
        for (int frame = 0; frame < kStageFrames && ActiveScene() != MAINMENU_Script::Scene_Name; ++frame) {
            context->RunFrame(kStep);
            // Only the game scene's: the main menu offers its own page in the frame it starts.
            page = page || (ActiveScene() != MAINMENU_Script::Scene_Name && ShownPage() >= 0);
            bot->Act();
        }
        bot->LiftAll();
        bot.reset();
        EXPECT_EQ(ActiveScene(), MAINMENU_Script::Scene_Name) << "the bot did not get back from stage 1";
        return page;
    }
};

TEST_F(TutorialPathTest, AFreshProfileFollowsEveryPageToTheWeaponPanel) {
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 600);
    // A new player's first greeting is the first attendance day; the first page follows it.
    driver->WaitShown(MainMenuNames::Attend_UI_Panel, 5);
    driver->Tap("OK_Button");

    WaitForPage(TUTORIAL_INDEX::INDEX_1, 10);
    ExpectOver("Tuto_Stage_Button", MainMenuNames::Stage_Button);
    driver->Tap("Tuto_Stage_Button");
    WaitForMenuState(MAINMENU_STATE::STAGE_SELECT, 10);
    WaitForPage(TUTORIAL_INDEX::INDEX_2, 10);
    ExpectOver("Tuto_Stage_Card_Img", "Stage_Card_Img (0)");
    driver->Tap("Tuto_Stage_Card_Img");
    WaitForScene("1_1");

    // The three timed pages in the stage, then the note's OK button lets the waves come.
    WaitForPage(TUTORIAL_INDEX::INDEX_3, 60);
    WaitForPage(TUTORIAL_INDEX::INDEX_4, 4 * 60);
    WaitForPage(TUTORIAL_INDEX::INDEX_5, 4 * 60);
    driver->WaitShown("Tuto_Note_OK_Button", 4 * 60);
    driver->Tap("Tuto_Note_OK_Button");
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));

    // NEXT STAGE too leads back to the main menu while the tutorial has pages left there.
    EXPECT_FALSE(BotPlaysUntilTheMainMenu(automation::Bot::ResultChoice::NextStage))
        << "the note's OK button closed the in-game pages";
    EXPECT_GE(CommittedInt("Stage_1_1").value_or(0), 1) << "stage 1 is cleared";
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 60);

    WaitForPage(TUTORIAL_INDEX::INDEX_7, 10);
    driver->Tap("Tuto_Gear");
    WaitForPage(TUTORIAL_INDEX::INDEX_8, 10);
    const int gear = Game().User_Gear_Level[0];
    const int coins = Game().User_Coin;
    driver->Tap("Tuto_Upgradebuy_Button");
    // The step gives 500 coins, the price of gear slot 0 at level 0, and the upgrade press spends
    // them on that gear: one level up, the coins as they were, both saved.
    EXPECT_EQ(Game().User_Gear_Level[0], gear + 1);
    EXPECT_EQ(Game().User_Coin, coins);
    EXPECT_EQ(CommittedInt("User_Coin"), Game().User_Coin);
    EXPECT_EQ(CommittedInt("User_Gear_Level0"), gear + 1);
    WaitForPage(TUTORIAL_INDEX::INDEX_9, 10);
    ExpectOver("Tuto_Change_Button_0", "Change_Button_0");
    ExpectOver("Tuto_Change_Button_1", "Change_Button_1");
    driver->Tap("Tuto_Change_Button_0");
    WaitForMenuState(MAINMENU_STATE::WEAPON, 10);
    WaitForPage(TUTORIAL_INDEX::INDEX_10, 10);
    EXPECT_FALSE(driver->IsShown("Tuto_TouchToContinue_Button"));
    driver->WaitShown("Tuto_TouchToContinue_Button", 3 * 60 + 5);
    driver->Tap("Tuto_TouchToContinue_Button");

    EXPECT_EQ(Flags(), std::vector<int>(10, 1));
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ(CommittedInt("Tutorial_Check" + std::to_string(step)), 1) << step;
    }

    // The finished profile plays stage 1 again, from the weapon panel back to stage select: no
    // page is offered anywhere on the way.
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 10);
    driver->Tap(MainMenuNames::Stage_Button);
    WaitForMenuState(MAINMENU_STATE::STAGE_SELECT, 10);
    driver->Tap("Stage_Card_Img (0)");
    WaitForScene("1_1");
    EXPECT_FALSE(BotPlaysUntilTheMainMenu(automation::Bot::ResultChoice::MainMenu));
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 60);
    EXPECT_EQ(ShownPage(), -1);
}

}  // namespace

// Stage 1 on a fresh profile: the three timed in-game pages hold the waves back until the note's OK
// button, and the HUD under them still aims, fires and takes the back key.
#include "TutorialFixture.h"

#include "common/CommonNames.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"

namespace {

constexpr int kAimPage = 2, kFirePage = 3, kNotePage = 4;

class InGameTutorialTest : public TutorialFixture {
protected:
    GAMEPLAY_Script* StartStageOne() {
        LoadStage(1);
        driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
        return Controller();
    }

    engine::Vector3 ViewAngles(GAMEPLAY_Script& game) {
        return game.GameCamera_Script->Play_Camera_Rotation_OJ->transform().localEulerAngles();
    }
};

TEST_F(InGameTutorialTest, PagesFollowEveryThreeSecondsAndTheNoteStartsTheWaves) {
    GAMEPLAY_Script* game = StartStageOne();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(Panel(), nullptr) << "a fresh profile's first stage opens the tutorial";
    EXPECT_EQ(ShownPage(), kAimPage);
    EXPECT_TRUE(driver->IsShown("Tuto_Page_3"));
    EXPECT_FALSE(game->Make_Enemy_Start_Check);
    EXPECT_EQ(game->Wave_Zombie_Remain_Make, 0);

    // Each page is timed in play from the frame it opened; a frame either way is rounding.
    EXPECT_NEAR(FramesUntilPage(kFirePage, 4 * kFramesPerSecond), 3 * kFramesPerSecond, 2);
    EXPECT_FALSE(driver->IsShown("Tuto_Page_3"));
    EXPECT_NEAR(FramesUntilPage(kNotePage, 4 * kFramesPerSecond), 3 * kFramesPerSecond, 2);
    EXPECT_FALSE(driver->IsShown("Tuto_Note_OK_Button"));
    driver->WaitSeconds(2.9f);
    EXPECT_FALSE(driver->IsShown("Tuto_Note_OK_Button")) << "the note is read before the waves start";
    driver->WaitShown("Tuto_Note_OK_Button", 12);
    // Nine seconds of tutorial and still nobody to shoot at.
    EXPECT_TRUE(game->Zombie_Script.empty());
    EXPECT_EQ(Flags(), std::vector<int>(10, 0));

    driver->Tap("Tuto_Note_OK_Button");
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    for (int step = 0; step <= 4; ++step) {
        EXPECT_EQ(CommittedFlag(step), 1) << "flag " << step << " is saved at once";
    }
    EXPECT_EQ(CommittedFlag(5), 0);
    driver->WaitFrames(1);
    EXPECT_FALSE(Game().Tutorial_UI_Script);
    EXPECT_EQ(driver->Find(CommonNames::Tutorial_UI_Panel), nullptr);
    driver->WaitUntil([&] { return !game->Zombie_Script.empty(); }, "the first zombie",
                      20 * kFramesPerSecond);
    EXPECT_EQ(game->Wave_NOW, 1);
    EXPECT_EQ(game->GamePlay_State, STATE::GAME_PLAY);
}

// Only the note's OK button takes touches on the in-game pages: a drag on the left half turns the
// view on page 3, the fire button shoots on page 4.
TEST_F(InGameTutorialTest, TheHudUnderTheInGamePagesStillAimsAndFires) {
    GAMEPLAY_Script* game = StartStageOne();
    ASSERT_EQ(ShownPage(), kAimPage);
    const engine::Vector3 before = ViewAngles(*game);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    driver->Touch({width * 0.25f, height * 0.5f});
    driver->Drag({width * 0.25f + 120, height * 0.5f + 40}, 10);
    driver->ReleaseTouch();
    const engine::Vector3 after = ViewAngles(*game);
    EXPECT_GT(std::abs(after.y - before.y), 1.0f) << "the drag turned the view sideways";
    EXPECT_EQ(ShownPage(), kAimPage);

    FramesUntilPage(kFirePage, 4 * kFramesPerSecond);
    WEAPON_Script* weapon = game->Player_Weapon();
    ASSERT_NE(weapon, nullptr);
    const int magazine = weapon->Magazine_NOW;
    driver->Press(GameplayNames::Shot_Button);
    EXPECT_TRUE(game->Shot_Button_Down_Check);
    driver->WaitSeconds(0.5f);
    EXPECT_LT(weapon->Magazine_NOW, magazine) << "the held fire button shot";
    // The next page lets go of the fire button for the player, so the note is not shot through.
    FramesUntilPage(kNotePage, 4 * kFramesPerSecond);
    EXPECT_FALSE(game->Shot_Button_Down_Check);
    driver->Release(GameplayNames::Shot_Button);
}

TEST_F(InGameTutorialTest, TheBackKeyInTheGameSceneLeavesTheTutorialAlone) {
    StartStageOne();
    ASSERT_EQ(ShownPage(), kAimPage);
    driver->Back();
    EXPECT_EQ(ShownPage(), kAimPage);
    EXPECT_FALSE(driver->IsShown("Tutorial_Quit_Panel"));
    EXPECT_EQ(Flags(), std::vector<int>(10, 0));
}

}  // namespace

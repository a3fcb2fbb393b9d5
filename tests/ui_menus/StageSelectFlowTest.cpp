// The stage select inside the real main menu: opened by the STAGE button, left by its back button
// and the back key, and starting a stage scene from a card; keys and a pad on the main menu.
#include "support/MainMenuFixture.h"

#include "common/CommonNames.h"
#include "engine/input/Input.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/STAGE_SELECT_UI_Script.h"
#include "ui/focus/MenuFocus.h"

namespace {

class StageSelectFlowTest : public testsupport::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        Attendance_Done();
    }

    void OpenStageSelect() {
        driver->Tap(MainMenuNames::Stage_Button);
        WaitForMenuState(MAINMENU_STATE::STAGE_SELECT);
    }
};

TEST_F(StageSelectFlowTest, StageButtonOpensTheHighestAreaAndBackReturnsToTheMainMenu) {
    Game().Area_Data_Make(2);
    OpenMainMenu();
    OpenStageSelect();
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Stage_Select_Panel));
    EXPECT_FALSE(driver->IsShown("MainMenu_Top_UI_Panel"));
    EXPECT_EQ(driver->TextOf("Area_Name_Text"), "AREA 2");

    for (const char* leave : {"Back_Button", "back key"}) {
        SCOPED_TRACE(leave);
        leave == std::string("back key") ? driver->Back() : driver->Tap(leave);
        WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
        EXPECT_FALSE(driver->IsShown(MainMenuNames::Stage_Select_Panel));
        EXPECT_TRUE(driver->IsShown("MainMenu_Top_UI_Panel"));
        EXPECT_TRUE(driver->IsShown("MainMenu_UI_Panel"));
        OpenStageSelect();
    }
}

TEST_F(StageSelectFlowTest, ACardLoadsItsStageSceneAndALockedOneStaysPut) {
    for (int area = 1; area <= 9; ++area) {
        Game().Area_Data_Make(area);
    }
    OpenMainMenu();
    OpenStageSelect();
    driver->Tap("Stage_Card_Img (1)");
    driver->WaitFrames(3);
    EXPECT_TRUE(InMenuState(MAINMENU_STATE::STAGE_SELECT)) << "a locked card starts nothing";

    // Stage 161 replays stage 1 on its map.
    driver->Tap("Stage_Card_Img (0)");
    WaitForScene("1_1");
    EXPECT_EQ(Game().GamePlay_Mode, GAMEPLAY_MODE::STAGE);
    EXPECT_EQ(Game().Select_Area_Index, 9);
    EXPECT_EQ(Game().Select_Stage_Index, 161);
}

TEST_F(StageSelectFlowTest, KeysAndAPadPlayTheMainMenu) {
    OpenMainMenu();
    auto* focus = engine::GameObject::Find(CommonNames::Canvas)->GetComponent<MenuFocus>();
    ASSERT_NE(focus, nullptr);
    const auto focused = [&] {
        return focus->Focused() ? focus->Focused()->gameObject().name() : std::string();
    };
    // Walk the main panel until the STAGE button has the focus, then press it with Enter.
    for (int step = 0; step < 40 && focused() != MainMenuNames::Stage_Button; ++step) {
        engine::Input::InjectKeyDown(engine::KeyCode::RightArrow);
        driver->WaitFrames(1);
        engine::Input::InjectKeyUp(engine::KeyCode::RightArrow);
        driver->WaitFrames(1);
    }
    ASSERT_EQ(focused(), MainMenuNames::Stage_Button);
    engine::Input::InjectKeyDown(engine::KeyCode::Return);
    driver->WaitFrames(1);
    engine::Input::InjectKeyUp(engine::KeyCode::Return);
    WaitForMenuState(MAINMENU_STATE::STAGE_SELECT);
    EXPECT_EQ(focused(), "Back_Button") << "the stage select's buttons only, from its first";

    // The pad's B is the back key: out of the stage select, then the quit panel on the main menu.
    constexpr int kPad = 1;
    engine::Input::Inject(engine::GamepadEvent::Connect(kPad));
    for (int press = 0; press < 2; ++press) {
        engine::Input::Inject(engine::GamepadEvent::Press(kPad, engine::GamepadButton::B, true));
        driver->WaitFrames(1);
        engine::Input::Inject(engine::GamepadEvent::Press(kPad, engine::GamepadButton::B, false));
        driver->WaitFrames(3);
    }
    EXPECT_TRUE(InMenuState(MAINMENU_STATE::MAIN_MENU));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Application_Quit_Panel));
}

}  // namespace

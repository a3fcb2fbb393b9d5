// The menus with keys and a pad: the focus moves between the buttons a finger could press, in
// screen order, scrolls the card list, presses with Enter or A, and B is the back key.
#include "MenuFixture.h"

#include "common/CommonNames.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "mainmenu/MainMenuNames.h"

namespace {

using engine::GamepadButton;
using engine::GamepadEvent;
using engine::Input;
using engine::KeyCode;

class MenuFocusTest : public MenuFixture {
protected:
    static constexpr int kPad = 3;

    MenuFocus& Focus() { return *engine::GameObject::Find(CommonNames::Canvas)->GetComponent<MenuFocus>(); }

    std::string Focused() {
        engine::Button* button = Focus().Focused();
        return button != nullptr ? button->gameObject().name() : "";
    }

    void Key(KeyCode key) {
        Input::InjectKeyDown(key);
        driver->WaitFrames(1);
        Input::InjectKeyUp(key);
        driver->WaitFrames(2);
    }

    void Pad(GamepadButton button) {
        Input::Inject(GamepadEvent::Press(kPad, button, true));
        driver->WaitFrames(1);
        Input::Inject(GamepadEvent::Press(kPad, button, false));
        driver->WaitFrames(2);
    }

    // The object's rectangle on the screen, in pixels.
    static engine::Rect OnScreen(const std::string& name) {
        auto& rect = static_cast<engine::RectTransform&>(engine::GameObject::Find(name)->transform());
        const engine::Rect inCanvas = rect.canvasRect();
        const engine::Canvas* canvas = rect.rootCanvas();
        const engine::Vector2 min = canvas->CanvasToScreenPoint({inCanvas.xMin(), inCanvas.yMin()});
        const engine::Vector2 max = canvas->CanvasToScreenPoint({inCanvas.xMax(), inCanvas.yMax()});
        return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }
};

TEST_F(MenuFocusTest, ArrowsMoveInScreenOrderAndScrollTheCardsIntoView) {
    Game().Area_Data_Save(1, 1, 5);
    Game().Area_Data_Save(1, 2, 0);
    OpenStageSelect();
    EXPECT_EQ(Focused(), "") << "no focus until a key is used";
    EXPECT_FALSE(driver->IsShown(MenuFocus::Frame_Name));

    // The first arrow shows the focus where it starts: the first button, top left.
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Back_Button");
    EXPECT_TRUE(driver->IsShown(MenuFocus::Frame_Name));
    const engine::Rect frame = OnScreen(MenuFocus::Frame_Name), back = OnScreen("Back_Button");
    EXPECT_TRUE(frame.xMin() < back.xMin() && frame.xMax() > back.xMax() && frame.yMin() < back.yMin() &&
                frame.yMax() > back.yMax())
        << "the frame is drawn round the focused button";

    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Stage_Card_Img (0)");
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Back_Button");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Stage_Card_Img (0)");
    // Cards beyond the view are scrolled in as the focus reaches them.
    const engine::Rect view = OnScreen("Stage_List_View");
    for (int k = 1; k <= 7; ++k) {
        Key(KeyCode::RightArrow);
    }
    EXPECT_EQ(Focused(), "Stage_Card_Img (7)");
    const engine::Rect card = OnScreen("Stage_Card_Img (7)");
    EXPECT_GE(card.xMin(), view.xMin() - 0.5f);
    EXPECT_LE(card.xMax(), view.xMax() + 0.5f);
    // Round the ends: left of the first button is the last card.
    Key(KeyCode::UpArrow);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "Stage_Card_Img (19)");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Back_Button");

    // Down goes to the card nearest below, among those the list shows now.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Stage_Card_Img (15)");

    // Enter presses the focused card as a finger would: the cleared stage 1 starts.
    Key(KeyCode::UpArrow);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "Stage_Card_Img (0)");
    Key(KeyCode::Return);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Stage_Select_Panel));
    EXPECT_EQ(Game().Select_Stage_Index, 1);
    EXPECT_EQ(Focused(), "") << "nothing is left to focus";
}

TEST_F(MenuFocusTest, PadMovesWithTheDpadAndStickRepeatsAPressesAndBGoesBack) {
    Game().Area_Data_Save(1, 2, 0);
    OpenStageSelect();
    Input::Inject(GamepadEvent::Connect(kPad));
    Pad(GamepadButton::DPadDown);
    EXPECT_EQ(Focused(), "Back_Button");
    Pad(GamepadButton::DPadRight);
    EXPECT_EQ(Focused(), "Stage_Card_Img (0)");

    // A stick held right moves once, then again after the repeat delay, every repeat interval.
    Input::Inject(GamepadEvent::Move(kPad, engine::GamepadAxis::LeftX, 1));
    driver->WaitFrames(2);
    EXPECT_EQ(Focused(), "Stage_Card_Img (1)");
    driver->WaitSeconds(MenuFocus::kRepeatDelay + MenuFocus::kRepeatInterval * 1.5f);
    EXPECT_EQ(Focused(), "Stage_Card_Img (3)");
    Input::Inject(GamepadEvent::Move(kPad, engine::GamepadAxis::LeftX, 0));
    driver->WaitFrames(2);
    Pad(GamepadButton::DPadLeft);
    Pad(GamepadButton::DPadLeft);
    ASSERT_EQ(Focused(), "Stage_Card_Img (1)");

    Pad(GamepadButton::A);
    EXPECT_EQ(Game().Select_Stage_Index, 2) << "A pressed the open stage 2";

    OpenStageSelect();
    Pad(GamepadButton::B);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Stage_Select_Panel)) << "B is the back key";
}

TEST_F(MenuFocusTest, APopupTakesTheFocusAndATouchHidesIt) {
    Game().Area_Data_Save(1, 11, 0);
    OpenStageSelect();
    ASSERT_TRUE(driver->IsShown(MainMenuNames::Review_Popup_Panel));
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Yes_Button") << "only the pop-up's buttons can be reached";
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "No_Button");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Yes_Button");
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Return);
    driver->WaitFrames(1);
    EXPECT_EQ(driver->Find(MainMenuNames::Review_Popup_Panel), nullptr);
    EXPECT_TRUE(device.Calls().empty() || device.Calls().back().rfind("OpenURL", 0) != 0) << "no was pressed";
    EXPECT_EQ(Focused(), "Back_Button") << "back on the panel, at its first button";

    driver->Touch({5, 5});
    driver->ReleaseTouch();
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(driver->IsShown(MenuFocus::Frame_Name));
}

}  // namespace

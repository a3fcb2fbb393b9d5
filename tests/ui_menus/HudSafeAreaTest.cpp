// The stage HUD on a notched phone: every control inside the safe area, the hit flash over it all.
#include "MenuFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/GameplayNames.h"

namespace {

using HudSafeAreaTest = MenuFixture;

// Measures the stage HUD in screen pixels on a wide display with safe area insets. The helper maps
// two opposite corners of a control from canvas to screen space, and the test compares the results
// with the safe area and the screen width. Only left and right edges are compared.
engine::Rect OnScreen(const engine::RectTransform& rect) {
    const engine::Rect inCanvas = rect.canvasRect();
    // Dereferenced unchecked below, so the rectangle must sit under a canvas.
    const engine::Canvas* canvas = rect.rootCanvas();
    const engine::Vector2 min = canvas->CanvasToScreenPoint({inCanvas.xMin(), inCanvas.yMin()});
    const engine::Vector2 max = canvas->CanvasToScreenPoint({inCanvas.xMax(), inCanvas.yMax()});
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

TEST_F(HudSafeAreaTest, ControlsKeepClearOfTheNotchAndTheFlashCoversTheScreen) {
    engine::Screen::SetResolution(2340, 1080);
    engine::Screen::SetSafeAreaInsets(132, 0, 132, 0);
    LoadStage(1);
    driver->WaitUntil([] { return engine::GameObject::Find(GameplayNames::Control_Panel) != nullptr; },
                      "the HUD", 30);
    driver->WaitFrames(2);

    const engine::Rect safe = engine::Screen::safeArea();
    engine::GameObject* panel = engine::GameObject::Find(GameplayNames::Control_Panel);
    // Counted because the loop would pass without checking anything if the panel had no buttons.
    int checked = 0;
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
        const engine::Rect rect = OnScreen(*button->rectTransform());
        EXPECT_GE(rect.xMin(), safe.xMin() - 0.5f) << button->gameObject().name();
        EXPECT_LE(rect.xMax(), safe.xMax() + 0.5f) << button->gameObject().name();
        ++checked;
    }
    EXPECT_GT(checked, 3) << "the fire, reload, grenade and pause buttons at least";
    const engine::Rect flash =
        OnScreen(static_cast<engine::RectTransform&>(driver->Find("Damage_Img_OJ")->transform()));
    // Half a pixel allows for rounding; a flash held inside the 132 pixel insets would miss by far
    // more.
    EXPECT_NEAR(flash.xMin(), 0, 0.5f);
    EXPECT_NEAR(flash.xMax(), 2340, 0.5f);
}

}  // namespace

// The shared top bar: it follows the currencies and its plus buttons open the shop of its scene.
#include "support/MainMenuFixture.h"

#include "common/CommonNames.h"
#include "content/hud/HudLook.h"
#include "mainmenu/Top_UI_Panel_Script.h"

namespace {

using content::hud::MakeButton;
using content::hud::MakeLabel;
using content::hud::MakeStretch;

class TopBar : public testsupport::MainMenuFixture {
protected:
    // Builds a bar with just the fields this test needs, under the scene's canvas; a menu scene
    // must be open first, or Find has no canvas to give.
    Top_UI_Panel_Script* MakeBar() {
        engine::GameObject* root =
            MakeStretch("Test_Top_UI_Panel", &engine::GameObject::Find(CommonNames::Canvas)->transform());
        // Kept inactive while the fields are filled, so the bar does not start running before its
        // labels and button exist.
        root->SetActive(false);
        auto* bar = root->AddComponent<Top_UI_Panel_Script>();
        // The label starts empty, so any text found later was written by the bar.
        bar->Coin_Text = MakeLabel("Test_Coin_Text", &root->transform(), {}, "", 20);
        bar->Gold_Text = MakeLabel("Test_Gold_Text", &root->transform(), {}, "", 20);
        bar->Coin_Plus_Button_OJ =
            MakeButton("Coin_Plus_Button", &root->transform(),
                       {{0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {80, 80}}, root, content::hud::kAccent, 0);
        root->SetActive(true);
        return bar;
    }
};

TEST_F(TopBar, ShowsTheCurrenciesAsTheyChangeAndItsPlusButtonOpensTheCoinShop) {
    // Set before the bar exists: the first check covers the values it starts with, the later one a
    // change while it is shown.
    Game().User_Coin = 1500;
    Game().User_Gold = 20;
    OpenMainMenu();
    MakeBar();
    driver->WaitFrames(1);
    EXPECT_EQ(driver->TextOf("Test_Coin_Text"), "1,500");
    EXPECT_EQ(driver->TextOf("Test_Gold_Text"), "20");
    // 20 + 1000 gives 1020, shown with a separator. Nothing tells the bar about the change; one
    // frame is enough for it to catch up.
    Game().User_Gold_Plus(1000);
    driver->WaitFrames(1);
    EXPECT_EQ(driver->TextOf("Test_Gold_Text"), "1,020");
    driver->Tap("Coin_Plus_Button");
    WaitForMenuState(MAINMENU_STATE::SHOP, 3);
    // The state left behind is kept, which records where the shop was opened from.
    EXPECT_EQ(Menu()->MainMenu_Before_State, MAINMENU_STATE::MAIN_MENU);
    EXPECT_TRUE(Shown(CommonNames::Shop_UI_Panel));
}

}  // namespace

// The shop through touches: coin offers bought with gold, the free-gold advertisement and its daily
// limit, the no-currency popup's way to the gold page, and the back key.
#include "MenuFixture.h"

#include "common/CommonNames.h"
#include "common/SAVE_Script.h"
#include "engine/core/Time.h"
#include "mainmenu/MainMenuNames.h"

namespace {

// Plays the shop from the main panel and checks the outcome in the running game, in the committed
// save and on the screen. OpenShop taps the way in, waits for the menu to reach the shop state and
// hands back the panel's script. Balances and network state are set before that call, while the
// scripted advertisements can only be attached after it, since they are stored on the open panel,
// and must be there before the free-gold button is pressed.
class ShopTest : public MenuFixture {
protected:
    SHOP_UI_Script& OpenShop(const char* button = MainMenuNames::Shop_Button) {
        driver->Tap(button);
        WaitMenu(MAINMENU_STATE::SHOP);
        driver->WaitFrames(1);
        return *Shop();
    }
};

TEST_F(ShopTest, ACoinOfferPaysItsGoldAndGivesItsCoinsWithTheBonus) {
    // The gold equals the price of offer 1, which tests the edge of what is affordable: 300 - 300
    // leaves 0, and 50 + 3,000 + 300 gives 3,350 coins.
    Game().User_Gold = 300;
    Game().User_Coin = 50;
    SHOP_UI_Script& shop = OpenShop();
    EXPECT_EQ(shop.Shop_Type, SHOP_TYPE::GOLD) << "the main menu's shop button opens the gold page";
    driver->Tap("Coin_Slot_Button");
    EXPECT_TRUE(driver->IsShown("Coin_List_Set_OJ"));
    EXPECT_FALSE(driver->IsShown("Gold_List_Set_OJ"));
    // Offer 1 of the shipped table: 3,000 coins and 300 more for 300 gold.
    EXPECT_EQ(driver->TextOf("Count_Text_1"), "x3,300");
    EXPECT_EQ(driver->TextOf("Price_Text_1"), " 300");

    driver->Tap("Coin_Buy_Button_1");
    EXPECT_EQ(Game().User_Gold, 0) << "exactly the price is enough";
    EXPECT_EQ(Game().User_Coin, 3350);
    EXPECT_EQ(Committed("User_Coin"), 3350);
    EXPECT_EQ(Committed("User_Gold"), 0);
    ASSERT_TRUE(driver->IsShown("Buy_Note_Panel_OJ"));
    EXPECT_EQ(driver->TextOf("Buy_Note_Panel_OJ_Text"),
              Game().Text_Data(13) + " x3,300 " + Game().Text_Data(71));
    // The back key closes the notice before it closes the shop.
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Buy_Note_Panel_OJ"));
    EXPECT_EQ(MenuState(), MAINMENU_STATE::SHOP);

    driver->Tap("Coin_Buy_Button_0");
    EXPECT_EQ(Game().User_Coin, 3350) << "no gold left for a second offer";
    ASSERT_TRUE(driver->IsShown(MainMenuNames::No_Gold_Coin_Popup_Panel));
    // The popup was raised inside the shop, so the answer switches the page in place. It leads to
    // gold because gold is what a coin offer costs.
    driver->Tap("Yes_Button");
    EXPECT_EQ(shop.Shop_Type, SHOP_TYPE::GOLD);
    EXPECT_TRUE(driver->IsShown("Gold_List_Set_OJ"));

    driver->Back();
    WaitMenu(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown(CommonNames::Shop_UI_Panel));
}

TEST_F(ShopTest, FreeGoldPaysTwiceADayAndThenStaysCovered) {
    SHOP_UI_Script& shop = OpenShop();
    std::shared_ptr<ScriptedRewardAdService> ads = Scripted_Ads(shop);
    EXPECT_FALSE(driver->IsShown("Gold_Free_Disable_OJ"));
    // Each round goes from press to advertisement, reward and confirmation. The totals grow with
    // it: 100 gold and a count of 1 after the first, 200 and 2 after the second.
    for (int taken = 1; taken <= 2; ++taken) {
        driver->Tap("Gold_Free_Button");
        // The service counts its requests over the whole test, so equality with the round number
        // means one request for each tap.
        ASSERT_EQ(ads->shows, taken);
        EXPECT_TRUE(driver->IsShown(CommonNames::Loading_Rotation_UI_Panel));
        ASSERT_TRUE(ads->Watch_To_End());
        driver->WaitFrames(1);
        EXPECT_EQ(Game().User_Gold, 100 * taken);
        EXPECT_EQ(Game().Free_Gold_Count, taken);
        EXPECT_TRUE(driver->IsShown("Reward_Panel_OJ"));
        driver->Tap(MainMenuNames::Reward_Panel_OK_Button);
        driver->WaitFrames(1);
        EXPECT_EQ(driver->Find(CommonNames::Loading_Rotation_UI_Panel), nullptr);
    }
    EXPECT_EQ(Committed("FreeGold_Daily_Count"), 2);
    EXPECT_EQ(Committed("Free_Gold_Count"), 2);
    EXPECT_GE(Game().Quest_Daily_Class.find(100005)->Count, 1);
    EXPECT_TRUE(driver->IsShown("Gold_Free_Disable_OJ")) << "the day's two rewards are taken";
    EXPECT_EQ(driver->TextOf("Gold_Free_Text"), "FREE GOLD 2/2");
    // In spite of its name the check returns true while a reward can still be taken and false once
    // the day's limit is reached.
    EXPECT_FALSE(shop.FreeGold_Disable_Check());

    // The next day the button is open again.
    clock.Advance(platform::Ticks(24LL * 3600 * platform::kTicksPerSecond));
    // No frame runs between the clock's jump and the look at the cover, so this call has to lift
    // the cover itself.
    EXPECT_TRUE(shop.FreeGold_Disable_Check());
    EXPECT_FALSE(driver->IsShown("Gold_Free_Disable_OJ"));
}

TEST_F(ShopTest, AFailedAdvertisementGrantsNothingAndLeavesTheShopClosable) {
    SHOP_UI_Script& shop = OpenShop();
    std::shared_ptr<ScriptedRewardAdService> ads = Scripted_Ads(shop);
    driver->Tap("Gold_Free_Button");
    ASSERT_TRUE(ads->Report(AD_CALL_BACK_STATE::AD_FAIL));
    driver->WaitFrames(1);
    EXPECT_EQ(ads->failPanels, 1);
    EXPECT_EQ(Game().User_Gold, 0);
    // A failed attempt must not use up one of the day's two rewards.
    EXPECT_EQ(shop.FreeGold_Daily_Used_Count(), 0);
    // The loading overlay has to go on failure as well as on success, before the back key is tried
    // on the shop.
    EXPECT_EQ(driver->Find(CommonNames::Loading_Rotation_UI_Panel), nullptr);
    driver->Back();
    WaitMenu(MAINMENU_STATE::MAIN_MENU);
}

TEST_F(ShopTest, WithoutNetworkTheFreeGoldButtonIsCoveredAndDoesNothing) {
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    SHOP_UI_Script& shop = OpenShop();
    std::shared_ptr<ScriptedRewardAdService> ads = Scripted_Ads(shop);
    EXPECT_TRUE(driver->IsShown("Gold_Free_Disable_OJ"));
    // The event is sent straight to the panel because the button is covered. That tests the
    // handler's own refusal, not just the cover.
    shop.Button_Up_Event("Gold_Free_Button");
    EXPECT_EQ(ads->shows, 0);
}

}  // namespace

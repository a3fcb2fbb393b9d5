// The option panel's cloud side against the save service on the loopback: a gift for a player who
// never backed up, a backup refused as stale, and moving the account to another phone with a code.
#include "ServiceFixture.h"

#include <string>

namespace {

using CloudPanelTest = ServiceFixture;

TEST_F(CloudPanelTest, APlayerWhoNeverBackedUpClaimsAGrantedGiftOnce) {
    ASSERT_TRUE(store.GetString(CloudSaveClient::Token_Key).empty());
    service->Store().AddGift(Game().User_ID, 500, "outage", 1);
    const int gold = Game().User_Gold;
    const auto claim = [&] {
        driver->Tap("Inquiry_Button");
        driver->Tap("Handling_Button");
        WaitReal([&] { return driver->TextOf("Zendesk_Result_Popup_Text") != "Network Connecting"; },
                 "the gift answer", 8);
        const std::string shown = driver->TextOf("Zendesk_Result_Popup_Text");
        driver->Tap("Zendesk_Result_OK_Button");
        return shown;
    };
    EXPECT_EQ(claim(), Game().Text_Data(500004) + "(" + Game().Text_Data(14) + " x500)");
    EXPECT_EQ(Game().User_Gold, gold + 500);
    EXPECT_EQ(store.GetString(CloudSaveClient::Token_Key).size(), 64u) << "the claim registered the device";
    EXPECT_EQ(claim(), Game().Text_Data(500003));
    EXPECT_EQ(Game().User_Gold, gold + 500);
}

}  // namespace

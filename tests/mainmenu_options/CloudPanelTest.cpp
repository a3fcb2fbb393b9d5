// The option panel's cloud side against the save service on the loopback: a gift for a player who
// never backed up, a backup refused as stale, and moving the account to another phone with a code.
#include "ServiceFixture.h"

#include "engine/ui/Button.h"
#include "ui/entry/CodeEntry.h"

#include "mainmenu/MainMenuNames.h"
#include "support/BackedUpKeys.h"
#include "support/ClosedPort.h"

#include <map>
#include <regex>
#include <string>

namespace {

using CloudPanelTest = ServiceFixture;

// Collects the entries that were committed, as one printable line for each key, so that the stores
// of two phones can be compared key by key.
std::map<std::string, std::string> Committed(const platform::MemoryPreferenceStore& store) {
    std::map<std::string, std::string> keys;
    for (const platform::PreferenceEntry& entry : store.CommittedEntries()) {
        keys[entry.key] = entry.DumpLine();
    }
    return keys;
}

TEST_F(CloudPanelTest, APlayerWhoNeverBackedUpClaimsAGrantedGiftOnce) {
    // An empty token means this device has not registered with the service. It is the starting
    // point that the token check further down relies on.
    ASSERT_TRUE(store.GetString(CloudSaveClient::Token_Key).empty());
    // The gift is put straight into the service's store under the player's id, so no backup is
    // needed for it to exist.
    service->Store().AddGift(Game().User_ID, 500, "outage", 1);
    const int gold = Game().User_Gold;
    // Goes from the inquiry button to the answer and returns the text. The popup shows "Network
    // Connecting" while the request runs, so a change of text marks the answer; closing it leaves
    // the panel ready for the next claim.
    const auto claim = [&] {
        driver->Tap("Inquiry_Button");
        driver->Tap("Handling_Button");
        WaitReal([&] { return driver->TextOf("Zendesk_Result_Popup_Text") != "Network Connecting"; },
                 "the gift answer", 8);
        std::string shown = driver->TextOf("Zendesk_Result_Popup_Text");
        driver->Tap("Zendesk_Result_OK_Button");
        return shown;
    };
    // The message carries the amount granted, 500, after the name of the currency.
    EXPECT_EQ(claim(), Game().Text_Data(500004) + "(" + Game().Text_Data(14) + " x500)");
    EXPECT_EQ(Game().User_Gold, gold + 500);
    EXPECT_EQ(store.GetString(CloudSaveClient::Token_Key).size(), 64u) << "the claim registered the device";
    // The second claim gets another message and the gold stays at the earlier sum, so the gift is
    // paid out a single time.
    EXPECT_EQ(claim(), Game().Text_Data(500003));
    EXPECT_EQ(Game().User_Gold, gold + 500);
}

using CloudBackupTest = ServiceFixture;

// Versions tell the stale backup apart. If the first backup is version 1, the other phone makes it
// 2; this phone still builds on 1 and is refused. The restore brings it up to 2, and its next
// backup becomes 3.
TEST_F(CloudBackupTest, ABackupOverNewerProgressOffersTheRestoreWhichRestoresIt) {
    Game().User_Gold = 777;
    Game().Player_Data_Save();
    Back_Up();
    ASSERT_TRUE(driver->IsShown("Backup_Complete_Popup"));
    driver->Tap("BUC_Backup_Button");
    // Another phone of the account stores newer progress: the same profile, one version on.
    const std::string userId = Game().User_ID;
    const auto first = service->Store().LatestSave(userId);
    ASSERT_TRUE(first);
    // The version passed is the one the new save builds on, so the service accepts it and counts
    // one up. The blob is unchanged, so the newer save still holds 777 gold.
    ASSERT_TRUE(service->Store().PutSave(userId, first->version, first->blob, 1).stored);

    // A different amount from the cloud's 777, so that keeping local progress and restoring can be
    // told apart below.
    Game().User_Gold = 999;
    Game().Player_Data_Save();
    Back_Up();
    EXPECT_TRUE(driver->IsShown("Backup_Stale_Popup"));
    EXPECT_EQ(driver->TextOf("Backup_Stale_Popup_Text"), Game().Text_Data(2837));
    // A refusal is an answer from the service, so it must not look like a lost connection.
    EXPECT_FALSE(Reconnect_Shown());
    EXPECT_FALSE(driver->IsShown("Backup_Complete_Popup"));
    // Declined: the popups go and nothing changes here or there.
    driver->Tap("Stale_Cancel_Button");
    EXPECT_FALSE(driver->IsShown("Backup_Total_Popup"));
    EXPECT_EQ(Game().User_Gold, 999);
    // Still the other phone's version: neither the refused backup nor the cancel wrote anything.
    EXPECT_EQ(service->Store().LatestSave(userId)->version, first->version + 1);

    // Accepted: the restore brings the newer progress, and the next backup builds on it.
    Back_Up();
    ASSERT_TRUE(driver->IsShown("Backup_Stale_Popup"));
    driver->Tap("Stale_Restore_Button");
    EXPECT_EQ(Game().Data_Save_State, DATA_SAVE_STATE::IDLE) << "the restore has started";
    Wait_Spinner("the restore");
    EXPECT_FALSE(driver->IsShown("Backup_Stale_Popup"));
    EXPECT_TRUE(driver->IsShown("Restore_Complete_Popup"));
    EXPECT_EQ(Game().User_Gold, 777);
    // The restored amount must be committed too, not just held in memory.
    EXPECT_EQ(CommittedInt("User_Gold"), 777);
    // The popups are hidden by hand, so that Back_Up starts from the bare panel.
    driver->Find("Restore_Complete_Popup")->SetActive(false);
    driver->Find("Backup_Total_Popup")->SetActive(false);
    Back_Up();
    EXPECT_TRUE(driver->IsShown("Backup_Complete_Popup"));
    // One above the other phone's save, which shows that the restore moved this phone's base
    // version forward.
    EXPECT_EQ(service->Store().LatestSave(userId)->version, first->version + 2);
}

class TransferTest : public ServiceFixture {
protected:
    // Reaches through the panel on each call, so it follows the panel that is current after a
    // change of phone.
    CodeEntry& Entry() { return *panel->Transfer_Code_Entry.Get(); }

    // Types the code on the keypad and presses the link key; gives the result text.
    std::string Enter(const std::string& code) {
        driver->Tap("Transfer_Button");
        driver->Tap("Transfer_Enter_Button");
        EXPECT_TRUE(driver->IsShown("Transfer_Entry_Popup"));
        for (char c : code) {
            // The keypad has no key for the dash; the entry puts it in by itself, so eight taps
            // read back as a code of nine characters.
            if (c != '-') {
                // Checked before each key: the link button must stay off until the last character
                // is in.
                EXPECT_FALSE(
                    driver->Find("Transfer_Link_Button")->GetComponent<engine::Button>()->interactable);
                driver->Tap("Code_Key_" + std::string(1, c));
            }
        }
        EXPECT_EQ(Entry().Code(), code);
        driver->Tap("Transfer_Link_Button");
        WaitReal([&] { return driver->IsShown("Transfer_Result_Popup"); }, "the link's answer", 8);
        // By the time the result shows, the spinner must already be gone, or it would cover the
        // popup's buttons.
        EXPECT_EQ(engine::GameObject::Find("Loading_Rotation_UI_Panel"), nullptr);
        return driver->TextOf("Transfer_Result_Text");
    }
};

TEST_F(TransferTest, ACodeShownOnOnePhoneAndTypedOnAnotherMovesTheAccountAndItsBackup) {
    // Gold and level get unusual values, so that a restored profile cannot be mistaken for a new
    // one.
    Game().User_Gold = 4321;
    Game().User_Level = 17;
    Game().Player_Data_Save();
    Back_Up();
    ASSERT_TRUE(driver->IsShown("Backup_Complete_Popup"));
    driver->Tap("BUC_Backup_Button");

    driver->Tap("Transfer_Button");
    driver->Tap("Transfer_Code_Button");
    Wait_Spinner("the code");
    ASSERT_TRUE(driver->IsShown("Transfer_Code_Popup"));
    const std::string code = driver->TextOf("Transfer_Code_Text");
    EXPECT_TRUE(std::regex_match(code, std::regex("[2-9A-HJ-NP-Z]{4}-[2-9A-HJ-NP-Z]{4}"))) << code;
    EXPECT_EQ(driver->TextOf("Transfer_Code_Note"), Game().Text_Data(2876));
    driver->Tap("Transfer_Code_OK_Button");
    EXPECT_FALSE(driver->IsShown("Transfer_Code_Popup"));
    const std::string userId = Game().User_ID;
    // Taken before the phone changes, as the record of what the restore has to bring back.
    const auto before = Committed(store);

    Change_Phone("0f0e0d0c0b0a0908");
    // Fatal: if the new phone had the same id, the check that the link moves the id would prove
    // nothing.
    ASSERT_NE(Game().User_ID, userId);
    EXPECT_EQ(Enter(code), Game().Text_Data(2878));
    EXPECT_FALSE(driver->IsShown("Transfer_Entry_Popup"));
    // The link moves the account's id at once. The progress comes with the separate restore that
    // the result popup offers.
    EXPECT_EQ(Game().User_ID, userId);
    EXPECT_EQ(driver->TextOf("UserID_Text"), "USER ID : " + userId);
    ASSERT_TRUE(driver->IsShown("Transfer_Restore_Button"));
    driver->Tap("Transfer_Restore_Button");
    Wait_Spinner("the restore");
    ASSERT_TRUE(driver->IsShown("Restore_Complete_Popup"));

    // The helper returns how many keys it compared; the lower limit keeps an almost empty
    // comparison from passing.
    EXPECT_GT(cloudtest::ExpectBackedUpKeysRestored(before, Committed(store)), 200);
    EXPECT_EQ(Game().User_Gold, 4321);

    // The code is spent: a third phone is refused, keeps its own id, and stays on the keypad.
    Change_Phone("1122334455667788");
    const std::string ownId = Game().User_ID;
    EXPECT_EQ(Enter(code), Game().Text_Data(2879));
    EXPECT_FALSE(driver->IsShown("Transfer_Restore_Button"));
    EXPECT_EQ(Game().User_ID, ownId);
    // A refused link leaves no token behind, so the phone is not tied to an account by trying.
    EXPECT_TRUE(store.GetString(CloudSaveClient::Token_Key).empty());
    // After a refusal OK leads back to the keypad for another try, whereas the successful link
    // above closed it.
    driver->Tap("Transfer_Result_OK_Button");
    EXPECT_TRUE(driver->IsShown("Transfer_Entry_Popup"));
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Transfer_Entry_Popup"));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Option_UI_Panel));
}

class UnreachableTransferTest : public TransferTest {
protected:
    // Takes the place of the base set-up. The service object is still created for the fixture, but
    // the game is pointed at a loopback port on which nothing listens.
    void SetUp() override {
        service = std::make_unique<servertest::LoopbackService>();
        StartWithGiftServer("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()));
    }
};

TEST_F(UnreachableTransferTest, WithoutTheServiceBothWaysSayNoConnection) {
    driver->Tap("Transfer_Button");
    driver->Tap("Transfer_Code_Button");
    WaitReal([&] { return driver->IsShown("Transfer_Result_Popup"); }, "the failure", 8);
    // The same text is expected from showing a code and from entering one, so both requests report
    // a lost connection alike.
    EXPECT_EQ(driver->TextOf("Transfer_Result_Text"), Game().Text_Data(3401));
    EXPECT_FALSE(driver->IsShown("Transfer_Code_Popup"));
    driver->Tap("Transfer_Result_OK_Button");

    // Any complete code will do, as long as the keypad has its characters, because the request
    // does not reach a service that could judge it.
    EXPECT_EQ(Enter("ABCD-EFGH"), Game().Text_Data(3401));
    EXPECT_TRUE(store.GetString(CloudSaveClient::Token_Key).empty());
}

// A peer that answers as the test says, in place of the service.
using TransferAnswerTest = OptionsFixture;

TEST_F(TransferAnswerTest, TheSpinnerShowsWhileARequestRunsAndEveryFailureHasItsMessage) {
    // Starts a request without waiting for it, so that the silent case below can look at the
    // screen while it is still running.
    const auto request = [&] {
        driver->Tap("Transfer_Button");
        driver->Tap("Transfer_Code_Button");
    };
    // Waits for the result, checks that neither the spinner nor a code is on the screen, and
    // closes the popup so that the next request can start.
    const auto result = [&] {
        WaitReal([&] { return driver->IsShown("Transfer_Result_Popup"); }, "the answer", 10);
        EXPECT_EQ(engine::GameObject::Find("Loading_Rotation_UI_Panel"), nullptr);
        EXPECT_FALSE(driver->IsShown("Transfer_Code_Popup"));
        std::string shown = driver->TextOf("Transfer_Result_Text");
        driver->Tap("Transfer_Result_OK_Button");
        return shown;
    };
    // An answer does arrive here, but it is a web page, so the message differs from the one for a
    // lost connection.
    peer->Answer(LoopbackPeer::Reply::Body, "<html>maintenance</html>");
    request();
    EXPECT_EQ(result(), Game().Text_Data(2880)) << "an answer the service would not give";

    // Last: a silent peer holds its connection until the test ends.
    peer->Answer(LoopbackPeer::Reply::Silent);
    request();
    // Frames go on while the request waits, so the panel does not block; the spinner must be up
    // during that time.
    driver->WaitFrames(30);
    EXPECT_NE(engine::GameObject::Find("Loading_Rotation_UI_Panel"), nullptr) << "the request is running";
    // The wait of 10 in result has to outlast the client's own time limit, or it would give up
    // before the failure is reported.
    EXPECT_EQ(result(), Game().Text_Data(3401)) << "a request that times out";
    // Neither failure may register the device, just as in the tests with a refused code and an
    // unreachable service.
    EXPECT_TRUE(store.GetString(CloudSaveClient::Token_Key).empty());
}

}  // namespace

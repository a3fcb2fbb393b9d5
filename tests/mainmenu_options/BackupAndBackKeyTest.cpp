// The backup and restore reactions by Data_Save_State, the buttons that start them, and the
// back key's list in order.
#include "OptionsFixture.h"

#include "common/CommonNames.h"
#include "common/TimeStamp.h"
#include "mainmenu/MainMenuNames.h"

#include <string>
#include <vector>

namespace {

// One row of the reaction table: the state written into the manager and what must be visible one
// frame later.
struct Reaction {
    const char* name;
    DATA_SAVE_STATE state;
    // The popup shown after one frame ("" for none).
    const char* popup;
    // Whether the spinner that the test itself puts up is gone after the frame.
    bool spinnerRemoved;
    // Whether the reconnect popup appears. The same flag says that the backup popup is closed,
    // since the two go together.
    bool reconnect;
    // Whether the state also records a backup date, in memory and in the store.
    bool backupDated;
};

class BackupReactionTest : public OptionsFixture, public ::testing::WithParamInterface<Reaction> {};

// No service takes part: the state is written straight into the manager, as a finished request
// would leave it, and one frame lets the panel react.
TEST_P(BackupReactionTest, ReactsAndReturnsToIdle) {
    const Reaction& r = GetParam();
    // Opens Backup_Total_Popup first, so that a failure has something to close and the other
    // states something to leave open.
    driver->Tap("Backup_Button");
    Game().Loading_Rotation_Panel_View();
    Game().Data_Save_State = r.state;
    driver->WaitFrames(1);
    // The reaction consumes the state. If it stayed, the same reaction would run again on the next
    // frame.
    EXPECT_EQ(Game().Data_Save_State, DATA_SAVE_STATE::IDLE);
    for (const char* popup : {"Backup_Complete_Popup", "Restore_Complete_Popup", "Backup_Nodata_Popup"}) {
        // Compares two truths, so a popup that should be hidden is checked as well. An empty name
        // in the row matches none of the three, and all must be hidden.
        EXPECT_EQ(driver->IsShown(popup), std::string(popup) == r.popup) << popup;
    }
    EXPECT_EQ(engine::GameObject::Find(CommonNames::Loading_Rotation_UI_Panel) == nullptr, r.spinnerRemoved);
    EXPECT_EQ(engine::GameObject::Find(CommonNames::Networkerror_Popup_Panel) != nullptr, r.reconnect);
    EXPECT_EQ(driver->IsShown("Backup_Total_Popup"), !r.reconnect);
    EXPECT_EQ(Game().Last_Backup_Date != 0, r.backupDated);
    if (r.backupDated) {
        EXPECT_NE(driver->TextOf("Last_Backup_Text"), "---");
        // The date is stored as text, so it is compared in the form that TimeStamp gives it.
        const std::string saved = store.GetString("Last_Backup_Date");
        EXPECT_EQ(saved, TimeStamp::Long_To_String(Game().Last_Backup_Date));
    }
}

// SAVE_START takes the spinner away while LOAD_START leaves it. The value 42 is no listed state:
// it still returns to IDLE but touches nothing on the screen.
const Reaction kReactions[] = {
    {"Idle", DATA_SAVE_STATE::IDLE, "", false, false, false},
    {"SaveStart", DATA_SAVE_STATE::SAVE_START, "", true, false, false},
    {"SaveSucceed", DATA_SAVE_STATE::SAVE_SUCCEED, "Backup_Complete_Popup", true, false, true},
    {"SaveFail", DATA_SAVE_STATE::SAVE_FAIL, "", true, true, false},
    {"LoadStart", DATA_SAVE_STATE::LOAD_START, "", false, false, false},
    {"LoadSucceed", DATA_SAVE_STATE::LOAD_SUCCEED, "Restore_Complete_Popup", true, false, false},
    {"LoadFail", DATA_SAVE_STATE::LOAD_FAIL, "", true, true, false},
    {"NoData", DATA_SAVE_STATE::NO_DATA, "Backup_Nodata_Popup", true, false, false},
    {"Etc", DATA_SAVE_STATE::ETC, "", true, false, false},
    {"Unknown", static_cast<DATA_SAVE_STATE>(42), "", false, false, false},
};

// The name of the row becomes part of the test name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(States, BackupReactionTest, ::testing::ValuesIn(kReactions),
                         [](const auto& info) { return std::string(info.param.name); });

using BackupAndBackKeyTest = OptionsFixture;

TEST_F(BackupAndBackKeyTest, WithoutNetworkBackupAndRestoreOnlyShowTheReconnectPopup) {
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    for (const char* open : {"Backup_Button", "Restore_Button"}) {
        driver->Tap(open);
        driver->Tap(std::string(open) == "Backup_Button" ? "BUYN_Backup_Button" : "RYN_Restore_Button");
        // Still IDLE right after the tap: the missing network is noticed before any request is
        // begun, so no result can arrive later.
        EXPECT_EQ(Game().Data_Save_State, DATA_SAVE_STATE::IDLE);
        ASSERT_NE(engine::GameObject::Find(CommonNames::Networkerror_Popup_Panel), nullptr);
        // Removed by hand with a frame to take effect; otherwise the second pass would find the
        // popup of the first. The back key then closes the backup popups for the next button.
        engine::Destroy(engine::GameObject::Find(CommonNames::Networkerror_Popup_Panel));
        driver->WaitFrames(1);
        driver->Back();
    }
}

TEST_F(BackupAndBackKeyTest, ARestoreWithNoCloudDataEndsOnTheNoDataPopup) {
    // The cloud save of this platform holds nothing, so a restore finds no data.
    driver->Tap("Restore_Button");
    driver->Tap("RYN_Restore_Button");
    driver->WaitUntil([&] { return driver->IsShown("Backup_Nodata_Popup"); }, "the no-data popup", 10);
    // The question gives way to the notice, and the notice's own button then closes the backup
    // popup as a whole.
    EXPECT_FALSE(driver->IsShown("Restore_YesNo_Popup"));
    EXPECT_EQ(engine::GameObject::Find(CommonNames::Loading_Rotation_UI_Panel), nullptr);
    driver->Tap("NODATA_Backup_Button");
    EXPECT_FALSE(driver->IsShown("Backup_Total_Popup"));
}

TEST_F(BackupAndBackKeyTest, AFailedBackupClosesThePopupsAndAReopenedBackupAsksAgain) {
    // The save service hangs up on every request: the reconnect popup, and nothing stale after it.
    peer->Answer(LoopbackPeer::Reply::Close);
    driver->Tap("Backup_Button");
    driver->Tap("BUYN_Backup_Button");
    // The answer comes over a socket from the peer, so the wait is on real time and not on a
    // number of frames.
    WaitReal([] { return engine::GameObject::Find(CommonNames::Networkerror_Popup_Panel) != nullptr; },
             "the reconnect popup", 8);
    EXPECT_FALSE(driver->IsShown("Backup_Total_Popup"));
    EXPECT_EQ(engine::GameObject::Find(CommonNames::Loading_Rotation_UI_Panel), nullptr);
    // The popup is cleared first, so that the second tap reaches the backup button.
    engine::Destroy(engine::GameObject::Find(CommonNames::Networkerror_Popup_Panel));
    driver->WaitFrames(1);
    driver->Tap("Backup_Button");
    // Opening the backup again starts at its question, with no notice left from the failed
    // attempt.
    EXPECT_TRUE(driver->IsShown("Backup_YesNo_Popup"));
    EXPECT_FALSE(driver->IsShown("Backup_Complete_Popup"));
}

// The back key with the given popups open presses the expected button (its effect is checked).
struct BackCase {
    const char* name;
    // The popups to switch on together. Where two share a row, the case settles which one the back
    // key answers first.
    std::vector<const char*> open;
    // Hidden after the back key; "" when nothing may change.
    const char* closed;
};

TEST_F(BackupAndBackKeyTest, TheBackKeyListFirstMatchWins) {
    const BackCase cases[] = {
        {"language over everything", {"Language_Popup", "Zendesk_Popup", "Help_Popup"}, "Language_Popup"},
        {"support before help", {"Zendesk_Popup", "Help_Popup"}, "Zendesk_Popup"},
        {"help", {"Help_Popup", "GRAC_Info"}, "Help_Popup"},
        {"transfer result over its keypad",
         {"Transfer_Entry_Popup", "Transfer_Result_Popup"},
         "Transfer_Result_Popup"},
        {"transfer keypad", {"Transfer_Entry_Popup"}, "Transfer_Entry_Popup"},
        {"transfer code", {"Transfer_Code_Popup"}, "Transfer_Code_Popup"},
        {"stale backup", {"Backup_Total_Popup", "Backup_Stale_Popup"}, "Backup_Stale_Popup"},
        {"backup question before complete",
         {"Backup_Total_Popup", "Backup_YesNo_Popup", "Backup_Complete_Popup"},
         "Backup_YesNo_Popup"},
        {"restore question", {"Backup_Total_Popup", "Restore_YesNo_Popup"}, "Restore_YesNo_Popup"},
        {"backup complete", {"Backup_Total_Popup", "Backup_Complete_Popup"}, "Backup_Complete_Popup"},
        {"no data", {"Backup_Total_Popup", "Backup_Nodata_Popup"}, "Backup_Nodata_Popup"},
        {"rating information", {"GRAC_Info"}, "GRAC_Info"},
        {"nothing open: the panel closes", {}, MainMenuNames::Option_UI_Panel},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Done for every case, because the last back key may have closed a popup or the panel
        // itself.
        panel->Panel_View(1);
        panel->Option_UI_Init();
        for (const char* popup : c.open) {
            // Switched on directly and not through their buttons, which could not bring up some of
            // these combinations.
            driver->Find(popup)->SetActive(true);
        }
        driver->WaitFrames(1);
        driver->Back();
        EXPECT_FALSE(driver->IsShown(c.closed));
        for (const char* popup : c.open) {
            // The backup popups close as a whole with any of their questions or notices.
            if (std::string(popup) != c.closed && std::string(c.closed).find("Popup") != std::string::npos &&
                driver->Find("Backup_Total_Popup")->activeSelf()) {
                // activeSelf reads the popup's own flag, so a popup that was closed is told apart
                // from one hidden by its parent.
                EXPECT_TRUE(driver->Find(popup)->activeSelf()) << popup << " must stay open";
            }
            // Switched off whatever the outcome, so that a popup left open cannot answer the back
            // key of the next case.
            driver->Find(popup)->SetActive(false);
        }
    }
}

TEST_F(BackupAndBackKeyTest, TheBackKeyLeavesBlockingPopupsAlone) {
    // The result popup waits for its OK button; the reconnect popup and the consent form answer themselves.
    driver->Find("Zendesk_Result_Popup")->SetActive(true);
    // With its OK button hidden the popup has nothing to press and the back key does nothing. Once
    // the button is back, the same key closes the popup.
    panel->Zendesk_Result_Popup_OK_OJ->SetActive(false);
    driver->Back();
    EXPECT_TRUE(driver->IsShown("Zendesk_Result_Popup"));
    panel->Zendesk_Result_Popup_OK_OJ->SetActive(true);
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Zendesk_Result_Popup"));

    // The option panel lies beneath this popup, and it must not take the back key and close.
    Game().Network_ReConnect_Popup();
    driver->WaitFrames(1);
    driver->Back();
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Option_UI_Panel));
}

}  // namespace

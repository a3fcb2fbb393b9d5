// The backup and restore flow: sign-in on demand, a cloud save that always refuses, a cloud load
// that never finds data, and the states the option screen watches.
#include "BackupFixture.h"

#include "common/SAVE_Script.h"

namespace {

// The rows differ only in how the service stands before the backup and how it answers. The outcome
// is SAVE_FAIL in all three, so the attempt count is what tells the paths apart.
TEST_F(BackupFixture, EveryBackupAttemptEndsInSaveFail) {
    struct Case {
        const char* name;
        bool signedInBefore;
        bool signInSucceeds;
        int signInAttempts;
    };
    // A refused silent sign-in is followed by the interactive one; the save runs in every case.
    const Case cases[] = {
        {"signed out, sign-in refused", false, false, 2},
        {"signed out, sign-in accepted", false, true, 1},
        {"signed in already", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GAME_SERVICE::Reset();
        if (c.signedInBefore) {
            // The answer has to be set before Login, since Reset has just run. Without this
            // sign-in the third row would repeat the second.
            GAME_SERVICE::Set_SignIn_Answer(true);
            GAME_SERVICE::Login([](bool) {});
            ASSERT_TRUE(GAME_SERVICE::Authenticated());
        }
        GAME_SERVICE::Set_SignIn_Answer(c.signInSucceeds);
        // Taken after the set-up Login, so that one is not counted and the third row can expect
        // exactly 0.
        const int attemptsBefore = GAME_SERVICE::SignIn_Attempts();
        // Emptied first, so that a filled blob afterwards can only come from this pass.
        Game().Send_GameCenter_Data.clear();
        const auto storedBefore = StoreLines();

        Game().Data_Save_State = DATA_SAVE_STATE::SAVE_START;
        Backup().Service_Game_Data_Save();

        EXPECT_EQ(Game().Data_Save_State, DATA_SAVE_STATE::SAVE_FAIL);
        EXPECT_EQ(GAME_SERVICE::SignIn_Attempts() - attemptsBefore, c.signInAttempts);
        EXPECT_FALSE(Game().Send_GameCenter_Data.empty()) << "the blob is built on every attempt";
        EXPECT_EQ(StoreLines(), storedBefore) << "a failed backup leaves the records untouched";
    }
}

TEST_F(BackupFixture, TheNewBackupDateIsKeptWithTheNextPlayerSave) {
    const std::int64_t stored = SAVE_Script::i().Load_LONG_Data("Last_Backup_Date");
    Backup().Service_Game_Data_Save();
    const std::int64_t attempted = Game().Last_Backup_Date;
    EXPECT_NE(attempted, stored);
    // The attempt moves the date in Game() only; the stored value stays until Player_Data_Save
    // below writes it.
    EXPECT_EQ(SAVE_Script::i().Load_LONG_Data("Last_Backup_Date"), stored);
    Game().Player_Data_Save();
    StartGame();
    EXPECT_EQ(Game().Last_Backup_Date, attempted);
}

TEST_F(BackupFixture, EveryRestoreAttemptEndsInNoData) {
    for (bool signInSucceeds : {false, true}) {
        GAME_SERVICE::Reset();
        GAME_SERVICE::Set_SignIn_Answer(signInSucceeds);
        const auto storedBefore = StoreLines();
        Game().Data_Save_State = DATA_SAVE_STATE::LOAD_START;
        Backup().Service_Game_Data_Load();
        EXPECT_EQ(Game().Data_Save_State, DATA_SAVE_STATE::NO_DATA);
        // A lower bound is enough here: the exact count depends on the answer, as the backup table
        // shows with 2 and 1.
        EXPECT_GE(GAME_SERVICE::SignIn_Attempts(), 1);
        EXPECT_EQ(StoreLines(), storedBefore);
    }
}

}  // namespace

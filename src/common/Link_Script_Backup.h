// Backup and restore of the player's progress as one text, the backup blob, and the cloud-save flow.
#pragma once

#include "common/BackupBlob.h"
#include "library/ByteData.h"

#include <functional>
#include <string>
#include <string_view>

class Link_Script;

// What applying a blob did: applied, or refused with the reason and every record left as it was.
// An applied blob whose one commit failed has `saved` false and the reason: the profile is
// restored in memory and its writes stay pending, so the next save of the store retries them.
struct BackupApplyResult {
    bool applied = false;
    bool saved = false;
    std::string reason;

    explicit operator bool() const { return applied; }
};

// The game manager's backup operations, kept beside it because they read and write nearly every
// record; they act on the given manager and the store it uses. Completions of sign-in and cloud
// save hold only a weak handle to the manager, so one arriving after it is gone does nothing.
class Link_Script_Backup {
public:
    // The name the blob would be stored under by a working cloud save.
    static constexpr std::string_view Save_File_Name = "HollowRush_Backup";

    explicit Link_Script_Backup(Link_Script& link) : link(link) {}

    // The bytes of one section (empty for a number that is no section). Building section 0 sets
    // Last_Backup_Date to now, in memory only.
    ByteData::Bytes Server_Data_Save(int Data_Return_Index);
    // Builds every section and keeps the blob text in Send_GameCenter_Data.
    void GameCenter_Data_Save_Make();
    // Checks the whole blob against the local tables first; only a blob that passes clears the
    // local records, rebuilds their defaults and is applied, all of it in one store commit.
    BackupApplyResult GameCenter_Data_Receive_Make(std::string_view Receive_GameCenter_Data);

    // Signs in first when needed, then saves whatever the sign-in outcome.
    void Service_Game_Data_Save();
    // Builds the blob and hands it to the save service (the game-services stand-in, which stores
    // nothing, in a run without a network client); Data_Save_State follows its answer.
    void Service_Game_Data_Save_Record();
    void Service_Game_Data_Load();
    // Fetches the newest backup from the save service and applies it: LOAD_SUCCEED, NO_DATA when
    // the service holds none, LOAD_FAIL when it cannot be reached, refuses, or the blob is refused.
    // Without a network client there is no cloud data: NO_DATA.
    void Service_Game_Data_Load_Record();
    // Nothing to mark on this platform.
    static void SetiCloudNoBackupFlag() {}

    // Signs in to game services and then calls `Callback`, whether sign-in succeeded or not.
    void Service_Login(std::function<void()> Callback);

    // The entries the record loaders will give each positional section: the current maps together
    // with what the rule tables add to them.
    BackupBlobShape Local_Shape() const;

private:
    // Runs record now when the player is signed in, else after a sign-in attempt, whatever its end.
    void After_Sign_In(void (Link_Script_Backup::*record)());
    void Clear_Local_Markers();
    void Run_Record_Loaders();
    void Apply(const BackupBlob& blob);

    Link_Script& link;
};

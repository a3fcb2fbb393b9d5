// Backup and restore of the player's progress as one text, the backup blob, and the cloud-save flow.
#include "common/Link_Script_Backup.h"

#include "common/ALLDATA.h"
#include "common/CloudSaveClient.h"
#include "common/GAME_SERVICE.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/SAVE_Script.h"
#include "common/SaveKeys.h"
#include "common/TimeStamp.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/clock/Clock.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <unordered_set>

namespace {

using Bytes = ByteData::Bytes;
using QuestMap = OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>;

constexpr int kStagesPerArea = 20;
constexpr int kAreaSearchLimit = 10000;
constexpr int kSectionBufferSize = 1024;

SAVE_Script& Save() {
    return SAVE_Script::i();
}

// Collects one section value by value. The buffer is the usual 1024 bytes unless the section is
// known to need more (a weapon table of more than 36 cards), so a section is never cut short.
class SectionWriter {
public:
    explicit SectionWriter(int expectedSize) : data(std::max(kSectionBufferSize, expectedSize), 0) {}

    // The type of the argument picks the InPutByte overload, so a field's declared type decides
    // the bytes it takes. Widening an int field to 64 bits shifts every later value of the
    // section, and the matching Take in Apply has to change with it.
    template <class T>
    void Put(T value) {
        if (!data.InPutByte(value)) {
            failed = true;
        }
    }

    Bytes Done(int section) const {
        if (failed) {
            engine::Log::Error("backup section " + std::to_string(section) + " did not fit its buffer");
        }
        return data.GetTrimByteData();
    }

private:
    ByteData data;
    bool failed = false;
};

// Reads of a blob that has passed BackupBlob::Read cannot run out, so a value never read stays 0.
template <class T>
T Take(ByteData& reader) {
    // The caller names T, and it has to be the type that was written: a 64-bit integer and a float
    // have their own reads, and every other T is read as an int. Each call moves the reader on, so
    // the order of the calls is the format.
    if constexpr (std::is_same_v<T, std::int64_t>) {
        return reader.Getlong().value_or(0);
    } else if constexpr (std::is_same_v<T, float>) {
        return reader.Getfloat().value_or(0.0f);
    } else {
        return reader.Getint().value_or(0);
    }
}

template <std::size_t N>
void PutAll(SectionWriter& writer, const std::array<int, N>& values) {
    // No length is written. The count comes from the array type on both sides, so resizing one of
    // these arrays moves every value behind it in the section.
    for (int value : values) {
        writer.Put(value);
    }
}

template <std::size_t N>
void TakeAll(ByteData& reader, std::array<int, N>& values) {
    for (int& value : values) {
        value = Take<int>(reader);
    }
}

template <class Map, class Table, class Pick>
int UnionSize(const Map& map, const Table& table, Pick pick) {
    // The set makes a key held by both sides count once: a map with keys 1 and 2 and a table with
    // picked keys 2, 3 and 4 give 4. The filter is applied to table rows only, so a key already in
    // the map counts whatever pick says about it.
    std::unordered_set<int> keys;
    for (const auto& [key, entry] : map) {
        keys.insert(key);
    }
    for (const auto& [key, row] : table) {
        if (pick(key, row)) {
            keys.insert(key);
        }
    }
    return static_cast<int>(keys.size());
}

int QuestCount(const QuestMap& map, int missionType) {
    return UnionSize(map, ALLDATA::MAKE_QUEST_DATA,
                     [missionType](int, const auto& quest) { return quest.Mission_Type == missionType; });
}

// Quest keys are not written, only the two values of each quest in map order. Restoring therefore
// depends on ApplyQuests walking the same quests in the same order.
Bytes QuestSection(const QuestMap& map, int section) {
    SectionWriter writer(BackupBlob::Quest_Size * static_cast<int>(map.size()));
    for (const auto& [key, quest] : map) {
        writer.Put(quest.Count);
        writer.Put(quest.Get_Check);
    }
    return writer.Done(section);
}

void ApplyQuests(ByteData reader, QuestMap& map) {
    for (auto& [key, quest] : map) {
        quest.Count = Take<int>(reader);
        quest.Get_Check = Take<int>(reader);
    }
}

// Areas 10 g + 1 to 10 g + 10 for group g, stopping at the first one not opened.
Bytes AreaSection(int group, int section) {
    // Each opened area takes 21 ints, its marker and 20 stage values. Stopping early leaves the
    // section short, and ApplyAreaGroup takes the end of the bytes as the end of the list. For
    // group 1 with areas 11 and 12 opened and 13 not, two areas are written.
    SectionWriter writer(BackupBlob::Areas_Per_Section * BackupBlob::Area_Size);
    for (int area = group * BackupBlob::Areas_Per_Section + 1;
         area <= (group + 1) * BackupBlob::Areas_Per_Section; ++area) {
        const int opened = Save().Load_INT_Data(SaveKeys::Area(area));
        if (opened == 0) {
            break;
        }
        writer.Put(opened);
        for (int stage = 1; stage <= kStagesPerArea; ++stage) {
            writer.Put(Save().Load_INT_Data(SaveKeys::Stage(area, stage)));
        }
    }
    return writer.Done(section);
}

// The area value written is always 1, standing for "the next area"; another value names its area
// directly, as older writers did.
void ApplyAreaGroup(ByteData reader, int group) {
    // This counts positions, starting one below the group's first area. In group 1 it starts at
    // 10, so a first value of 1 opens area 11. A first value of 13 opens area 13 instead, yet the
    // position still moves to 11, and a following 1 means area 12.
    int area = group * BackupBlob::Areas_Per_Section;
    for (int read = 0; read < BackupBlob::Areas_Per_Section && !reader.AtEnd(); ++read) {
        const int value = Take<int>(reader);
        ++area;
        const int target = value == 1 ? area : value;
        Save().Save_Set_Data(SaveKeys::Area(target), 1);
        for (int stage = 1; stage <= kStagesPerArea; ++stage) {
            Save().Save_Set_Data(SaveKeys::Stage(target, stage), Take<int>(reader));
        }
    }
    Save().Save_Data();
}

}  // namespace

// ---- Building the blob ----

ByteData::Bytes Link_Script_Backup::Server_Data_Save(int Data_Return_Index) {
    switch (Data_Return_Index) {
        case 0: {
            // The date is set before the values are collected because it is the last one written
            // to this section; a restored profile then carries the time its backup was made. The
            // order of the Puts is mirrored by the player part of Apply, and the two have to be
            // edited together.
            link.Last_Backup_Date = TimeStamp::FromUtcTicks(link.Services().clock->UtcTicksNow());
            SectionWriter writer(BackupBlob::Player_Section_Size);
            writer.Put(link.User_Coin);
            writer.Put(link.User_Gold);
            writer.Put(link.User_Level);
            writer.Put(link.User_EXP);
            PutAll(writer, link.User_Gear_Level);
            PutAll(writer, link.User_Item_Count);
            writer.Put(link.User_Weapon_Slot_1_Index);
            writer.Put(link.User_Weapon_Slot_2_Index);
            writer.Put(link.Survival_Mode_Play_Count);
            writer.Put(link.Bonus_Mode_Play_Count);
            writer.Put(link.Weapon_Trial_State);
            writer.Put(link.Weapon_Trial_Wait_Time);
            writer.Put(link.Weapon_Trial_Index);
            writer.Put(link.Survival_Wave_MAX);
            writer.Put(link.Survival_Score_MAX);
            writer.Put(link.Free_Gold_Count);
            writer.Put(link.Last_Open_Stage);
            PutAll(writer, link.Tutorial_Check);
            PutAll(writer, link.Achievement_Count);
            writer.Put(link.Last_Backup_Date);
            return writer.Done(0);
        }
        case 1: {
            // Five 4-byte ints and one 8-byte date make 28 bytes a card, so 36 cards take 1008
            // bytes and fit the usual buffer, while 37 take 1036 and need the larger size asked
            // for here.
            SectionWriter writer(BackupBlob::Weapon_Card_Size * static_cast<int>(INVENTORY_Script::W.size()));
            for (const auto& [key, card] : INVENTORY_Script::W) {
                writer.Put(card.Index);
                writer.Put(card.Lock_State);
                writer.Put(card.Level);
                writer.Put(card.Totoal_Bullet);
                writer.Put(card.List_Order);
                writer.Put(card.DC_Date);
            }
            return writer.Done(1);
        }
        case 2:
            return AreaSection(0, 2);
        case 3:
            return QuestSection(link.Quest_Daily_Class, 3);
        case 4:
            return QuestSection(link.Quest_Repeat_Class, 4);
        case 5:
            return QuestSection(link.Quest_Achievement_Class, 5);
        case 6: {
            SectionWriter writer(BackupBlob::Attendance_Size);
            writer.Put(Save().Load_INT_Data(SaveKeys::Now_Date_Day));
            writer.Put(link.Attend_Date_Count);
            return writer.Done(6);
        }
        case 7: {
            const int steps =
                static_cast<int>(link.LevelUp_Package_1_Class.size() + link.LevelUp_Package_2_Class.size() +
                                 link.LevelUp_Package_3_Class.size());
            SectionWriter writer(BackupBlob::Package_Head_Size + BackupBlob::Package_Step_Size * steps);
            writer.Put(Save().Load_INT_Data(SaveKeys::First_InApp_Check_Load));
            writer.Put(link.LevelUp_Package_1_Buy_Check);
            writer.Put(link.LevelUp_Package_2_Buy_Check);
            writer.Put(link.LevelUp_Package_3_Buy_Check);
            // The steps of the three packages follow one another with no keys or counts between
            // them. Reading them back needs the same package order and as many steps in each map.
            for (int package = 1; package <= 3; ++package) {
                for (const auto& [key, step] : *link.LevelUp_Package_Class(package)) {
                    writer.Put(step.Get_Check);
                }
            }
            return writer.Done(7);
        }
        default:
            // Sections 20 to 28 carry on from section 2, which is group 0: section 20 is group 1
            // with areas 11 to 20, and section 28 is group 9 with areas 91 to 100.
            if (Data_Return_Index >= 20 && Data_Return_Index <= 28) {
                return AreaSection(Data_Return_Index - 19, Data_Return_Index);
            }
            return {};
    }
}

void Link_Script_Backup::GameCenter_Data_Save_Make() {
    std::map<int, Bytes> sections;
    for (int section : BackupBlob::Section_Order) {
        sections.emplace(section, Server_Data_Save(section));
        if (!link.Serive_ON) {
            engine::Log::Info("backup section " + std::to_string(section) + ": " +
                              std::to_string(sections[section].size()) + " bytes");
        }
    }
    link.Send_GameCenter_Data = BackupBlob::Write(sections);
}

// ---- Applying a blob ----

BackupBlobShape Link_Script_Backup::Local_Shape() const {
    // Blob sections carry values without keys, so the counts must be known before the blob can be
    // checked. They come from the maps plus the tables because the loaders, which add the missing
    // entries, run only after the check has passed. The mission types 1, 2 and 3 are the ones the
    // quest loaders pass to EnsureQuests.
    BackupBlobShape shape;
    // The three weapons left out here are the ones Weapon_Data_Load skips as well. The two lists
    // have to agree, or the expected number of cards would differ from what the loader creates.
    shape.weaponCards = UnionSize(INVENTORY_Script::W, ALLDATA::WEAPON_DATA, [](int key, const auto&) {
        return key != Link_Script::Grenade_Index && key != Link_Script::RPG_Index &&
               key != Link_Script::Bonus_Weapon_Index;
    });
    shape.dailyQuests = QuestCount(link.Quest_Daily_Class, 1);
    shape.repeatQuests = QuestCount(link.Quest_Repeat_Class, 2);
    shape.achievementQuests = QuestCount(link.Quest_Achievement_Class, 3);
    const auto every = [](int, const auto&) { return true; };
    shape.packageSteps = UnionSize(link.LevelUp_Package_1_Class, ALLDATA::LEVELUP_PACKAGE_DATA_1, every) +
                         UnionSize(link.LevelUp_Package_2_Class, ALLDATA::LEVELUP_PACKAGE_DATA_2, every) +
                         UnionSize(link.LevelUp_Package_3_Class, ALLDATA::LEVELUP_PACKAGE_DATA_3, every);
    return shape;
}

BackupApplyResult Link_Script_Backup::GameCenter_Data_Receive_Make(std::string_view Receive_GameCenter_Data) {
    if (!link.Serive_ON) {
        const std::string_view shown = Receive_GameCenter_Data.substr(0, BackupBlob::Max_Text_Size);
        engine::Log::Info("backup received: " + std::string(shown) +
                          (shown.size() < Receive_GameCenter_Data.size() ? "..." : ""));
    }
    // Everything is checked before the first record is touched: a blob that would run out halfway
    // would otherwise leave a profile of defaults mixed with part of the backup.
    std::string reason;
    const std::optional<BackupBlob> blob = BackupBlob::Read(Receive_GameCenter_Data, Local_Shape(), reason);
    if (!blob) {
        engine::Log::Warning("backup refused, nothing changed: " + reason);
        return {false, false, reason};
    }
    const auto progress = [this](std::string_view step) {
        if (!link.Serive_ON) {
            engine::Log::Info("backup restore: " + std::string(step));
        }
    };
    // Clearing, the first-run loaders and the sections each save on their own; held in one batch
    // they reach the file as one commit, so a kill at any point leaves the old profile or the new
    // one, never the defaults or a mix.
    SAVE_Script::Batch batch(Save());
    // These steps only work in this order. Clearing the markers makes the loaders take their
    // first-run branches, the loaders fill the maps with default entries, and Apply then writes
    // the blob over entries that exist. Without the clearing, the loaders would read the old
    // profile back in.
    Clear_Local_Markers();
    progress("local markers cleared");
    Run_Record_Loaders();
    progress("first-run records rebuilt");
    Apply(*blob);
    progress(blob->Has_Package_Section() ? "applied with packages" : "applied without the package section");
    if (!batch.Commit()) {
        return {true, false,
                "the store could not be saved; the restored profile is kept in memory and saved again "
                "with the next save"};
    }
    return {true, true, {}};
}

void Link_Script_Backup::Clear_Local_Markers() {
    SAVE_Script& save = Save();
    save.Save_Set_Data(SaveKeys::Player_Data_Check, 0);
    save.Save_Set_Data(SaveKeys::Weapon_Data_Load_Check, 0);
    // The marker is tested before it is set to 0, so with areas 1 to 3 opened the loop clears
    // those and stops at 4. Area 1 must end up at 0, or Area_Data_Make(1) would return at once and
    // leave all its stages at -1.
    for (int area = 1; area <= kAreaSearchLimit && save.Load_INT_Data(SaveKeys::Area(area)) != 0; ++area) {
        save.Save_Set_Data(SaveKeys::Area(area), 0);
        for (int stage = 1; stage <= kStagesPerArea; ++stage) {
            save.Save_Set_Data(SaveKeys::Stage(area, stage), -1);
        }
    }
    // First_InApp_Check_Load is the one key here that no loader sets again. It stays 0 unless the
    // blob has the package section, from which Apply writes it.
    for (std::string_view key : {SaveKeys::Mission_Daily_Date, SaveKeys::Mission_Repeat_Load_Check,
                                 SaveKeys::Mission_Achievement_Load_Check, SaveKeys::Now_Date_Day,
                                 SaveKeys::First_InApp_Check_Load, SaveKeys::LevelUp_Package_Buy_Check}) {
        save.Save_Set_Data(key, 0);
    }
    for (int package = 1; package <= 3; ++package) {
        save.Save_Set_Data(SaveKeys::LevelUp_Package_Load_Check(package), 0);
    }
}

void Link_Script_Backup::Run_Record_Loaders() {
    link.Player_Data_Load();
    link.Weapon_Data_Load();
    link.Area_Data_Make(1);
    link.Mission_Daily_Data_Load();
    link.Mission_Repeat_Data_Load();
    link.Mission_Achievement_Data_Load();
    link.Attend_Data_Load();
    link.LevelUp_Package_Buy_Data_Load();
    link.LevelUp_Package_Data_Load();
}

void Link_Script_Backup::Apply(const BackupBlob& blob) {
    ByteData player = blob.Reader(0);
    link.User_Coin = Take<int>(player);
    link.User_Gold = Take<int>(player);
    link.User_Level = Take<int>(player);
    link.User_EXP = Take<float>(player);
    TakeAll(player, link.User_Gear_Level);
    TakeAll(player, link.User_Item_Count);
    link.User_Weapon_Slot_1_Index = Take<int>(player);
    link.User_Weapon_Slot_2_Index = Take<int>(player);
    link.Survival_Mode_Play_Count = Take<int>(player);
    link.Bonus_Mode_Play_Count = Take<int>(player);
    link.Weapon_Trial_State = Take<int>(player);
    link.Weapon_Trial_Wait_Time = Take<std::int64_t>(player);
    link.Weapon_Trial_Index = Take<int>(player);
    link.Survival_Wave_MAX = Take<int>(player);
    link.Survival_Score_MAX = Take<int>(player);
    link.Free_Gold_Count = Take<int>(player);
    link.Last_Open_Stage = Take<int>(player);
    TakeAll(player, link.Tutorial_Check);
    TakeAll(player, link.Achievement_Count);
    link.Last_Backup_Date = Take<std::int64_t>(player);
    link.Player_Data_Save();

    ByteData weapons = blob.Reader(1);
    for (auto& [key, card] : INVENTORY_Script::W) {
        card.Index = Take<int>(weapons);
        card.Lock_State = Take<int>(weapons);
        card.Level = Take<int>(weapons);
        card.Totoal_Bullet = Take<int>(weapons);
        card.List_Order = Take<int>(weapons);
        card.DC_Date = Take<std::int64_t>(weapons);
        // The check comes after a whole card, so a blob holding fewer cards than the local list
        // leaves the rest as Weapon_Data_Load set them. Cards are matched by position, while the
        // weapon number comes from the data as Index.
        if (weapons.AtEnd()) {
            break;
        }
    }
    link.Weapon_Data_Save();

    for (int group = 0; group < 10; ++group) {
        // The reverse of the mapping in Server_Data_Save: group 0 reads section 2, group 1 section
        // 20 and group 9 section 28. A section with no bytes opens nothing.
        ApplyAreaGroup(blob.Reader(group == 0 ? 2 : 19 + group), group);
    }

    ApplyQuests(blob.Reader(3), link.Quest_Daily_Class);
    link.Mission_Daily_Data_Save();
    ApplyQuests(blob.Reader(4), link.Quest_Repeat_Class);
    link.Mission_Repeat_Data_Save();
    ApplyQuests(blob.Reader(5), link.Quest_Achievement_Class);
    link.Mission_Achievement_Data_Save();

    // The stored attendance day is today's, written by the attendance load above.
    ByteData attendance = blob.Reader(6);
    (void)Take<int>(attendance);
    link.Attend_Date_Count = Take<int>(attendance);
    link.Attend_Data_Save();

    if (!blob.Has_Package_Section()) {
        return;
    }
    ByteData packages = blob.Reader(7);
    // This value has no member in the manager. It is held in a local and then written straight to
    // the store, where First_InApp_Check_Load finds it.
    const int starterPackage = Take<int>(packages);
    link.LevelUp_Package_1_Buy_Check = Take<int>(packages);
    link.LevelUp_Package_2_Buy_Check = Take<int>(packages);
    link.LevelUp_Package_3_Buy_Check = Take<int>(packages);
    for (int package = 1; package <= 3; ++package) {
        for (auto& [key, step] : *link.LevelUp_Package_Class(package)) {
            step.Get_Check = Take<int>(packages);
        }
    }
    Save().Save_Set_Data(SaveKeys::First_InApp_Check_Load, starterPackage);
    Save().Save_Data();
    link.LevelUp_Package_Buy_Data_Save();
    link.LevelUp_Package_Data_Save();
}

// ---- Cloud save flow ----

void Link_Script_Backup::Service_Login(std::function<void()> Callback) {
    // The completion owns its handle and the moved callback, because this object may be gone by
    // the time sign-in ends. Callback must have a target: calling an empty std::function throws
    // std::bad_function_call. Losing the manager silences the log line only; the callback still
    // runs.
    const engine::Ref<Link_Script> manager(&link);
    GAME_SERVICE::Login([manager, Callback = std::move(Callback)](bool signedIn) {
        if (manager && !manager->Serive_ON) {
            engine::Log::Info(std::string("game services sign-in ") + (signedIn ? "succeeded" : "failed"));
        }
        Callback();
    });
}

void Link_Script_Backup::After_Sign_In(void (Link_Script_Backup::*record)()) {
    // When the player is signed in, the step runs before this method returns. Otherwise it runs
    // from the sign-in completion, on a new Link_Script_Backup made from the manager, as the one
    // that started the login may have been a temporary. The member pointer lets save and load
    // share this path.
    if (GAME_SERVICE::Authenticated()) {
        (this->*record)();
        return;
    }
    const engine::Ref<Link_Script> manager(&link);
    Service_Login([manager, record] {
        if (manager) {
            Link_Script_Backup backup(*manager);
            (backup.*record)();
        }
    });
}

void Link_Script_Backup::Service_Game_Data_Save() {
    After_Sign_In(&Link_Script_Backup::Service_Game_Data_Save_Record);
}

void Link_Script_Backup::Service_Game_Data_Save_Record() {
    // The outcome of an earlier attempt must not speak for this one (a stale refusal, say).
    CloudSaveClient::Note_Outcome({});
    GameCenter_Data_Save_Make();
    const engine::Ref<Link_Script> manager(&link);
    if (CloudSaveClient cloud(link); cloud.Available()) {
        cloud.Save(link.Send_GameCenter_Data, [manager](CloudSaveClient::Outcome outcome) {
            // Read before the next line moves the outcome away; after the move its content cannot
            // be relied on.
            const bool saved = outcome.Ok();
            CloudSaveClient::Note_Outcome(std::move(outcome));
            if (manager) {
                manager->Data_Save_State = saved ? DATA_SAVE_STATE::SAVE_SUCCEED : DATA_SAVE_STATE::SAVE_FAIL;
            }
        });
        return;
    }
    GAME_SERVICE::SaveGame(Save_File_Name, link.Send_GameCenter_Data, [manager](bool saved) {
        if (manager) {
            manager->Data_Save_State = saved ? DATA_SAVE_STATE::SAVE_SUCCEED : DATA_SAVE_STATE::SAVE_FAIL;
        }
    });
}

void Link_Script_Backup::Service_Game_Data_Load() {
    After_Sign_In(&Link_Script_Backup::Service_Game_Data_Load_Record);
}

void Link_Script_Backup::Service_Game_Data_Load_Record() {
    CloudSaveClient cloud(link);
    if (!cloud.Available()) {
        link.Data_Save_State = DATA_SAVE_STATE::NO_DATA;
        return;
    }
    // The lambda captures nothing and looks up the manager when the answer arrives, so an answer
    // that comes after the manager is gone is dropped.
    cloud.Load([](CloudSaveClient::Loaded loaded) {
        if (!Link_Script::Exists()) {
            return;
        }
        Link_Script& game = Link_Script::i();
        if (!loaded.outcome.Ok()) {
            CloudSaveClient::Note_Outcome(std::move(loaded.outcome));
            game.Data_Save_State = DATA_SAVE_STATE::LOAD_FAIL;
            return;
        }
        // The failure test above has to come first: a missing blob counts as no data only when the
        // request itself went well. The empty outcome replaces the note of an earlier attempt.
        if (!loaded.blob) {
            CloudSaveClient::Note_Outcome({});
            game.Data_Save_State = DATA_SAVE_STATE::NO_DATA;
            return;
        }
        const BackupApplyResult applied = Link_Script_Backup(game).GameCenter_Data_Receive_Make(*loaded.blob);
        // A profile restored in memory but not committed is reported as LOAD_FAIL too, with the
        // reason from the result. Restored is told the version only after both applied and saved
        // are true.
        if (!applied.applied || !applied.saved) {
            CloudSaveClient::Note_Outcome(
                {CloudSaveClient::Problem::Answer, "the backup was not restored: " + applied.reason});
            game.Data_Save_State = DATA_SAVE_STATE::LOAD_FAIL;
            return;
        }
        CloudSaveClient(game).Restored(loaded.version);
        CloudSaveClient::Note_Outcome({});
        game.Data_Save_State = DATA_SAVE_STATE::LOAD_SUCCEED;
    });
}

// The game manager's local save records: keys, kinds, markers and first-run values of each record.
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/SAVE_Script.h"
#include "common/SaveKeys.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasRegistry.h"
#include "platform/clock/Clock.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Markers read by more than one operation.
constexpr std::string_view kOptionMarker = "Option_Check";
constexpr std::string_view kMusicMarker = "Option_Sound_BGM_Check";

constexpr int kStagesPerArea = 20;
constexpr int kAreaSearchLimit = 10000;

// Key("Level", 3) gives "Level3", and the quest prefixes, which end in an underscore, give names
// such as "Mission_Daily_7". These names are the format of the saved record: a changed prefix
// makes the old values unreachable.
std::string Key(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

SAVE_Script& Save() {
    return SAVE_Script::i();
}

// The keys of one quest map: count and reward-taken prefixes.
struct QuestKeys {
    std::string_view count;
    std::string_view taken;
};

constexpr QuestKeys kDailyKeys{"Mission_Daily_", "Mission_Daily_Get_Check_"};
constexpr QuestKeys kRepeatKeys{"Mission_Repeat_", "Mission_Repeat_Get_Check_"};
constexpr QuestKeys kAchievementKeys{"Mission_Achievement_", "Mission_Achievement_Get_Check_"};

// Values are set one by one and Save_Data is called once at the end, the pattern of the savers
// here. A marker that a loader sets just before calling its saver goes out with the same
// Save_Data.
void SaveQuests(const OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>& map, QuestKeys keys) {
    for (const auto& [index, quest] : map) {
        Save().Save_Set_Data(Key(keys.count, index), quest.Count);
        Save().Save_Set_Data(Key(keys.taken, index), quest.Get_Check);
    }
    Save().Save_Data();
}

void ReadQuests(OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>& map, QuestKeys keys) {
    for (auto& [index, quest] : map) {
        quest.Count = Save().Load_INT_Data(Key(keys.count, index));
        quest.Get_Check = Save().Load_INT_Data(Key(keys.taken, index));
    }
}

void ZeroQuests(OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>& map) {
    for (auto& [index, quest] : map) {
        quest.Count = 0;
        quest.Get_Check = 0;
    }
}

// Entries for every quest of the type, in the quest table's row order; existing entries are kept.
void EnsureQuests(OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>& map, int missionType) {
    for (int key : ALLDATA::Row_Order(ALLDATA::MAKE_QUEST_DATA)) {
        if (ALLDATA::MAKE_QUEST_DATA.at(key).Mission_Type != missionType) {
            continue;
        }
        // emplace does nothing for a key that is already present, so quest progress in memory
        // stays untouched until ReadQuests or ZeroQuests sets it.
        Link_Script::QUEST_SAVE_DATA_CLASS quest;
        quest.Index = key;
        map.emplace(key, quest);
    }
}

// Any number other than 1 or 2 gives the third table, whereas LevelUp_Package_Class returns null
// outside 1 to 3. Its callers dereference that pointer at once, so package numbers have to stay
// within 1 to 3.
const ALLDATA::Table<ALLDATA::LEVELUP_PACKAGE_DATA_CLASS>& PackageTable(int package) {
    switch (package) {
        case 1:
            return ALLDATA::LEVELUP_PACKAGE_DATA_1;
        case 2:
            return ALLDATA::LEVELUP_PACKAGE_DATA_2;
        default:
            return ALLDATA::LEVELUP_PACKAGE_DATA_3;
    }
}

std::string PackageStepKey(int package, int step) {
    return "LevelUp_Package_" + std::to_string(package) + "_Get_Check_" + std::to_string(step);
}

}  // namespace

// ---- Player record ----

void Link_Script::Player_Record_Defaults() {
    User_Coin = 0;
    User_Gold = 0;
    User_Level = 1;
    User_EXP = 0;
    User_Gear_Level.fill(0);
    // The third item starts with 100, the others with none. The two slots below start with the
    // weapons that Weapon_Data_Load takes out of the locked state on a first run; both places use
    // the same constants, so that the equipped weapons are not locked.
    User_Item_Count = {0, 0, 100, 0};
    User_Weapon_Slot_1_Index = First_Get_Weapon_Index_1;
    User_Weapon_Slot_2_Index = First_Get_Weapon_Index_2;
    Survival_Mode_Play_Count = 0;
    Bonus_Mode_Play_Count = 0;
    Weapon_Trial_State = 0;
    Weapon_Trial_Wait_Time = 0;
    Weapon_Trial_Index = 0;
    Survival_Wave_MAX = 0;
    Survival_Score_MAX = 0;
    Free_Gold_Count = 0;
    Last_Open_Stage = 1;
    Tutorial_Check.fill(0);
    Achievement_Count.fill(0);
    Last_Backup_Date = 0;
}

// The marker decides between a first run and reading. At 0 it is set, the defaults are filled in,
// and Player_Data_Save writes the marker together with the record. Clear_Local_Markers sets it
// back to 0 to force this branch during a restore.
void Link_Script::Player_Data_Load() {
    SAVE_Script& save = Save();
    if (save.Load_INT_Data(SaveKeys::Player_Data_Check) == 0) {
        save.Save_Set_Data(SaveKeys::Player_Data_Check, 1);
        Player_Record_Defaults();
        Player_Data_Save();
        return;
    }
    User_Coin = save.Load_INT_Data("User_Coin");
    User_Gold = save.Load_INT_Data("User_Gold");
    User_Level = save.Load_INT_Data("User_Level");
    User_EXP = save.Load_FLOAT_Data("User_EXP");
    for (int i = 0; i < static_cast<int>(User_Gear_Level.size()); ++i) {
        User_Gear_Level[i] = save.Load_INT_Data(Key("User_Gear_Level", i));
    }
    for (int i = 0; i < static_cast<int>(User_Item_Count.size()); ++i) {
        User_Item_Count[i] = save.Load_INT_Data(Key("User_Item_Count", i));
    }
    User_Weapon_Slot_1_Index = save.Load_INT_Data("User_Weapon_Slot_1_Index");
    User_Weapon_Slot_2_Index = save.Load_INT_Data("User_Weapon_Slot_2_Index");
    Survival_Mode_Play_Count = save.Load_INT_Data("Survival_Mode_Play_Count");
    Bonus_Mode_Play_Count = save.Load_INT_Data("Bonus_Mode_Play_Count");
    Weapon_Trial_State = save.Load_INT_Data("Weapon_Trial_State");
    Weapon_Trial_Wait_Time = save.Load_LONG_Data("Weapon_Trial_Wait_Time");
    Weapon_Trial_Index = save.Load_INT_Data("Weapon_Trial_Index");
    Survival_Wave_MAX = save.Load_INT_Data("Survival_Wave_MAX");
    Survival_Score_MAX = save.Load_INT_Data("Survival_Score_MAX");
    Free_Gold_Count = save.Load_INT_Data("Free_Gold_Count");
    Last_Open_Stage = save.Load_INT_Data("Last_Open_Stage");
    for (int i = 0; i < static_cast<int>(Tutorial_Check.size()); ++i) {
        Tutorial_Check[i] = save.Load_INT_Data(Key("Tutorial_Check", i));
    }
    for (int i = 0; i < static_cast<int>(Achievement_Count.size()); ++i) {
        Achievement_Count[i] = save.Load_INT_Data(Key("Achievement_Count", i));
    }
    Last_Backup_Date = save.Load_LONG_Data("Last_Backup_Date");
}

// Names and types here must match Player_Data_Load: the experience goes in as a float, the trial
// wait time and the backup date as 64-bit values, the rest as int. A new field that is to survive
// a restore also needs a default in Player_Record_Defaults and a place in section 0 of the backup,
// on both the writing and the reading side.
void Link_Script::Player_Data_Save() {
    SAVE_Script& save = Save();
    save.Save_Set_Data("User_Coin", User_Coin);
    save.Save_Set_Data("User_Gold", User_Gold);
    save.Save_Set_Data("User_Level", User_Level);
    save.Save_Set_Data("User_EXP", User_EXP);
    for (int i = 0; i < static_cast<int>(User_Gear_Level.size()); ++i) {
        save.Save_Set_Data(Key("User_Gear_Level", i), User_Gear_Level[i]);
    }
    for (int i = 0; i < static_cast<int>(User_Item_Count.size()); ++i) {
        save.Save_Set_Data(Key("User_Item_Count", i), User_Item_Count[i]);
    }
    save.Save_Set_Data("User_Weapon_Slot_1_Index", User_Weapon_Slot_1_Index);
    save.Save_Set_Data("User_Weapon_Slot_2_Index", User_Weapon_Slot_2_Index);
    save.Save_Set_Data("Survival_Mode_Play_Count", Survival_Mode_Play_Count);
    save.Save_Set_Data("Bonus_Mode_Play_Count", Bonus_Mode_Play_Count);
    save.Save_Set_Data("Weapon_Trial_State", Weapon_Trial_State);
    save.Save_Set_Data("Weapon_Trial_Wait_Time", Weapon_Trial_Wait_Time);
    save.Save_Set_Data("Weapon_Trial_Index", Weapon_Trial_Index);
    save.Save_Set_Data("Survival_Wave_MAX", Survival_Wave_MAX);
    save.Save_Set_Data("Survival_Score_MAX", Survival_Score_MAX);
    save.Save_Set_Data("Free_Gold_Count", Free_Gold_Count);
    save.Save_Set_Data("Last_Open_Stage", Last_Open_Stage);
    for (int i = 0; i < static_cast<int>(Tutorial_Check.size()); ++i) {
        save.Save_Set_Data(Key("Tutorial_Check", i), Tutorial_Check[i]);
    }
    for (int i = 0; i < static_cast<int>(Achievement_Count.size()); ++i) {
        save.Save_Set_Data(Key("Achievement_Count", i), Achievement_Count[i]);
    }
    save.Save_Set_Data("Last_Backup_Date", Last_Backup_Date);
    save.Save_Data();
}

// ---- Weapon record ----

void Link_Script::Weapon_Data_Load() {
    SAVE_Script& save = Save();
    // Every card is reset to its table defaults first, so a weapon the table gained after the last
    // save (no stored group) starts locked.
    for (int key : ALLDATA::Row_Order(ALLDATA::WEAPON_DATA)) {
        // These three weapons get no card here. Link_Script_Backup::Local_Shape leaves out the
        // same three when it counts cards, so a change to this test has to be made there too.
        if (key == Grenade_Index || key == RPG_Index || key == Bonus_Weapon_Index) {
            continue;
        }
        const ALLDATA::WEAPON_DATA_CLASS& weapon = ALLDATA::WEAPON_DATA.at(key);
        INVENTORY_Script::WEAPON_CARD_CLASS& card = INVENTORY_Script::Weapon_Dictionary_Add(key);
        card.Index = key;
        card.Lock_State = static_cast<int>(LOCK_STATE::LOCK);
        card.Level = 1;
        card.Totoal_Bullet = weapon.Totoal_Bullet;
        card.List_Order = weapon.List_Order;
        card.DC_Date = 0;
    }
    if (save.Load_INT_Data(SaveKeys::Weapon_Data_Load_Check) == 0) {
        save.Save_Set_Data(SaveKeys::Weapon_Data_Load_Check, 1);
        for (int key : {First_Get_Weapon_Index_1, First_Get_Weapon_Index_2}) {
            // On a first run the table defaults stand, apart from the two starting weapons. A
            // starting weapon that has no card gives null here and is skipped.
            if (auto* card = INVENTORY_Script::W.find(key)) {
                card->Lock_State = static_cast<int>(LOCK_STATE::UPGRADE);
            }
        }
        Weapon_Data_Save();
        return;
    }
    for (auto& [key, card] : INVENTORY_Script::W) {
        // The stored Index doubles as the sign that the weapon has been saved, so a weapon key has
        // to be other than 0. If weapon 40 joins the table after the last save, "Index40" reads 0
        // and the card keeps its defaults: locked, level 1 and the bullets from the table.
        if (save.Load_INT_Data(Key("Index", key)) == 0) {
            continue;
        }
        card.Index = save.Load_INT_Data(Key("Index", key));
        card.Lock_State = save.Load_INT_Data(Key("Lock_Check", key));
        card.Level = save.Load_INT_Data(Key("Level", key));
        card.Totoal_Bullet = save.Load_INT_Data(Key("Totoal_Bullet", key));
        card.List_Order = save.Load_INT_Data(Key("List_Order", key));
        card.DC_Date = save.Load_LONG_Data(Key("DC_Date", key));
    }
}

void Link_Script::Weapon_Data_Save() {
    SAVE_Script& save = Save();
    for (const auto& [key, card] : INVENTORY_Script::W) {
        save.Save_Set_Data(Key("Index", key), card.Index);
        save.Save_Set_Data(Key("Lock_Check", key), card.Lock_State);
        save.Save_Set_Data(Key("Level", key), card.Level);
        save.Save_Set_Data(Key("Totoal_Bullet", key), card.Totoal_Bullet);
        save.Save_Set_Data(Key("List_Order", key), card.List_Order);
        save.Save_Set_Data(Key("DC_Date", key), card.DC_Date);
    }
    save.Save_Data();
}

// ---- Area and stage records ----

void Link_Script::Area_Data_Make(int Select_Area) {
    SAVE_Script& save = Save();
    // A second call for an opened area returns here, which keeps its stage results. Without this
    // test a repeated call would set them back to their starting values.
    if (save.Load_INT_Data(SaveKeys::Area(Select_Area)) == 1) {
        return;
    }
    save.Save_Set_Data(SaveKeys::Area(Select_Area), 1);
    for (int stage = 1; stage <= kStagesPerArea; ++stage) {
        save.Save_Set_Data(SaveKeys::Stage(Select_Area, stage), -1);
    }
    // Stage 1 is raised from -1 to 0, so a new area starts with one stage at 0 and 19 at -1.
    save.Save_Set_Data(SaveKeys::Stage(Select_Area, 1), 0);
    // This branch needs Serive_ON to be off, area 1 to be the one made and a positive
    // Cheat_Open_Area_Index. With 3 it marks areas 1 to 3, fills every stage with a random result,
    // including the ones just written for area 1, and then sets stage 20 of area 3 to 0.
    if (!Serive_ON && Select_Area == 1 && Cheat_Open_Area_Index > 0) {
        for (int area = 1; area <= Cheat_Open_Area_Index; ++area) {
            save.Save_Set_Data(SaveKeys::Area(area), 1);
            for (int stage = 1; stage <= kStagesPerArea; ++stage) {
                save.Save_Set_Data(SaveKeys::Stage(area, stage), engine::Random::Range(1, 6));
            }
        }
        save.Save_Set_Data(SaveKeys::Stage(Cheat_Open_Area_Index, kStagesPerArea), 0);
    }
    save.Save_Data();
}

int Link_Script::Area_Data_MAX_Check() {
    // With areas 1 to 3 opened the marker of 4 is 0 and the result is 3; with none opened the
    // result is 0. Areas behind a gap are not counted. -1 means that no unopened area was found
    // within the limit.
    for (int area = 1; area <= kAreaSearchLimit; ++area) {
        if (Save().Load_INT_Data(SaveKeys::Area(area)) == 0) {
            return area - 1;
        }
    }
    return -1;
}

std::optional<std::array<int, 20>> Link_Script::Area_ALL_Data_Load(int Select_Area) {
    // nullopt keeps an unopened area apart from an opened one whose stages are all -1. Stages
    // count from 1 and the array from 0, so stage 20 sits at index 19.
    if (Save().Load_INT_Data(SaveKeys::Area(Select_Area)) == 0) {
        return std::nullopt;
    }
    std::array<int, 20> results{};
    for (int stage = 1; stage <= kStagesPerArea; ++stage) {
        results[stage - 1] = Save().Load_INT_Data(SaveKeys::Stage(Select_Area, stage));
    }
    return results;
}

int Link_Script::Area_Data_Load(int Select_Area, int Stage_Index) {
    // -100 lies apart from the stage value -1, so a caller can tell an unopened area from a stage
    // at -1 within an opened one.
    if (Save().Load_INT_Data(SaveKeys::Area(Select_Area)) == 0) {
        return -100;
    }
    return Save().Load_INT_Data(SaveKeys::Stage(Select_Area, Stage_Index));
}

// The area marker is left alone. Results saved for an area that was never opened stay hidden,
// since both area loaders test the marker before they read a stage; Area_Data_Make or a restore
// sets it.
void Link_Script::Area_ALL_Data_Save(int Select_Area, const std::array<int, 20>& Stage_Data_Array) {
    for (int stage = 1; stage <= kStagesPerArea; ++stage) {
        Save().Save_Set_Data(SaveKeys::Stage(Select_Area, stage), Stage_Data_Array[stage - 1]);
    }
    Save().Save_Data();
}

void Link_Script::Area_Data_Save(int Select_Area, int Stage_Index, int Stage_Result) {
    Save().Save_Set_Data(SaveKeys::Stage(Select_Area, Stage_Index), Stage_Result);
    Save().Save_Data();
}

// ---- Quest records ----

void Link_Script::Mission_Daily_Data_Load() {
    // The map has to be filled first, because reading and zeroing both walk the map and not the
    // store. A stored day of 14 on day 14 reads the progress back; on day 15 the new day is stored
    // and all daily quests return to 0.
    EnsureQuests(Quest_Daily_Class, 1);
    const int stored = Save().Load_INT_Data(SaveKeys::Mission_Daily_Date);
    // Only the day of the month is compared: the same day number of a later month keeps progress.
    if (stored != 0 && stored == Today_Day()) {
        ReadQuests(Quest_Daily_Class, kDailyKeys);
        return;
    }
    Save().Save_Set_Data(SaveKeys::Mission_Daily_Date, Today_Day());
    ZeroQuests(Quest_Daily_Class);
    Mission_Daily_Data_Save();
}

void Link_Script::Mission_Daily_Data_Save() {
    SaveQuests(Quest_Daily_Class, kDailyKeys);
}

void Link_Script::Mission_Repeat_Data_Load() {
    // Unlike the daily quests these have a plain marker and no date, so they are zeroed only when
    // the marker is 0: on a first run or during a restore.
    EnsureQuests(Quest_Repeat_Class, 2);
    if (Save().Load_INT_Data(SaveKeys::Mission_Repeat_Load_Check) != 0) {
        ReadQuests(Quest_Repeat_Class, kRepeatKeys);
        return;
    }
    Save().Save_Set_Data(SaveKeys::Mission_Repeat_Load_Check, 1);
    ZeroQuests(Quest_Repeat_Class);
    Mission_Repeat_Data_Save();
}

void Link_Script::Mission_Repeat_Data_Save() {
    SaveQuests(Quest_Repeat_Class, kRepeatKeys);
}

void Link_Script::Mission_Achievement_Data_Load() {
    // The scheme of the repeat quests again, with mission type 3 and a marker of its own, so
    // either record can be rebuilt without touching the other.
    EnsureQuests(Quest_Achievement_Class, 3);
    if (Save().Load_INT_Data(SaveKeys::Mission_Achievement_Load_Check) != 0) {
        ReadQuests(Quest_Achievement_Class, kAchievementKeys);
        return;
    }
    Save().Save_Set_Data(SaveKeys::Mission_Achievement_Load_Check, 1);
    ZeroQuests(Quest_Achievement_Class);
    Mission_Achievement_Data_Save();
}

void Link_Script::Mission_Achievement_Data_Save() {
    SaveQuests(Quest_Achievement_Class, kAchievementKeys);
}

// ---- Attendance ----

void Link_Script::Attend_Data_Load() {
    // The stored day does two jobs: other than 0 it shows that the record exists, and compared
    // with today it tells whether this is a new attendance day. Loading an existing record does
    // not move the day forward; that is left to Attend_Data_Save.
    const int stored = Save().Load_INT_Data(SaveKeys::Now_Date_Day);
    if (stored != 0) {
        Attend_Date_Count = Save().Load_INT_Data("Attend_Date_Count");
        Attend_Data_Check = stored != Today_Day();
        return;
    }
    // A first run counts as a new attendance day.
    Attend_Date_Count = 0;
    // Saving stores today's day, so a comparison afterwards would find no difference; the check is
    // therefore set to true directly. A second load on the same day gives false.
    Attend_Data_Save();
    Attend_Data_Check = true;
}

void Link_Script::Attend_Data_Save() {
    Save().Save_Set_Data(SaveKeys::Now_Date_Day, Today_Day());
    Save().Save_Set_Data("Attend_Date_Count", Attend_Date_Count);
    Save().Save_Data();
}

// ---- Level-up packages ----

void Link_Script::LevelUp_Package_Buy_Data_Load() {
    SAVE_Script& save = Save();
    // The record needs a marker of its own because 0 is also a valid value of the three flags and
    // could not show whether they were ever saved.
    if (save.Load_INT_Data(SaveKeys::LevelUp_Package_Buy_Check) == 0) {
        save.Save_Set_Data(SaveKeys::LevelUp_Package_Buy_Check, 1);
        LevelUp_Package_1_Buy_Check = 0;
        LevelUp_Package_2_Buy_Check = 0;
        LevelUp_Package_3_Buy_Check = 0;
        LevelUp_Package_Buy_Data_Save();
        return;
    }
    LevelUp_Package_1_Buy_Check = save.Load_INT_Data("LevelUp_Package_1_Buy_Check");
    LevelUp_Package_2_Buy_Check = save.Load_INT_Data("LevelUp_Package_2_Buy_Check");
    LevelUp_Package_3_Buy_Check = save.Load_INT_Data("LevelUp_Package_3_Buy_Check");
}

void Link_Script::LevelUp_Package_Buy_Data_Save() {
    Save().Save_Set_Data("LevelUp_Package_1_Buy_Check", LevelUp_Package_1_Buy_Check);
    Save().Save_Set_Data("LevelUp_Package_2_Buy_Check", LevelUp_Package_2_Buy_Check);
    Save().Save_Set_Data("LevelUp_Package_3_Buy_Check", LevelUp_Package_3_Buy_Check);
    Save().Save_Data();
}

OrderedMap<int, Link_Script::LEVELUP_PACKAGE_SAVE_DATA_CLASS>* Link_Script::LevelUp_Package_Class(
    int Package) {
    switch (Package) {
        case 1:
            return &LevelUp_Package_1_Class;
        case 2:
            return &LevelUp_Package_2_Class;
        case 3:
            return &LevelUp_Package_3_Class;
        default:
            return nullptr;
    }
}

void Link_Script::LevelUp_Package_Data_Load() {
    for (int package = 1; package <= 3; ++package) {
        auto& steps = *LevelUp_Package_Class(package);
        const auto& table = PackageTable(package);
        // New entries follow the row order of the table. The order matters beyond this method, as
        // the backup writes the steps in map order without their keys.
        for (int key : ALLDATA::Row_Order(table)) {
            LEVELUP_PACKAGE_SAVE_DATA_CLASS step;
            step.Package_Index = key;
            steps.emplace(key, step);
        }
    }
    for (int package = 1; package <= 3; ++package) {
        auto& steps = *LevelUp_Package_Class(package);
        if (Save().Load_INT_Data(SaveKeys::LevelUp_Package_Load_Check(package)) != 0) {
            for (auto& [key, step] : steps) {
                step.Get_Check = Save().Load_INT_Data(PackageStepKey(package, key));
            }
            continue;
        }
        Save().Save_Set_Data(SaveKeys::LevelUp_Package_Load_Check(package), 1);
        for (auto& [key, step] : steps) {
            step.Get_Check = 0;
        }
        LevelUp_Package_Data_Save();
    }
}

void Link_Script::LevelUp_Package_Data_Save() {
    for (int package = 1; package <= 3; ++package) {
        for (const auto& [key, step] : *LevelUp_Package_Class(package)) {
            Save().Save_Set_Data(PackageStepKey(package, key), step.Get_Check);
        }
    }
    Save().Save_Data();
}

// ---- Options and the bonus-mode record ----

void Link_Script::Option_Record_Defaults() {
    Option_Sound = 0.5f;
    Option_Control = 0.5f;
    Option_Zoom_Control = 0.5f;
    Option_Push = 0;
    Option_Language = Get_Language_Index();
    Option_Vibration = 0;
    // substr takes at most 12 characters, so a shorter device id is used whole. toupper is given
    // an unsigned char because a negative char value would be undefined behaviour there.
    std::string id = services.device->UniqueId().substr(0, 12);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    User_ID = id;
    Agreement_Check = services.device->Language() == platform::SystemLanguage::Korean ? 0 : 1;
    // The result is 0 only when the region callback is set and reports a consent region. With no
    // callback the && stops early, so an empty one is not called, and the result is 1.
    GDPR_Check = services.inConsentRegion && services.inConsentRegion() ? 0 : 1;
    Review_Popup_Check = 0;
}

// Volumes and sensitivities are fractions 0 to 1, the option sliders' range. A hand-edited store
// can hold anything, and a sensitivity far out of range turns the view too fast to aim.
float Link_Script::Option_Fraction(float stored) {
    // The finite test has to come first, because std::clamp hands a NaN straight back. 3.0 becomes
    // 1.0, -0.2 becomes 0.0, and NaN or an infinity becomes the default 0.5.
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 0.5f;
}

void Link_Script::Option_Data_Load() {
    SAVE_Script& save = Save();
    if (save.Load_INT_Data(kOptionMarker) != 0) {
        Option_Sound = Option_Fraction(save.Load_FLOAT_Data("Sound"));
        Option_Control = Option_Fraction(save.Load_FLOAT_Data("Control"));
        Option_Zoom_Control = Option_Fraction(save.Load_FLOAT_Data("Zoom_Control"));
        Option_Push = save.Load_INT_Data("Push");
        Option_Language = save.Load_INT_Data("Language");
        // A language the game does not have would leave every text to the English stand-in.
        if (Option_Language < 0 || Option_Language >= ALLDATA::Language_Count) {
            Option_Language = Get_Language_Index();
        }
        Option_Vibration = save.Load_INT_Data("Vibration");
        User_ID = save.Load_STRING_Data("User_ID");
        Agreement_Check = save.Load_INT_Data("Agreement_Check");
        GDPR_Check = save.Load_INT_Data("GDPR_Check");
        Review_Popup_Check = save.Load_INT_Data("Review_Popup_Check");
        Accessibility.Load(save);
        Accessibility_Apply();
        // The volume hooks are optional and are tested before use. This branch calls the hook
        // itself because it does not have to save; the first-run branch reaches it through
        // Option_Data_Save.
        if (services.setEffectVolume) {
            services.setEffectVolume(Option_Sound);
        }
    } else {
        save.Save_Set_Data(kOptionMarker, 1);
        Option_Record_Defaults();
        // The music volume is settled below; until then it follows the effect volume.
        Option_Sound_BGM = Option_Sound;
        Option_Data_Save();
    }
    // The music volume has its own marker, so a store that has options but no music value is
    // covered: it takes over the effect volume. By now every other option is loaded or defaulted,
    // which Option_Data_Save needs, as it writes them all. It also sets both volumes, so the
    // method can return.
    if (save.Load_INT_Data(kMusicMarker) == 0) {
        save.Save_Set_Data(kMusicMarker, 1);
        Option_Sound_BGM = Option_Sound;
        Option_Data_Save();
        return;
    }
    Option_Sound_BGM = Option_Fraction(save.Load_FLOAT_Data("Option_Sound_BGM"));
    if (services.setMusicVolume) {
        services.setMusicVolume(Option_Sound_BGM);
    }
}

void Link_Script::Accessibility_Apply() {
    engine::CanvasRegistry::Current().SetTextScale(Accessibility.Text_Scale());
}

// Writes all options in one go, so it must not run before they have been loaded or given defaults,
// or the stored ones would be overwritten. The hooks at the end make a changed volume take effect
// without a reload.
void Link_Script::Option_Data_Save() {
    SAVE_Script& save = Save();
    save.Save_Set_Data("Sound", Option_Sound);
    save.Save_Set_Data("Option_Sound_BGM", Option_Sound_BGM);
    save.Save_Set_Data("Control", Option_Control);
    save.Save_Set_Data("Zoom_Control", Option_Zoom_Control);
    save.Save_Set_Data("Push", Option_Push);
    save.Save_Set_Data("Language", Option_Language);
    save.Save_Set_Data("Vibration", Option_Vibration);
    save.Save_Set_Data("User_ID", std::string_view(User_ID));
    save.Save_Set_Data("Agreement_Check", Agreement_Check);
    save.Save_Set_Data("GDPR_Check", GDPR_Check);
    save.Save_Set_Data("Review_Popup_Check", Review_Popup_Check);
    Accessibility.Save(save);
    save.Save_Data();
    if (services.setEffectVolume) {
        services.setEffectVolume(Option_Sound);
    }
    if (services.setMusicVolume) {
        services.setMusicVolume(Option_Sound_BGM);
    }
}

void Link_Script::Bonus_Mode_Data_Load() {
    if (Save().Load_INT_Data(kOptionMarker) == 0) {
        Save().Save_Set_Data(kOptionMarker, 1);
        Bonus_Mode_Odd_Count = 0;
        Bonus_Mode_Data_Save();
        return;
    }
    Bonus_Mode_Odd_Count = Save().Load_INT_Data("Bonus_Mode_Odd_Count");
}

void Link_Script::Bonus_Mode_Data_Save() {
    Save().Save_Set_Data("Bonus_Mode_Odd_Count", Bonus_Mode_Odd_Count);
    Save().Save_Data();
}

// This value is read from and written to the store with no member in between. The backup takes it
// from the same key for section 7 and puts it back on restore.
int Link_Script::First_InApp_Check_Load() {
    return Save().Load_INT_Data(SaveKeys::First_InApp_Check_Load);
}

void Link_Script::First_InApp_Check_Save() {
    Save().Save_Set_Data(SaveKeys::First_InApp_Check_Load, 100);
    Save().Save_Data();
}

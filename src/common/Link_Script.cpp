// The game manager: creation, the single instance, and the shared look-ups and counters.
#include "common/Link_Script.h"

#include "common/ALLDATA.h"
#include "common/AnimatorNames.h"
#include "common/GameLayers.h"
#include "common/NetNumberFormat.h"
#include "common/SAVE_Script.h"
#include "engine/animation/Animator.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/SpriteAtlas.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <algorithm>
#include <climits>
#include <cmath>

#ifndef HR_STORE_REVIEW_URL
#define HR_STORE_REVIEW_URL ""
#endif

namespace {

// Copied into the manager when i() makes it, so a later change here does not reach a manager that
// already exists.
GameServices installed;

// Kept by the context, so a new run (or test) never sees a handle of an earlier one.
struct InstanceSlot : engine::FrameSystem {
    engine::Ref<Link_Script> instance;
};

// Looks for the manager without making one. Null covers three cases: no engine context, a context
// in which no manager was ever made, and a handle whose object is gone. i(), Exists and Reset all
// decide by this answer.
Link_Script* Current() {
    if (!engine::Context::HasCurrent()) {
        return nullptr;
    }
    const InstanceSlot* slot = engine::Context::Current().FindSystem<InstanceSlot>();
    return slot != nullptr ? slot->instance.Get() : nullptr;
}

// Stand-ins used only when the manager is made without Install, so it still runs (and says so).
struct FallbackServices {
    platform::MemoryPreferenceStore prefs;
    platform::SystemClock clock;
    platform::DesktopDevice device;
};

int Animator_String_To_Hash(std::string_view name) {
    return engine::Animator::StringToHash(name);
}

// Adds in 64 bits, so the sum cannot overflow before it is cut to the cap: 1,999,999,900 plus 500
// gives 2,000,000,000. A negative plus takes away, and the result may go below zero; the lower
// bound only keeps it inside an int.
int AddCapped(int value, int plus) {
    const long long sum = static_cast<long long>(value) + plus;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, Link_Script::Currency_MAX));
}

}  // namespace

// Returns the context's manager, or makes it on the first call. Making it needs a current engine
// context, and runs in a fixed order: handle, services, store, then Creation_Step, which already
// uses the services.
Link_Script& Link_Script::i() {
    if (Link_Script* existing = Current()) {
        return *existing;
    }
    engine::GameObject* holder = engine::GameObject::Create("Link_Script");
    engine::DontDestroyOnLoad(holder);
    Link_Script* made = holder->AddComponent<Link_Script>();
    // The handle is stored before the set-up below, so a call to i() from within that set-up finds
    // this manager instead of making a second one.
    engine::Context::Current().System<InstanceSlot>().instance = made;
    made->services = installed;
    if (made->services.prefs == nullptr || made->services.clock == nullptr ||
        made->services.device == nullptr) {
        engine::Log::Error(
            "Link_Script made without platform services; using an in-memory store, so "
            "nothing this run does is kept");
        // Each service is replaced on its own: if only the clock is null, the installed store and
        // device stay in use.
        auto fallback = std::make_shared<FallbackServices>();
        if (made->services.prefs == nullptr) {
            made->services.prefs = &fallback->prefs;
        }
        if (made->services.clock == nullptr) {
            made->services.clock = &fallback->clock;
        }
        if (made->services.device == nullptr) {
            made->services.device = &fallback->device;
        }
        // The services are held as plain pointers into the fallback object, so the manager shares
        // its ownership to keep them valid for as long as it lives.
        made->ownedServices = fallback;
    }
    // Installed again because the store may now be the fallback one; SAVE_Script and the manager
    // must work on the same store.
    SAVE_Script::Install(made->services.prefs);
    made->Creation_Step();
    return *made;
}

bool Link_Script::Exists() {
    return Current() != nullptr;
}

// Call this before the first i(). With a manager already made, SAVE_Script would switch to the new
// store while the manager kept its old services.
void Link_Script::Install(const GameServices& services) {
    installed = services;
    SAVE_Script::Install(services.prefs);
}

void Link_Script::Reset() {
    if (Link_Script* existing = Current()) {
        engine::Destroy(&existing->gameObject());
        // Cleared by hand so that the next i() makes a new manager, whatever the moment at which
        // the engine really removes the old object.
        engine::Context::Current().System<InstanceSlot>().instance.Reset();
    }
    installed = {};
    // SAVE_Script may still point to a fallback store owned by the destroyed manager, so it has to
    // let go of it too.
    SAVE_Script::Reset();
}

// Runs once per manager, from i(), after every service pointer is filled; the device is used here
// with no null check.
void Link_Script::Creation_Step() {
    Store_Review_URL = HR_STORE_REVIEW_URL;
    Game_Version = services.device->ApplicationVersion();
    services.device->SetTargetFrameRate(60);
    services.device->SetKeepScreenAwake(true);

    Ragdoll_Layer = GameLayers::Ragdoll;
    Ragdoll_Die_Layer = GameLayers::Ragdoll_Die;
    Head_Shot_Target_Layer = GameLayers::Head_Shot_Target;

    // The names are hashed once here and kept as ints. Until this has run the hash fields hold 0,
    // which stands for no animator name.
    Animator_Speed_Hash = Animator_String_To_Hash(AnimatorNames::Ani_Speed);
    Animator_Idel_Hash = Animator_String_To_Hash(AnimatorNames::Idel_Index);
    Animator_Move_Hash = Animator_String_To_Hash(AnimatorNames::Move_Index);
    Animator_Atk_Hash = Animator_String_To_Hash(AnimatorNames::Atk_Index);
    Animator_Damage_Hash = Animator_String_To_Hash(AnimatorNames::Damage_Index);
    Animator_Rise_Hash = Animator_String_To_Hash(AnimatorNames::Rise_Check);
    Animator_Dog_Idel_Hash = Animator_String_To_Hash(AnimatorNames::Dog_Idel_Index);
    Animator_Dog_Move_Hash = Animator_String_To_Hash(AnimatorNames::Dog_Move_Index);
    Animator_Dog_Atk_Hash = Animator_String_To_Hash(AnimatorNames::Dog_Atk_Index);
    Animator_Dog_Damage_Hash = Animator_String_To_Hash(AnimatorNames::Dog_Damage_Index);
    Animator_Bat_Idel_Hash = Animator_String_To_Hash(AnimatorNames::Bat_Idel_Index);
    Animator_Bat_Move_Hash = Animator_String_To_Hash(AnimatorNames::Bat_Move_Index);
    Animator_Bat_Atk_Hash = Animator_String_To_Hash(AnimatorNames::Bat_Atk_Index);
    Animator_Boss_Anger_Hash = Animator_String_To_Hash(AnimatorNames::Anger_Check);
    Animator_Boss_SetBack_Hash = Animator_String_To_Hash(AnimatorNames::setback);
    Animator_Die_0_Hash = Animator_String_To_Hash(AnimatorNames::die1);
    Animator_Die_1_Hash = Animator_String_To_Hash(AnimatorNames::die2);
    Animator_Die_2_Hash = Animator_String_To_Hash(AnimatorNames::die3);
    Animator_Die_3_Hash = Animator_String_To_Hash(AnimatorNames::die4);
    Animator_Die_4_Hash = Animator_String_To_Hash(AnimatorNames::die5);
    Animator_Boss_Die_Hash = Animator_String_To_Hash(AnimatorNames::Boss_Die);
    Sprite_ALL_Load();
    EventSystem_DPI_Init();
}

// Sorts the atlas's sprites by texture id; sprites of other sheets are skipped. The maps are
// emptied first, so it can run again after more sheets are registered, which is needed for those
// sprites to be found. They hold pointers into the atlas, so they must not be used after it is
// gone.
void Link_Script::Sprite_ALL_Load() {
    Sprite_UI_Img.clear();
    Sprite_Card_Img.clear();
    Sprite_Area_Img.clear();
    for (const auto& [name, sprite] : engine::SpriteAtlas::Current().All()) {
        if (sprite.textureId == Sprite_UI_Sheet) {
            Sprite_UI_Img[name] = &sprite;
        } else if (sprite.textureId == Sprite_Card_Sheet) {
            Sprite_Card_Img[name] = &sprite;
        } else if (sprite.textureId == Sprite_Area_Sheet) {
            Sprite_Area_Img[name] = &sprite;
        }
    }
}

// Quest_Count_Check depends on the three mission loads: a quest without a progress entry is logged
// as an error and not counted.
void Link_Script::Start_Up_Data_Load() {
    Player_Data_Load();
    Weapon_Data_Load();
    Area_Data_Make(1);
    Mission_Daily_Data_Load();
    Mission_Repeat_Data_Load();
    Mission_Achievement_Data_Load();
    LevelUp_Package_Buy_Data_Load();
    LevelUp_Package_Data_Load();
    Option_Data_Load();
    Bonus_Mode_Data_Load();
}

std::string Link_Script::Text_Data(int Index) {
    // Null means that the language is out of range, its table is not loaded or the key is missing;
    // all three take the same fallback path.
    auto lookUp = [Index](int language) -> const std::string* {
        if (language < 0 || language >= ALLDATA::Language_Count || !ALLDATA::TEXT_DATA[language]) {
            return nullptr;
        }
        auto found = ALLDATA::TEXT_DATA[language]->find(Index);
        return found == ALLDATA::TEXT_DATA[language]->end() ? nullptr : &found->second.Text_Data;
    };
    // Option_Language is read on every call, so a changed language counts from the next look-up.
    if (const std::string* text = lookUp(Option_Language)) {
        return *text;
    }
    // A missing text must not stop a screen: English stands in, then a marker a tester will see.
    const std::string* english = lookUp(0);
    // The set remembers the index alone, not the language, so a text drawn again and again cannot
    // flood the log.
    if (missingTextLogged.insert(Index).second) {
        const std::string what =
            "text " + std::to_string(Index) + " is missing from language " + std::to_string(Option_Language);
        if (english != nullptr) {
            engine::Log::Warning(what + "; English is shown instead");
        } else {
            engine::Log::Error(what + " and from English; \"#" + std::to_string(Index) + "\" is shown");
        }
    }
    // With no English entry either, index 42 comes out as "#42".
    return english != nullptr ? *english : "#" + std::to_string(Index);
}

int Link_Script::Get_Language_Index() const {
    using platform::SystemLanguage;
    switch (services.device->Language()) {
        case SystemLanguage::Korean:
            return 1;
        case SystemLanguage::Japanese:
            return 2;
        case SystemLanguage::ChineseSimplified:
            return 3;
        case SystemLanguage::ChineseTraditional:
            return 4;
        case SystemLanguage::Portuguese:
            return 5;
        case SystemLanguage::Spanish:
            return 6;
        case SystemLanguage::Indonesian:
            return 7;
        case SystemLanguage::French:
            return 8;
        case SystemLanguage::German:
            return 9;
        case SystemLanguage::Italian:
            return 10;
        case SystemLanguage::Russian:
            return 11;
        case SystemLanguage::Thai:
            return 12;
        case SystemLanguage::Turkish:
            return 13;
        case SystemLanguage::Vietnamese:
            return 14;
        default:
            // Every system language not listed above gets 0, the index Text_Data treats as
            // English.
            return 0;
    }
}

std::string Link_Script::String_Format(STRING_FORMAT String_Format, Number Num) {
    return Link_Script::String_Format(static_cast<int>(String_Format), Num);
}

std::string Link_Script::String_Format(int String_Format, Number Num) {
    // The position in this list is the STRING_FORMAT value, so the order must stay in step with
    // that enum. For example, 1 pads to two digits (7 gives "07") and 3 shows one decimal.
    static constexpr std::string_view Patterns[] = {"{0:N0}", "{0:D2}", "{0:D3}", "{0:0.0}", "{0:0.00}"};
    if (String_Format < 0 || String_Format >= static_cast<int>(std::size(Patterns))) {
        return "";
    }
    // The visit passes the number on in the type it was given, without first turning it into a
    // common one.
    const NetNumberFormat::Argument argument =
        std::visit([](auto v) { return NetNumberFormat::Argument(v); }, Num);
    return NetNumberFormat::Composite(Patterns[String_Format], std::span(&argument, 1));
}

void Link_Script::Vibration_Start(float Vibration_Time) {
    if (Option_Vibration == 1) {
        return;
    }
    // Seconds become whole milliseconds, with the fraction dropped: 0.0155 gives 15. The clamp
    // makes a negative time 0 and keeps a huge one within int, where the cast would otherwise be
    // undefined.
    const double milliseconds = std::trunc(static_cast<double>(Vibration_Time) * 1000.0);
    services.device->Vibrate(static_cast<int>(std::clamp(milliseconds, 0.0, static_cast<double>(INT_MAX))));
}

bool Link_Script::Network_Connect_Check() const {
    return services.device->InternetReachability() != platform::NetworkReachability::NotReachable;
}

void Link_Script::Open_URL(const std::string& url) {
    services.device->OpenURL(url);
}

// Changes only the value in memory; it is not stored until the player record is saved.
// User_Coin_Plus works the same way.
void Link_Script::User_Gold_Plus(int Plus_Value) {
    User_Gold = AddCapped(User_Gold, Plus_Value);
}

void Link_Script::User_Coin_Plus(int Plus_Value) {
    User_Coin = AddCapped(User_Coin, Plus_Value);
}

// The quest table's Mission_Type picks both the progress map and the matching save method, so the
// two always belong together. Any type other than 1 to 3 is ignored without a log line.
void Link_Script::Quest_Count_Check(int _Quest_Index, int _Count, bool Save_Check) {
    auto quest = ALLDATA::MAKE_QUEST_DATA.find(_Quest_Index);
    if (quest == ALLDATA::MAKE_QUEST_DATA.end()) {
        engine::Log::Error("quest " + std::to_string(_Quest_Index) + " is not in the quest table");
        return;
    }
    OrderedMap<int, QUEST_SAVE_DATA_CLASS>* map = nullptr;
    void (Link_Script::*save)() = nullptr;
    switch (quest->second.Mission_Type) {
        case 1:
            map = &Quest_Daily_Class;
            save = &Link_Script::Mission_Daily_Data_Save;
            break;
        case 2:
            map = &Quest_Repeat_Class;
            save = &Link_Script::Mission_Repeat_Data_Save;
            break;
        case 3:
            map = &Quest_Achievement_Class;
            save = &Link_Script::Mission_Achievement_Data_Save;
            break;
        default:
            return;
    }
    QUEST_SAVE_DATA_CLASS* entry = map->find(_Quest_Index);
    if (entry == nullptr) {
        engine::Log::Error("quest " + std::to_string(_Quest_Index) +
                           " has no progress entry; were the quest "
                           "records loaded?");
        return;
    }
    // A quest that has reached its target is neither counted nor saved again. The count itself is
    // not cut to the target: 9 of 10 plus 5 is kept as 14, and later calls stop here.
    if (entry->Count >= quest->second.Count) {
        return;
    }
    entry->Count = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(entry->Count) + _Count, INT_MIN, INT_MAX));
    // A caller that reports several counts in a row can pass false and save once at the end; until
    // then the progress is only in memory.
    if (Save_Check) {
        (this->*save)();
    }
}

// Adds to one counter and reports the achievement on the call that reaches its target. With a
// target of 50, going from 48 to 49 only saves, 49 to 50 saves and sends, and later calls return
// early.
void Link_Script::Achievement_Record(int Achivment_Index, int Count) {
    if (Achivment_Index < 0 || Achivment_Index >= static_cast<int>(Achievement_Count.size())) {
        engine::Log::Error("achievement index " + std::to_string(Achivment_Index) + " is out of range");
        return;
    }
    int& counter = Achievement_Count[Achivment_Index];
    const float target = Achievement_Count_MAX[Achivment_Index];
    if (static_cast<float>(counter) >= target) {
        return;
    }
    counter =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(counter) + Count, INT_MIN, INT_MAX));
    // Saved before the send, so the progress is already handed to the store when the achievement
    // is reported.
    Player_Data_Save();
    if (static_cast<float>(counter) >= target) {
        Achievement_Send_Record(Achivment_Index);
    }
}

// Opens a step only while its flag is 0. The flag is not changed here, so the step can open again
// until other code sets it.
void Link_Script::Tutorial_Checking(int Tutorial_Index) {
    if (Tutorial_Index < 0 || Tutorial_Index >= static_cast<int>(Tutorial_Check.size())) {
        return;
    }
    if (Tutorial_Check[Tutorial_Index] == 0) {
        Tutorial_U_Popup(Tutorial_Index);
    }
}

// Acts only when Serive_ON is false. It clears the store but not the manager's fields, so it
// belongs before the records are loaded; values already loaded would stay and could be saved back.
void Link_Script::Test_Version_Check() {
    if (Serive_ON) {
        return;
    }
    SAVE_Script& save = SAVE_Script::i();
    const int stored = save.Load_INT_Data("Test_Version");
    if (stored == Test_Version) {
        engine::Log::Info("Test_Version " + std::to_string(stored) + " = " + std::to_string(Test_Version));
        return;
    }
    engine::Log::Warning("Test_Version " + std::to_string(stored) + " != " + std::to_string(Test_Version) +
                         "; every stored preference is deleted");
    save.DeleteAll_Data();
    // Written after the deletion, which would otherwise remove it too; without this entry the next
    // check would not match and would wipe the store again.
    save.Save_Set_Data("Test_Version", Test_Version);
    save.Save_Data();
}

// Uses local time, so the day changes at the device's own midnight.
int Link_Script::Today_Day() const {
    return services.clock->LocalNow().day;
}

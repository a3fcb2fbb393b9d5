// The game manager: the player profile, options, run selections, tuning values and shared operations.
#pragma once

#include "common/ACCESSIBILITY_OPTION.h"
#include "common/GameEnums.h"
#include "common/GameServices.h"
#include "common/OrderedMap.h"
#include "common/QUEST_INDEX.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {
class GameObject;
struct Sprite;
class Transform;
}  // namespace engine
class Loading_Panel_Script;
class Loading_Rotation_Panel_Script;
class NOTE_POPUP_Panel_Script;
class LevelUp_Package_Panel_Base;
class Tutorial_Panel_Base;

// One per run, on a scene object "Link_Script" that survives scene loads, reached through i(). The
// platform services come from Install (the game and the tool call it at start-up; tests per test),
// never from globals. Reset destroys the manager so that every test starts from a fresh one.
class Link_Script : public engine::Behaviour {
public:
    class QUEST_SAVE_DATA_CLASS {
    public:
        int Index = 0;
        int Count = 0;
        int Get_Check = 0;
    };

    class LEVELUP_PACKAGE_SAVE_DATA_CLASS {
    public:
        int Package_Index = 0;
        int Get_Check = 0;
    };

    // A boxed number for String_Format: the kind decides how it prints, as it does for a boxed value.
    using Number = std::variant<int, std::int64_t, float, double>;

    static Link_Script& i();
    // Services for the manager made by the next i(), and the store of SAVE_Script.
    static void Install(const GameServices& services);
    // Destroys the manager and the store wrapper (if they exist) and forgets the installed services.
    static void Reset();
    static bool Exists();

    // ---- Release and debug settings ----
    bool Serive_ON = true;
    std::string Game_Version = "V.1.2.3";
    int Test_Version = 190319;
    bool Fast_Zombie_Make = false;
    bool Player_NO_Damage = false;
    int Cheat_Open_Area_Index = 0;
    std::string Store_Review_URL;

    // ---- Player profile (player record, backup section 0) ----
    int User_Coin = 0;
    int User_Gold = 0;
    int User_Level = 1;
    float User_EXP = 0;
    std::array<int, 5> User_Gear_Level{};
    // 0 grenades, 1 shields, 2 quick reloads, 3 experience boosters.
    std::array<int, 4> User_Item_Count{0, 0, 100, 0};
    int User_Weapon_Slot_1_Index = 13000;
    int User_Weapon_Slot_2_Index = 10000;
    int Survival_Mode_Play_Count = 0;
    int Bonus_Mode_Play_Count = 0;
    // A WEAPON_TRIAL_STATE value.
    int Weapon_Trial_State = 0;
    // Time stamps are held in their stored binary form (TimeStamp), 0 for none.
    std::int64_t Weapon_Trial_Wait_Time = 0;
    int Weapon_Trial_Index = 0;
    int Survival_Wave_MAX = 0;
    int Survival_Score_MAX = 0;
    int Free_Gold_Count = 0;
    int Last_Open_Stage = 1;
    std::array<int, 15> Tutorial_Check{};
    std::array<int, 10> Achievement_Count{};
    std::int64_t Last_Backup_Date = 0;

    // ---- Other stored state ----
    bool Attend_Data_Check = false;
    int Attend_Date_Count = 0;
    float Option_Sound = 0.5f;
    float Option_Sound_BGM = 0.5f;
    float Option_Control = 0.5f;
    float Option_Zoom_Control = 0.5f;
    int Option_Push = 0;
    int Option_Language = 0;
    // 0 vibration on, 1 off.
    int Option_Vibration = 0;
    ACCESSIBILITY_OPTION Accessibility;
    std::string User_ID;
    int Agreement_Check = 0;
    int GDPR_Check = 0;
    int Review_Popup_Check = 0;
    int LevelUp_Package_1_Buy_Check = 0;
    int LevelUp_Package_2_Buy_Check = 0;
    int LevelUp_Package_3_Buy_Check = 0;
    // Keyed by Package_Index, in the package table's row order.
    OrderedMap<int, LEVELUP_PACKAGE_SAVE_DATA_CLASS> LevelUp_Package_1_Class;
    OrderedMap<int, LEVELUP_PACKAGE_SAVE_DATA_CLASS> LevelUp_Package_2_Class;
    OrderedMap<int, LEVELUP_PACKAGE_SAVE_DATA_CLASS> LevelUp_Package_3_Class;
    // Keyed by the quest's Index, in the quest table's row order.
    OrderedMap<int, QUEST_SAVE_DATA_CLASS> Quest_Daily_Class;
    OrderedMap<int, QUEST_SAVE_DATA_CLASS> Quest_Repeat_Class;
    OrderedMap<int, QUEST_SAVE_DATA_CLASS> Quest_Achievement_Class;
    int Bonus_Mode_Odd_Count = 0;

    // ---- Run state (not stored) ----
    GAMEPLAY_MODE GamePlay_Mode = GAMEPLAY_MODE::STAGE;
    int Select_Area_Index = 0;
    int Select_Stage_Index = 0;
    // 0 main menu, 1 stage select, 2 next stage, 3 play again, 4 weapon screen after a trial.
    int Stage_Mode_End_Path = 0;
    int Weapon_Shop_Trial_Index = 0;
    bool OnApplicationStart_Check = true;
    bool MoreGame_Close_Check = false;
    DATA_SAVE_STATE Data_Save_State = DATA_SAVE_STATE::IDLE;
    std::string Send_GameCenter_Data;
    bool Analytics_Available_Check = false;
    bool isInitAds = false;
    float Loading_Value = 0;
    // The loading panel's progress text as the scene change last wrote it ("0%" to "100%").
    std::string Loading_Progress_Text;

    // ---- Tuning values ----
    static constexpr int First_Get_Weapon_Index_1 = 13000;
    static constexpr int First_Get_Weapon_Index_2 = 10000;
    static constexpr int Stage_Continue_Gold_Price_1 = 200;
    static constexpr int Stage_Continue_Gold_Price_2 = 300;
    static constexpr int Survival_Continue_Gold_Price_1 = 300;
    static constexpr int Survival_Continue_Gold_Price_2 = 400;
    static constexpr int Survival_Continue_Gold_Price_3 = 500;
    static constexpr int Player_MAX_LEVEL = 9999;
    static constexpr int Gear_MAX_LEVEL = 9999;
    static constexpr int Survival_Mode_Play_MAX = 10;
    static constexpr int Bonus_Mode_Play_MAX = 5;
    static constexpr int Grenade_Index = 19000;
    static constexpr int RPG_Index = 19001;
    static constexpr int First_Inapp_Weapon_Index = 19002;
    static constexpr int Bonus_Weapon_Index = 19003;
    static constexpr int AK5_Weapon_Index = 19004;
    static constexpr int Data_Loop_Area = 160;
    static constexpr std::array<float, 10> Achievement_Count_MAX = {50, 200, 3,     14,  4,
                                                                    16, 100, 50000, 200, 50000};
    // The cap of both currencies.
    static constexpr int Currency_MAX = 2'000'000'000;

    // ---- Look-ups prepared at creation ----
    // The baked sheets' texture ids: UI icons, rewards and ranks; weapon cards; areas and stages.
    static constexpr int Sprite_UI_Sheet = 101;
    static constexpr int Sprite_Card_Sheet = 102;
    static constexpr int Sprite_Area_Sheet = 103;
    // Sprite name to sprite, one map per sheet; the atlas of the run owns the sprites.
    std::unordered_map<std::string, const engine::Sprite*> Sprite_UI_Img;
    std::unordered_map<std::string, const engine::Sprite*> Sprite_Card_Img;
    std::unordered_map<std::string, const engine::Sprite*> Sprite_Area_Img;
    int Ragdoll_Layer = 0;
    int Ragdoll_Die_Layer = 0;
    int Head_Shot_Target_Layer = 0;
    int Animator_Speed_Hash = 0;
    int Animator_Idel_Hash = 0;
    int Animator_Move_Hash = 0;
    int Animator_Atk_Hash = 0;
    int Animator_Damage_Hash = 0;
    int Animator_Rise_Hash = 0;
    int Animator_Dog_Idel_Hash = 0;
    int Animator_Dog_Move_Hash = 0;
    int Animator_Dog_Atk_Hash = 0;
    int Animator_Dog_Damage_Hash = 0;
    int Animator_Bat_Idel_Hash = 0;
    int Animator_Bat_Move_Hash = 0;
    int Animator_Bat_Atk_Hash = 0;
    int Animator_Boss_Anger_Hash = 0;
    int Animator_Boss_SetBack_Hash = 0;
    int Animator_Die_0_Hash = 0;
    int Animator_Die_1_Hash = 0;
    int Animator_Die_2_Hash = 0;
    int Animator_Die_3_Hash = 0;
    int Animator_Die_4_Hash = 0;
    int Animator_Boss_Die_Hash = 0;

    // The last panel of each kind the panel operations made; null once its scene is gone. (The
    // field names are the panels' class names, so the classes are named with :: here.)
    engine::Ref<::Loading_Panel_Script> Loading_Panel_Script;
    engine::Ref<::Loading_Rotation_Panel_Script> Loading_Rotation_Panel_Script;
    engine::Ref<::NOTE_POPUP_Panel_Script> Network_ReConnect_Popup_Script;
    engine::Ref<::Tutorial_Panel_Base> Tutorial_UI_Script;
    engine::Ref<::LevelUp_Package_Panel_Base> LevelUp_Package_UI_Panel_Script;
    // The offer panels are built with the weapon screens; they are kept as objects and initialised
    // by message (Package_UI_Panel_Init, Special_Weapon_UI_Init).
    engine::Ref<engine::GameObject> Package_UI_Panel_Script;
    engine::Ref<engine::GameObject> Special_Weapon_UI_Panel_Script;

    // ---- Start-up ----
    void Link_Script_Start() {}
    // The UI drag threshold: half a centimetre of finger travel at the screen's density.
    void EventSystem_DPI_Init();
    // Fills the three sprite maps from the sheets registered with the atlas.
    void Sprite_ALL_Load();
    // The start-up load order of the main menu's first start: every record of a fresh store gets
    // its first-run values and is saved. Options load before the bonus record: both test
    // "Option_Check", and the other order would leave the options at 0 on a fresh install.
    void Start_Up_Data_Load();

    // ---- Shared look-ups and utilities ----
    // The text in the player's language; a key missing there falls back to English, then to "#<n>",
    // with one log line per key.
    std::string Text_Data(int Index);
    int Get_Language_Index() const;
    static std::string String_Format(STRING_FORMAT String_Format, Number Num);
    static std::string String_Format(int String_Format, Number Num);
    void Vibration_Start(float Vibration_Time);
    bool Network_Connect_Check() const;
    void Open_URL(const std::string& url);
    void User_Gold_Plus(int Plus_Value);
    void User_Coin_Plus(int Plus_Value);
    void Quest_Count_Check(int _Quest_Index, int _Count, bool Save_Check);
    void Quest_Count_Check(QUEST_INDEX _Quest_Index, int _Count, bool Save_Check) {
        Quest_Count_Check(static_cast<int>(_Quest_Index), _Count, Save_Check);
    }
    void Achievement_Record(int Achivment_Index, int Count);
    void Achievement_Send_Record(int Achivment_Index);

    // ---- Game services and analytics ----
    // Signs in (silently, then asking) and calls Callback either way.
    void Service_Login(std::function<void()> Callback);
    void Service_Leaderboard_Record();
    void Leaderboard_Send_Record();
    void Service_Achievement_Record();
    void Achievement_ALL_Record();
    void Analytics_Init();
    // Every parameter is sent with the value 1: the names carry the information.
    void Analytics_LogEvent(std::string_view Event_Name, std::string_view Parameter_Name);
    void Analytics_LogEvent(std::string_view Event_Name, std::string_view Parameter_Name_1,
                            std::string_view Parameter_Name_2, std::string_view Parameter_Name_3);
    void Tutorial_Checking(int Tutorial_Index);
    // Makes and shows the tutorial panel if none is cached, brings it to front and opens the step.
    void Tutorial_U_Popup(int Tutorial_Index);
    void Test_Version_Check();

    // ---- Scene change and templates ----
    void Scene_Move(const std::string& Scene_Name);
    // Instantiates the template "<path><Prefab_Name>" under "Canvas" at the origin with unit scale;
    // null (with an error line) for an unknown template.
    engine::Transform* Prefab_Load(std::string_view path, std::string_view Prefab_Name);

    // ---- Common panels ----
    // Makes the loading panel if none is cached; shows (1) or hides (0) it and brings it to front.
    void Loading_Panel_View(int View_Check);
    // Makes the spinner if none exists.
    void Loading_Rotation_Panel_View();
    void Loading_Rotation_Panel_Off();
    // A new reconnect pop-up on every call, in front, with no message target.
    void Network_ReConnect_Popup();
    // A new package offer panel on every call, shown and initialised with Complete_Check.
    void Package_UI_Panel_View(int Complete_Check);
    // A new special-weapon offer panel on every call, shown and initialised.
    void Special_Weapon_UI_Panel_View();
    // Makes the level-up package screen if none is cached, shows it and opens it on package 3.
    void LevelUp_Package_UI_Panel_View();

    // ---- Records (the store's keys, kinds and markers) ----
    void Player_Data_Load();
    void Player_Data_Save();
    void Weapon_Data_Load();
    void Weapon_Data_Save();
    void Area_Data_Make(int Select_Area);
    int Area_Data_MAX_Check();
    // Empty when the area is not opened.
    std::optional<std::array<int, 20>> Area_ALL_Data_Load(int Select_Area);
    // −100 when the area is not opened.
    int Area_Data_Load(int Select_Area, int Stage_Index);
    void Area_ALL_Data_Save(int Select_Area, const std::array<int, 20>& Stage_Data_Array);
    void Area_Data_Save(int Select_Area, int Stage_Index, int Stage_Result);
    void Mission_Daily_Data_Load();
    void Mission_Daily_Data_Save();
    void Mission_Repeat_Data_Load();
    void Mission_Repeat_Data_Save();
    void Mission_Achievement_Data_Load();
    void Mission_Achievement_Data_Save();
    void Attend_Data_Load();
    void Attend_Data_Save();
    void LevelUp_Package_Buy_Data_Load();
    void LevelUp_Package_Buy_Data_Save();
    void LevelUp_Package_Data_Load();
    void LevelUp_Package_Data_Save();
    void Option_Data_Load();
    void Option_Data_Save();
    // Puts the accessibility settings that act on the whole screen into effect (the text size).
    void Accessibility_Apply();
    void Bonus_Mode_Data_Load();
    void Bonus_Mode_Data_Save();
    int First_InApp_Check_Load();
    void First_InApp_Check_Save();

    // The step map of package 1, 2 or 3; null for another number.
    OrderedMap<int, LEVELUP_PACKAGE_SAVE_DATA_CLASS>* LevelUp_Package_Class(int Package);

    const GameServices& Services() const { return services; }
    // Today's day of the month on the device clock (the daily rules compare only this).
    int Today_Day() const;

private:
    static engine::Coroutine MoveScene(Link_Script* self, std::string Scene_Name);
    void Creation_Step();
    void Player_Record_Defaults();
    void Option_Record_Defaults();
    void Analytics_Send(std::string_view Event_Name, const std::vector<std::string>& Parameter_Names);
    // A stored volume or sensitivity inside 0 to 1 (a non-finite one gives the first-run 0.5).
    static float Option_Fraction(float stored);

    GameServices services;
    // Filled when Install is given no service, so the manager still works (and says so).
    std::shared_ptr<void> ownedServices;
    std::unordered_set<int> missingTextLogged;
    float Progress_Time = 0;
};

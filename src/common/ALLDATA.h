// The game's read-only rule tables, loaded once from the data files, and the compiled-in tables.
#pragma once

#include "engine/math/Vector3.h"
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A static holder: one set of tables for the whole process, filled by Load_All when the first main
// menu is made and only read afterwards.
class ALLDATA {
public:
    class WEAPON_DATA_CLASS {
    public:
        int Weapon_Index = 0;
        std::string Weapon_Name;
        std::string Weapon_Type;
        std::string Weapon_Reload_Kind;
        float Speed_Fire = 0;
        float Speed_Reload = 0;
        float Atk = 0;
        float Critical = 0;
        int Totoal_Bullet = 0;
        int Magazine_MAX = 0;
        float Normal_Play_FOV = 0;
        float Normal_Weapon_FOV = 0;
        float ZoomIn_Play_FOV = 0;
        float ZoomIn_Weapon_FOV = 0;
        float Aim_Distance_Start = 0;
        float Aim_Distance_Plus = 0;
        float Aim_Distance_Minus = 0;
        int List_Order = 0;
        int Unlock_Gold_Price = 0;
        int Unlock_Coin_Price = 0;
        int Upgrade_Coin_Price = 0;
        int Unlock_Mission_Index = 0;
        int Bullet_Coin = 0;
        int Fake_Fire_Speed = 0;
        int Fake_Reload_Speed = 0;
        engine::Vector3 Normal_Position;
        engine::Vector3 ZoomIn_Position;
    };

    // Key = gear slot + 1.
    class GEAR_DATA_CLASS {
    public:
        int Index = 0;
        float Gear_Grow = 0;
    };

    class ZOMBIE_DATA_CLASS {
    public:
        int Index = 0;
        int OJ_Type = 0;
        int Sex = 0;
        int Atk_Type = 0;
        int Atk_Distance = 0;
        float HP = 0;
        float Power = 0;
        int Speed = 0;
        int Atk_Delay = 0;
        int Animator_Idel_Index = 0;
        int Animator_Move_Index = 0;
        int Animator_Atk_Index = 0;
    };

    class RESPAWN_TYPE_DATA_CLASS {
    public:
        int Index = 0;
        std::array<int, 10> Respawn_Index{};
    };

    // One stage; First_Ratio holds the file's value plus 1.
    class RESPAWN_DATA_CLASS {
    public:
        int Index = 0;
        int Map_Index = 0;
        int First_Ratio = 0;
        std::array<int, 5> Wave_Respawn_Type{};
    };

    class MAKE_ZOMBIE_TYPE_DATA_CLASS {
    public:
        int Index = 0;
        std::array<int, 10> Zombie_Index{};
    };

    class MAKE_ZOMBIE_DATA_CLASS {
    public:
        int Index = 0;
        std::array<int, 5> Wave_Zombie_Type{};
    };

    class MAKE_QUEST_DATA_CLASS {
    public:
        int Index = 0;
        int Mission_Type = 0;
        int Count = 0;
        int Reward_Type = 0;
        int Reward_Value = 0;
    };

    class SHOP_DATA_CLASS {
    public:
        int Shop_Index = 0;
        std::string Shop_Type;
        int Value_Main = 0;
        int Value_Bonus = 0;
        std::string Price_Type;
        int Price_Value = 0;
    };

    class LEVELUP_PACKAGE_DATA_CLASS {
    public:
        int Package_Index = 0;
        int Package_Count = 0;
        int Package_Value = 0;
    };

    class TEXT_DATA_CLASS {
    public:
        int Index = 0;
        std::string Text_Data;
    };

    template <class Record>
    using Table = std::unordered_map<int, Record>;
    using TextTable = Table<TEXT_DATA_CLASS>;

    static constexpr int Language_Count = 15;
    static constexpr int Weapon_Position_Count = 21;

    static inline Table<WEAPON_DATA_CLASS> WEAPON_DATA;
    static inline Table<GEAR_DATA_CLASS> GEAR_DATA;
    static inline Table<ZOMBIE_DATA_CLASS> ZOMBIE_DATA;
    static inline Table<RESPAWN_TYPE_DATA_CLASS> RESPAWN_TYPE_DATA;
    static inline Table<RESPAWN_DATA_CLASS> RESPAWN_DATA;
    static inline Table<MAKE_ZOMBIE_TYPE_DATA_CLASS> MAKE_ZOMBIE_TYPE_DATA;
    static inline Table<MAKE_ZOMBIE_DATA_CLASS> MAKE_ZOMBIE_DATA;
    static inline Table<MAKE_QUEST_DATA_CLASS> MAKE_QUEST_DATA;
    static inline Table<SHOP_DATA_CLASS> SHOP_DATA;
    static inline Table<LEVELUP_PACKAGE_DATA_CLASS> LEVELUP_PACKAGE_DATA_1;
    static inline Table<LEVELUP_PACKAGE_DATA_CLASS> LEVELUP_PACKAGE_DATA_2;
    static inline Table<LEVELUP_PACKAGE_DATA_CLASS> LEVELUP_PACKAGE_DATA_3;
    // One slot per language, indexed like Language_Kind. A slot without a map is a language that was
    // never reached: text loading stops at the first language file that fails.
    static inline std::array<std::optional<TextTable>, Language_Count> TEXT_DATA;

    static constexpr std::array<std::string_view, Language_Count> Language_Kind = {
        "en", "kr", "jp", "zhhans", "zhhant", "pt", "es", "id", "fr", "de", "it", "ru", "th", "tr", "vi"};
    // Hold positions of the first-person weapon model by weapon-file row (not by key).
    static const std::array<engine::Vector3, Weapon_Position_Count> Normal_Position;
    static const std::array<engine::Vector3, Weapon_Position_Count> ZoomIn_Position;

    static void Weapon_Data_Init();
    static void Gear_Data_Init();
    static void Zombie_Data_Init();
    static void Respawn_Type_Data_Init();
    static void Respawn_Data_Init();
    static void Make_Zombie_Type_Data_Init();
    static void Make_Zombie_Data_Init();
    static void Make_Quest_Data_Init();
    static void Shop_Data_Init();
    static void LevelUp_Package_Data_Init();
    static void Make_Text_Data_Init();

    // The keys of a table in the order of its file's rows: the maps are unordered, but the save maps
    // made from the weapon, quest and package tables keep row order. Records put into a table by
    // other means than a load follow the loaded ones, in key order.
    template <class Record>
    static std::vector<int> Row_Order(const Table<Record>& table);
    // Keys in the order they were loaded, per table (by its address).
    static inline std::unordered_map<const void*, std::vector<int>> Loaded_Row_Keys;

    // The eleven loads in their required order: weapons first, texts last.
    static void Load_All();
    // Empties every table and drops every text slot, as at process start (for tests).
    static void Clear();

    using Rows = platform::JsonValue::Array;
    // The rows of an encrypted data file, or nothing (missing, unreadable or empty).
    static std::optional<Rows> Text_Data_Load(std::string_view path);
    // The same for a plain data file.
    static std::optional<Rows> Text_Data_Non_Decrypt_Load(std::string_view path);

    // Where data files are read from: "<root>/<path>", then with ".json" or ".txt" appended.
    static void SetAssetRoot(std::filesystem::path root);
    // Replaces the file reading (fuzzing feeds text straight in); an empty function restores it.
    using ResourceReader = std::function<std::optional<std::string>(std::string_view path)>;
    static void SetResourceReader(ResourceReader reader);
    static std::optional<std::string> LoadTextResource(std::string_view path);
};

template <class Record>
std::vector<int> ALLDATA::Row_Order(const Table<Record>& table) {
    std::vector<int> keys;
    keys.reserve(table.size());
    std::unordered_map<int, bool> taken;
    if (auto loaded = Loaded_Row_Keys.find(&table); loaded != Loaded_Row_Keys.end()) {
        for (int key : loaded->second) {
            if (table.contains(key) && taken.emplace(key, true).second) {
                keys.push_back(key);
            }
        }
    }
    std::vector<int> rest;
    for (const auto& [key, record] : table) {
        if (!taken.contains(key)) {
            rest.push_back(key);
        }
    }
    std::sort(rest.begin(), rest.end());
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

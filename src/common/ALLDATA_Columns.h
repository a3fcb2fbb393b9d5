// Internal: each record's fields in data-file column order, walked by a visitor (the row reader or
// the schema's name collector), so the order is written down exactly once.
#pragma once

#include "common/ALLDATA.h"

#include <array>
#include <string>

namespace alldata_columns {

// A visitor offers Int(name, int&), Float(name, float&), String(name, std::string&) and calls
// them in order; arrays expand to one column per element named "<Field>_<i>".
template <class Visitor, std::size_t N>
void Ints(Visitor& v, const char* field, std::array<int, N>& values) {
    // The array's size in the record sets how many columns are read: ten elements of Respawn_Index
    // become "Respawn_Index_0" to "Respawn_Index_9". Resizing an array therefore changes the row
    // length the file must have and moves each column after it.
    for (std::size_t i = 0; i < N; ++i) {
        v.Int(std::string(field) + "_" + std::to_string(i), values[i]);
    }
}

// The order of calls is the file format. The row reader takes the next cell on each call and uses
// the name only in its error text, so swapping two lines silently loads each field from the
// other's column when both cells convert.
template <class V>
void Visit(V& v, ALLDATA::WEAPON_DATA_CLASS& r) {
    // Column 0 must go through Int in each overload, because the row reader takes the map key from
    // there. Otherwise the key would stay 0 and the second row would be dropped as a repeat.
    v.Int("Weapon_Index", r.Weapon_Index);
    v.String("Weapon_Name", r.Weapon_Name);
    v.String("Weapon_Type", r.Weapon_Type);
    v.String("Weapon_Reload_Kind", r.Weapon_Reload_Kind);
    v.Float("Speed_Fire", r.Speed_Fire);
    v.Float("Speed_Reload", r.Speed_Reload);
    v.Float("Atk", r.Atk);
    v.Float("Critical", r.Critical);
    v.Int("Totoal_Bullet", r.Totoal_Bullet);
    v.Int("Magazine_MAX", r.Magazine_MAX);
    v.Float("Normal_Play_FOV", r.Normal_Play_FOV);
    v.Float("Normal_Weapon_FOV", r.Normal_Weapon_FOV);
    v.Float("ZoomIn_Play_FOV", r.ZoomIn_Play_FOV);
    v.Float("ZoomIn_Weapon_FOV", r.ZoomIn_Weapon_FOV);
    v.Float("Aim_Distance_Start", r.Aim_Distance_Start);
    v.Float("Aim_Distance_Plus", r.Aim_Distance_Plus);
    v.Float("Aim_Distance_Minus", r.Aim_Distance_Minus);
    v.Int("List_Order", r.List_Order);
    v.Int("Unlock_Gold_Price", r.Unlock_Gold_Price);
    v.Int("Unlock_Coin_Price", r.Unlock_Coin_Price);
    v.Int("Upgrade_Coin_Price", r.Upgrade_Coin_Price);
    v.Int("Unlock_Mission_Index", r.Unlock_Mission_Index);
    v.Int("Bullet_Coin", r.Bullet_Coin);
    v.Int("Fake_Fire_Speed", r.Fake_Fire_Speed);
    // Twenty-five columns end here. Normal_Position and ZoomIn_Position are left out because the
    // file does not hold them; Weapon_Data_Init fills them from the row number.
    v.Int("Fake_Reload_Speed", r.Fake_Reload_Speed);
}

template <class V>
void Visit(V& v, ALLDATA::GEAR_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    v.Float("Gear_Grow", r.Gear_Grow);
}

template <class V>
void Visit(V& v, ALLDATA::ZOMBIE_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    v.Int("OJ_Type", r.OJ_Type);
    v.Int("Sex", r.Sex);
    v.Int("Atk_Type", r.Atk_Type);
    v.Int("Atk_Distance", r.Atk_Distance);
    // HP and Power keep fractions, while Speed and Atk_Delay are rounded to whole numbers: a Speed
    // cell of 2.5 loads as 2.
    v.Float("HP", r.HP);
    v.Float("Power", r.Power);
    v.Int("Speed", r.Speed);
    v.Int("Atk_Delay", r.Atk_Delay);
    v.Int("Animator_Idel_Index", r.Animator_Idel_Index);
    v.Int("Animator_Move_Index", r.Animator_Move_Index);
    v.Int("Animator_Atk_Index", r.Animator_Atk_Index);
}

template <class V>
void Visit(V& v, ALLDATA::RESPAWN_TYPE_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    // Columns 1 to 10, after the key in column 0.
    Ints(v, "Respawn_Index", r.Respawn_Index);
}

template <class V>
void Visit(V& v, ALLDATA::RESPAWN_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    v.Int("Map_Index", r.Map_Index);
    // The file value; the loader adds 1 afterwards.
    v.Int("First_Ratio", r.First_Ratio);
    // The five waves take columns 3 to 7, so a row has eight cells.
    Ints(v, "Wave_Respawn_Type", r.Wave_Respawn_Type);
}

template <class V>
void Visit(V& v, ALLDATA::MAKE_ZOMBIE_TYPE_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    Ints(v, "Zombie_Index", r.Zombie_Index);
}

template <class V>
void Visit(V& v, ALLDATA::MAKE_ZOMBIE_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    // Columns 1 to 5. The key is the only column before them, unlike in RESPAWN_DATA_CLASS, where
    // the waves start at column 3.
    Ints(v, "Wave_Zombie_Type", r.Wave_Zombie_Type);
}

template <class V>
void Visit(V& v, ALLDATA::MAKE_QUEST_DATA_CLASS& r) {
    v.Int("Index", r.Index);
    v.Int("Mission_Type", r.Mission_Type);
    v.Int("Count", r.Count);
    v.Int("Reward_Type", r.Reward_Type);
    v.Int("Reward_Value", r.Reward_Value);
}

template <class V>
void Visit(V& v, ALLDATA::SHOP_DATA_CLASS& r) {
    v.Int("Shop_Index", r.Shop_Index);
    // A number in a text column is accepted and stored as its decimal text, so a cell of 5 becomes
    // "5".
    v.String("Shop_Type", r.Shop_Type);
    v.Int("Value_Main", r.Value_Main);
    v.Int("Value_Bonus", r.Value_Bonus);
    v.String("Price_Type", r.Price_Type);
    v.Int("Price_Value", r.Price_Value);
}

// The package1, package2 and package3 files all load through this overload, so a change to these
// columns applies to all three. Cells after the third are ignored, because the loader refuses only
// rows that are too short.
template <class V>
void Visit(V& v, ALLDATA::LEVELUP_PACKAGE_DATA_CLASS& r) {
    v.Int("Package_Index", r.Package_Index);
    v.Int("Package_Count", r.Package_Count);
    v.Int("Package_Value", r.Package_Value);
}

}  // namespace alldata_columns

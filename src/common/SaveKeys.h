// Preference-store keys that more than one part of the game manager reads or writes.
#pragma once

#include <string>
#include <string_view>

// The keys are the stored profile's layout: a store written by an earlier version is read by them,
// so they never change. The markers say that a record was made once; the backup restore clears them
// so that the loaders make the restored records again.
namespace SaveKeys {

inline constexpr std::string_view Player_Data_Check = "Player_Data_Check";
inline constexpr std::string_view Weapon_Data_Load_Check = "Weapon_Data_Load_Check";
inline constexpr std::string_view Mission_Daily_Date = "Mission_Daily_Date";
inline constexpr std::string_view Mission_Repeat_Load_Check = "Mission_Repeat_Load_Check";
inline constexpr std::string_view Mission_Achievement_Load_Check = "Mission_Achievement_Load_Check";
inline constexpr std::string_view Now_Date_Day = "Now_Date_Day";
inline constexpr std::string_view LevelUp_Package_Buy_Check = "LevelUp_Package_Buy_Check";
inline constexpr std::string_view First_InApp_Check_Load = "First_InApp_Check_Load";

// "Area_" followed by the area number: the area's state.
inline std::string Area(int area) {
    return "Area_" + std::to_string(area);
}

// "Stage_" followed by the area and stage numbers: the stage's result.
inline std::string Stage(int area, int stage) {
    return "Stage_" + std::to_string(area) + "_" + std::to_string(stage);
}

// "LevelUp_Package_" followed by the package number and "_Load_Check": the package's step marker.
inline std::string LevelUp_Package_Load_Check(int package) {
    return "LevelUp_Package_" + std::to_string(package) + "_Load_Check";
}

}  // namespace SaveKeys

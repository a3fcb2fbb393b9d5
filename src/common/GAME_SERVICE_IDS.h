// The game-services console's identifiers of the three leaderboards and the ten achievements.
#pragma once

#include <array>
#include <string_view>

// Holds the identifiers as compile-time text, reachable by name or by position through two arrays
// that reuse the named constants, so each string is written once. Position carries meaning:
// Leaderboards[1] is the survival board and Achievements[9] is achievement_head_punisher, so
// reordering an array would send values to the wrong entry. The array sizes are fixed: one entry
// too many does not compile, while one too few leaves an empty view at the end, which GAME_SERVICE
// answers with callback(false).
class GAME_SERVICE_IDS {
public:
    static constexpr std::string_view leaderboard_highest_stage_ranking = "leaderboard_highest_stage_ranking";
    static constexpr std::string_view leaderboard_highest_survival_scroe_ranking =
        "leaderboard_highest_survival_scroe_ranking";
    static constexpr std::string_view leaderboard_highest_player_level_ranking =
        "leaderboard_highest_player_level_ranking";

    // These ten stand in the same order as the Achievements array, this one at index 0. A new one
    // needs its constant, its array entry and a larger array size together.
    static constexpr std::string_view achievement_gear_artist = "achievement_gear_artist";
    static constexpr std::string_view achievement_gear_maestro = "achievement_gear_maestro";
    static constexpr std::string_view achievement_weapon_lover = "achievement_weapon_lover";
    static constexpr std::string_view achievement_weapon_collector = "achievement_weapon_collector";
    static constexpr std::string_view achievement_weapon_engineer = "achievement_weapon_engineer";
    static constexpr std::string_view achievement_weapon_master = "achievement_weapon_master";
    static constexpr std::string_view achievement_zombie_hunter = "achievement_zombie_hunter";
    static constexpr std::string_view achievement_zombie_killer = "achievement_zombie_killer";
    static constexpr std::string_view achievement_head_shooter = "achievement_head_shooter";
    static constexpr std::string_view achievement_head_punisher = "achievement_head_punisher";

    // In the order of their values' sources: Last_Open_Stage, Survival_Score_MAX, User_Level.
    static constexpr std::array<std::string_view, 3> Leaderboards = {
        leaderboard_highest_stage_ranking, leaderboard_highest_survival_scroe_ranking,
        leaderboard_highest_player_level_ranking};
    // By achievement index (Achievement_Count).
    static constexpr std::array<std::string_view, 10> Achievements = {
        achievement_gear_artist,      achievement_gear_maestro,    achievement_weapon_lover,
        achievement_weapon_collector, achievement_weapon_engineer, achievement_weapon_master,
        achievement_zombie_hunter,    achievement_zombie_killer,   achievement_head_shooter,
        achievement_head_punisher};
};

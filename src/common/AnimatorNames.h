// Names of the enemies' animator parameters and of the states the game manager hashes, shared by the
// enemies' animator controllers and the hashes every enemy script sets and compares.
#pragma once

// The strings are the animator controllers' own names: a parameter is set by the hash of its name,
// so the controller and the game manager must spell each the same.
namespace AnimatorNames {

// Multiplies the speed of every state of an enemy's controller.
inline constexpr const char* Ani_Speed = "Ani_Speed";

// Human zombies and bosses: which idle, move, attack and damage clip plays; rising and anger.
inline constexpr const char* Idel_Index = "Idel_Index";
inline constexpr const char* Move_Index = "Move_Index";
inline constexpr const char* Atk_Index = "Atk_Index";
inline constexpr const char* Damage_Index = "Damage_Index";
inline constexpr const char* Rise_Check = "Rise_Check";
inline constexpr const char* Anger_Check = "Anger_Check";

// Dogs.
inline constexpr const char* Dog_Idel_Index = "Dog_Idel_Index";
inline constexpr const char* Dog_Move_Index = "Dog_Move_Index";
inline constexpr const char* Dog_Atk_Index = "Dog_Atk_Index";
inline constexpr const char* Dog_Damage_Index = "Dog_Damage_Index";

// Bats.
inline constexpr const char* Bat_Idel_Index = "Bat_Idel_Index";
inline constexpr const char* Bat_Move_Index = "Bat_Move_Index";
inline constexpr const char* Bat_Atk_Index = "Bat_Atk_Index";

// States the game manager hashes to tell which one an enemy is in: a boss's recoil, the five deaths
// of a human zombie and a boss's death.
inline constexpr const char* setback = "setback";
inline constexpr const char* die1 = "die1";
inline constexpr const char* die2 = "die2";
inline constexpr const char* die3 = "die3";
inline constexpr const char* die4 = "die4";
inline constexpr const char* die5 = "die5";
inline constexpr const char* Boss_Die = "Boss_Die";

}  // namespace AnimatorNames

// The numbers of the sound manager's clips, for templates and code that pick a sound by number.
#pragma once

// Positions in SoundManager::Audio_Clip; docs/sounds.md describes each sound. Numbers are set in
// templates and tables, so a sound keeps its number: new sounds go at the end.
namespace SoundIndex {

// Interface, 0-9.
inline constexpr int UI_Click = 0;
inline constexpr int UI_Back = 1;
inline constexpr int UI_Confirm = 2;
inline constexpr int UI_Deny = 3;
inline constexpr int UI_Popup_Open = 4;
inline constexpr int UI_Popup_Close = 5;
inline constexpr int UI_Tab = 6;
inline constexpr int UI_Purchase = 7;
inline constexpr int UI_Level_Up = 8;
inline constexpr int UI_Reward = 9;

// One shot per weapon class, 10-19.
inline constexpr int Shot_Pistol = 10;
inline constexpr int Shot_Revolver = 11;
inline constexpr int Shot_SMG = 12;
inline constexpr int Shot_Rifle = 13;
inline constexpr int Shot_PumpShotgun = 14;
inline constexpr int Shot_AutoShotgun = 15;
inline constexpr int Shot_HMG = 16;
inline constexpr int Shot_Minigun = 17;
inline constexpr int Shot_Launcher = 18;
inline constexpr int Shot_Rocket = 19;

// Reloads and weapon handling, 20-29.
inline constexpr int Reload_Mag_Out = 20;
inline constexpr int Reload_Mag_In = 21;
inline constexpr int Reload_Slide = 22;
inline constexpr int Reload_Revolver = 23;
inline constexpr int Reload_Shell_Insert = 24;
inline constexpr int Reload_Pump = 25;
inline constexpr int Reload_Belt = 26;
inline constexpr int Minigun_Spin_Up = 27;
inline constexpr int Minigun_Spin_Loop = 28;
inline constexpr int Dry_Fire = 29;

// Throwables, blasts and hits, 30-39.
inline constexpr int Grenade_Pin = 30;
inline constexpr int Grenade_Throw = 31;
inline constexpr int Explosion = 32;
inline constexpr int Explosion_Small = 33;
inline constexpr int Hit_Flesh = 34;
inline constexpr int Hit_Head = 35;
inline constexpr int Hit_Armour = 36;
inline constexpr int Hit_Wall = 37;
inline constexpr int Player_Hurt = 38;
inline constexpr int Shield_Block = 39;

// Enemies, 40-59.
inline constexpr int Walker_Groan = 40;
inline constexpr int Runner_Groan = 41;
inline constexpr int Heavy_Groan = 42;
inline constexpr int Armoured_Groan = 43;
inline constexpr int Thrower_Groan = 44;
inline constexpr int Zombie_Attack = 45;
inline constexpr int Zombie_Die = 46;
inline constexpr int Zombie_Throw = 47;
inline constexpr int Dog_Bark = 48;
inline constexpr int Dog_Attack = 49;
inline constexpr int Dog_Die = 50;
inline constexpr int Bat_Screech = 51;
inline constexpr int Bat_Flap = 52;
inline constexpr int Bat_Die = 53;
inline constexpr int Boss1_Roar = 54;
inline constexpr int Boss2_Roar = 55;
inline constexpr int Boss3_Roar = 56;
inline constexpr int Boss_Throw = 57;
inline constexpr int Boss_Stomp = 58;
inline constexpr int Boss_Die = 59;

// Rewards and stage events, 60-69.
inline constexpr int Coin = 60;
inline constexpr int Gold = 61;
inline constexpr int Item_Pickup = 62;
inline constexpr int Shield_On = 63;
inline constexpr int Quick_Reload = 64;
inline constexpr int Wave_Start = 65;
inline constexpr int Stage_Clear = 66;
inline constexpr int Game_Over = 67;
inline constexpr int Result_Count = 68;
inline constexpr int Weapon_Upgrade = 69;

// Looping music, 70-72.
inline constexpr int Stage_BGM = 70;
inline constexpr int Boss_BGM = 71;
inline constexpr int Main_Menu_BGM = 72;

inline constexpr int Count = 73;

}  // namespace SoundIndex

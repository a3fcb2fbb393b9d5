// The consumable stock's slots in the player's User_Item_Count.
#pragma once

// Stored as "User_Item_Count" followed by the slot number, and quest rewards GRENADE to EXP_UP map
// onto slots 0 to 3 in this order, so the numbers never change.
namespace ItemSlot {

inline constexpr int Grenade = 0;
inline constexpr int Shield = 1;
inline constexpr int Quick_Reload = 2;
inline constexpr int EXP_Up = 3;

}  // namespace ItemSlot

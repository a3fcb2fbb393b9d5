// The physics layer numbers the game's rules refer to by name.
#pragma once

// Layers are small ints, as tags are strings. The layer masks of the game manager hold these
// numbers; colliders made by the content must use the same ones.
namespace GameLayers {

inline constexpr int Ragdoll = 8;
inline constexpr int Ragdoll_Die = 9;
inline constexpr int Head_Shot_Target = 10;
// The first-person weapon in hand: drawn only by the weapon camera, over the world, so it never
// cuts into a wall the player stands against. Its parts have no colliders, so no ray meets it.
inline constexpr int First_Person_Weapon = 11;

}  // namespace GameLayers

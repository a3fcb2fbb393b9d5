// The physics layer numbers the game's rules refer to by name.
#pragma once

// Layers are small ints, as tags are strings. The layer masks of the game manager hold these
// numbers; colliders made by the content must use the same ones.
namespace GameLayers {

inline constexpr int Ragdoll = 8;
inline constexpr int Ragdoll_Die = 9;
inline constexpr int Head_Shot_Target = 10;

}  // namespace GameLayers

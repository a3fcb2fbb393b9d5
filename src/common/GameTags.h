// The collider tags the game's rules tell hits apart by.
#pragma once

// Tags are strings, as layers are small ints (GameLayers.h). The stage layouts name the same tags
// in their data, and colliders made by the content must carry them.
namespace GameTags {

inline constexpr const char* WALL = "WALL";
// Not destroyed by any hit: bullets and blasts stop at it, as at a wall.
inline constexpr const char* Unbreakable = "Unbreakable";
inline constexpr const char* Barrel = "Barrel";
// Something a zombie threw at the player, which a shot can stop in the air.
inline constexpr const char* Throw_Item = "Throw_Item";
inline constexpr const char* Head_Shot_Target = "Head_Shot_Target";
inline constexpr const char* Helmet = "Helmet";
inline constexpr const char* Shield = "Shield";
// Every enemy part the shot rules treat as "a zombie part".
inline constexpr const char* Zombie_Body = "Zombie_Body";
// The camera rig's body, which thrown items hit.
inline constexpr const char* Player = "Player";

}  // namespace GameTags

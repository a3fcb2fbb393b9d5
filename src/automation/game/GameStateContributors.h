// The game's parts of a run's state hash: the zombies and the player's figures.
#pragma once

namespace automation {

class StateHasher;

// Adds "zombies" (every ZOMBIE_Script of the loaded scenes by id: position, hit points, movement
// state) and "player" (the controller's state, hit points, score, wave, kills and the bullets of
// the weapon in hand). A scene without a controller or zombies hashes as such, so a menu hashes
// too.
void AddGameStateContributors(StateHasher& hasher);

}  // namespace automation

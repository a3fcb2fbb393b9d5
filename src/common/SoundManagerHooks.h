// Fills the game manager's sound hooks with the sound manager: the two volumes and the loop stop.
#pragma once

#include "common/GameServices.h"

// The hooks reach the manager through SoundManager::i() at each call, so they may be set before
// the manager exists and stay right across scene loads and a manager reset.
void InstallSoundManagerHooks(GameServices& services);

// Which sounds each enemy kind makes from its animation states: groans, attacks, throws, deaths.
#pragma once

#include "content/zombies/ZombieLook.h"
#include "engine/animation/AnimationEvent.h"

#include <string_view>
#include <vector>

namespace content {

// The "Sound_One_Play" events of the state of that name and length (seconds) for this kind. Groans
// and barks come every few loops of the walk or idle cycle, the loop chosen from the kind, so a
// crowd does not moan in step and no random number is drawn for a sound.
std::vector<engine::AnimationEvent> ZombieStateSounds(const ZombieLook& look, std::string_view state,
                                                      float length);

// The kind's groan, and the cry when it dies (also played when it falls as a ragdoll).
int ZombieGroanSound(const ZombieLook& look);
int ZombieDieSound(const ZombieLook& look);

}  // namespace content

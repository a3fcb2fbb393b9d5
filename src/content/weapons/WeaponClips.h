// The clips of a weapon model: ready, fire and the reload motions of its body plan, as keyed poses.
#pragma once

#include "content/weapons/WeaponLook.h"
#include "content/weapons/WeaponRig.h"
#include "engine/animation/ClipPlayer.h"

namespace content {

// Adds to player every clip the look's body plan needs, with the look's lengths.
void AddWeaponClips(engine::ClipPlayer& player, const WeaponLook& look, const WeaponRig& rig);

}  // namespace content

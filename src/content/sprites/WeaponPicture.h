// The weapon card picture: the first-person model's own parts drawn from the side, lit, outlined, shadowed.
#pragma once

#include "content/sprites/SpriteCanvas.h"
#include "content/weapons/WeaponLook.h"

namespace content {

// Renders the model MakeWeaponRig builds for the look (the same box parts the weapon in hand is
// made of) from its right side, a little from above and ahead, muzzle to the right, fitted to the
// card. Faces are flat-shaded by a low warm sun and a cold sky; a dark outline and a soft drop
// shadow keep the picture readable on a dark card. The animators' loading hands are left out.
SpriteCanvas DrawWeaponPicture(const WeaponLook& look, int width, int height);

}  // namespace content

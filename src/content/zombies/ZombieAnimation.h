// The enemies' animator controllers: parameters, states with keyframed poses, and request transitions.
#pragma once

#include "content/zombies/ZombieLook.h"
#include "engine/animation/AnimatorController.h"

#include <memory>

namespace content {

// The controller for an enemy of this look: human zombies and bosses take "Idel_Index" and the
// other human parameters, dogs and bats their own; every state that a request parameter leads to
// carries an ANIMATOR_Script. One controller per kind, made on first use and shared.
std::shared_ptr<const engine::AnimatorController> ZombieAnimatorController(const ZombieLook& look);

}  // namespace content

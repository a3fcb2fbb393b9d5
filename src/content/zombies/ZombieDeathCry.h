// The death cry of an enemy that falls as a ragdoll, whose animator (and its die events) is off.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Sits on the enemy's root beside its ZOMBIE_Script and Sound_Event. An enemy killed by a blast or
// a special weapon, and every dog and bat, goes limp with its animator disabled, so no die state
// sends its sound; this plays it once per death instead. Deaths that play a die state are left to
// that state's event.
class ZombieDeathCry : public engine::Behaviour {
public:
    int Sound_Index = -1;

protected:
    void LateUpdate() override;

private:
    bool cried = false;
};

}  // namespace content

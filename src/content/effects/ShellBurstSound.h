// The blast sound of a launcher shell, which is gone by the end of the frame it bursts in.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Sits on the launcher-shell projectile. The shell is destroyed in the frame it bursts, taking any
// sound on its own source with it, and its flash ("Launcher_Shell_Explosion") is also the spark of
// every hard bullet hit, so neither can hold the blast: when the shell has burst this leaves a
// small sound object at the spot that plays the blast and then removes itself. A rocket's burst
// makes the grenade explosion, which sounds by itself.
class ShellBurstSound : public engine::Behaviour {
public:
    int Sound_Index = -1;

protected:
    void LateUpdate() override;

private:
    bool played = false;
};

}  // namespace content

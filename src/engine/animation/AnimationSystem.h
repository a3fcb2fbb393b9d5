// The animation phase of the frame: advances every active animator, then every clip player.
#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Animator;
class ClipPlayer;

// Components register while active and enabled. A component that stops being so during the phase
// (a state behaviour hiding its object) is skipped from then on; one that starts being so joins
// in the next frame.
class AnimationSystem final : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Animation; }

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Register(ClipPlayer& player);
    void Unregister(ClipPlayer& player);

    void Animate(float deltaTime) override;

    int animatorCount() const;
    int clipPlayerCount() const;

private:
    // Entries are set to null on removal and swept after the phase, so removal during it is safe.
    std::vector<Animator*> animators;
    std::vector<ClipPlayer*> clipPlayers;
};

}  // namespace engine

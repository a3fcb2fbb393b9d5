// One named clip of a clip player, with its own speed and play time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/PoseSource.h"

namespace engine {

struct AnimationState {
    std::string name;
    // Seconds at speed 1.
    float length = 1;
    // 0 pauses the clip where it is (it still counts as playing); a negative speed runs it back.
    float speed = 1;
    // Seconds into the clip; a clip that does not loop rewinds to 0 when it stops.
    float time = 0;
    bool loop = false;
    std::shared_ptr<const PoseSource> motion;
    // Sent to the player's object as playback crosses them, on every loop of a looping clip.
    std::vector<AnimationEvent> events;

    float normalizedTime() const { return length > 0 ? time / length : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length; }
};

}  // namespace engine

// A message an animation sends to its object when playback crosses a moment of a clip or state.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Clip players and animator states carry these. When playback moves past the event's moment the
// player calls GameObject::SendMessage(message, argument) on its own object ("Sound_One_Play" with
// a clip number). A moment at the very start is crossed on the first step of a visit; a state that
// is left before the moment never sends it.
struct AnimationEvent {
    // Seconds into the clip at speed 1, or a share of its length when normalizedTime is set; must lie
    // within the clip.
    float time = 0;
    bool normalizedTime = false;
    std::string message;
    int argument = 0;
    // On a looping clip, sent on loops firstLoop, firstLoop + everyLoops, ... of a visit (loop 0 is
    // the first pass). Lets a long walk cycle groan now and then without a random draw.
    int everyLoops = 1;
    int firstLoop = 0;

    // The moment as a share of one loop of a clip of this length.
    float Phase(float length) const { return normalizedTime ? time : time / length; }
};

// Checks an event against the clip it goes on; on a fault says why in *why.
bool IsValidAnimationEvent(const AnimationEvent& event, float length, std::string* why);

// Appends to crossed, in the order playback meets them, the events whose moments lie between from
// and to. Both are positions in loops of the clip (1.5 is half-way through the second loop) and
// playback may run either way; from itself counts only when includeFrom is set (the first step of
// a visit). A clip that does not loop has only loop 0. A very long step sends an event at most
// kMaxCrossingsPerStep times.
inline constexpr int kMaxCrossingsPerStep = 16;
void CollectAnimationEvents(const std::vector<AnimationEvent>& events, float length, bool loop, double from,
                            double to, bool includeFrom, std::vector<const AnimationEvent*>& crossed);

}  // namespace engine

// Plays one named clip at a time on a model: the weapon models' clips and simple UI motions.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Pose.h"
#include "engine/animation/PoseBinding.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Advances in the animation phase, after the animators. A clip that does not loop stops in the
// step that reaches its end: that step still writes its end pose, then isPlaying turns false.
// At the end of a step the clip's events that its time crossed are sent to this object
// (AnimationEvent); the first step after Play sends those at the starting moment too.
class ClipPlayer final : public Behaviour {
public:
    ClipPlayer() = default;
    ~ClipPlayer() override;

    // A clip with an empty or taken name, a length that is not positive or an event outside the
    // clip is refused with an error in the log.
    bool AddClip(AnimationState clip);
    bool AddClip(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop = false);

    // The clip of that name, for its speed, time and length: player["Fire"].speed = 2. An unknown
    // name is reported in the log and gives a scratch clip that nothing plays, so a typing slip
    // cannot crash a weapon.
    AnimationState& operator[](std::string_view name);
    AnimationState* GetClip(std::string_view name);
    bool HasClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips.size()); }

    // Stops whatever plays and starts the clip from its beginning, or from its end at a negative
    // speed; a clip already playing restarts. False for an unknown clip, which changes nothing.
    bool Play(std::string_view name);
    // Like Play, but the pose fades from the one shown over fadeLength seconds of clip time.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops and rewinds the playing clip; the bones keep the last pose written.
    void Stop();
    // Stops that clip if it is the one playing.
    void Stop(std::string_view name);

    bool isPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing != nullptr && playing->name == name; }
    // The playing clip, or null.
    const AnimationState* playingClip() const { return playing; }

    const Pose& pose() const { return output; }
    void Rebind() { binding.Rebind(); }

    // One step of deltaTime seconds. The animation phase calls it; tests and tools may too.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A deque keeps references from operator[] valid while clips are added.
    std::deque<AnimationState> clips;
    AnimationState scratch;
    AnimationState* playing = nullptr;
    Pose fadeFrom;
    float fadeLength = 0;
    float fadeElapsed = 0;
    Pose sampled;
    Pose output;
    PoseBinding binding;
    bool registered = false;
    // Loops of the playing clip completed since Play (negative when it runs backwards).
    long long loopsPlayed = 0;
    bool eventsFromStart = false;
    std::vector<const AnimationEvent*> crossedEvents;
    std::vector<std::pair<std::string, int>> queuedEvents;
};

}  // namespace engine

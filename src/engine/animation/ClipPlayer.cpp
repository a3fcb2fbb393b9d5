// Plays named clips one at a time, with per-clip speed, and writes their pose to the model.
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Play and CrossFade choose the current clip, and each Step then moves its time, samples its
// motion, mixes in any fade, merges the result into the kept output pose, writes that to the bones
// and finally sends the events crossed. The playing pointer refers to an element of clips; nothing
// here removes clips, so it stays valid until Stop clears it. Registration with the animation
// system follows enabling and disabling, and the destructor unregisters a player that is still
// registered, provided a context exists.
ClipPlayer::~ClipPlayer() {
    if (registered && Context::HasCurrent()) {
        if (auto* system = Context::Current().FindSystem<AnimationSystem>()) {
            system->Unregister(*this);
        }
    }
}

void ClipPlayer::OnEnable() {
    Context::Current().System<AnimationSystem>().Register(*this);
    registered = true;
}

// The playing clip and its time are left as they are, so after the next enable stepping goes on
// from the same point.
void ClipPlayer::OnDisable() {
    if (auto* system = Context::Current().FindSystem<AnimationSystem>()) {
        system->Unregister(*this);
    }
    registered = false;
}

bool ClipPlayer::AddClip(AnimationState clip) {
    if (clip.name.empty() || HasClip(clip.name)) {
        Log::Error("ClipPlayer: clip name \"" + clip.name + "\" is empty or taken");
        return false;
    }
    // Written as a negated comparison so that a NaN length is refused too; Step divides by the
    // length.
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        Log::Error("ClipPlayer: clip \"" + clip.name + "\" needs a positive length");
        return false;
    }
    for (const AnimationEvent& event : clip.events) {
        std::string why;
        if (!IsValidAnimationEvent(event, clip.length, &why)) {
            Log::Error("ClipPlayer: clip \"" + clip.name + "\": " + why);
            return false;
        }
    }
    clip.time = 0;
    clips.push_back(std::move(clip));
    return true;
}

bool ClipPlayer::AddClip(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop) {
    AnimationState state;
    state.name = std::move(name);
    // A null clip gets length 0, which the other overload refuses with its error.
    state.length = clip ? clip->length() : 0.0f;
    state.loop = loop;
    state.motion = std::move(clip);
    return AddClip(std::move(state));
}

AnimationState* ClipPlayer::GetClip(std::string_view name) {
    for (AnimationState& clip : clips) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::any_of(clips.begin(), clips.end(),
                       [&](const AnimationState& clip) { return clip.name == name; });
}

AnimationState& ClipPlayer::operator[](std::string_view name) {
    if (AnimationState* clip = GetClip(name)) {
        return *clip;
    }
    Log::Error("ClipPlayer on \"" + gameObject().name() + "\": no clip \"" + std::string(name) + "\"");
    // Resetting it drops whatever was written through an earlier unknown name.
    scratch = AnimationState{};
    return scratch;
}

bool ClipPlayer::Play(std::string_view name) {
    AnimationState* clip = GetClip(name);
    if (clip == nullptr) {
        Log::Error("ClipPlayer on \"" + gameObject().name() + "\": Play of unknown clip \"" +
                   std::string(name) + "\"");
        return false;
    }
    // Must come before the new time is set: when the same clip restarts, Stop rewinds it to 0,
    // which would undo a backwards start at length.
    Stop();
    fadeLength = 0;
    clip->time = clip->speed < 0 ? clip->length : 0.0f;
    playing = clip;
    loopsPlayed = 0;
    eventsFromStart = true;
    return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float length) {
    // Copied because the steps that follow overwrite output while the fade still needs the old
    // pose as its start.
    Pose shown = output;
    if (!Play(name)) {
        return false;
    }
    // Set after Play, which clears any fade. With no usable length or nothing shown yet, the clip
    // simply starts at full weight.
    if (length > 0 && std::isfinite(length) && !shown.empty()) {
        fadeFrom = std::move(shown);
        fadeLength = length;
        fadeElapsed = 0;
    }
    return true;
}

void ClipPlayer::Stop() {
    if (playing != nullptr) {
        playing->time = 0;
        playing = nullptr;
    }
    fadeLength = 0;
}

void ClipPlayer::Stop(std::string_view name) {
    if (IsPlaying(name)) {
        Stop();
    }
}

void ClipPlayer::Step(float deltaTime) {
    if (playing == nullptr) {
        return;
    }
    AnimationState& clip = *playing;
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        // The length is a public field; one set to nothing has nothing to play.
        Stop();
        return;
    }
    const float advance = std::isfinite(deltaTime) ? deltaTime * clip.speed : 0.0f;
    // Position counted in loops, so the event window keeps its direction across a wrap: the third
    // loop at a quarter is 2.25.
    const double from = static_cast<double>(loopsPlayed) + clip.time / clip.length;
    clip.time += advance;
    bool ended = false;
    if (clip.loop) {
        // With length 2, time 4.5 gives 2 wraps and leaves 0.5; backwards, -0.5 gives -1 wrap and
        // leaves 1.5.
        const float wraps = std::floor(clip.time / clip.length);
        loopsPlayed += static_cast<long long>(wraps);
        clip.time -= wraps * clip.length;
        // Rounding at the very edge of a loop.
        if (clip.time >= clip.length) {
            clip.time = 0;
            ++loopsPlayed;
        } else if (clip.time < 0) {
            clip.time = 0;
        }
    } else if (clip.time >= clip.length || clip.time <= 0) {
        // Either end stops the clip once it moves towards it: forwards at the end, backwards at 0.
        ended = clip.speed > 0 ? clip.time >= clip.length : clip.speed < 0 && clip.time <= 0;
        clip.time = std::clamp(clip.time, 0.0f, clip.length);
    }

    sampled.Clear();
    if (clip.motion) {
        clip.motion->Sample(clip.time / clip.length, sampled);
    }
    if (fadeLength > 0) {
        // The absolute value lets a fade progress on a clip running backwards; at speed 0 it
        // stands still.
        fadeElapsed += std::abs(advance);
        const float weight = fadeElapsed / fadeLength;
        Pose blended;
        Pose::Blend(fadeFrom, sampled, weight, blended);
        sampled = std::move(blended);
        if (weight >= 1) {
            fadeLength = 0;
        }
    }
    // Merged rather than replaced, so bones this clip does not animate keep their last placement
    // and are written again each step.
    for (const BonePose& bone : sampled.bones()) {
        output.Set(bone.bone, bone.localPosition, bone.localRotation);
    }
    if (!output.empty()) {
        binding.Apply(transform(), output);
    }
    // A non-looping clip's time is clamped at its ends, so the window never passes them.
    const double to = static_cast<double>(loopsPlayed) + clip.time / clip.length;
    crossedEvents.clear();
    CollectAnimationEvents(clip.events, clip.length, clip.loop, from, to, eventsFromStart, crossedEvents);
    eventsFromStart = false;
    for (const AnimationEvent* event : crossedEvents) {
        // Message and argument are copied, so sending does not depend on the clip's event list,
        // which a handler could change.
        queuedEvents.emplace_back(event->message, event->argument);
    }
    // Stopping before the events go out means handlers already see isPlaying false, and a clip
    // they start is not stopped by this step.
    if (ended) {
        Stop();
    }
    if (!queuedEvents.empty()) {
        // Handlers may start another clip; the step is over by then.
        std::vector<std::pair<std::string, int>> sending;
        // Swapping into a local list empties the member first, so a handler that calls Step
        // neither sends these events again nor alters the list being walked.
        sending.swap(queuedEvents);
        for (const auto& [message, argument] : sending) {
            gameObject().SendMessage(message, argument);
        }
    }
}

}  // namespace engine

// A keyframed motion, sampled by linear and spherical interpolation.
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// Stores keys per bone and turns a phase from 0 to 1 into a pose. AddKey keeps each track sorted
// by time, which Sample relies on for its binary search. Sample writes only bones that have keys
// and leaves the rest of the pose untouched.
AnimationClip::AnimationClip(float length) : clipLength(length) {
    if (!(length > 0) || !std::isfinite(length)) {
        Log::Error("AnimationClip: length must be positive; using 1 second");
        clipLength = 1;
    }
}

void AnimationClip::AddKey(std::string_view bone, Key key) {
    auto track = std::find_if(boneTracks.begin(), boneTracks.end(),
                              [&](const Track& candidate) { return candidate.bone == bone; });
    if (track == boneTracks.end()) {
        boneTracks.push_back(Track{std::string(bone), {}});
        // Taken afresh because push_back may move the tracks and invalidate the old iterator.
        track = boneTracks.end() - 1;
    }
    auto& keys = track->keys;
    // The upper bound places a key after those of equal time, so insertion order survives in a
    // step.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float time, const Key& existing) { return time < existing.time; });
    keys.insert(at, key);
}

void AnimationClip::Sample(float phase, Pose& out) const {
    const float time = std::clamp(phase, 0.0f, 1.0f) * clipLength;
    for (const Track& track : boneTracks) {
        const auto& keys = track.keys;
        if (keys.empty()) {
            continue;
        }
        // Finds the first key later than the time. Exactly on a step, the last key of that time
        // becomes the one before, so the new placement holds at once.
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
        if (next == keys.begin()) {
            out.Set(track.bone, next->localPosition, next->localRotation);
            continue;
        }
        const Key& before = *(next - 1);
        if (next == keys.end()) {
            out.Set(track.bone, before.localPosition, before.localRotation);
            continue;
        }
        const float span = next->time - before.time;
        // Keys at 0.2 s and 0.6 s sampled at 0.3 s give t = 0.1 / 0.4 = 0.25.
        const float t = span > 0 ? (time - before.time) / span : 1.0f;
        out.Set(track.bone, Vector3::Lerp(before.localPosition, next->localPosition, t),
                Quaternion::Slerp(before.localRotation, next->localRotation, t));
    }
}

}  // namespace engine

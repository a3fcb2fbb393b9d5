// A keyframed motion: per bone, placements at times in seconds, interpolated between keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/PoseSource.h"

namespace engine {

class AnimationClip final : public PoseSource {
public:
    struct Key {
        float time = 0;  // seconds from the start of the clip
        Vector3 localPosition;
        Quaternion localRotation = Quaternion::identity();
    };

    // A length of zero or less (or not a number) is refused and taken as one second.
    explicit AnimationClip(float length);

    float length() const { return clipLength; }

    // Keys may come in any order; a key at the same time as an earlier one follows it, which makes
    // a step. Times outside [0, length] are kept but only reached by clamping.
    void AddKey(std::string_view bone, Key key);
    void AddKey(std::string_view bone, float time, Vector3 localPosition,
                Quaternion localRotation = Quaternion::identity()) {
        AddKey(bone, Key{time, localPosition, localRotation});
    }

    // Positions interpolate linearly and rotations by slerp between the keys around
    // phase × length; before the first key the first holds, after the last the last.
    void Sample(float phase, Pose& out) const override;

    struct Track {
        std::string bone;
        std::vector<Key> keys;
    };
    const std::vector<Track>& tracks() const { return boneTracks; }

private:
    float clipLength;
    std::vector<Track> boneTracks;
};

}  // namespace engine

// A set of bone local placements by bone name: what an animator or clip player shows this frame.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/BonePose.h"

namespace engine {

class Pose {
public:
    // Overwrites the bone's entry, or adds one. Entries keep their order of first arrival.
    void Set(std::string_view bone, Vector3 localPosition, Quaternion localRotation);
    const BonePose* Find(std::string_view bone) const;
    const std::vector<BonePose>& bones() const { return entries; }
    bool empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        lastFound = -1;
    }

    // Writes into out the pose weight of the way from a to b (0 gives a, 1 gives b): positions
    // lerp, rotations slerp. A bone present in only one of the two is taken from that one, so a
    // cross-fade never snaps an unanimated bone to the origin. out may be neither a nor b.
    static void Blend(const Pose& a, const Pose& b, float weight, Pose& out);

private:
    int IndexOf(std::string_view bone) const;

    std::vector<BonePose> entries;
    mutable int lastFound = -1;
};

}  // namespace engine

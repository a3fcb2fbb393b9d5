// A set of bone local placements by bone name.
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cassert>

namespace engine {

int Pose::IndexOf(std::string_view bone) const {
    // Poses are written in the same bone order frame after frame, so the entry after the last one
    // found is nearly always the one asked for; that keeps a full pose write linear, not quadratic.
    const int count = static_cast<int>(entries.size());
    for (int step = 0; step < count; ++step) {
        const int index = (lastFound + 1 + step) % count;
        if (entries[index].bone == bone) {
            lastFound = index;
            return index;
        }
    }
    return -1;
}

void Pose::Set(std::string_view bone, Vector3 localPosition, Quaternion localRotation) {
    if (const int index = IndexOf(bone); index >= 0) {
        entries[index].localPosition = localPosition;
        entries[index].localRotation = localRotation;
        return;
    }
    entries.push_back(BonePose{std::string(bone), localPosition, localRotation});
    lastFound = static_cast<int>(entries.size()) - 1;
}

const BonePose* Pose::Find(std::string_view bone) const {
    const int index = IndexOf(bone);
    return index >= 0 ? &entries[index] : nullptr;
}

void Pose::Blend(const Pose& a, const Pose& b, float weight, Pose& out) {
    assert(&out != &a && &out != &b);
    const float t = std::clamp(weight, 0.0f, 1.0f);
    for (const BonePose& from : a.entries) {
        if (const BonePose* to = b.Find(from.bone)) {
            out.Set(from.bone, Vector3::Lerp(from.localPosition, to->localPosition, t),
                    Quaternion::Slerp(from.localRotation, to->localRotation, t));
        } else {
            out.Set(from.bone, from.localPosition, from.localRotation);
        }
    }
    for (const BonePose& to : b.entries) {
        if (a.Find(to.bone) == nullptr) {
            out.Set(to.bone, to.localPosition, to.localRotation);
        }
    }
}

}  // namespace engine

// A set of bone local placements by bone name.
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cassert>

namespace engine {

void Pose::Set(std::string_view bone, Vector3 localPosition, Quaternion localRotation) {
    for (BonePose& entry : entries) {
        if (entry.bone == bone) {
            entry.localPosition = localPosition;
            entry.localRotation = localRotation;
            return;
        }
    }
    entries.push_back(BonePose{std::string(bone), localPosition, localRotation});
}

const BonePose* Pose::Find(std::string_view bone) const {
    for (const BonePose& entry : entries) {
        if (entry.bone == bone) {
            return &entry;
        }
    }
    return nullptr;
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

// Binds pose bones to transforms by name and writes poses to them.
#include "engine/animation/PoseBinding.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* PoseBinding::Resolve(Transform& root, std::string_view bone) {
    // Poses arrive in the same bone order every frame: try the entry after the last one first.
    const size_t count = bindings.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t index = (lastFound + 1 + step) % count;
        if (bindings[index].bone == bone) {
            lastFound = index;
            return bindings[index].target.Get();
        }
    }
    Transform* found = root.FindDescendant(bone);
    bindings.push_back(Binding{std::string(bone), Ref<Transform>(found)});
    lastFound = bindings.size() - 1;
    return found;
}

void PoseBinding::Apply(Transform& root, const Pose& pose) {
    for (const BonePose& entry : pose.bones()) {
        if (Transform* bone = Resolve(root, entry.bone)) {
            bone->SetLocalPosition(entry.localPosition);
            bone->SetLocalRotation(entry.localRotation);
        }
    }
}

}  // namespace engine

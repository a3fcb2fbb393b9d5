// Finds the bone transforms of a pose under an animated object by name and writes poses to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Bones are looked up once per name, depth first under the root (the root itself is not a bone),
// and kept as handles: a bone destroyed later is skipped, a bone added later is found only after
// Rebind. A name found nowhere is remembered too, so a pose naming a missing bone costs one search.
class PoseBinding {
public:
    void Apply(Transform& root, const Pose& pose);
    void Rebind() {
        bindings.clear();
        lastFound = 0;
    }

    // The bound transform of a bone, or null; binds it first if needed.
    Transform* Resolve(Transform& root, std::string_view bone);

private:
    struct Binding {
        std::string bone;
        Ref<Transform> target;
    };
    std::vector<Binding> bindings;
    size_t lastFound = 0;
};

}  // namespace engine

// The bone layout of an enemy body: names, parents and rest placements, shared by the body and its clips.
#pragma once

#include "content/zombies/ZombieLook.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct ZombieRig {
    struct Bone {
        std::string name;
        // Empty for a bone directly under the enemy's root object.
        std::string parent;
        engine::Vector3 rest;
    };
    std::vector<Bone> bones;

    // Rest position of a bone; zero for an unknown name.
    engine::Vector3 Rest(std::string_view name) const;
    // Path from the root object ("Hips/Spine/Head").
    std::string Path(std::string_view name) const;
};

ZombieRig MakeZombieRig(const ZombieLook& look);

}  // namespace content

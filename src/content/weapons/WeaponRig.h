// The part layout of a weapon model: names, parents, rest placements and boxes, shared by model and clips.
#pragma once

#include "content/weapons/WeaponLook.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct WeaponRig {
    struct Part {
        std::string name;
        // Empty for a part directly under the weapon object.
        std::string parent;
        engine::Vector3 rest;
        // Euler degrees.
        engine::Vector3 restAngles;
        // A zero size is a point without a mesh (pivots, the muzzle, the case ejection point).
        engine::Vector3 size;
        engine::Color colour = engine::Color::white();
    };
    std::vector<Part> parts;

    const Part* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Rest placement; zero and identity for an unknown name.
    engine::Vector3 Rest(std::string_view name) const;
    engine::Quaternion RestRotation(std::string_view name) const;
};

// The parts every clip of the look animates are named here; the clips key them by name.
WeaponRig MakeWeaponRig(const WeaponLook& look);

}  // namespace content

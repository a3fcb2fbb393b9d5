// The bone layout of an enemy body: names, parents and rest placements, shared by the body and its clips.
#include "content/zombies/ZombieRig.h"

namespace content {

using engine::Vector3;

// Builds the bone list for a body plan and answers lookups in it by name. MakeZombieRig fills a
// flat list from the look's height and girth; Rest and Path then scan it from the front, so a name
// must be unique within a rig or the first entry wins. Each rest is an offset from the parent
// bone.
Vector3 ZombieRig::Rest(std::string_view name) const {
    for (const Bone& bone : bones) {
        if (bone.name == name) {
            return bone.rest;
        }
    }
    return Vector3::zero();
}

std::string ZombieRig::Path(std::string_view name) const {
    for (const Bone& bone : bones) {
        if (bone.name == name) {
            // Climbs by parent name until a bone has none: "Head" becomes "Hips/Spine/Head". The
            // parent links must not form a cycle, or this would never end.
            return bone.parent.empty() ? bone.name : Path(bone.parent) + "/" + bone.name;
        }
    }
    return std::string(name);
}

ZombieRig MakeZombieRig(const ZombieLook& look) {
    const float h = look.height;
    const float g = look.girth;
    ZombieRig rig;
    switch (look.body) {
        case ZombieLook::Body::Human:
        case ZombieLook::Body::Boss:
            // Height scales the vertical offsets, girth the sideways ones. At height 1 the head
            // sits at 0.95 + 0.08 + 0.62 = 1.65.
            rig.bones = {
                {"Hips", "", {0, 0.95f * h, 0}},
                {"Spine", "Hips", {0, 0.08f * h, 0}},
                {"Head", "Spine", {0, 0.62f * h, 0}},
                {"Arm_L", "Spine", {-0.31f * g, 0.55f * h, 0}},
                {"Arm_R", "Spine", {0.31f * g, 0.55f * h, 0}},
                {"Hand_R", "Arm_R", {0, -0.62f * h, 0}},
                {"Leg_L", "Hips", {-0.12f * g, -0.05f * h, 0}},
                {"Leg_R", "Hips", {0.12f * g, -0.05f * h, 0}},
            };
            break;
        case ZombieLook::Body::Dog:
            // All offsets follow height; girth has no effect on a dog's skeleton.
            rig.bones = {
                {"Hips", "", {0, 0.5f * h, 0}},
                {"Head", "Hips", {0, 0.15f * h, 0.45f * h}},
                {"Leg_FL", "Hips", {-0.12f * h, -0.05f * h, 0.3f * h}},
                {"Leg_FR", "Hips", {0.12f * h, -0.05f * h, 0.3f * h}},
                {"Leg_BL", "Hips", {-0.12f * h, -0.05f * h, -0.3f * h}},
                {"Leg_BR", "Hips", {0.12f * h, -0.05f * h, -0.3f * h}},
                {"Tail", "Hips", {0, 0.1f * h, -0.4f * h}},
            };
            break;
        case ZombieLook::Body::Bat:
            // Fixed offsets: neither height nor girth changes a bat's skeleton.
            rig.bones = {
                {"Body", "", {0, 0, 0}},
                {"Head", "Body", {0, 0.1f, 0.17f}},
                {"Wing_L", "Body", {-0.1f, 0.04f, 0}},
                {"Wing_R", "Body", {0.1f, 0.04f, 0}},
            };
            break;
    }
    return rig;
}

}  // namespace content

// The part layout of each weapon body plan: a pivot "Body" that recoils, boxes under it, named points.
#include "content/weapons/WeaponRig.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {
namespace {

using engine::Color;
using engine::Vector3;
using Body = WeaponLook::Body;
using Feed = WeaponLook::Feed;

// Turns a weapon look into a flat list of boxes and points, each placed relative to a parent it
// names. MakeWeaponRig creates a RigBuilder, whose constructor derives the shared measures; Build
// then picks the body plan, appends its parts, parents before children, and moves the list out.
// The clip code later looks parts up by name and keys offsets from their rest placement, so the
// names used here and there must agree.
constexpr Color kBrass{0.85f, 0.66f, 0.25f, 1};
constexpr Color kShellRed{0.70f, 0.12f, 0.10f, 1};
constexpr Color kSkin{0.78f, 0.60f, 0.48f, 1};
constexpr Color kWarhead{0.36f, 0.40f, 0.24f, 1};
// Where a gun's pivot rests from the weapon object, which the weapon table places a hand's width
// below and in front of the eye. Lifted and pushed out by this much the receiver shows in the lower
// right of the weapon camera's view instead of below its bottom edge; clips key the pivot as
// offsets from here, and the zoomed hold brings the sight up to the middle.
constexpr Vector3 kHold{0, 0.11f, 0.24f};
// The table carries the minigun at the hip, lower and nearer the middle than the other guns.
constexpr Vector3 kHipHold{0.09f, 0.3f, 0.2f};

// Darker or lighter without touching the opacity, which would make the part translucent.
Color Shade(Color colour, float factor) {
    // Nothing is clamped: a factor of 1.1 takes a channel of 0.48 to 0.528, but one above about
    // 0.91 would pass 1.
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

// Good for one Build, which moves the rig out. It holds the look by reference, so the look must
// outlive the builder.
class RigBuilder {
public:
    explicit RigBuilder(const WeaponLook& look) : look(look) {
        h = look.receiverHeight;
        // Width follows height but never drops below 0.03: a height of 0.035 would give 0.021 and
        // is raised to 0.03, while 0.08 gives 0.048.
        w = std::max(0.03f, h * 0.6f);
        // The pivot is at z = 0, inside the rear of the receiver, so recoil pitches the gun about
        // a place near the grip. For a length of 0.26 the centre is 0.078, the front 0.208 and the
        // back -0.052. The centre must be set before the other two.
        centre = look.receiverLength * 0.3f;
        front = centre + look.receiverLength * 0.5f;
        back = centre - look.receiverLength * 0.5f;
    }

    void Add(std::string name, std::string parent, Vector3 rest, Vector3 size, Color colour,
             Vector3 angles = Vector3::zero()) {
        // The part takes its angles before its size, the reverse of the parameter order above.
        rig.parts.push_back({std::move(name), std::move(parent), rest, angles, size, colour});
    }
    // A point is a part of zero size: it has a name and a placement, and can be a parent, but has
    // no extent.
    void Point(std::string name, std::string parent, Vector3 rest) {
        Add(std::move(name), std::move(parent), rest, Vector3::zero(), Color::white());
    }

    // Receiver, barrel, grip, stock, sight and muzzle: what every gun has.
    void Frame() {
        Point("Body", "", kHold);
        Add("Receiver", "Body", {0, 0, centre}, {w, h, look.receiverLength}, look.metal);
        if (look.barrelLength > 0) {
            // Boxes are placed by their middle, hence the half length. With a front of 0.208 and a
            // barrel of 0.22 the box runs from 0.208 to 0.428, and the muzzle point below lands at
            // 0.438, at the same height.
            Add("Barrel", "Body", {0, h * 0.2f, front + look.barrelLength * 0.5f},
                {0.018f, 0.018f, look.barrelLength}, Shade(look.metal, 0.8f));
        }
        // The box reaches slightly into the receiver so that no gap shows, and the positive pitch
        // swings its foot backwards.
        Add("Grip", "Body", {0, -h * 0.5f - 0.035f, back + 0.05f}, {w * 0.8f, 0.075f, 0.035f}, look.furniture,
            {15, 0, 0});
        if (look.stock) {
            // Half of the 0.18 length is 0.09, so the stock begins exactly where the receiver
            // ends.
            Add("Stock", "Body", {0, -h * 0.1f, back - 0.09f}, {w * 0.8f, h * 0.9f, 0.18f}, look.furniture);
        }
        if (look.scope) {
            Add("Sight", "Body", {0, h * 0.5f + 0.02f, centre}, {0.03f, 0.03f, 0.14f},
                Shade(look.furniture, 0.7f));
        } else {
            Add("Sight", "Body", {0, h * 0.5f + 0.008f, front - 0.02f}, {0.008f, 0.016f, 0.012f}, look.metal);
        }
        Point("Shot_Start_Pos", "Body", {0, h * 0.2f, front + look.barrelLength + 0.01f});
    }

    // Whatever the feed, the part is called "Magazine", so one reload clip serves them all. With
    // no feed there is no such part, and ClipMaker skips its keys. Call it after "Body" has been
    // added.
    void Magazine() {
        switch (look.feed) {
            case Feed::None:
                break;
            case Feed::Grip:
                // Shares the grip's position along the gun and its tilt, but is narrower and sits
                // 0.01 lower, so it hides inside the grip with just its foot showing.
                Add("Magazine", "Body", {0, -h * 0.5f - 0.045f, back + 0.05f}, {w * 0.6f, 0.07f, 0.025f},
                    look.metal, {15, 0, 0});
                break;
            case Feed::Straight:
                Add("Magazine", "Body", {0, -h * 0.5f - 0.05f, centre + 0.03f}, {w * 0.7f, 0.1f, 0.03f},
                    look.furniture);
                break;
            case Feed::Curved:
                // The negative pitch swings the foot forward, which suggests the curve with a
                // single box.
                Add("Magazine", "Body", {0, -h * 0.5f - 0.05f, centre + 0.04f}, {w * 0.7f, 0.11f, 0.035f},
                    look.furniture, {-15, 0, 0});
                break;
            case Feed::Drum:
                Add("Magazine", "Body", {0, -h * 0.5f - 0.045f, centre + 0.03f}, {0.06f, 0.09f, 0.09f},
                    look.furniture);
                break;
            case Feed::Box:
                // Box means two different shapes, chosen by body. AddWeaponClips makes the same
                // test to lift this magazine out upwards instead of dropping it, so the two
                // conditions must change together.
                if (look.body == Body::Smg) {
                    // A magazine lying on top of the receiver, loaded from above.
                    Add("Magazine", "Body", {0, h * 0.5f + 0.012f, centre},
                        {w * 0.9f, 0.022f, look.receiverLength * 0.6f}, Color{0.5f, 0.5f, 0.45f, 0.8f});
                } else {
                    Add("Magazine", "Body", {-0.03f, -h * 0.5f - 0.045f, centre}, {0.07f, 0.08f, 0.1f},
                        look.furniture);
                }
                break;
        }
    }

    // Clips move parts by name, and a key for a name the rig lacks is dropped silently, so a part
    // renamed here simply stops moving.
    WeaponRig Build() {
        switch (look.body) {
            case Body::Pistol:
                Frame();
                Magazine();
                Add("Slide", "Body", {0, h * 0.5f + 0.009f, centre}, {w, 0.02f, look.receiverLength},
                    Shade(look.metal, 1.1f));
                break;
            case Body::Revolver:
                Frame();
                Add("Hammer", "Body", {0, h * 0.5f, back}, {0.01f, 0.02f, 0.015f}, look.metal);
                Add("Cylinder", "Body", {0, 0, centre}, {0.04f, 0.04f, 0.045f}, Shade(look.metal, 0.9f));
                // Six rounds stand 60 degrees apart on a circle of radius 0.013; the second is at
                // about (0.0065, 0.0113). Each load clip turns the cylinder by the same 60
                // degrees, so the spacing and that turn must match. The rounds are children of the
                // cylinder and swing out with it.
                for (int i = 0; i < 6; ++i) {
                    const float angle = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
                    Add("Revolver_Bullet_" + std::to_string(i + 1), "Cylinder",
                        {0.013f * std::cos(angle), 0.013f * std::sin(angle), -0.02f},
                        {0.009f, 0.009f, 0.012f}, kBrass);
                }
                Point("Revolver_ShellPos", "Body", {-0.04f, 0.02f, centre - 0.03f});
                break;
            case Body::Smg:
            case Body::Rifle:
            case Body::AutoShotgun:
                Frame();
                Magazine();
                // Half the bolt's 0.008 width is added to half the receiver's, so it lies against
                // the right side.
                Add("Bolt", "Body", {w * 0.5f + 0.004f, h * 0.2f, centre + 0.02f}, {0.008f, 0.012f, 0.03f},
                    look.metal);
                break;
            case Body::PumpShotgun:
                Frame();
                Add("Tube", "Body", {0, -h * 0.15f, front + look.barrelLength * 0.45f},
                    {0.02f, 0.02f, look.barrelLength * 0.85f}, Shade(look.metal, 0.8f));
                Add("Pump", "Body", {0, -h * 0.2f, front + look.barrelLength * 0.35f},
                    {0.035f, 0.035f, 0.11f}, look.furniture);
                // Rests well below the gun, and the reload clip raises it by 0.1. The shell is its
                // child and rises with it.
                Add("Loading_Hand", "Body", {0, -0.14f, centre}, {0.05f, 0.03f, 0.07f}, kSkin);
                Add("PumpShotGun_Hand_Shell", "Loading_Hand", {0, 0.025f, 0.02f}, {0.018f, 0.018f, 0.05f},
                    kShellRed);
                break;
            case Body::MachineGun:
                Frame();
                Magazine();
                Add("Feed_Cover", "Body", {0, h * 0.5f + 0.008f, centre - look.receiverLength * 0.1f},
                    {w, 0.015f, look.receiverLength * 0.4f}, look.metal);
                Add("Bipod", "Body", {0, -h * 0.2f, front + look.barrelLength * 0.7f}, {0.04f, 0.01f, 0.12f},
                    look.metal);
                // A bare point as parent lets the reload clip move the whole row of rounds with
                // one set of keys.
                Point("Belt", "Body", {-w * 0.5f - 0.012f, 0, centre - 0.02f});
                // Each round hangs 0.013 lower and 0.004 further left than the one before. The
                // eighth is at (-0.028, -0.071) from the belt point, which for a receiver 0.08
                // high is inside the ammunition box, so the belt seems to come out of it.
                for (int i = 0; i < 8; ++i) {
                    const float step = static_cast<float>(i);
                    Add("HMG_Bullet_" + std::to_string(i + 1), "Belt",
                        {-0.004f * step, 0.02f - 0.013f * step, 0}, {0.012f, 0.008f, 0.03f}, kBrass);
                }
                break;
            case Body::Minigun:
                // Frame is not used: this body has its own hold, a fixed receiver width and a ring
                // of barrels in place of one.
                Point("Body", "", kHipHold);
                Add("Receiver", "Body", {0, 0, centre}, {0.08f, h, look.receiverLength}, look.metal);
                Add("Handle", "Body", {0, h * 0.5f + 0.03f, centre}, {0.02f, 0.04f, 0.12f}, look.furniture);
                Add("Grip", "Body", {0, -h * 0.5f - 0.035f, back + 0.05f}, {0.03f, 0.075f, 0.035f},
                    look.furniture);
                Magazine();
                // The point lies on the axis of the ring, so turning it about its forward axis
                // spins the six barrels and the clamp together.
                Point("MiniGun_Barrels", "Body", {0, 0, front});
                for (int i = 0; i < 6; ++i) {
                    const float angle = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
                    Add("Barrel_" + std::to_string(i + 1), "MiniGun_Barrels",
                        {0.03f * std::cos(angle), 0.03f * std::sin(angle), look.barrelLength * 0.5f},
                        {0.015f, 0.015f, look.barrelLength}, Shade(look.metal, 0.8f));
                }
                Add("Barrel_Clamp", "MiniGun_Barrels", {0, 0, look.barrelLength * 0.75f},
                    {0.08f, 0.08f, 0.02f}, look.metal);
                // Hangs from "Body", not from the barrel group, and on the axis, so the spin does
                // not move it.
                Point("Shot_Start_Pos", "Body", {0, 0, front + look.barrelLength + 0.01f});
                break;
            case Body::GrenadeLauncher:
                Point("Body", "", kHold);
                Add("Receiver", "Body", {0, 0, centre}, {0.05f, h, look.receiverLength}, look.metal);
                Add("Grip", "Body", {0, -h * 0.5f - 0.035f, back + 0.04f}, {0.03f, 0.075f, 0.035f},
                    look.furniture, {15, 0, 0});
                Add("Stock", "Body", {0, -h * 0.2f, back - 0.09f}, {0.04f, h * 0.9f, 0.18f}, look.furniture);
                // The barrel breaks open about a hinge under the front of the receiver.
                Point("Breech", "Body", {0, -h * 0.4f, front});
                // Raising the barrel by h * 0.4 cancels the drop of the hinge, so when closed its
                // axis is level with the middle of the receiver and with the muzzle point. That
                // point belongs to "Body" and stays put when the breech opens.
                Add("Barrel", "Breech", {0, h * 0.4f, look.barrelLength * 0.5f},
                    {0.05f, 0.05f, look.barrelLength}, Shade(look.metal, 0.9f));
                Add("Sight", "Breech", {0, h * 0.4f + 0.03f, look.barrelLength * 0.3f},
                    {0.01f, 0.025f, 0.01f}, look.metal);
                Add("Loading_Hand", "Body", {0, -0.14f, front}, {0.05f, 0.03f, 0.07f}, kSkin);
                Add("Hand_Shell", "Loading_Hand", {0, 0.03f, 0.02f}, {0.04f, 0.04f, 0.05f}, kBrass);
                Point("Shot_Start_Pos", "Body", {0, 0, front + look.barrelLength + 0.01f});
                break;
            case Body::HandGrenade:
                // Shown only while it is thrown; the rest pose sits low on the right of the view.
                Point("Body", "", {0.12f, -0.15f, 0.25f});
                // Sizes are fixed for this body; the look supplies only the colours. Hand, grenade
                // and pin form a chain, so the throw moves them all through "Body" and pulls the
                // pin with keys of its own.
                Add("Hand", "Body", Vector3::zero(), {0.07f, 0.05f, 0.08f}, kSkin);
                Add("Grenade", "Hand", {0, 0.05f, 0.01f}, {0.05f, 0.065f, 0.05f}, look.metal);
                Add("Lever", "Grenade", {0.02f, 0.035f, 0}, {0.01f, 0.012f, 0.045f}, look.furniture);
                Add("Pin", "Grenade", {-0.025f, 0.03f, 0}, {0.005f, 0.02f, 0.02f}, look.furniture);
                Point("Shot_Start_Pos", "Grenade", Vector3::zero());
                break;
            case Body::RocketLauncher:
                Point("Body", "", kHold);
                // The tube is centred at 0.1 rather than at the shared centre, so the rocket and
                // muzzle below repeat that 0.1 and must change with it.
                Add("Receiver", "Body", {0, 0, 0.1f}, {0.08f, 0.08f, look.receiverLength}, look.metal);
                Add("Grip", "Body", {0, -0.075f, 0.05f}, {0.03f, 0.075f, 0.035f}, look.furniture, {15, 0, 0});
                Add("Grip_Front", "Body", {0, -0.07f, 0.2f}, {0.03f, 0.06f, 0.03f}, look.furniture);
                // The sight sits beside the tube, which is why the zoomed hold is off-centre.
                Add("Sight", "Body", {-0.055f, 0.05f, 0.12f}, {0.03f, 0.04f, 0.05f}, look.furniture);
                // For a tube 0.55 long the mouth is at 0.375 and the rocket's middle at 0.425, so
                // its rear face just meets the mouth. The tip is a child and follows the rocket
                // during the reload.
                Add("RPG_Bullet", "Body", {0, 0, 0.1f + look.receiverLength * 0.5f + 0.05f},
                    {0.06f, 0.06f, 0.1f}, kWarhead);
                Add("RPG_Bullet_Tip", "RPG_Bullet", {0, 0, 0.07f}, {0.03f, 0.03f, 0.04f},
                    Shade(kWarhead, 0.8f));
                Point("Shot_Start_Pos", "Body", {0, 0, 0.1f + look.receiverLength * 0.5f + 0.02f});
                break;
        }
        // A member is not moved implicitly on return; without the move the whole part list would
        // be copied.
        return std::move(rig);
    }

private:
    const WeaponLook& look;
    WeaponRig rig;
    float h = 0;
    float w = 0;
    float centre = 0;
    float front = 0;
    float back = 0;
};

}  // namespace

// Returns the first match, or null. The pointer refers into parts, so it is invalid once that
// vector grows or the rig is gone.
const WeaponRig::Part* WeaponRig::Find(std::string_view name) const {
    for (const Part& part : parts) {
        if (part.name == name) {
            return &part;
        }
    }
    return nullptr;
}

// A missing part gives zero, just like a part resting at its parent's origin; ClipMaker therefore
// asks Has before it keys.
engine::Vector3 WeaponRig::Rest(std::string_view name) const {
    const Part* part = Find(name);
    return part != nullptr ? part->rest : engine::Vector3::zero();
}

// ClipMaker multiplies a key's rotation onto the right of this one, so key angles turn a tilted
// part about its own axes.
engine::Quaternion WeaponRig::RestRotation(std::string_view name) const {
    const Part* part = Find(name);
    return part != nullptr ? engine::Quaternion::Euler(part->restAngles) : engine::Quaternion::identity();
}

WeaponRig MakeWeaponRig(const WeaponLook& look) {
    // A fresh builder for each call, so no parts carry over between models.
    return RigBuilder(look).Build();
}

}  // namespace content

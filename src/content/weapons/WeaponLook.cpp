// The looks of the 21 first-person weapon models, in weapon-table row order.
#include "content/weapons/WeaponLook.h"

namespace content {
namespace {

using Body = WeaponLook::Body;
using Feed = WeaponLook::Feed;
using engine::Color;

// Supplies the fixed table of weapon looks, from which the part layout and the clips of a model
// are made. MakeLooks writes one row per weapon through Make, which fills a WeaponLook from
// positional arguments. WeaponLooks builds the table on its first call and then hands out the same
// vector, while FindWeaponLook scans that vector by key and returns a copy.
constexpr Color kBlack{0.10f, 0.10f, 0.11f, 1};
constexpr Color kGunmetal{0.22f, 0.23f, 0.25f, 1};
constexpr Color kSteel{0.45f, 0.46f, 0.48f, 1};
constexpr Color kChrome{0.66f, 0.67f, 0.70f, 1};
constexpr Color kWood{0.42f, 0.25f, 0.13f, 1};
constexpr Color kTan{0.62f, 0.53f, 0.38f, 1};
constexpr Color kOlive{0.30f, 0.34f, 0.20f, 1};
constexpr Color kPolymer{0.16f, 0.16f, 0.15f, 1};

// The arguments are positional and many share a type, so swapping length with height, or fire with
// reload, still compiles. The name is kept as a view, not copied, so it must outlive the look; the
// string literals in the table do.
WeaponLook Make(int key, std::string_view name, Body body, Feed feed, float length, float height,
                float barrel, bool stock, Color metal, Color furniture, float fire, float reload,
                bool scope = false) {
    // Every field is overwritten below, so the defaults in WeaponLook have no effect on table
    // rows. A field added to the struct keeps its default here until it is also set in this
    // function.
    WeaponLook look;
    look.key = key;
    look.name = name;
    look.body = body;
    look.feed = feed;
    look.receiverLength = length;
    look.receiverHeight = height;
    look.barrelLength = barrel;
    look.stock = stock;
    look.scope = scope;
    look.metal = metal;
    look.furniture = furniture;
    look.fireClip = fire;
    look.reloadClip = reload;
    return look;
}

// A barrel of 0 makes the rig leave the barrel box out, as for the pistols. A reload of 0 marks
// bodies whose reload clips take their lengths from the shared constants; a body that reaches the
// default branch of AddWeaponClips needs a real length. The grenade has 0 for both, because its
// only clip is the throw.
std::vector<WeaponLook> MakeLooks() {
    // Fire clips by class: pistol 0.25, revolver 0.55, SMG 0.10, rifle 0.12, pump 0.90 (with the
    // pump), auto shotgun 0.35, machine gun 0.09, minigun 0.06, launchers 0.80.
    return {
        Make(10000, "M1911", Body::Pistol, Feed::Grip, 0.19f, 0.035f, 0.0f, false, kSteel, kWood, 0.25f,
             1.6f),
        Make(11000, "PYTHON", Body::Revolver, Feed::None, 0.11f, 0.045f, 0.15f, false, kChrome, kWood, 0.55f,
             0),
        Make(12000, "MP5", Body::Smg, Feed::Curved, 0.24f, 0.055f, 0.08f, true, kBlack, kPolymer, 0.10f,
             2.0f),
        Make(12100, "P90", Body::Smg, Feed::Box, 0.32f, 0.075f, 0.05f, false, kPolymer, kOlive, 0.10f, 2.2f,
             true),
        Make(13000, "M4A1", Body::Rifle, Feed::Straight, 0.26f, 0.06f, 0.22f, true, kBlack, kPolymer, 0.12f,
             2.2f),
        Make(13100, "AK47", Body::Rifle, Feed::Curved, 0.28f, 0.06f, 0.24f, true, kGunmetal, kWood, 0.12f,
             2.2f),
        Make(13200, "SCAR-H", Body::Rifle, Feed::Straight, 0.30f, 0.065f, 0.22f, true, kTan, kBlack, 0.12f,
             2.2f),
        Make(13300, "M14 EBR", Body::Rifle, Feed::Straight, 0.32f, 0.06f, 0.32f, true, kBlack, kOlive, 0.12f,
             2.4f, true),
        Make(14000, "M870", Body::PumpShotgun, Feed::None, 0.26f, 0.06f, 0.34f, true, kGunmetal, kWood, 0.90f,
             0),
        Make(14100, "SPAS-12", Body::PumpShotgun, Feed::None, 0.28f, 0.065f, 0.30f, true, kBlack, kPolymer,
             0.90f, 0),
        Make(15000, "SAIGA-12", Body::AutoShotgun, Feed::Straight, 0.28f, 0.065f, 0.24f, true, kGunmetal,
             kPolymer, 0.35f, 2.6f),
        Make(15100, "AA-12", Body::AutoShotgun, Feed::Drum, 0.32f, 0.075f, 0.20f, true, kBlack, kOlive, 0.35f,
             2.8f),
        Make(15200, "USAS-12", Body::AutoShotgun, Feed::Drum, 0.34f, 0.08f, 0.22f, true, kPolymer, kBlack,
             0.35f, 2.8f),
        Make(16000, "M249", Body::MachineGun, Feed::Box, 0.36f, 0.08f, 0.30f, true, kBlack, kOlive, 0.09f, 0),
        Make(17000, "M134", Body::Minigun, Feed::Box, 0.30f, 0.11f, 0.40f, false, kGunmetal, kOlive, 0.06f,
             4.0f),
        Make(18000, "M79", Body::GrenadeLauncher, Feed::None, 0.14f, 0.07f, 0.30f, true, kOlive, kWood, 0.80f,
             0),
        Make(19000, "GRENADE", Body::HandGrenade, Feed::None, 0.07f, 0.09f, 0, false, kOlive, kSteel, 0, 0),
        Make(19001, "ROCKET", Body::RocketLauncher, Feed::None, 0.55f, 0.09f, 0, false, kOlive, kBlack, 0.80f,
             2.5f),
        Make(19002, "HK416", Body::Rifle, Feed::Straight, 0.26f, 0.06f, 0.20f, true, kTan, kPolymer, 0.12f,
             2.2f),
        Make(19003, "G18", Body::Pistol, Feed::Straight, 0.18f, 0.035f, 0.0f, false, kPolymer, kBlack, 0.25f,
             1.6f),
        Make(19004, "AK5", Body::Rifle, Feed::Curved, 0.28f, 0.06f, 0.26f, true, kBlack, kTan, 0.12f, 2.2f),
    };
}

}  // namespace

// The local static is built once, on first use, and is const, so references to its rows stay valid
// until the program exits.
const std::vector<WeaponLook>& WeaponLooks() {
    static const std::vector<WeaponLook> looks = MakeLooks();
    return looks;
}

// The keys have gaps and are not indexes, hence the scan: 14100 passes nine rows and returns the
// tenth.
std::optional<WeaponLook> FindWeaponLook(int key) {
    for (const WeaponLook& look : WeaponLooks()) {
        if (look.key == key) {
            return look;
        }
    }
    // An unknown key gives an empty result rather than a default look, so the caller has to test
    // it.
    return std::nullopt;
}

}  // namespace content

// Keyframed weapon clips: every key is an offset from the part's rest placement, so a clip that ends
// on its first key leaves the model exactly at rest.
#include "content/weapons/WeaponClips.h"

#include "effect/Sound_Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "gameplay/WEAPON_Script.h"
#include "sound/SoundIndex.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace content {
namespace {

using engine::Vector3;
using Body = WeaponLook::Body;

class ClipMaker {
public:
    ClipMaker(const WeaponRig& rig, float length)
        : rig(rig), clip(std::make_shared<engine::AnimationClip>(length)) {}

    // phase is a share of the clip's length; offset and angles are relative to the rest pose.
    ClipMaker& Key(std::string_view part, float phase, Vector3 offset = Vector3::zero(),
                   Vector3 angles = Vector3::zero()) {
        if (rig.Has(part)) {
            clip->AddKey(part, phase * clip->length(), rig.Rest(part) + offset,
                         rig.RestRotation(part) * engine::Quaternion::Euler(angles));
        }
        return *this;
    }
    // Rest at both ends: the part only moves in between.
    ClipMaker& Still(std::string_view part) { return Key(part, 0).Key(part, 1); }

    std::shared_ptr<const engine::AnimationClip> Done() { return std::move(clip); }

private:
    const WeaponRig& rig;
    std::shared_ptr<engine::AnimationClip> clip;
};

struct Kick {
    float back;
    float degrees;
};

Kick RecoilOf(Body body) {
    switch (body) {
        case Body::Pistol:
            return {0.02f, 6};
        case Body::Revolver:
            return {0.03f, 12};
        case Body::Smg:
            return {0.008f, 2};
        case Body::Rifle:
            return {0.012f, 3};
        case Body::PumpShotgun:
            return {0.04f, 10};
        case Body::AutoShotgun:
            return {0.025f, 6};
        case Body::MachineGun:
            return {0.01f, 2};
        case Body::Minigun:
            return {0.004f, 0.5f};
        case Body::GrenadeLauncher:
            return {0.03f, 8};
        case Body::RocketLauncher:
            return {0.05f, 5};
        case Body::HandGrenade:
            return {0, 0};
    }
    return {0, 0};
}

// A sound at a share of the clip: the moment the part it belongs to moves.
engine::AnimationEvent Sound(float phase, int clip) {
    engine::AnimationEvent event;
    event.time = phase;
    event.normalizedTime = true;
    event.message = Sound_Event::One_Play_Message;
    event.argument = clip;
    return event;
}

void Add(engine::ClipPlayer& player, std::string_view name, std::shared_ptr<const engine::AnimationClip> clip,
         std::vector<engine::AnimationEvent> sounds = {}) {
    engine::AnimationState state;
    state.name = std::string(name);
    state.length = clip ? clip->length() : 0.0f;
    state.motion = std::move(clip);
    state.events = std::move(sounds);
    player.AddClip(std::move(state));
}

int ShotSound(Body body) {
    switch (body) {
        case Body::Pistol:
            return SoundIndex::Shot_Pistol;
        case Body::Revolver:
            return SoundIndex::Shot_Revolver;
        case Body::Smg:
            return SoundIndex::Shot_SMG;
        case Body::Rifle:
            return SoundIndex::Shot_Rifle;
        case Body::PumpShotgun:
            return SoundIndex::Shot_PumpShotgun;
        case Body::AutoShotgun:
            return SoundIndex::Shot_AutoShotgun;
        case Body::MachineGun:
            return SoundIndex::Shot_HMG;
        case Body::Minigun:
            return SoundIndex::Shot_Minigun;
        case Body::GrenadeLauncher:
            return SoundIndex::Shot_Launcher;
        case Body::RocketLauncher:
            return SoundIndex::Shot_Rocket;
        case Body::HandGrenade:
            break;
    }
    return -1;
}

std::vector<engine::AnimationEvent> FireSounds(Body body) {
    std::vector<engine::AnimationEvent> sounds = {Sound(0, ShotSound(body))};
    if (body == Body::PumpShotgun) {
        // The pump goes back as the key at 0.35 starts it.
        sounds.push_back(Sound(0.35f, SoundIndex::Reload_Pump));
    }
    return sounds;
}

std::shared_ptr<const engine::AnimationClip> Ready(const WeaponRig& rig) {
    return ClipMaker(rig, kReadyClip).Key("Body", 0, {0, -0.1f, -0.05f}, {30, 0, 0}).Key("Body", 1).Done();
}

std::shared_ptr<const engine::AnimationClip> Fire(const WeaponRig& rig, const WeaponLook& look) {
    const Kick kick = RecoilOf(look.body);
    ClipMaker fire(rig, look.fireClip);
    // The muzzle climbs: a negative pitch turns the front up. Twice the table's kick, so a shot is
    // seen on a phone's small screen.
    constexpr float kKickScale = 2;
    fire.Key("Body", 0)
        .Key("Body", 0.2f, {0, 0.008f, -kick.back * kKickScale}, {-kick.degrees * kKickScale, 0, 0})
        .Key("Body", 1);
    switch (look.body) {
        case Body::Pistol:
            fire.Key("Slide", 0).Key("Slide", 0.15f, {0, 0, -0.03f}).Key("Slide", 0.6f).Key("Slide", 1);
            break;
        case Body::Revolver:
            fire.Key("Hammer", 0)
                .Key("Hammer", 0.1f)
                .Key("Hammer", 0.7f, {0, 0, 0}, {-35, 0, 0})
                .Key("Hammer", 1);
            break;
        case Body::PumpShotgun:
            // The pump is worked inside the fire clip, which is why the clip is long.
            fire.Key("Pump", 0)
                .Key("Pump", 0.35f)
                .Key("Pump", 0.55f, {0, 0, -0.07f})
                .Key("Pump", 0.8f)
                .Key("Pump", 1);
            break;
        case Body::Smg:
        case Body::Rifle:
        case Body::AutoShotgun:
            fire.Key("Bolt", 0).Key("Bolt", 0.3f, {0, 0, -0.02f}).Key("Bolt", 1);
            break;
        default:
            break;
    }
    return fire.Done();
}

// A magazine change: the gun rolls to show the well, the magazine drops out and a new one goes in.
std::shared_ptr<const engine::AnimationClip> MagazineChange(const WeaponRig& rig, float length,
                                                            bool fromAbove) {
    const Vector3 tilt{10, 0, 25};
    const Vector3 low{0, -0.03f, 0};
    const Vector3 out = fromAbove ? Vector3{0, 0.08f, -0.1f} : Vector3{0, -0.25f, 0};
    ClipMaker reload(rig, length);
    reload.Key("Body", 0).Key("Body", 0.15f, low, tilt).Key("Body", 0.85f, low, tilt).Key("Body", 1);
    reload.Key("Magazine", 0).Key("Magazine", 0.2f).Key("Magazine", 0.35f, out).Key("Magazine", 0.55f, out);
    reload.Key("Magazine", 0.75f).Key("Magazine", 1);
    return reload.Done();
}

void BeltClips(engine::ClipPlayer& player, const WeaponRig& rig) {
    for (const auto& [name, length] : {std::pair{WEAPON_Script::Ani_Reload_N(1), kBeltLongClip},
                                       std::pair{WEAPON_Script::Ani_Reload_N(2), kBeltShortClip}}) {
        ClipMaker reload(rig, length);
        const Vector3 tilt{8, 0, 20};
        reload.Key("Body", 0).Key("Body", 0.1f, {0, -0.03f, 0}, tilt).Key("Body", 0.9f, {0, -0.03f, 0}, tilt);
        reload.Key("Body", 1);
        reload.Key("Feed_Cover", 0)
            .Key("Feed_Cover", 0.15f, {}, {-80, 0, 0})
            .Key("Feed_Cover", 0.8f, {}, {-80, 0, 0});
        reload.Key("Feed_Cover", 0.9f).Key("Feed_Cover", 1);
        reload.Key("Magazine", 0).Key("Magazine", 0.2f).Key("Magazine", 0.35f, {0, -0.2f, 0});
        reload.Key("Magazine", 0.5f, {0, -0.2f, 0}).Key("Magazine", 0.65f).Key("Magazine", 1);
        reload.Key("Belt", 0)
            .Key("Belt", 0.3f, {0, -0.05f, 0})
            .Key("Belt", 0.6f, {0, 0.01f, 0})
            .Key("Belt", 0.75f);
        reload.Key("Belt", 1);
        // Box out at 0.2, new box in by 0.65, belt laid and the cover shut towards 0.9.
        Add(player, name, reload.Done(),
            {Sound(0.2f, SoundIndex::Reload_Mag_Out), Sound(0.6f, SoundIndex::Reload_Mag_In),
             Sound(0.72f, SoundIndex::Reload_Belt)});
    }
}

void RevolverClips(engine::ClipPlayer& player, const WeaponRig& rig) {
    const Vector3 bodyOut{0, 0.02f, 0};
    const Vector3 bodyTurn{-10, 0, -35};
    const Vector3 cylinderOut{-0.035f, -0.005f, 0};
    const Vector3 cylinderTurn{0, 0, -20};

    ClipMaker start(rig, kRevolverStartClip);
    start.Key("Body", 0).Key("Body", 0.5f, bodyOut, bodyTurn).Key("Body", 1, bodyOut, bodyTurn);
    start.Key("Cylinder", 0).Key("Cylinder", 0.3f).Key("Cylinder", 0.6f, cylinderOut, cylinderTurn);
    start.Key("Cylinder", 1, cylinderOut, cylinderTurn);
    // The cylinder swings out from 0.3.
    Add(player, WEAPON_Script::Ani_Reload_Start, start.Done(), {Sound(0.3f, SoundIndex::Reload_Mag_Out)});

    // Each load turns the open cylinder one chamber on, so the next empty one meets the hand.
    for (int n = 1; n <= 6; ++n) {
        ClipMaker load(rig, kRevolverLoadClip);
        load.Key("Body", 0, bodyOut, bodyTurn).Key("Body", 0.5f, bodyOut + Vector3{0, -0.004f, 0}, bodyTurn);
        load.Key("Body", 1, bodyOut, bodyTurn);
        load.Key("Cylinder", 0, cylinderOut, cylinderTurn);
        load.Key("Cylinder", 1, cylinderOut, cylinderTurn + Vector3{0, 0, 60});
        Add(player, WEAPON_Script::Ani_Reload_N(n), load.Done(),
            {Sound(0.4f, SoundIndex::Reload_Shell_Insert)});
    }

    ClipMaker end(rig, kRevolverEndClip);
    end.Key("Body", 0, bodyOut, bodyTurn).Key("Body", 0.6f).Key("Body", 1);
    end.Key("Cylinder", 0, cylinderOut, cylinderTurn).Key("Cylinder", 0.4f).Key("Cylinder", 1);
    // The cylinder turns home and shuts.
    Add(player, WEAPON_Script::Ani_Reload_End, end.Done(), {Sound(0, SoundIndex::Reload_Revolver)});
}

void PumpClips(engine::ClipPlayer& player, const WeaponRig& rig) {
    // Rolled over to show the loading port underneath.
    const Vector3 lift{0, 0.02f, 0};
    const Vector3 roll{0, 0, 40};
    ClipMaker start(rig, kPumpStartClip);
    start.Key("Body", 0).Key("Body", 0.6f, lift, roll).Key("Body", 1, lift, roll);
    Add(player, WEAPON_Script::Ani_Reload_Start, start.Done());

    ClipMaker shell(rig, kPumpShellClip);
    shell.Key("Body", 0, lift, roll).Key("Body", 1, lift, roll);
    shell.Key("Loading_Hand", 0)
        .Key("Loading_Hand", 0.4f, {0, 0.1f, 0.04f})
        .Key("Loading_Hand", 0.6f, {0, 0.1f, 0.08f});
    shell.Key("Loading_Hand", 1);
    // The shell goes into the tube at 0.4, as the reload counts it.
    Add(player, WEAPON_Script::Ani_Reload, shell.Done(), {Sound(0.4f, SoundIndex::Reload_Shell_Insert)});

    ClipMaker end(rig, kPumpEndClip);
    end.Key("Body", 0, lift, roll).Key("Body", 0.4f).Key("Body", 1);
    end.Key("Pump", 0).Key("Pump", 0.5f, {0, 0, -0.07f}).Key("Pump", 0.8f).Key("Pump", 1);
    Add(player, WEAPON_Script::Ani_Reload_End, end.Done(), {Sound(0.35f, SoundIndex::Reload_Pump)});
}

void ThumperClips(engine::ClipPlayer& player, const WeaponRig& rig) {
    const Vector3 open{35, 0, 0};
    const Vector3 hand{0, 0.1f, -0.05f};
    for (const auto& [name, length, shells] :
         {std::tuple{WEAPON_Script::Ani_Reload_N(1), kThumperOneClip, 1},
          std::tuple{WEAPON_Script::Ani_Reload_N(2), kThumperTwoClip, 2}}) {
        ClipMaker reload(rig, length);
        reload.Key("Body", 0)
            .Key("Body", 0.1f, {0, -0.02f, 0}, {5, 0, 15})
            .Key("Body", 0.9f, {0, -0.02f, 0}, {5, 0, 15});
        reload.Key("Body", 1);
        reload.Key("Breech", 0)
            .Key("Breech", 0.15f, {}, open)
            .Key("Breech", 0.85f, {}, open)
            .Key("Breech", 0.95f);
        reload.Key("Breech", 1);
        reload.Key("Loading_Hand", 0).Key("Loading_Hand", 0.25f);
        // The hand pushes in one shell per pass, at the moments the reload adds them.
        if (shells == 2) {
            reload.Key("Loading_Hand", 0.45f, hand)
                .Key("Loading_Hand", 0.55f)
                .Key("Loading_Hand", 0.62f, hand);
        } else {
            reload.Key("Loading_Hand", 0.45f, hand);
        }
        reload.Key("Loading_Hand", 0.8f).Key("Loading_Hand", 1);
        // Breech open, a shell per push, breech shut.
        std::vector<engine::AnimationEvent> sounds = {Sound(0.1f, SoundIndex::Reload_Slide),
                                                      Sound(0.45f, SoundIndex::Reload_Shell_Insert)};
        if (shells == 2) {
            sounds.push_back(Sound(0.62f, SoundIndex::Reload_Shell_Insert));
        }
        sounds.push_back(Sound(0.88f, SoundIndex::Reload_Mag_In));
        Add(player, name, reload.Done(), std::move(sounds));
    }
}

std::shared_ptr<const engine::AnimationClip> Throw(const WeaponRig& rig) {
    ClipMaker shot(rig, kGrenadeShotClip);
    shot.Key("Body", 0, {0.02f, -0.2f, -0.1f}, {20, 0, 0});
    shot.Key("Body", 0.3f, {0.02f, 0.1f, -0.2f}, {-40, 0, 10});
    shot.Key("Body", 0.55f, {-0.07f, 0.15f, 0.2f}, {30, 0, 0});
    // Out of view at the end: the grenade weapon is hidden again once the throw is over.
    shot.Key("Body", 1, {-0.07f, -0.3f, 0.05f}, {60, 0, 0});
    shot.Key("Pin", 0).Key("Pin", 0.2f).Key("Pin", 0.3f, {-0.03f, 0.02f, 0});
    return shot.Done();
}

}  // namespace

void AddWeaponClips(engine::ClipPlayer& player, const WeaponLook& look, const WeaponRig& rig) {
    if (look.body == Body::HandGrenade) {
        // The pin comes out at 0.2; the arm comes over at about 0.45.
        Add(player, WEAPON_Script::Ani_Grenade_Shot, Throw(rig),
            {Sound(0.2f, SoundIndex::Grenade_Pin), Sound(0.45f, SoundIndex::Grenade_Throw)});
        return;
    }
    Add(player, WEAPON_Script::Ani_Ready, Ready(rig));
    Add(player, WEAPON_Script::Ani_Fire, Fire(rig, look), FireSounds(look.body));
    switch (look.body) {
        case Body::Revolver:
            RevolverClips(player, rig);
            break;
        case Body::PumpShotgun:
            PumpClips(player, rig);
            break;
        case Body::MachineGun:
            BeltClips(player, rig);
            break;
        case Body::GrenadeLauncher:
            ThumperClips(player, rig);
            break;
        case Body::RocketLauncher: {
            ClipMaker reload(rig, look.reloadClip);
            const Vector3 tilt{-10, 0, 15};
            reload.Key("Body", 0)
                .Key("Body", 0.15f, {0, -0.03f, 0}, tilt)
                .Key("Body", 0.85f, {0, -0.03f, 0}, tilt);
            reload.Key("Body", 1);
            // The rocket is pushed into the tube from the front.
            reload.Key("RPG_Bullet", 0, {0, -0.05f, 0.25f}).Key("RPG_Bullet", 0.2f, {0, -0.05f, 0.25f});
            reload.Key("RPG_Bullet", 0.6f, {0, 0, 0.08f}).Key("RPG_Bullet", 0.8f).Key("RPG_Bullet", 1);
            Add(player, WEAPON_Script::Ani_Reload, reload.Done(),
                {Sound(0.3f, SoundIndex::Reload_Slide), Sound(0.8f, SoundIndex::Reload_Mag_In)});
            break;
        }
        default: {
            // Magazine out at 0.2, in by 0.75, then the slide or bolt (the minigun has none).
            std::vector<engine::AnimationEvent> sounds = {Sound(0.2f, SoundIndex::Reload_Mag_Out),
                                                          Sound(0.72f, SoundIndex::Reload_Mag_In)};
            if (look.body != Body::Minigun) {
                sounds.push_back(Sound(0.86f, SoundIndex::Reload_Slide));
            }
            Add(player, WEAPON_Script::Ani_Reload,
                MagazineChange(rig, look.reloadClip,
                               look.feed == WeaponLook::Feed::Box && look.body == Body::Smg),
                std::move(sounds));
            break;
        }
    }
}

}  // namespace content

// The game controller's weapon handling: the firing state machine with the minigun's spin-up, the
// shot kinds and their rays, reloading and buying bullets, zoom and weapon changes.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "common/TemplateFolders.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/LASERSHOT_Script.h"
#include "gameplay/LAUNCHER_SHELL_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "sound/SoundIndex.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using ZOOM = WEAPON_Script::ZOOM_STATE;
using RELOAD = WEAPON_Script::RELOAD_STATE;
using BARRELS = WEAPON_Script::MINIGUN_BARRELS_STATE;

constexpr std::string_view kShotLaser = TemplateFolders::Path<TemplateFolders::Effect, "Shot_Laser">;
constexpr std::string_view kLauncherShell =
    TemplateFolders::Path<TemplateFolders::Effect, "Launcher_Shell_OJ">;
constexpr std::string_view kRocket = TemplateFolders::Path<TemplateFolders::Effect, "RPG_Rocket_OJ">;
constexpr QUEST_INDEX kQuickReloadQuest = QUEST_INDEX::R_110013;

}  // namespace

// Looks the weapon up again on every call, so a new Player_Gun_Index counts from the next call on.
// The result can be null, and callers test it before use.
WEAPON_Script* GAMEPLAY_Script::Player_Weapon() {
    auto found = Weapon_Script.find(Player_Gun_Index);
    return found != Weapon_Script.end() ? found->second.Get() : nullptr;
}

// Shot_Hit_Start_Transform, when set, wins over the weapon's own start point. With neither there
// is no start: Fire_One_Shot then draws its tracer from the world origin, and the shell and rocket
// makers make nothing.
engine::Transform* GAMEPLAY_Script::Shot_Start() {
    if (Shot_Hit_Start_Transform) {
        return Shot_Hit_Start_Transform.Get();
    }
    WEAPON_Script* weapon = Player_Weapon();
    return weapon != nullptr ? weapon->Shot_Start_Transform.Get() : nullptr;
}

// With no weapon the answer is 0, which a caller cannot tell from an empty magazine.
int GAMEPLAY_Script::Player_Magazine_NOW() {
    const WEAPON_Script* weapon = Player_Weapon();
    return weapon != nullptr ? weapon->Magazine_NOW : 0;
}

int GAMEPLAY_Script::Player_Totoal_Bullet() {
    const WEAPON_Script* weapon = Player_Weapon();
    return weapon != nullptr ? weapon->Totoal_Bullet : 0;
}

// Only remembers the button. Shot_Operation acts on it at its next run, so a press and release
// that both fall between two runs leave no trace.
void GAMEPLAY_Script::Shot_Button_Event(bool Down_Check) {
    Shot_Button_Down_Check = Down_Check;
}

// ---- Firing ----

void GAMEPLAY_Script::Shot_Operation() {
    // While Grenade_Ani_Check is set the whole machine stands still, reload included, and later
    // goes on from the state it was in.
    WEAPON_Script* weapon = Player_Weapon();
    if (Grenade_Ani_Check || weapon == nullptr) {
        return;
    }
    switch (Shooting_State) {
        case SHOOTING_STATE::IDLE:
            // A press only changes the state; the first shot leaves on a later call at the
            // earliest, because this call has already taken the IDLE case.
            if (Shot_Button_Down_Check) {
                Shooting_State = SHOOTING_STATE::SHOOTING;
            }
            // Comes after the button test, so with an empty magazine and bullets in reserve it
            // replaces the SHOOTING just set with RELOAD_INIT. With no bullets to be had SHOOTING
            // stands, and the next call plays the dry click.
            Reload_Init_Check();
            break;
        case SHOOTING_STATE::SHOOTING:
            if (!Shot_Button_Down_Check) {
                Shooting_State = SHOOTING_STATE::IDLE;
                // MiniGun_Ready_Check starts a new spin only from IDLE, so after a release the
                // minigun fires nothing until its barrels are back in that state.
                weapon->MiniGun_Barrels_State = BARRELS::ROTATE_END;
                Dry_Fire_Played = false;
                break;
            }
            // Nothing left to load: the trigger clicks, once a press.
            if (weapon->Magazine_NOW <= 0 && weapon->Totoal_Bullet <= 0 && !Dry_Fire_Played) {
                Dry_Fire_Played = true;
                Effect_Sound(SoundIndex::Dry_Fire);
            }
            // The running "Fire" clip is what spaces the shots: the fire rate is its length over
            // the weapon's fire speed.
            if (weapon->Magazine_NOW <= 0 || !MiniGun_Ready_Check() || weapon->Animation_isPlaying()) {
                break;
            }
            Fire_One_Shot(*weapon);
            break;
        case SHOOTING_STATE::SHOT_END:
            break;
        case SHOOTING_STATE::RELOAD_INIT:
            // Lets the clip of the last shot play out before the reload takes over the weapon.
            if (weapon->Animation_isPlaying()) {
                break;
            }
            Shooting_State = SHOOTING_STATE::RELOADING;
            if (CONTROL_Panel_Script* hud = Hud()) {
                hud->Aim_OJ_Active(true);
            }
            // From here the machine only waits: the RELOADING case does nothing until Reload_State
            // reads RELOAD_END.
            weapon->Reload_State = RELOAD::RELOAD_START;
            weapon->Zoom_State = ZOOM::ZOOM_OUT;
            weapon->MiniGun_Barrels_State = BARRELS::ROTATE_END;
            break;
        case SHOOTING_STATE::RELOADING: {
            if (weapon->Reload_State != RELOAD::RELOAD_END) {
                break;
            }
            weapon->Reload_State = RELOAD::IDLE;
            Link_Script& link = Link_Script::i();
            // The item paid for this reload's double speed; the weapons that are never sped up
            // never spend one.
            if (link.User_Item_Count[ItemSlot::Quick_Reload] >= 1 &&
                link.GamePlay_Mode != GAMEPLAY_MODE::TRIAL && Player_Gun_Index != Link_Script::RPG_Index &&
                Player_Gun_Index != Link_Script::Bonus_Weapon_Index) {
                link.User_Item_Count[ItemSlot::Quick_Reload] -= 1;
                link.Player_Data_Save();
                Effect_Sound(SoundIndex::Quick_Reload);
                if (CONTROL_Panel_Script* hud = Hud()) {
                    hud->Quick_Reload_Count_View(link.User_Item_Count[ItemSlot::Quick_Reload]);
                }
                link.Quest_Count_Check(kQuickReloadQuest, 1, true);
            }
            // A trigger still held, or pressed during the reload, goes straight back to firing
            // without a pass through IDLE.
            Shooting_State = Shot_Button_Down_Check ? SHOOTING_STATE::SHOOTING : SHOOTING_STATE::IDLE;
            break;
        }
    }
}

bool GAMEPLAY_Script::Through_Shot_Draw() {
    return engine::Random::Range(0, 100) <= Through_Shot_Chance;
}

// Fires without asking whether it may: Shot_Operation has already checked the magazine, the
// barrels and the clip. The hits or projectile come first, then the clip, the bullet and the
// reload check.
void GAMEPLAY_Script::Fire_One_Shot(WEAPON_Script& weapon) {
    Link_Script& link = Link_Script::i();
    link.Vibration_Start(0.1f);
    if (::GAMECAMERA_Script* rig = GameCamera_Script.Get()) {
        rig->Camera_Shake_Time(0.08f, 1);
    }

    // Drawn for every shot, whatever the weapon, so the random sequence does not depend on it.
    const bool chanceThrough = Through_Shot_Draw();
    // Two weapons pass through with every shot; for the others the draw decides. One result serves
    // all pellets of a shotgun blast.
    const bool through = Player_Gun_Index == Link_Script::AK5_Weapon_Index ||
                         Player_Gun_Index == Link_Script::First_Inapp_Weapon_Index || chanceThrough;
    auto kind = [](bool passes) { return passes ? THROUGH_SHOT_STATE::THROUGH : THROUGH_SHOT_STATE::NORMAL; };
    // The start point matters only for the look of the tracer, since hits are found along the
    // camera ray.
    auto muzzle = [this] {
        const engine::Transform* start = Shot_Start();
        return start != nullptr ? start->position() : engine::Vector3::zero();
    };

    const std::string& type = weapon.Weapon_Type;
    if (type == "PUMPSHOTGUN" || type == "AUTOSHOTGUN") {
        // Each pellet is a full shot of its own, with its own ray, hit handling and tracer. The
        // tracer ends at Shot_Hit_Target_Pos as it stands after the hit check, so the two calls
        // must keep this order.
        for (int pellet = 0; pellet < Shotgun_Pellet_Count; ++pellet) {
            Shot_Hit_Check_Operation(kind(through));
            Shot_Laser_Make(muzzle(), Shot_Hit_Target_Pos);
        }
    } else if (type == "LAUNCHER") {
        // Launcher and rocket cast no ray here, so the through result plays no part for them.
        Launcher_Shell_Make();
    } else if (type == "ROCKET") {
        // The weapon's own RPG_Bullet object is hidden before the flying rocket is made, so the
        // two are not seen together.
        if (weapon.RPG_Bullet) {
            weapon.RPG_Bullet->SetActive(false);
        }
        Rocket_Bullet_Make();
    } else {
        // A revolver passes through whatever the draw gave.
        Shot_Hit_Check_Operation(kind(type == "REVOLVER" || through));
        Shot_Laser_Make(muzzle(), Shot_Hit_Target_Pos);
    }

    // Shot_Operation holds back the next shot for as long as Animation_isPlaying reports this
    // clip.
    weapon.Weapon_Shot_Ani();
    weapon.Bullet_Minus();
    // Shots fired through the sight and shots in bonus mode do not add to Aim_Move_Distance.
    if (weapon.Zoom_State != ZOOM::ZOOM_IN && link.GamePlay_Mode != GAMEPLAY_MODE::BONUS) {
        Aim_Move_Distance += weapon.Aim_Move_Distance_Plus;
    }
    // Must follow Bullet_Minus: the shot that empties the magazine then asks for its reload in the
    // same call, and RELOAD_INIT waits for the clip started above.
    Reload_Init_Check();
}

// More than a question for the minigun: asking is what sets the barrels going. Every other weapon,
// and no weapon at all, counts as ready.
bool GAMEPLAY_Script::MiniGun_Ready_Check() {
    WEAPON_Script* weapon = Player_Weapon();
    if (weapon == nullptr || weapon->Weapon_Name != WEAPON_Script::MiniGun_Name) {
        return true;
    }
    // The call that starts the spin answers false, so the first shot needs at least one more call.
    if (weapon->MiniGun_Barrels_State == BARRELS::IDLE) {
        weapon->MiniGun_Barrels_State = BARRELS::ROTATE_START;
        return false;
    }
    // Both parts are needed: barrels that are starting or running down do not fire, nor do turning
    // ones whose wanted speed is below MiniGun_Fire_Speed.
    return weapon->MiniGun_Barrels_State == BARRELS::ROTATING &&
           weapon->MiniGun_Wanted_Speed >= WEAPON_Script::MiniGun_Fire_Speed;
}

// NORMAL handles only the hit that Raycast returns, THROUGH every hit on the ray. Both leave from
// the camera, not from the muzzle.
void GAMEPLAY_Script::Shot_Hit_Check_Operation(THROUGH_SHOT_STATE _Through_Shot_State) {
    const ScreenRay ray = Screen_Camera_Ray();
    if (_Through_Shot_State == THROUGH_SHOT_STATE::NORMAL) {
        const std::optional<engine::RaycastHit> hit =
            engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::kMaxRayDistance);
        // A miss handles nothing, and Shot_RaycastHit keeps the hit from before.
        if (hit) {
            Shot_RaycastHit = *hit;
            Hit_Check_Operation(*hit);
        }
        return;
    }
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray.origin, ray.direction, engine::Physics::kMaxRayDistance);
    // Sorted here so that the handling does not rely on the order RaycastAll returns. Hits at
    // equal distance keep their order.
    std::stable_sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return a.distance < b.distance;
    });
    // Hits are handled nearest first, so a barrel on the ray has already killed the zombies
    // behind it when the ray reaches them.
    for (const engine::RaycastHit& hit : hits) {
        Shot_RaycastHit = hit;
        Hit_Check_Operation(hit);
    }
}

// ---- Tracers and projectiles ----

void GAMEPLAY_Script::Shot_Laser_Make(engine::Vector3 Start_Pos, engine::Vector3 Target_Pos) {
    engine::GameObject* tracer = Effect_Make(kShotLaser, Start_Pos, engine::Quaternion::identity());
    // The hit has been dealt by now, so a tracer that cannot be made costs only the visual.
    if (auto* laser = tracer != nullptr ? tracer->GetComponent<LASERSHOT_Script>() : nullptr) {
        laser->Laser_Shot_Init(Start_Pos, Target_Pos, Shot_Laser_Speed);
    }
}

void GAMEPLAY_Script::Launcher_Shell_Make() {
    const engine::Transform* start = Shot_Start();
    if (start == nullptr) {
        return;
    }
    engine::GameObject* shell = Effect_Make(kLauncherShell, start->position(), start->rotation());
    if (auto* script = shell != nullptr ? shell->GetComponent<LAUNCHER_SHELL_Script>() : nullptr) {
        script->Launcher_Shell_Init(SHELL_KIND_STATE::LAUNCHER, start->position(), start->rotation(),
                                    Launcher_Shell_Speed);
    }
}

void GAMEPLAY_Script::Rocket_Bullet_Make() {
    const engine::Transform* start = Shot_Start();
    if (start == nullptr) {
        return;
    }
    // Same script and same Launcher_Shell_Speed as the launcher's shell; only the template and the
    // shell kind differ, so a change of that speed reaches both.
    engine::GameObject* rocket = Effect_Make(kRocket, start->position(), start->rotation());
    if (auto* script = rocket != nullptr ? rocket->GetComponent<LAUNCHER_SHELL_Script>() : nullptr) {
        script->Launcher_Shell_Init(SHELL_KIND_STATE::ROCKET, start->position(), start->rotation(),
                                    Launcher_Shell_Speed);
    }
}

// ---- Reloading and bullets ----

void GAMEPLAY_Script::Reload_Init_Check() {
    // The automatic reload, for an empty magazine only. It runs on every idle pass and after each
    // shot.
    const WEAPON_Script* weapon = Player_Weapon();
    if (weapon != nullptr && weapon->Magazine_NOW <= 0) {
        Reload_Start();
    }
}

void GAMEPLAY_Script::Reload_Button_Event() {
    const WEAPON_Script* weapon = Player_Weapon();
    // By hand a part-full magazine can be reloaded too, but only from IDLE, so the button cannot
    // break into firing or restart a running reload.
    if (Shooting_State == SHOOTING_STATE::IDLE && weapon != nullptr &&
        weapon->Magazine_NOW < weapon->Magazine_MAX) {
        Reload_Start();
    }
}

// Only requests the reload by setting the state. When there is nothing to load, Shooting_State
// stays as it was.
void GAMEPLAY_Script::Reload_Start() {
    const WEAPON_Script* weapon = Player_Weapon();
    if (weapon == nullptr) {
        return;
    }
    // Survival never buys bullets: an empty reserve simply means no reload.
    if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL) {
        if (weapon->Totoal_Bullet <= 0) {
            return;
        }
    } else {
        // A reserve below one magazine is topped up first. With 30 to a magazine and 12 in
        // reserve, a purchase of 30 makes it 42.
        if (weapon->Totoal_Bullet < weapon->Magazine_MAX) {
            Bullet_Buy_Button_Event();
        }
        // Tested again because the purchase can be refused. The 12 bullets from before are still
        // enough to go on; 0 is not.
        if (weapon->Totoal_Bullet <= 0) {
            return;
        }
    }
    Shooting_State = SHOOTING_STATE::RELOAD_INIT;
}

void GAMEPLAY_Script::Bullet_Buy_Button_Event() {
    Link_Script& link = Link_Script::i();
    WEAPON_Script* weapon = Player_Weapon();
    auto record = ALLDATA::WEAPON_DATA.find(Player_Gun_Index);
    if (link.GamePlay_Mode == GAMEPLAY_MODE::BONUS || weapon == nullptr ||
        record == ALLDATA::WEAPON_DATA.end()) {
        return;
    }
    const ALLDATA::WEAPON_DATA_CLASS& data = record->second;
    INVENTORY_Script::WEAPON_CARD_CLASS* card = INVENTORY_Script::W.find(Player_Gun_Index);
    if (link.GamePlay_Mode == GAMEPLAY_MODE::TRIAL) {
        // A trial never costs coins: it only leaves the card with one magazine to come back to.
        if (card != nullptr) {
            card->Totoal_Bullet = data.Magazine_MAX;
        }
        return;
    }
    // Too few coins changes nothing, so Reload_Start goes on with the old reserve.
    if (link.User_Coin < data.Bullet_Coin) {
        return;
    }
    link.User_Coin -= data.Bullet_Coin;
    Effect_Sound(SoundIndex::Coin);
    if (card != nullptr) {
        // The card keeps what the weapon holds in all, as the bullet save at the end would write.
        card->Totoal_Bullet = weapon->Totoal_Bullet + weapon->Magazine_NOW + data.Magazine_MAX;
    }
    // Raised only after the card's sum has read it, or the purchase would count twice there. With
    // 12 in reserve, 5 loaded and 30 bought, the card gets 47 and the reserve 42.
    weapon->Totoal_Bullet += data.Magazine_MAX;
    // Bullets and coins are saved together, so the stored data holds both sides of the purchase.
    link.Weapon_Data_Save();
    link.Player_Data_Save();
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Bullet_Buy_Num_View(data.Bullet_Coin);
        // Compared again after paying: 150 coins at a price of 100 leave 50, so the button is
        // switched off.
        if (link.User_Coin < data.Bullet_Coin) {
            hud->Bullet_Buy_Button_Init(false);
        }
    }
}

// ---- Zoom and weapon change ----

void GAMEPLAY_Script::ZoomIn_Button_Event() {
    WEAPON_Script* weapon = Player_Weapon();
    // Zoom is refused during a reload, which has itself set the weapon to ZOOM_OUT.
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PLAY || Shooting_State == SHOOTING_STATE::RELOAD_INIT ||
        Shooting_State == SHOOTING_STATE::RELOADING || weapon == nullptr ||
        weapon->Zoom_State == ZOOM::NO_ZOOM) {
        return;
    }
    // The HUD's aim is switched opposite to the zoom: off in the sight, on when leaving it.
    const bool zoomOut = weapon->Zoom_State == ZOOM::ZOOM_IN;
    weapon->Zoom_State = zoomOut ? ZOOM::ZOOM_OUT : ZOOM::ZOOM_IN;
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Aim_OJ_Active(zoomOut);
    }
}

void GAMEPLAY_Script::Weapon_Change_Button_Event() {
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PLAY) {
        return;
    }
    const Link_Script& link = Link_Script::i();
    // In survival the button only opens the weapon list; the choice comes back through
    // Survival_Change_Button_Event.
    if (link.GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL) {
        if (CONTROL_Panel_Script* hud = Hud()) {
            hud->Survival_Weapon_UI_View(true);
        }
        return;
    }
    // The else matters: a second plain test would see the index just set and swap it back. An
    // index in neither slot stays, and the weapon is still initialised again.
    if (Player_Gun_Index == link.User_Weapon_Slot_1_Index) {
        Player_Gun_Index = link.User_Weapon_Slot_2_Index;
    } else if (Player_Gun_Index == link.User_Weapon_Slot_2_Index) {
        Player_Gun_Index = link.User_Weapon_Slot_1_Index;
    }
    Player_Weapon_Init();
}

void GAMEPLAY_Script::Survival_Change_Button_Event(int Index) {
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = INVENTORY_Script::W.find(Index);
    auto found = Weapon_Script.find(Index);
    const WEAPON_Script* weapon = found != Weapon_Script.end() ? found->second.Get() : nullptr;
    const bool owned = card != nullptr && card->Lock_State == static_cast<int>(LOCK_STATE::UPGRADE);
    // A weapon with neither loaded nor reserve bullets is refused, since survival has no purchase
    // to fill it. An empty magazine with 5 in reserve passes and reloads once in hand.
    if (Index != Player_Gun_Index && owned && weapon != nullptr &&
        (weapon->Magazine_NOW > 0 || weapon->Totoal_Bullet > 0)) {
        Player_Gun_Index = Index;
        Player_Weapon_Init();
    }
    // The list closes whether or not the weapon changed.
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Survival_Weapon_UI_View(false);
    }
}
